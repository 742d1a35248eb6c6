// The signing tool's steps, as a publisher runs them, give archives the program keeps.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "support/test_env.h"
#include "support/update_servers.h"
#include "update/update_signature.h"

namespace zelk {
namespace {
namespace fs = std::filesystem;

// The tool is run as a separate program from the build tree, as a publisher would run it.
const std::string kTool = std::string(ZELK_BINARY_DIR) + "/tools/zelk_sign_update";

TEST(SignTool, ANewKeyAndASignatureAreWhatTheProgramChecks) {
  const fs::path key = test::home_dir() / "update.key";
  const test::CommandResult made = test::run_command({kTool, "new-key", key.string()});
  ASSERT_EQ(made.exit_code, 0) << made.output;
  // new-key prints the public key on its first output line; that is the key the program checks
  // with.
  const std::string public_key = made.output.substr(0, made.output.find('\n'));
  struct stat info {};
  ASSERT_EQ(::stat(key.c_str(), &info), 0);
  // The private key file is readable and writable by its owner alone.
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  // An existing key is never replaced.
  const std::string key_text = test::file_text(key);
  EXPECT_NE(test::run_command({kTool, "new-key", key.string()}).exit_code, 0);
  EXPECT_EQ(test::file_text(key), key_text);

  const fs::path archive = test::home_dir() / "ZEK27-setup.tar.gz";
  test::put_file(archive, std::string(100000, 'a') + "end");
  const test::CommandResult signed_ = test::run_command({kTool, "sign", key.string(), archive.string(), "2.7.1"});
  ASSERT_EQ(signed_.exit_code, 0) << signed_.output;
  const std::string sig = test::file_text(archive.string() + ".sig");
  std::string version;
  // The signature carries the version given at signing, and verification hands it back.
  EXPECT_EQ(verify_file_signature(archive, "ZEK27-setup.tar.gz", sig, public_key, &version), SignatureCheck::Valid);
  EXPECT_EQ(version, "2.7.1");
  // The same bytes under another file name do not match: the signature binds the name as well as
  // the content.
  EXPECT_EQ(verify_file_signature(archive, "ZEK27E-setup.tar.gz", sig, public_key), SignatureCheck::Mismatch);

  // A version that is not one, a missing archive and a file that holds no key are refused.
  for (const auto& argv : {std::vector<std::string>{kTool, "sign", key.string(), archive.string(), "2.7-beta"},
                           std::vector<std::string>{kTool, "sign", key.string(), (test::home_dir() / "none").string(),
                                                    "2.7"},
                           std::vector<std::string>{kTool, "sign", archive.string(), archive.string(), "2.7"},
                           std::vector<std::string>{kTool, "sign", key.string()}}) {
    const test::CommandResult refused = test::run_command(argv);
    // Each of these exits non-zero: a version with letters, an archive that does not exist, the
    // archive given as the key, and too few arguments.
    EXPECT_NE(refused.exit_code, 0) << argv.back();
  }
  // No refused run overwrote the signature made earlier.
  EXPECT_EQ(test::file_text(archive.string() + ".sig"), sig);
}

}  // namespace
}  // namespace zelk
