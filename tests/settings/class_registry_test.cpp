/*
 * Exercises the registry classes, which keep Windows-style keys and typed values in a REGEDIT4
 * text store under the user's config folder. A CLASS_HKCU, CLASS_HKLM or CLASS_HKCR object is
 * bound to one root; a working subkey, once set, is joined to each path a call gives, key and
 * value names match without regard to case, and each call leaves its result code for LASTERROR. A
 * new object reads what an earlier one wrote, and a store that cannot be parsed, or a write that
 * fails, leaves the file as it was.
 */
#include "settings/class_registry.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/golden_file.h"
#include "support/recording_channel.h"
#include "support/row_name.h"
#include "support/test_env.h"

namespace zelk {
namespace {

namespace fs = std::filesystem;

using test::read_file;

// Binary mode writes the store text byte for byte, after any missing folders are made.
void write_file(const fs::path& file, const std::string& text) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << text;
}

TEST(ClassRegistry, StoreLivesInTheUsersConfigFolder) {
  EXPECT_EQ(RegistryStore::default_path(), test::home_dir() / ".config" / "ZELK_Did27I" / "registry.reg");
  CLASS_HKCU reg;
  ASSERT_EQ(reg.WRITESTRING("Software\\Test", "Name", "x"), kRegSuccess);
  EXPECT_TRUE(fs::exists(RegistryStore::default_path()));
}

TEST(ClassRegistry, ValuesRoundTripThroughANewObject) {
  {
    CLASS_HKCU reg;
    reg.WORKING_SUBKEY("Software\\ZELK");
    EXPECT_EQ(reg.WRITESTRING("Paths", "Data", "/home/ali/Belgeler/Yem Şube"), kRegSuccess);
    EXPECT_EQ(reg.WRITEINT("Paths", "Count", -7), kRegSuccess);
    // An empty subkey writes into the working subkey itself; the quote, backslash and newline must
    // survive the file's escaping.
    EXPECT_EQ(reg.WRITESTRING("", "Quote\"Back\\slash", "a \"b\"\\c\nd"), kRegSuccess);
    EXPECT_EQ(reg.WRITESTRING("Paths", "", "default"), kRegSuccess);
  }
  CLASS_HKCU reg;
  reg.WORKING_SUBKEY("software\\zelk");  // keys are found without regard to case
  EXPECT_EQ(reg.GETSTRING("PATHS", "data"), "/home/ali/Belgeler/Yem Şube");
  EXPECT_EQ(reg.LASTERROR(), kRegSuccess);
  EXPECT_EQ(reg.GETINT("Paths", "Count"), -7);
  EXPECT_EQ(reg.GETSTRING("", "Quote\"Back\\slash"), "a \"b\"\\c\nd");
  EXPECT_EQ(reg.GETSTRING("Paths", ""), "default");
  // Value names come back in the order written, not sorted, the empty name included.
  EXPECT_EQ(reg.value_names("Paths"), (std::vector<std::string>{"Data", "Count", ""}));
}

TEST(ClassRegistry, RootsAreSeparate) {
  CLASS_HKCU user;
  CLASS_HKLM machine;
  user.WRITESTRING("Software\\A", "V", "user");
  EXPECT_EQ(machine.GETSTRING("Software\\A", "V"), "");
  // A value under the user root is not seen through the machine root, and the miss gives
  // kRegFileNotFound.
  EXPECT_EQ(machine.LASTERROR(), kRegFileNotFound);
  EXPECT_EQ(user.GETSTRING("Software\\A", "V"), "user");
}

TEST(ClassRegistry, MissingKeyOrValueGivesEmptyAndNotFound) {
  CLASS_HKCU reg;
  EXPECT_EQ(reg.GETSTRING("No\\Such", "V"), "");
  EXPECT_EQ(reg.LASTERROR(), kRegFileNotFound);
  EXPECT_EQ(reg.GETINT("No\\Such", "V"), 0);
  EXPECT_EQ(reg.LASTERROR(), kRegFileNotFound);
  EXPECT_TRUE(reg.GET_SUBKEY_VALUENAMES("No\\Such").empty());
  EXPECT_EQ(reg.LASTERROR(), kRegFileNotFound);
  reg.CREATEKEY("Has");
  // A key that exists but lacks the value is reported as a missing one, and the CREATEKEY write
  // leaves no .tmp file beside the store.
  EXPECT_EQ(reg.GETSTRING("Has", "V"), "");
  EXPECT_EQ(reg.LASTERROR(), kRegFileNotFound);
  EXPECT_FALSE(fs::exists(RegistryStore::default_path().string() + ".tmp"));
}

TEST(ClassRegistry, WrongTypeReadsAsEmptyWithSuccess) {
  CLASS_HKCU reg;
  reg.WRITESTRING("K", "Text", "12");
  reg.WRITEINT("K", "Number", 12);
  // A value of the other type reads as 0 or "" with success, so the code alone cannot tell it from
  // a stored 0 or empty text.
  EXPECT_EQ(reg.GETINT("K", "Text"), 0);
  EXPECT_EQ(reg.LASTERROR(), kRegSuccess);
  EXPECT_EQ(reg.GETSTRING("K", "Number"), "");
  EXPECT_EQ(reg.LASTERROR(), kRegSuccess);
}

TEST(ClassRegistry, ExpandTextFromAnotherWriterReadsEmptyAndSurvivesAWrite) {
  const fs::path file = RegistryStore::default_path();
  // A hex(2) value as another writer may leave it: not read as text, but written back byte for
  // byte.
  write_file(file, "REGEDIT4\n\n[HKEY_CURRENT_USER\\Env]\n\"Path\"=hex(2):25,00\n");
  CLASS_HKCU reg;
  EXPECT_EQ(reg.GETSTRING("Env", "Path"), "");
  EXPECT_EQ(reg.LASTERROR(), kRegSuccess);
  ASSERT_EQ(reg.WRITEINT("Env", "N", 1), kRegSuccess);
  EXPECT_NE(read_file(file).find("\"Path\"=hex(2):25,00"), std::string::npos);
}

TEST(ClassRegistry, TrailingBlanksAreDroppedOnRead) {
  CLASS_HKCU reg;
  reg.WRITESTRING("K", "V", "  text   ");
  // Trailing blanks go and leading blanks stay: "  text   " reads back as "  text".
  EXPECT_EQ(reg.GETSTRING("K", "V"), "  text");
}

TEST(ClassRegistry, LongTextsAreCutAt2046Characters) {
  CLASS_HKCU reg;
  ASSERT_EQ(reg.WRITESTRING("K", "V", std::string(3000, 'x')), kRegSuccess);
  EXPECT_EQ(reg.GETSTRING("K", "V"), std::string(2046, 'x'));
  // Characters, not UTF-8 bytes: 3000 "ş" keep 2046 of them.
  std::string turkish;
  for (int i = 0; i < 3000; ++i) turkish += "ş";
  ASSERT_EQ(reg.WRITESTRING("K", "T", turkish), kRegSuccess);
  // Each "ş" is two UTF-8 bytes, so 2046 kept characters make 4092 bytes.
  EXPECT_EQ(reg.GETSTRING("K", "T").size(), 2046u * 2u);
}

TEST(ClassRegistry, TextTooLongForTheReadBufferIsMoreData) {
  write_file(RegistryStore::default_path(),
             "REGEDIT4\n\n[HKEY_CURRENT_USER\\K]\n\"V\"=\"" + std::string(2048, 'y') + "\"\n");
  CLASS_HKCU reg;
  EXPECT_EQ(reg.GETSTRING("K", "V"), "");
  EXPECT_EQ(reg.LASTERROR(), kRegMoreData);
}

TEST(ClassRegistry, ListsSubkeysByName) {
  CLASS_HKCU reg;
  reg.WORKING_SUBKEY("Software");
  reg.CREATEKEY("Zeta");
  reg.CREATEKEY("alpha\\Deep\\Deeper");
  reg.WRITESTRING("Beta", "V", "x");
  // Subkeys are listed sorted without regard to case, and CREATEKEY of a deep path made "alpha"
  // with subkeys of its own; a key with no subkeys lists empty with success.
  EXPECT_EQ(reg.GET_SUBKEY_VALUENAMES(""), (std::vector<std::string>{"alpha", "Beta", "Zeta"}));
  EXPECT_EQ(reg.LASTERROR(), kRegSuccess);
  EXPECT_TRUE(reg.GET_SUBKEY_VALUENAMES("Zeta").empty());
  EXPECT_EQ(reg.LASTERROR(), kRegSuccess);
  EXPECT_EQ(reg.GET_SUBKEY_VALUENAMES("Alpha"), std::vector<std::string>{"Deep"});
  reg.WORKING_SUBKEY("");
  EXPECT_EQ(reg.GET_SUBKEY_VALUENAMES(""), std::vector<std::string>{"Software"});
}

TEST(ClassRegistry, DeletesValuesAndLeafKeysOnly) {
  CLASS_HKCU reg;
  reg.WRITESTRING("A\\B", "V", "x");
  reg.WRITESTRING("A\\B", "W", "y");
  EXPECT_EQ(reg.DELETEVALUE("A\\B", "v"), kRegSuccess);
  EXPECT_EQ(reg.GETSTRING("A\\B", "V"), "");
  EXPECT_EQ(reg.GETSTRING("A\\B", "W"), "y");
  // DELETEVALUE matched "v" to "V", so deleting V again finds nothing.
  EXPECT_EQ(reg.DELETEVALUENAME("A\\B", "V"), kRegFileNotFound);
  // A key that still has subkeys is refused; A goes only once its leaf B is gone.
  EXPECT_EQ(reg.DELETESUBKEY("A"), kRegAccessDenied);
  EXPECT_EQ(reg.LASTERROR(), kRegAccessDenied);
  EXPECT_EQ(reg.DELETESUBKEY("A\\B"), kRegSuccess);
  EXPECT_EQ(reg.DELETESUBKEY("A\\B"), kRegFileNotFound);
  EXPECT_EQ(reg.DELETESUBKEY("A"), kRegSuccess);
  EXPECT_TRUE(reg.GET_SUBKEY_VALUENAMES("").empty());
  EXPECT_EQ(reg.FLUSH(), kRegSuccess);
}

struct SubkeyCase {
  const char* name;
  const char* working;
  const char* stored;
  const char* subkey;
  const char* full;
};

class ClassRegistryPaths : public ::testing::TestWithParam<SubkeyCase> {};

TEST_P(ClassRegistryPaths, NormalisesAndJoins) {
  CLASS_REGISTRY reg;
  EXPECT_EQ(reg.WORKING_SUBKEY(GetParam().working), GetParam().stored);
  EXPECT_EQ(reg.WORKING_SUBKEY(), GetParam().stored);
  // The subkey is trimmed the same way and joined with one backslash; an empty result gives the
  // working subkey alone.
  EXPECT_EQ(reg.BUILD_FULL_SUBKEY(GetParam().subkey), GetParam().full);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, ClassRegistryPaths,
    ::testing::Values(SubkeyCase{"trimmed_both_ends", "  \\Software\\Test\\\\ ", "Software\\Test", "\\Sub\\",
                                 "Software\\Test\\Sub"},
                      SubkeyCase{"empty_subkey", "Software\\Test", "Software\\Test", "", "Software\\Test"},
                      SubkeyCase{"lone_backslash_subkey", "Software\\Test", "Software\\Test", "\\",
                                 "Software\\Test"},
                      SubkeyCase{"lone_backslash_stays", "\\", "\\", "", "\\"},
                      SubkeyCase{"no_working_subkey", "", "", " Şube\\İl ", "Şube\\İl"}),
    test::RowName());

TEST(ClassRegistry, RootAssignmentTakesOnlyPredefinedRoots) {
  CLASS_REGISTRY reg;
  // A plain object starts on the local machine root; HKEY_USERS is taken, while
  // HKEY_PERFORMANCE_DATA and 1234 leave the root as it was.
  EXPECT_EQ(reg.HKEY(), HKEY_LOCAL_MACHINE);
  EXPECT_EQ(reg.HKEY(HKEY_USERS), HKEY_USERS);
  EXPECT_EQ(reg.HKEY(HKEY_PERFORMANCE_DATA), HKEY_LOCAL_MACHINE);
  EXPECT_EQ(reg.HKEY(RegistryRoot{1234}), HKEY_LOCAL_MACHINE);
  CLASS_HKCU user;
  EXPECT_EQ(user.HKEY(HKEY_CLASSES_ROOT), HKEY_CURRENT_USER);
  EXPECT_EQ(user.HKEY(), HKEY_CURRENT_USER);
  CLASS_REGISTRY& base = user;
  // The user class keeps its root even when asked through a base-class reference.
  EXPECT_EQ(base.HKEY(HKEY_LOCAL_MACHINE), HKEY_CURRENT_USER);
  EXPECT_EQ(CLASS_HKCR().HKEY(), HKEY_CLASSES_ROOT);
  EXPECT_EQ(CLASS_HKLM().HKEY(), HKEY_LOCAL_MACHINE);
}

struct BadStoreCase {
  const char* name;
  const char* content;
};

class ClassRegistryBadStore : public ::testing::TestWithParam<BadStoreCase> {};

// A store that cannot be read is reported by code and never written over, so nothing the user had is
// lost to a rewrite from a half-read tree.
TEST_P(ClassRegistryBadStore, ReportsAndKeepsTheFile) {
  const fs::path file = RegistryStore::default_path();
  write_file(file, GetParam().content);
  CLASS_HKCU reg;
  EXPECT_EQ(reg.GETSTRING("K", "V"), "");
  // Reads and writes alike give kRegBadDb, the file keeps its bytes and no box is shown.
  EXPECT_EQ(reg.LASTERROR(), kRegBadDb);
  EXPECT_EQ(reg.WRITESTRING("K", "V", "new"), kRegBadDb);
  EXPECT_EQ(reg.CREATEKEY("K2"), kRegBadDb);
  EXPECT_EQ(read_file(file), GetParam().content);
  EXPECT_TRUE(test::recorder().boxes().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Files, ClassRegistryBadStore,
    ::testing::Values(BadStoreCase{"no_header", "[HKEY_CURRENT_USER\\K]\n\"V\"=\"x\"\n"},
                      BadStoreCase{"value_before_key", "REGEDIT4\n\"V\"=\"x\"\n"},
                      BadStoreCase{"unclosed_text", "REGEDIT4\n[HKEY_CURRENT_USER\\K]\n\"V\"=\"x\n"},
                      BadStoreCase{"bad_number", "REGEDIT4\n[HKEY_CURRENT_USER\\K]\n\"V\"=dword:12\n"},
                      BadStoreCase{"bad_key_line", "REGEDIT4\n[HKEY_CURRENT_USER\\\\K\n"},
                      BadStoreCase{"truncated_mid_value", "REGEDIT4\n\n[HKEY_CURRENT_USER\\K]\n\"V\"=dwo"}),
    test::RowName());

// A value type is written in the hexadecimal the reader takes, so types above 9 (here 11, a QWORD)
// survive any number of rewrites.
TEST(ClassRegistry, ValueTypesAboveNineSurviveRewrites) {
  const fs::path file = RegistryStore::default_path();
  // hex(b) is type 11 in hexadecimal; the loop checks the line is intact after each of two
  // rewrites.
  write_file(file, "REGEDIT4\n\n[HKEY_CURRENT_USER\\K]\n\"Q\"=hex(b):01,00,00,00,00,00,00,00\n");
  CLASS_HKCU reg;
  for (const char* text : {"one", "two"}) {
    ASSERT_EQ(reg.WRITESTRING("K", "V", text), kRegSuccess);
    EXPECT_NE(read_file(file).find("\"Q\"=hex(b):01,00,00,00,00,00,00,00"), std::string::npos) << read_file(file);
  }
}

// Keys are built without recursion and within Windows' limits: 512 levels of 127-character names (a
// 64 KB line) load and write back; one level more, or a name of 256 characters, refuses the store.
TEST(ClassRegistry, DeepKeysLoadWithinTheLimitsAndAreRefusedPastThem) {
  const fs::path file = RegistryStore::default_path();
  // The root counts as one level: path_of(512, 127) is the root and 511 names of 127 'k's.
  auto path_of = [](std::size_t levels, std::size_t name_length) {
    std::string path = "HKEY_CURRENT_USER";
    for (std::size_t i = 1; i < levels; ++i) path += "\\" + std::string(name_length, 'k');
    return path;
  };
  const std::string deep = path_of(512, 127);
  write_file(file, "REGEDIT4\n\n[" + deep + "]\n\"V\"=\"x\"\n");
  CLASS_HKCU reg;
  ASSERT_EQ(reg.WRITESTRING("Other", "V", "y"), kRegSuccess);
  EXPECT_NE(read_file(file).find("[" + deep + "]"), std::string::npos);

  // One level too many, a name too long, or a far deeper tree each refuse the write with kRegBadDb
  // and leave the file unchanged.
  for (const std::string& bad : {path_of(513, 1), path_of(2, 256), path_of(40000, 1)}) {
    const std::string content = "REGEDIT4\n\n[" + bad + "]\n";
    write_file(file, content);
    EXPECT_EQ(reg.WRITESTRING("K", "V", "new"), kRegBadDb);
    EXPECT_EQ(read_file(file), content);
  }
  write_file(file, "");
  // substr(18) drops "HKEY_CURRENT_USER\\", leaving 512 names below the root, one level too many;
  // asked for by a caller, it gives kRegBadPathname instead.
  EXPECT_EQ(reg.WRITESTRING(path_of(513, 1).substr(18), "V", "new"), kRegBadPathname);
}

TEST(ClassRegistry, EmptyStoreFileIsAnEmptyStore) {
  // An empty file needs no REGEDIT4 header: it reads as a store with no keys.
  write_file(RegistryStore::default_path(), "");
  CLASS_HKCU reg;
  EXPECT_EQ(reg.WRITESTRING("K", "V", "x"), kRegSuccess);
  EXPECT_EQ(reg.GETSTRING("K", "V"), "x");
}

// A write cut short (here by a file-size limit, which binds every user) leaves the old store whole.
TEST(ClassRegistry, FailedWriteGivesWriteFaultAndKeepsTheOldStore) {
  const fs::path file = test::home_dir() / "store" / "registry.reg";
  // The store gets a folder of its own, so the file count at the end sees only it.
  CLASS_HKCU reg(file);
  ASSERT_EQ(reg.WRITESTRING("K", "V", "old"), kRegSuccess);
  const std::string before = read_file(file);
  struct rlimit old_limit {};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old_limit), 0);
  // SIGXFSZ would otherwise end the process once the limit is passed; ignored, the write just
  // fails.
  const auto old_handler = signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = old_limit;
  // The limit allows only 8 bytes more than the old store, too few for a 500-character value.
  small.rlim_cur = before.size() + 8;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const std::int32_t code = reg.WRITESTRING("K", "V", std::string(500, 'n'));
  // Limit and handler are put back before any check, so no failed expectation leaves them in
  // place.
  setrlimit(RLIMIT_FSIZE, &old_limit);
  signal(SIGXFSZ, old_handler);
  EXPECT_EQ(code, kRegWriteFault);
  EXPECT_EQ(reg.LASTERROR(), kRegWriteFault);
  EXPECT_EQ(read_file(file), before);
  // The object keeps the old value too, not the one it failed to write.
  EXPECT_EQ(reg.GETSTRING("K", "V"), "old");
  // No temp file is left beside the store.
  EXPECT_EQ(std::distance(fs::directory_iterator(file.parent_path()), fs::directory_iterator()), 1);
}

}  // namespace
}  // namespace zelk
