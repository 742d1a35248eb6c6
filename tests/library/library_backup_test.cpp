/*
 * Checks the library backup. library_backup_folder names a fixed folder under the test home and
 * creates it. RMYEDEKLE copies a library file and its definition file into that folder and reports
 * each copy in an info box. Each test tells the recorder which box texts must appear. A failed
 * copy leaves the earlier backup in place, and a missing source file is passed over without a box.
 */
#include "library/library_backup.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/folders.h"
#include "library/library_fixture.h"
#include "support/recording_channel.h"
#include "support/test_env.h"

namespace fs = std::filesystem;

namespace zelk {
namespace {

using test::recorder;

TEST(LibraryBackupFolder, IsTheFixedFolderUnderHomeAndIsCreated) {
  const std::string folder = library_backup_folder();
  // The folder must exist after the call, so asking for its name is enough to create it.
  EXPECT_EQ(folder, (test::home_dir() / "ZELK_PData" / "RMD_YedE").string());
  EXPECT_TRUE(fs::is_directory(folder));
}

TEST(LibraryBackup, FreshRootGetsTheFolderWithBothFiles) {
  test::write_layout_library(FeedLibrary::AirDry, 2);
  const std::string folder = (test::home_dir() / "ZELK_PData" / "RMD_YedE").string();
  // Both success texts are registered before the call, one per copied file. The exact wording,
  // spelling included, is part of what is checked.
  recorder().expect("RM database(MATNRC7.DBF)  backed up to '" + folder + "' diectory!");
  recorder().expect("Nutrient contol database (ZMKBMDESC7.DBF) backed up to '" + folder + "' directory!");
  RMYEDEKLE({}, "MATNRC7.DBF", "ZMKBMDESC7.DBF");
  EXPECT_EQ(test::read_bytes(folder + "/MATNRC7.DBF"), test::read_bytes(test::library_file(FeedLibrary::AirDry)));
  EXPECT_EQ(test::read_bytes(folder + "/ZMKBMDESC7.DBF"), test::read_bytes(test::definition_file(FeedLibrary::AirDry)));
  EXPECT_EQ(recorder().boxes().front().caption, "Info...");
}

TEST(LibraryBackup, FailedCopyLeavesThePreviousBackup) {
  test::write_layout_library(FeedLibrary::Nasem21, 2);
  const std::string folder = library_backup_folder();
  // The first run only sets up a previous backup, so its success boxes are accepted by a text
  // fragment rather than checked word for word.
  recorder().allow("backed up to");
  RMYEDEKLE({}, "NASEMKUMAD.DBF", "NASEMBMDESC.DBF");
  const std::string previous = test::read_bytes(folder + "/NASEMKUMAD.DBF");
  // The library can no longer be read (a folder stands in its place): its copy fails.
  fs::remove(test::library_file(FeedLibrary::Nasem21));
  fs::create_directory(test::library_file(FeedLibrary::Nasem21));
  // The old copy is made owner-read-only, so a failing copy cannot replace it. The byte comparison
  // below then proves the previous backup survived.
  fs::permissions(folder + "/NASEMKUMAD.DBF", fs::perms::owner_read, fs::perm_options::replace);
  recorder().expect("RM veritabanı (NASEMKUMAD.DBF) not backed up to '" + folder + "' directory!");
  RMYEDEKLE({}, "NASEMKUMAD.DBF", "NASEMBMDESC.DBF");
  EXPECT_EQ(test::read_bytes(folder + "/NASEMKUMAD.DBF"), previous);
  EXPECT_EQ(recorder().boxes().back().caption, "Info...");
}

TEST(LibraryBackup, MissingSourceIsSkippedSilently) {
  test::write_layout_library(FeedLibrary::Inra2018, 1);
  fs::remove(test::definition_file(FeedLibrary::Inra2018));
  recorder().expect("RM database(IFUSKUMAD.DBF)");
  RMYEDEKLE({}, "IFUSKUMAD.DBF", "IFUSBMDESC.DBF");
  // The definition file was removed, so only the library's box appears and the skipped file adds
  // none.
  EXPECT_EQ(recorder().boxes().size(), 1u);
}

}  // namespace
}  // namespace zelk
