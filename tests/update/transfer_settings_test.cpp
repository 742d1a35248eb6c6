/*
 * Checks how FtpSettings are written to and read from an INI file: SETFTPSETUP stores every field
 * but the password, GETFTPSETUP reads the FTP section back, and Python's configparser reads the
 * same file as a standard INI. Other sections, bracketed values, CR LF lines, spaced or lower-case
 * keys and odd USEHTTP values are covered too.
 */
#include "update/transfer_settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/row_name.h"
#include "support/test_env.h"

namespace zelk {
namespace {
namespace fs = std::filesystem;

std::string settings_file() { return (test::home_dir() / "ZEKFTP.INI").string(); }

TEST(TransferSettings, WrittenSettingsReadBackAndNoPasswordIsStored) {
  // Fields in order: user, password, directory, server, proxy, use_http, as the configparser
  // output below shows.
  const FtpSettings written{"anna", "secret", "public_html", "files.example:990", "proxy:3128", true};
  ASSERT_TRUE(SETFTPSETUP(settings_file(), written));
  FtpSettings expected = written;
  expected.password.clear();
  EXPECT_EQ(GETFTPSETUP(settings_file()), expected);
  // An independent reader sees the six keys and an empty password.
  const auto read = test::run_python(
      "import configparser,sys\n"
      "c=configparser.ConfigParser(); c.optionxform=str; c.read(sys.argv[1])\n"
      "print(','.join(k+'='+v for k,v in c['FTP'].items()))\n",
      {settings_file()});
  ASSERT_EQ(read.exit_code, 0);
  // optionxform=str keeps the keys' case; the password key is written with an empty value.
  EXPECT_EQ(read.output,
            "USER=anna,PASSWORD=,DIRECTORY=public_html,SERVER=files.example:990,PROXY=proxy:3128,USEHTTP=1\n");
}

TEST(TransferSettings, AStoredPasswordIsIgnoredAndABracketEndsNoSection) {
  std::ofstream(settings_file(), std::ios::binary) << "[Other]\r\nUSER=x\r\n[FTP]\r\nPROXY=p[1]\r\n"
                                                      "PASSWORD=old\r\nuser = bob \r\nSERVER=s\r\n";
  const FtpSettings s = GETFTPSETUP(settings_file());
  // The key "user = bob " is matched without regard to case and its value is trimmed.
  EXPECT_EQ(s.user, "bob");
  EXPECT_EQ(s.proxy, "p[1]");
  EXPECT_EQ(s.server, "s");
  EXPECT_EQ(s.password, "");
  ASSERT_TRUE(SETFTPSETUP(settings_file(), s));
  std::ifstream in(settings_file(), std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Rewriting drops the stored password rather than carrying it over.
  EXPECT_EQ(text.find("old"), std::string::npos);
  EXPECT_EQ(text.rfind("[Other]\r\nUSER=x\r\n", 0), 0u);  // the other section is kept
}

struct UseHttpCase {
  const char* name;
  const char* value;
  bool ticked;
};
class TransferSettingsUseHttp : public ::testing::TestWithParam<UseHttpCase> {};

TEST_P(TransferSettingsUseHttp, AnyNumberAboveZeroTicksTheBox) {
  std::ofstream(settings_file()) << "[FTP]\nUSEHTTP=" << GetParam().value << "\n";
  EXPECT_EQ(GETFTPSETUP(settings_file()).use_http, GetParam().ticked);
}

// "1.5" counts as above zero; text that is no number leaves the box clear.
INSTANTIATE_TEST_SUITE_P(Values, TransferSettingsUseHttp,
                         ::testing::Values(UseHttpCase{"Two", "2", true}, UseHttpCase{"OnePointFive", "1.5", true},
                                           UseHttpCase{"Zero", "0", false}, UseHttpCase{"Empty", "", false},
                                           UseHttpCase{"No", "no", false}),
                         test::RowName());

TEST(TransferSettings, MissingFileReadsEmpty) { EXPECT_EQ(GETFTPSETUP(settings_file()), FtpSettings{}); }

}  // namespace
}  // namespace zelk
