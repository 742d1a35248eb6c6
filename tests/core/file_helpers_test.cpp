/*
 * Exercises the file helpers on name splitting and on a real folder under the test home. The name
 * table fixes how SFILEEXT, SFILEBASE and GETFILENAME split stored paths. The disk tests build
 * files through the FileHelpersOnDisk fixture and check deletion, copying, replace-by-rename
 * writing, trash moves, folder-wide deletes and folder checks by looking at the disk afterwards.
 * Several cases show that an existing file is found whatever the letter case of the given name.
 */
#include "core/file_helpers.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/folders.h"
#include "support/row_name.h"
#include "support/test_env.h"

namespace fs = std::filesystem;

namespace zelk {
namespace {

// One row of the name table: the input path and the extension, base and file name each helper must
// return for it.
struct NameCase {
  const char* name;
  const char* path;
  const char* extension;
  const char* base;
  const char* file_name;
};

class FileNames : public ::testing::TestWithParam<NameCase> {};

TEST_P(FileNames, SplitTheWayStoredNamesAre) {
  const NameCase& c = GetParam();
  EXPECT_EQ(SFILEEXT(c.path), c.extension);
  EXPECT_EQ(SFILEBASE(c.path), c.base);
  EXPECT_EQ(GETFILENAME(c.path), c.file_name);
}

// The rows pin the rules: trailing blanks stay in the file name but not in the extension, and a
// four-letter suffix such as html gives no extension at all. Turkish letters count as characters,
// so .şğü is a three-letter extension although it takes more bytes, and .ab alone is all extension
// with an empty base.
INSTANTIATE_TEST_SUITE_P(
    Table, FileNames,
    ::testing::Values(
        NameCase{"WindowsPath", "C:\\Data\\Yem.zvd", ".zvd", "C:\\Data\\Yem", "Yem.zvd"},
        NameCase{"TrailingBlanks", "C:\\Data\\Yem.zvd  ", ".zvd", "C:\\Data\\Yem", "Yem.zvd  "},
        NameCase{"FourLetterExtension", "C:\\Data\\rapor.html", "", "C:\\Data\\rapor.html", "rapor.html"},
        NameCase{"ShortDotName", ".ab", ".ab", "", ".ab"},
        NameCase{"NameOnly", "Yem.zvd", ".zvd", "Yem", "Yem.zvd"},
        NameCase{"LinuxPathTurkish", "/home/ayşe/Yem_ığ.DBF", ".DBF", "/home/ayşe/Yem_ığ", "Yem_ığ.DBF"},
        NameCase{"TurkishExtensionCountsCharacters", "/v/a.şğü", ".şğü", "/v/a", "a.şğü"},
        NameCase{"NoExtension", "/v/İçerik", "", "/v/İçerik", "İçerik"}),
    test::RowName());

// Only the extension is compared case-free: A.DBF and A.dbf match, while a.DBF and A.DBF differ in
// the base.
TEST(Issamefile, ExtensionCaseFreeBaseCaseExact) {
  EXPECT_TRUE(ISSAMEFILE("C:\\X\\A.DBF", "C:\\X\\A.dbf"));
  EXPECT_FALSE(ISSAMEFILE("C:\\X\\a.DBF", "C:\\X\\A.DBF"));
  EXPECT_TRUE(ISSAMEFILE("/x/şeker.zvd", "/x/şeker.ZVD"));
}

TEST(Probfilebase, AsksTheOpenProblem) {
  EXPECT_EQ(PROBFILEBASE(), "");
  // With no source set the base is empty; the source is reset to nullptr at the end so later tests
  // start without one.
  set_problem_file_source([] { return std::string("/data/Süt yemi.ZVD"); });
  EXPECT_EQ(PROBFILEBASE(), "/data/Süt yemi");
  set_problem_file_source(nullptr);
}

class FileHelpersOnDisk : public ::testing::Test {
 protected:
  fs::path dir() const { return test::home_dir() / "Veri İş"; }
  // Creates the folder first, then writes the text into the file, overwriting any earlier one, and
  // returns its full path.
  fs::path make(const std::string& name, const std::string& text = "x") {
    fs::create_directories(dir());
    std::ofstream(dir() / name) << text;
    return dir() / name;
  }
  static bool owner_can_write(const fs::path& p) {
    return (fs::status(p).permissions() & fs::perms::owner_write) != fs::perms::none;
  }
  static std::string read(const fs::path& p) {
    std::ifstream in(p);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
};

TEST_F(FileHelpersOnDisk, FaclearroMakesAReadOnlyFileWritable) {
  const fs::path file = make("yem.dbf");
  fs::permissions(file, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                  fs::perm_options::remove);
  // Removing every write bit makes the file read-only for all, which FACLEARRO must undo; a
  // missing file gives false.
  EXPECT_TRUE(FACLEARRO(file.string()));
  EXPECT_TRUE(owner_can_write(file));
  EXPECT_FALSE(FACLEARRO((dir() / "none.dbf").string()));
}

TEST_F(FileHelpersOnDisk, DeletionOfMissingAndReadOnlyFiles) {
  const std::string missing = (dir() / "yok.dbf").string();
  // A missing file counts as deleted for SFDELETE but as a failure for SFDELETEX and SFCOPY.
  EXPECT_TRUE(SFDELETE(missing));
  EXPECT_FALSE(SFDELETEX(missing));
  EXPECT_FALSE(SFCOPY(missing, (dir() / "kopya.dbf").string()));

  const fs::path file = make("SALT.DBF");
  // Only the owner write bit is removed, so the delete below must also work on a read-only file.
  fs::permissions(file, fs::perms::owner_write, fs::perm_options::remove);
  EXPECT_TRUE(SFDELETE((dir() / "salt.dbf").string()));  // another letter case finds it
  EXPECT_FALSE(fs::exists(file));

  const fs::path second = make("İŞLEM.DBF");
  EXPECT_TRUE(SFDELETEX((dir() / "işlem.dbf").string()));
  EXPECT_FALSE(fs::exists(second));
}

TEST_F(FileHelpersOnDisk, CopyAndWriteReplaceTheWholeFile) {
  const fs::path source = make("kaynak.txt", "yeni içerik");
  const fs::path target = make("hedef.txt", "eski içerik ve daha uzun bir metin");
  EXPECT_TRUE(SFCOPY(source.string(), target.string()));
  EXPECT_EQ(read(target), "yeni içerik");

  EXPECT_TRUE(WRITETEXT((dir() / "rapor.txt").string(), "satır 1\r\nsatır 2"));
  EXPECT_EQ(read(dir() / "rapor.txt"), "satır 1\r\nsatır 2");
  // Written beside and renamed, yet with the mode a plain create gives, so others may still read it.
  const mode_t mask = umask(0);
  umask(mask);
  // With a mask of 022, for example, this expects 0666 & ~022 = 0644.
  EXPECT_EQ(fs::status(dir() / "rapor.txt").permissions() & fs::perms::all, static_cast<fs::perms>(0666 & ~mask));
  EXPECT_TRUE(WRITETEXT((dir() / "RAPOR.TXT").string(), "kısa"));  // the existing file, case-free
  EXPECT_EQ(read(dir() / "rapor.txt"), "kısa");
  EXPECT_FALSE(fs::exists(dir() / "RAPOR.TXT"));
  EXPECT_FALSE(WRITETEXT((dir() / "no folder" / "x.txt").string(), "x"));
  // No temporary file is left behind.
  int entries = 0;
  // A leftover file beside the target is looked for as a name starting with a dot; none of the
  // files made above has one.
  for (const auto& e : fs::directory_iterator(dir())) entries += e.path().filename().string()[0] == '.';
  EXPECT_EQ(entries, 0);
}

TEST_F(FileHelpersOnDisk, WritetextRefusesAReadOnlyFile) {
  const fs::path file = make("kilitli.txt", "old");
  fs::permissions(file, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                  fs::perm_options::remove);
  // A read-only target is refused rather than replaced, and its text stays as it was.
  EXPECT_FALSE(WRITETEXT(file.string(), "new"));
  EXPECT_EQ(read(file), "old");
}

TEST_F(FileHelpersOnDisk, FaberasefileDeletesOrMovesToTrash) {
  const fs::path plain = make("sil.txt");
  EXPECT_TRUE(FABERASEFILE(plain.string(), false));
  EXPECT_FALSE(fs::exists(plain));

  const fs::path kept = make("çöp.txt", "geri al");
  EXPECT_TRUE(FABERASEFILE(kept.string(), true));
  EXPECT_FALSE(fs::exists(kept));
  // The trash lives under the test home: the file goes to files/ and a .trashinfo record holding
  // its absolute Path goes to info/.
  const fs::path trash = test::home_dir() / ".local/share/Trash";
  EXPECT_EQ(read(trash / "files" / "çöp.txt"), "geri al");
  EXPECT_NE(read(trash / "info" / "çöp.txt.trashinfo").find("Path=/"), std::string::npos);
  // A second file of the same name gets a free name.
  const fs::path again = make("çöp.txt", "ikinci");
  EXPECT_TRUE(FABERASEFILE(again.string(), true));
  // The name clash is resolved by putting a number before the extension, so the second file
  // becomes çöp.2.txt.
  EXPECT_EQ(read(trash / "files" / "çöp.2.txt"), "ikinci");

  EXPECT_FALSE(FABERASEFILE(dir().string(), false));  // folders are refused
  EXPECT_TRUE(fs::exists(dir()));
  EXPECT_FALSE(FABERASEFILE((dir() / "yok.txt").string(), false));
}

TEST_F(FileHelpersOnDisk, DeletefilesErasesOnlyInTheNamedFolder) {
  make("a.dbf");
  make("B.DBF");
  make("c.txt");
  make(".gizli");
  fs::create_directories(dir() / "alt");
  std::ofstream(dir() / "alt" / "d.dbf") << "x";
  std::ofstream(test::home_dir() / "outside.dbf") << "x";

  // The pattern matches case-free, so B.DBF goes too, and only at the top level: alt/d.dbf and
  // c.txt stay.
  EXPECT_TRUE(DELETEFILES(dir().string(), std::string("*.dbf")));
  EXPECT_FALSE(fs::exists(dir() / "a.dbf"));
  EXPECT_FALSE(fs::exists(dir() / "B.DBF"));
  EXPECT_TRUE(fs::exists(dir() / "c.txt"));
  EXPECT_TRUE(fs::exists(dir() / "alt" / "d.dbf"));

  // A name cannot reach outside the folder: only its file name counts.
  EXPECT_FALSE(DELETEFILES(dir().string(), std::vector<std::string>{"..\\outside.dbf"}));
  EXPECT_TRUE(fs::exists(test::home_dir() / "outside.dbf"));

  // With no pattern every visible file at the top level is deleted; the hidden .gizli and the
  // subfolder alt remain.
  EXPECT_TRUE(DELETEFILES(dir().string()));
  EXPECT_FALSE(fs::exists(dir() / "c.txt"));
  EXPECT_TRUE(fs::exists(dir() / ".gizli"));
  EXPECT_TRUE(fs::exists(dir() / "alt"));
}

TEST_F(FileHelpersOnDisk, DeletefilesStopsAtTheFirstFailure) {
  make("x.dbf");
  // The list is worked in order and the missing yok.dbf stops it, so x.dbf, listed after it,
  // survives.
  EXPECT_FALSE(DELETEFILES(dir().string(), std::vector<std::string>{"yok.dbf", "x.dbf"}));
  EXPECT_TRUE(fs::exists(dir() / "x.dbf"));
  EXPECT_TRUE(DELETEFILES(dir().string(), std::vector<std::string>{"X.DBF"}));
  EXPECT_FALSE(fs::exists(dir() / "x.dbf"));
}

TEST_F(FileHelpersOnDisk, DeletefilesRefusesRootsDrivesAndHome) {
  std::ofstream(test::home_dir() / "kalsın.txt") << "x";
  EXPECT_FALSE(DELETEFILES(""));
  // The home folder is refused however it is written: plain, with a trailing slash, or reached
  // through Documents/.. .
  EXPECT_FALSE(DELETEFILES(test::home_dir().string()));
  EXPECT_FALSE(DELETEFILES(test::home_dir().string() + "/"));
  EXPECT_FALSE(DELETEFILES((test::home_dir() / "Documents" / "..").string()));
  EXPECT_TRUE(fs::exists(test::home_dir() / "kalsın.txt"));
  EXPECT_FALSE(DELETEFILES((dir() / "yok").string()));
  // Roots, bare drive letters, drive roots, a path that resolves to the root and /proc are all
  // protected; the ordinary test folder is not.
  for (const char* refused : {"/", "//", "/tmp/..", "A", "a:", "A:\\", "C:/", "/proc"}) {
    EXPECT_TRUE(is_protected_folder(refused)) << refused;
  }
  fs::create_directories(dir());
  EXPECT_FALSE(is_protected_folder(dir().string()));
}

TEST_F(FileHelpersOnDisk, IsdirLeavesTheCurrentFolder) {
  const fs::path before = fs::current_path();
  fs::create_directories(dir() / "Alt Klasör");
  // The folder is found whatever the letter case, and the process's current folder must not move
  // while looking.
  EXPECT_TRUE(ISDIR((dir() / "Alt Klasör").string()));
  EXPECT_TRUE(ISDIR((dir() / "ALT KLASÖR").string()));
  EXPECT_FALSE(ISDIR((dir() / "yok").string()));
  EXPECT_FALSE(ISDIR(make("dosya.txt").string()));
  EXPECT_FALSE(ISDIR(""));
  EXPECT_EQ(fs::current_path(), before);
}

TEST_F(FileHelpersOnDisk, IsdrivereadyWantsAReachableFolder) {
  fs::create_directories(dir());
  EXPECT_TRUE(ISDRIVEREADY(dir().string()));
  // A missing last folder still counts as ready when its parent exists; a missing parent, a drive
  // path or an empty path does not.
  EXPECT_TRUE(ISDRIVEREADY((dir() / "Yedek").string()));  // can be created there
  EXPECT_FALSE(ISDRIVEREADY((dir() / "medya yok" / "Yedek").string()));
  EXPECT_FALSE(ISDRIVEREADY("A:\\Backup"));
  EXPECT_FALSE(ISDRIVEREADY(""));
}

TEST_F(FileHelpersOnDisk, ZekdefaultsReturnsToTheProgramFolder) {
  const fs::path before = fs::current_path();
  fs::create_directories(dir());
  fs::current_path(dir());
  // ZEKDEFAULTS runs from inside another folder and must set the current folder back to CPROGDIR;
  // the test restores its previous folder afterwards.
  ZEKDEFAULTS();
  EXPECT_EQ(fs::current_path(), fs::path(CPROGDIR));
  fs::current_path(before);
}

}  // namespace
}  // namespace zelk
