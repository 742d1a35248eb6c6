/*
 * Checks verify_file_signature, which takes a file, the archive name, a signature text and a
 * base64 public key. It answers Valid or one failure kind. The file also checks how versions are
 * validated and compared. The test key's signature text is a version line followed by a base64
 * line. The tests show three things. The name, the version and the bytes are all covered by the
 * signature. Only the exact canonical text passes. Each kind of bad key, text or file is sorted
 * into its own result.
 */
#include "update/update_signature.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/test_env.h"
#include "support/update_signing.h"

namespace zelk {
namespace {
namespace fs = std::filesystem;

constexpr const char* kArchive = "ZEK27-setup.tar.gz";

TEST(UpdateSignature, OnlyTheBuildKeysSignatureOfTheNamedWholeFilePasses) {
  const test::SigningKey key;
  const test::SigningKey other;
  const std::string archive(200000, 'z');
  const fs::path file = test::home_dir() / kArchive;
  std::ofstream(file, std::ios::binary) << archive;
  // The version given to the signer comes back through the out-parameter once the check passes.
  const std::string sig = key.signature(kArchive, archive, "2.7.3");
  std::string version;
  EXPECT_EQ(verify_file_signature(file, kArchive, sig, key.public_base64(), &version), SignatureCheck::Valid);
  EXPECT_EQ(version, "2.7.3");
  EXPECT_EQ(verify_file_signature(file, kArchive, sig, other.public_base64()), SignatureCheck::Mismatch);
  EXPECT_EQ(verify_file_signature(file, kArchive, key.signature(kArchive, archive + "x"), key.public_base64()),
            SignatureCheck::Mismatch);
  // An empty key is NoKey, while a base64 text that does not give a usable key is BadKey.
  EXPECT_EQ(verify_file_signature(file, kArchive, sig, ""), SignatureCheck::NoKey);
  EXPECT_EQ(verify_file_signature(file, kArchive, sig, "c2hvcnQ="), SignatureCheck::BadKey);
  EXPECT_EQ(verify_file_signature(file, kArchive, "2.7\nnot base64 !", key.public_base64()),
            SignatureCheck::BadSignatureText);
  // Trailing blanks are accepted below, but this many turn the text into BadSignatureText, so the
  // whole text's length is bounded.
  EXPECT_EQ(verify_file_signature(file, kArchive, sig + std::string(1100, ' '), key.public_base64()),
            SignatureCheck::BadSignatureText);
  // A file that cannot be read gives Unreadable rather than Mismatch.
  EXPECT_EQ(verify_file_signature(test::home_dir() / "missing", kArchive, sig, key.public_base64()),
            SignatureCheck::Unreadable);
}

// The name and version are signed with the bytes: the other archive's signature, or the same
// signature with another version line, does not pass.
TEST(UpdateSignature, TheNameAndTheVersionAreSigned) {
  const test::SigningKey key;
  const std::string archive(5000, 'q');
  const fs::path file = test::home_dir() / kArchive;
  std::ofstream(file, std::ios::binary) << archive;
  const std::string sig = key.signature(kArchive, archive, "2.7");
  EXPECT_EQ(verify_file_signature(file, "ZEK27E-setup.tar.gz", sig, key.public_base64()), SignatureCheck::Mismatch);
  // Swapping the version line while keeping the base64 line changes the signed data, so the old
  // signature no longer matches.
  EXPECT_EQ(verify_file_signature(file, kArchive, "9.0" + sig.substr(sig.find('\n')), key.public_base64()),
            SignatureCheck::Mismatch);
  // A signature without its version line, or with a version that is not one, is no signature text.
  EXPECT_EQ(verify_file_signature(file, kArchive, sig.substr(sig.find('\n') + 1), key.public_base64()),
            SignatureCheck::BadSignatureText);
  // "2.x" fails valid_version, so the text is rejected before any key check.
  EXPECT_EQ(verify_file_signature(file, kArchive, "2.x" + sig.substr(sig.find('\n')), key.public_base64()),
            SignatureCheck::BadSignatureText);
  // Only the end of the text may carry blanks and line ends.
  const std::string version_line = sig.substr(0, sig.find('\n'));
  // For a sig laid out as version, '\n', base64, '\n', the length size - find - 2 takes exactly
  // the base64 text between the two line ends.
  const std::string base64_line = sig.substr(sig.find('\n') + 1, sig.size() - sig.find('\n') - 2);
  EXPECT_EQ(verify_file_signature(file, kArchive, version_line + "\n" + base64_line + " \r\n\n", key.public_base64()),
            SignatureCheck::Valid);
  // Blanks or line ends before the version, after it, as CR LF between the lines, before the
  // base64 text, or as a blank line between them are each rejected.
  for (const std::string& loose : {" " + sig, version_line + " \n" + base64_line, version_line + "\r\n" + base64_line,
                                   version_line + "\n " + base64_line, version_line + "\n\n" + base64_line})
    EXPECT_EQ(verify_file_signature(file, kArchive, loose, key.public_base64()), SignatureCheck::BadSignatureText)
        << loose;
}

// The base64 decoder passes over bytes it does not know; only the one canonical text of the signature
// is taken, so no byte changed or added anywhere in it passes.
TEST(UpdateSignature, OnlyTheCanonicalSignatureTextPasses) {
  const test::SigningKey key;
  const std::string archive(3000, 'c');
  const fs::path file = test::home_dir() / kArchive;
  std::ofstream(file, std::ios::binary) << archive;
  // A signature text holding a "/" (the decoder once read any byte from 0x80 on as one).
  std::string sig;
  // Versions are tried in turn until the base64 text contains a '/'; the loop ends only once one
  // does.
  for (int i = 0; sig.find('/') == std::string::npos; ++i)
    sig = key.signature(kArchive, archive, "2.7." + std::to_string(i));
  ASSERT_EQ(verify_file_signature(file, kArchive, sig, key.public_base64()), SignatureCheck::Valid);
  int passed = 0;
  // Every position from the first base64 byte up to, but not including, the final line end gets
  // each test byte inserted before it and also written over it.
  for (std::size_t at = sig.find('\n') + 1; at < sig.size() - 1; ++at) {
    for (const int byte : {0x80, 0xff, int{'/'}, int{'*'}}) {
      std::string changed = sig;
      changed.insert(at, 1, static_cast<char>(byte));
      if (verify_file_signature(file, kArchive, changed, key.public_base64()) == SignatureCheck::Valid) ++passed;
      changed = sig;
      // Writing a byte over itself would rebuild the valid signature, so that case is skipped.
      if (changed[at] == static_cast<char>(byte)) continue;
      changed[at] = static_cast<char>(byte);
      if (verify_file_signature(file, kArchive, changed, key.public_base64()) == SignatureCheck::Valid) ++passed;
    }
  }
  // Any variant that passes, inserted or replaced, fails the test.
  EXPECT_EQ(passed, 0);
}

TEST(UpdateSignature, VersionsCompareNumberByNumber) {
  struct Case {
    const char* a;
    const char* b;
    int order;
  };
  // Missing parts count as zero ("2.7" equals "2.7.0"), parts compare as numbers ("2.10" above
  // "2.9"), and leading zeros are ignored. The nine-digit "999999999" is valid while the ten-digit
  // "1234567890" below is not.
  const Case cases[] = {{"2.7", "2.7", 0},  {"2.7", "2.7.0", 0},    {"2.7", "2.8", -1},
                        {"2.10", "2.9", 1}, {"3", "2.99.99", 1},    {"2.7.1", "2.7", 1},
                        {"0002.7", "2.7", 0}, {"999999999", "1", 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.a) + " " + c.b);
    EXPECT_TRUE(valid_version(c.a));
    EXPECT_EQ(compare_versions(c.a, c.b), c.order);
    // Checking both orders shows the result flips sign when the arguments swap.
    EXPECT_EQ(compare_versions(c.b, c.a), -c.order);
  }
  for (const char* bad : {"", ".", "2.", ".7", "2..7", "2.7a", "-2", "+2", "2 .7", "1234567890", "2.7\n"})
    EXPECT_FALSE(valid_version(bad)) << bad;
}

TEST(UpdateSignature, ABuildWithoutSettingsHasNoKeyAndProposesHttps) {
  EXPECT_EQ(update_public_key(), "");
  EXPECT_EQ(default_update_url(), "https://");
  EXPECT_TRUE(valid_version(program_version()));
}

}  // namespace
}  // namespace zelk
