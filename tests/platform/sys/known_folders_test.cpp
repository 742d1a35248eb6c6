/*
 * Tests the lookup order for the documents folder. XDG_DOCUMENTS_DIR comes first, with its
 * trailing slash dropped. Next is the XDG_DOCUMENTS_DIR line of .config/user-dirs.dirs with $HOME
 * expanded, and last is Documents in the home folder. FABGETFOLDERPATH maps a folder number to a
 * path and returns an empty string for a number it does not know.
 */
#include "platform/sys/known_folders.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "support/test_env.h"

namespace zelk {
namespace {

std::string home() { return test::home_dir().string(); }

TEST(Mydocumentqv, TakesTheEnvironmentFirst) {
  setenv("XDG_DOCUMENTS_DIR", (home() + "/Belgelerim/").c_str(), 1);
  EXPECT_EQ(MYDOCUMENTQV(), home() + "/Belgelerim");
  EXPECT_EQ(FABGETFOLDERPATH(kCsidlPersonal), home() + "/Belgelerim");
}

TEST(Mydocumentqv, ThenTheUserDirsFile) {
  unsetenv("XDG_DOCUMENTS_DIR");
  std::ofstream(home() + "/.config/user-dirs.dirs") << "XDG_DESKTOP_DIR=\"$HOME/Masaüstü\"\n"
                                                       "XDG_DOCUMENTS_DIR=\"$HOME/Belgeler\"\n";
  EXPECT_EQ(MYDOCUMENTQV(), home() + "/Belgeler");
}

TEST(Mydocumentqv, ThenDocumentsInHome) {
  unsetenv("XDG_DOCUMENTS_DIR");
  EXPECT_EQ(MYDOCUMENTQV(), home() + "/Documents");
  std::ofstream(home() + "/.config/user-dirs.dirs") << "XDG_DOCUMENTS_DIR=\"relative/not/valid\"\n";
  // A relative value in the file is not used, so the home fallback still holds.
  EXPECT_EQ(MYDOCUMENTQV(), home() + "/Documents");
}

TEST(Fabgetfolderpath, KnownNumbersOnly) {
  EXPECT_EQ(FABGETFOLDERPATH(kCsidlLocalAppData), home() + "/.local/share");
  unsetenv("XDG_DATA_HOME");
  EXPECT_EQ(FABGETFOLDERPATH(kCsidlLocalAppData), home() + "/.local/share");
  EXPECT_EQ(FABGETFOLDERPATH(0x25), "");
  EXPECT_EQ(GETPROGFOLDERPATH(), home() + "/.config/ZELK");
}

}  // namespace
}  // namespace zelk
