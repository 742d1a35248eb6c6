#include "update/update_signature.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/test_env.h"
#include "support/update_signing.h"

namespace zelk {
namespace {
namespace fs = std::filesystem;

TEST(UpdateSignature, OnlyTheBuildKeysSignatureOfTheWholeFilePasses) {
  const test::SigningKey key;
  const test::SigningKey other;
  const std::string archive(200000, 'z');
  const fs::path file = test::home_dir() / "ZEK27-setup.tar.gz";
  std::ofstream(file, std::ios::binary) << archive;
  const std::string sig = key.signature(archive);
  EXPECT_EQ(verify_file_signature(file, sig, key.public_base64()), SignatureCheck::Valid);
  EXPECT_EQ(verify_file_signature(file, sig, other.public_base64()), SignatureCheck::Mismatch);
  EXPECT_EQ(verify_file_signature(file, key.signature(archive + "x"), key.public_base64()), SignatureCheck::Mismatch);
  EXPECT_EQ(verify_file_signature(file, sig, ""), SignatureCheck::NoKey);
  EXPECT_EQ(verify_file_signature(file, sig, "c2hvcnQ="), SignatureCheck::BadKey);
  EXPECT_EQ(verify_file_signature(file, "not base64 !", key.public_base64()), SignatureCheck::BadSignatureText);
  EXPECT_EQ(verify_file_signature(file, sig + std::string(1100, ' '), key.public_base64()),
            SignatureCheck::BadSignatureText);
  EXPECT_EQ(verify_file_signature(test::home_dir() / "missing", sig, key.public_base64()), SignatureCheck::Unreadable);
}

TEST(UpdateSignature, ABuildWithoutSettingsHasNoKeyAndProposesHttps) {
  EXPECT_EQ(update_public_key(), "");
  EXPECT_EQ(default_update_url(), "https://");
}

}  // namespace
}  // namespace zelk
