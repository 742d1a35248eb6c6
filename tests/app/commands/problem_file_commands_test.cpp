/*
 * Tests the shell's problem-file commands: New through YENIDOSYAWINDOW, save, close, open, the
 * refusals, conversion of an older table layout, and Save As with copies. Arrays snapshots every
 * array of the active problem, so a load, save and reopen can be compared part by part. Fault
 * tests first run the operation with a counting FailingFileSystem, then run it again armed to fail
 * at a chosen write, sync or rename. They check that the original file is unchanged byte for byte
 * and that no temporary file is left. after_close must follow each close before a reopen, so the
 * reopen starts from an empty active problem.
 */
#include "app/commands/problem_file_commands.h"

#include <QComboBox>
#include <QFileDialog>
#include <QLineEdit>
#include <filesystem>

#include "shell_api/ui/yeni_dosya_window.h"
#include "shell_api/data_file_create.h"
#include "core/data/failing_files.h"
#include "core/problem/problem_file.h"
#include "core/problem/problem_load.h"
#include "core/problem/problem_save.h"
#include "core/problem/problem_text.h"
#include "operations/formula_codes.h"
#include "shell_commands/problem_file_work.h"
#include "shell_commands_fixture.h"
#include "support/gui_modal_script.h"
#include "support/row_name.h"

namespace zelk::test {
namespace {

namespace fs = std::filesystem;

// Everything a load puts into the active problem that a save must bring back.
struct Arrays {
  // The member order must match the order in which arrays() lists the active problem's fields.
  std::vector<std::string> parm, feeds, nutrients, groups;
  RowList ym, bm, bmo, grp, mat, gmat;
  std::vector<bool> stock;
  // expect_same compares member by member instead of using ==, so a failure names the array that
  // differs.
  bool operator==(const Arrays&) const = default;
};

void expect_same(const Arrays& got, const Arrays& want) {
  EXPECT_EQ(got.parm, want.parm);
  EXPECT_EQ(got.feeds, want.feeds);
  EXPECT_EQ(got.nutrients, want.nutrients);
  EXPECT_EQ(got.groups, want.groups);
  EXPECT_EQ(got.ym, want.ym);
  EXPECT_EQ(got.bm, want.bm);
  EXPECT_EQ(got.bmo, want.bmo);
  EXPECT_EQ(got.grp, want.grp);
  EXPECT_EQ(got.mat, want.mat);
  EXPECT_EQ(got.gmat, want.gmat);
  EXPECT_EQ(got.stock, want.stock);
}

Arrays arrays() {
  const ActiveProblem& p = active_problem();
  // The aggregate initialiser fills Arrays in member order, so AAKTYMADI goes to feeds and
  // AAKTYMSTOK to stock.
  return {p.AAKTPARM, p.AAKTYMADI, p.AAKTBMADI, p.AAKTGRPADI, p.AAKTYM,  p.AAKTBM,
          p.AAKTBMO,  p.AAKTGRP,   p.AAKTMAT,   p.AAKTGMAT,   p.AAKTYMSTOK};
}

// Loads a fixture problem into the active problem without opening it in the shell.
void load_fixture_arrays(const char* name) {
  DbfTable table;
  ASSERT_TRUE(table.open((fixture("problems") / name).string(), {.shared = true, .read_only = true}));
  // AKTPRODIZOLUSTUR fills the active problem from the open table; the test requires IRET to be 1.
  ASSERT_EQ(AKTPRODIZOLUSTUR(WindowHandle{}, table).IRET, 1);
}

void mark_every_part_changed() {
  ActiveProblem& p = active_problem();
  // Every change flag is set so the following save treats every part as changed.
  p.LYMCHG = p.LYMLISTCHG = p.LBMCHG = p.LBMOCHG = p.LGRPCHG = p.LMATCHG = p.LPARMCHG = true;
}

class ProblemFiles : public ShellCommands {
 protected:
  // "E" is the usual mode; the formula-list case passes "H".
  bool open(const std::string& file, const char* mode = "E") {
    return shell_commands().DOOPENFILE(host_, file, mode);
  }
  std::string copy_fixture_to_data(const char* name, const char* as = nullptr) {
    // The fixture can be copied under another name, and an existing target is overwritten.
    const fs::path target = fs::path(CDATAPATH) / (as != nullptr ? as : name);
    fs::copy_file(fixture("problems") / name, target, fs::copy_options::overwrite_existing);
    return target.string();
  }
  // What the shell's MI_ENADISABLE does once no problem is open.
  void after_close() { active_problem().reset(); }
};

// --- New, Save, Close, Open ----------------------------------------------------------------------

struct NewCase {
  const char* name;
  int type_item;          // the type list's entry: 1 mixed feed, 2 ration
  const char* fixture;    // rows entered after New
  const char* first_window;
};

class ProblemFileRoundTrip : public ProblemFiles, public ::testing::WithParamInterface<NewCase> {};

TEST_P(ProblemFileRoundTrip, NewSaveCloseOpenGivesTheSameProblem) {
  const NewCase& c = GetParam();
  modal_script().then(
      [&](QDialog& shown) {
        auto& dialog = dynamic_cast<YENIDOSYAWINDOW&>(shown);
        // Both the combo index and the dialog's selection handler are driven, so the type choice
        // reaches the dialog.
        dialog.CBFTIPI->setCurrentIndex(c.type_item);
        dialog.LISTBOXSELECT(c.type_item);
        dialog.SLE_KR_KOD->setText(QStringLiteral("Y-1"));
        dialog.SLE_KR_ADI->setText(QStringLiteral("Süt yemi"));
        dialog.DOSYAADILINE->setText(QStringLiteral("süt yemi.feed"));
        dialog.PBTAMAM();
      },
      "new file dialog");
  host_.SEND("YENIDOSYAGIR");
  // The name "süt yemi.feed" becomes "SÜT YEMİ_FEED.ZVD": upper case with a dotted capital I, the
  // dot turned into an underscore, and ".ZVD" added.
  const std::string file = CDATAPATH + "/SÜT YEMİ_FEED.ZVD";
  ASSERT_TRUE(OAKTSERVER);
  EXPECT_EQ(OAKTSERVER->path(), file);
  EXPECT_EQ(host_.NPRBTIP, c.type_item);
  // The registry records the code typed into the dialog under the new file name.
  EXPECT_EQ(FKODBUL("SÜT YEMİ_FEED.ZVD"), "Y-1") << "the registry row";
  EXPECT_EQ(host_.sent.back(), c.first_window);
  // The problem's first parameter is "K" for type 1 and "G" for type 2.
  EXPECT_EQ(active_problem().AAKTPARM.front(), c.type_item == 1 ? "K" : "G");

  // The empty new problem is replaced by the fixture rows, which are then saved into the new file.
  load_fixture_arrays(c.fixture);
  mark_every_part_changed();
  host_.SEND("KAYDET");
  EXPECT_EQ(host_.status_messages.back(), QStringLiteral("Changes have been saved..."));
  const Arrays saved = arrays();

  host_.SEND("FILECLOSE");  // nothing changed since the save: no question
  EXPECT_FALSE(OAKTSERVER);
  // Without the reset, stale arrays in memory could hide a file that did not load.
  after_close();
  ASSERT_TRUE(open(file));
  expect_same(arrays(), saved);
}

INSTANTIATE_TEST_SUITE_P(Types, ProblemFileRoundTrip,
                         ::testing::Values(NewCase{"CompoundFeed", 1, "compound_feed.ZVD", "YM_GIRIS"},
                                           NewCase{"Ration", 2, "nrc_ration.ZVD", "BM_GIRIS"}),
                         test::RowName());

TEST_F(ProblemFiles, ALoadedRationWithMatrixOpensTheFeedWindowAndACompoundFeedToo) {
  ASSERT_TRUE(open(copy_fixture_to_data("nrc_ration.ZVD")));
  // The window chosen depends on the nutrient names: two or fewer open BM_GIRIS, more open
  // YM_GIRIS.
  EXPECT_EQ(host_.sent.back(), active_problem().AAKTBMADI.size() <= 2 ? "BM_GIRIS" : "YM_GIRIS");
  // The second open uses a lower-case ".zvd" name and must still be accepted, as a type 1 problem.
  ASSERT_TRUE(open(copy_fixture_to_data("compound_feed.ZVD", "karma.zvd")))
      << "a lower-case extension is a problem file";
  EXPECT_EQ(host_.sent.back(), "YM_GIRIS");
  EXPECT_EQ(host_.NPRBTIP, 1);
}

TEST_F(ProblemFiles, CloseWithChangesAsksOnceAndSavesOnYes) {
  const std::string file = copy_fixture_to_data("compound_feed.ZVD");
  ASSERT_TRUE(open(file));
  // One changed price with its flag set is enough to make the close ask; Yes saves, and the reopen
  // shows the new price.
  active_problem().AAKTYM[0][feed_col::YMPRICE] = "     7.7700";
  active_problem().LYMCHG = true;
  recorder().expect("The data in the compound_feed.ZVD file has changed.\n\nDo you want to save?", BoxAnswer::Yes);
  host_.SEND("FILECLOSE");
  after_close();
  ASSERT_TRUE(open(file));
  EXPECT_EQ(active_problem().AAKTYM[0][feed_col::YMPRICE], "     7.7700");
}

TEST_F(ProblemFiles, OpeningTheOpenFileAgainDoesNothing) {
  const std::string file = copy_fixture_to_data("compound_feed.ZVD");
  ASSERT_TRUE(open(file));
  active_problem().LYMCHG = true;  // a question would fail the test
  const std::size_t sent = host_.sent.size();
  // Opening the file that is already open returns false, sends nothing and keeps it open.
  EXPECT_FALSE(open(file));
  EXPECT_EQ(host_.sent.size(), sent);
  EXPECT_TRUE(OAKTSERVER);
}

struct RefusedCase {
  const char* name;
  std::string file;  // "@" stands for the formula folder
  const char* mode;
  const char* box;
  bool list_reset;   // the formula list goes back to its heading
};

class ProblemFileRefusals : public ProblemFiles, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(ProblemFileRefusals, SayWhyAndOpenNothing) {
  const RefusedCase& c = GetParam();
  fs::create_directories(home_dir() / "elsewhere");
  // A valid problem file outside the data folder; the "H" case reaches it through "../.." and must
  // still be refused.
  fs::copy_file(fixture("problems") / "compound_feed.ZVD", home_dir() / "elsewhere" / "X.ZVD");
  std::string file = c.file;
  // "@" becomes CDATAPATH.
  if (file.starts_with("@")) file = CDATAPATH + file.substr(1);
  recorder().expect(c.box);
  EXPECT_FALSE(open(file, c.mode));
  EXPECT_FALSE(OAKTSERVER);
  // A refused name resets the formula list to its heading, index 0, except for a file that is not
  // a problem file.
  EXPECT_EQ(host_.combo.current == 0, c.list_reset);
}

INSTANTIATE_TEST_SUITE_P(
    Names, ProblemFileRefusals,
    ::testing::Values(RefusedCase{"NotAProblemFile", "@/rapor.TXT", "E", "rapor.TXT file is not an ZELK_Pro data file...", false},
                      RefusedCase{"MissingFile", "@/YOK.ZVD", "E", "YOK.ZVD file cannot be found...", true},
                      RefusedCase{"FormulaListOutsideTheDataFolder", "@/../../elsewhere/X.ZVD", "H",
                                  "X.ZVD file cannot be found...", true}),
    test::RowName());

TEST_F(ProblemFiles, AnEmptyFileThatNewDidNotMakeIsRefused) {
  const std::string file = CDATAPATH + "/BOS.ZVD";
  // DATAFILECREATE makes a data file that New did not register, so opening it gives the
  // registration error.
  ASSERT_TRUE(DATAFILECREATE(file, 1));
  recorder().expect("Data type registration error!\r\n\r\nYou need to create this data file again!");
  EXPECT_FALSE(open(file));
  EXPECT_FALSE(OAKTSERVER);
}

TEST_F(ProblemFiles, SaveReportsSuccessOnlyWhenTheFileWasWritten) {
  ASSERT_TRUE(open(copy_fixture_to_data("compound_feed.ZVD")));
  // A company name of 1100 characters cannot be stored, so the save must fail with no success
  // status.
  active_problem().AAKTPARM[parm::kCompany] = std::string(1100, 'x');
  active_problem().LPARMCHG = true;
  recorder().expect("too long for the problem file");
  host_.SEND("KAYDET");
  EXPECT_TRUE(host_.status_messages.empty());
}

// --- older layouts -------------------------------------------------------------------------------

// The compound-feed example in an older layout: three fields fewer and a feed name of 25.
std::size_t entries(const std::string& folder) {
  // Counts folder entries so the fault tests can see whether a temporary file was left behind.
  return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

std::string write_older_layout(const std::string& path) {
  std::vector<DbfField> fields;
  // The older layout lacks three fields and has a feed-name width of 25.
  for (DbfField field : DATAFILESTRUCT()) {
    if (field.name == "YMMCOZUM" || field.name == "INRAFKOD" || field.name == "YMMANMIK") continue;
    if (field.name == "YMADI") field.width = 25;
    fields.push_back(field);
  }
  // create reports an error as a value, so no value means success.
  EXPECT_FALSE(DbfTable::create(path, fields).has_value());
  load_fixture_arrays("compound_feed.ZVD");
  mark_every_part_changed();
  DbfTable table;
  EXPECT_TRUE(table.open(path));
  // The fixture problem is written into the older table so the file holds real rows.
  EXPECT_TRUE(PRBDBFUPDATE(table).saved());
  table.close();
  // The active problem is emptied for the caller; the returned bytes serve the byte-for-byte
  // checks.
  active_problem().reset();
  return read_file(path);
}

TEST_F(ProblemFiles, AnOlderLayoutIsConvertedInPlaceAndLoadsAsBefore) {
  const std::string file = CDATAPATH + "/ESKI.ZVD";
  write_older_layout(file);
  const std::size_t files_before = entries(CDATAPATH);
  load_fixture_arrays("compound_feed.ZVD");
  {
    DbfTable old;
    ASSERT_TRUE(old.open(file, {.shared = true, .read_only = true}));
    ASSERT_EQ(AKTPRODIZOLUSTUR(WindowHandle{}, old).IRET, 1);
  }
  Arrays first_load = arrays();
  active_problem().reset();

  // Opening through the shell converts the file in place.
  ASSERT_TRUE(open(file));
  // The feed-name cells keep the width of their field: 25 before the conversion, 30 after.
  Arrays converted = arrays();
  // Right-trimming both sides makes the 25- and 30-wide name cells comparable.
  for (RowList* rows : {&first_load.ym, &converted.ym})
    for (CellRow& row : *rows) row[feed_col::YMNAME] = problem_text::trim_right(row[feed_col::YMNAME]);
  expect_same(converted, first_load);
  // After conversion the table has the current layout's field count and no longer counts as older.
  EXPECT_EQ(OAKTSERVER->field_count(), static_cast<int>(DATAFILESTRUCT().size()));
  EXPECT_FALSE(is_older_layout(*OAKTSERVER));
  // An unchanged entry count shows the conversion left no temporary file beside the original.
  EXPECT_EQ(entries(CDATAPATH), files_before) << "no temporary file";
}

// Where a fault is injected: at the n-th write, sync or rename from the start of the operation.
enum class FaultAt { FirstWrite, WriteAfterCreate, SyncAfterCreate, LastRename };

struct FileCounts {
  int writes = 0, syncs = 0, renames = 0;
};

// What creating an empty problem table does to the file system.
FileCounts create_counts() {
  // With no fault armed, the counter only records how many writes, syncs and renames a plain
  // create performs.
  FailingFileSystem counter;
  EXPECT_FALSE(DbfTable::create((home_dir() / "count.ZVD").string(), DATAFILESTRUCT(), &counter).has_value());
  fs::remove(home_dir() / "count.ZVD");
  return {counter.writes, counter.syncs, counter.renames};
}

void arm(FailingFileSystem& files, FaultAt at, const FileCounts& create, const FileCounts& whole) {
  switch (at) {
    // Writes fail from the first one, so the create itself fails.
    case FaultAt::FirstWrite: files.fail_writes_from = 1; break;
    // The fault starts just after the create's writes; if the create took 5 writes, writes fail
    // from the 6th, so the create succeeds and the data write fails.
    case FaultAt::WriteAfterCreate: files.fail_writes_from = create.writes + 1; break;
    // The first sync after the create's own syncs fails.
    case FaultAt::SyncAfterCreate: files.fail_sync_at = create.syncs + 1; break;
    // whole.renames is the number of renames in a successful run, so the last rename fails.
    case FaultAt::LastRename: files.fail_rename_at = whole.renames; break;
  }
}

struct ConversionFault {
  const char* name;
  FaultAt at;
  const char* box;
};

class ProblemFileConversionFaults : public ProblemFiles, public ::testing::WithParamInterface<ConversionFault> {};

TEST_P(ProblemFileConversionFaults, LeaveTheOriginalByteForByte) {
  const ConversionFault& c = GetParam();
  const std::string file = CDATAPATH + "/ESKI.ZVD";
  const std::string before = write_older_layout(file);
  // A conversion that succeeds, on a copy, counts the steps of the whole operation.
  FailingFileSystem counter;
  const std::string copy = (home_dir() / "ESKI.ZVD").string();
  fs::copy_file(file, copy);
  ASSERT_TRUE(DATAFOPEN(host_, copy));
  ASSERT_TRUE(ESKIDDONUSTUR(WindowHandle{}, &counter));
  // The active problem is emptied again before the armed run.
  active_problem().reset();

  FailingFileSystem files;
  // The create counts are measured fresh for each case.
  arm(files, c.at, create_counts(), {counter.writes, counter.syncs, counter.renames});
  const std::size_t files_before = entries(CDATAPATH);
  ASSERT_TRUE(DATAFOPEN(host_, file));
  recorder().expect(c.box);
  // The conversion must fail, leave nothing open, and keep the original and the folder as they
  // were.
  EXPECT_FALSE(ESKIDDONUSTUR(WindowHandle{}, &files));
  EXPECT_FALSE(OAKTSERVER);
  EXPECT_EQ(read_file(file), before);
  EXPECT_EQ(entries(CDATAPATH), files_before) << "no temporary file";
}

// A failed write and a failed sync give the same message.
INSTANTIATE_TEST_SUITE_P(
    Steps, ProblemFileConversionFaults,
    ::testing::Values(ConversionFault{"Create", FaultAt::FirstWrite, "ESKI.ZVD file could not be created..."},
                      ConversionFault{"Write", FaultAt::WriteAfterCreate, "could not be saved"},
                      ConversionFault{"Sync", FaultAt::SyncAfterCreate, "could not be saved"},
                      ConversionFault{"Rename", FaultAt::LastRename,
                                      "The converted file could not be copied in place of it..."}),
    test::RowName());

// --- Save As -------------------------------------------------------------------------------------

struct SaveAsCase {
  const char* name;
  const char* fixture;
  const char* typed;
  int filter;  // 0 the problem file, 1 the copy
  const char* target;
  int limit_width;
};

class ProblemFileSaveAs : public ProblemFiles, public ::testing::WithParamInterface<SaveAsCase> {};

TEST_P(ProblemFileSaveAs, WritesEveryRecordInTheLayoutOfItsKind) {
  const SaveAsCase& c = GetParam();
  const std::string source = copy_fixture_to_data(c.fixture);
  ASSERT_TRUE(open(source));
  modal_script().then(
      [&](QDialog& shown) {
        auto& dialog = dynamic_cast<QFileDialog&>(shown);
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Save As"));
        // The name filter picks the kind of output: index 0 a problem file, index 1 a copy.
        dialog.selectNameFilter(dialog.nameFilters().at(c.filter));
        dialog.selectFile(QString::fromStdString(CDATAPATH + "/" + c.typed));
        static_cast<QDialog&>(dialog).accept();
      },
      "save as");
  host_.SEND("FKAYDET");
  // The typed name is upper-cased and given the kind's extension: "kopya.txt" becomes "KOPYA.ZKD"
  // for a compound feed, "rasyon" becomes "RASYON.RVD" for a ration, and filter 0 gives ".ZVD".
  const std::string target = CDATAPATH + "/" + c.target;
  ASSERT_TRUE(fs::exists(target));
  EXPECT_EQ(host_.status_messages.back(), QStringLiteral("The file was saved successfully..."));
  // Saving as a problem file makes the target the open file; a copy leaves the source open.
  EXPECT_EQ(OAKTSERVER->path(), c.filter == 0 ? target : source) << "a copy is an export";

  // The target is read with dbfread, a reader outside this code, in cp1254; it prints the record
  // count and the widths of five fields.
  const CommandResult read = run_python(
      "import sys, dbfread\n"
      "t = dbfread.DBF(sys.argv[1], encoding='cp1254', char_decode_errors='replace')\n"
      "w = {f.name: f.length for f in t.fields}\n"
      "print(len(list(t)), w['YMSABIT'], w['YMALTLIM'], w['YMUSTLIM'], w['YMKCOZUM'], w['YMADI'])\n",
      {target});
  ASSERT_EQ(read.exit_code, 0) << read.output;
  DbfTable original;
  ASSERT_TRUE(original.open(source, {.shared = true, .read_only = true}));
  const std::string width = std::to_string(c.limit_width);
  // For example, a compound-feed copy must print its record count followed by "12 12 12 12 30",
  // and a ration copy uses 11 for the four limit fields.
  EXPECT_EQ(read.output, std::to_string(original.record_count()) + " " + width + " " + width + " " + width + " " +
                             width + " 30\n");
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ProblemFileSaveAs,
    ::testing::Values(SaveAsCase{"CompoundFeedCopy", "compound_feed.ZVD", "kopya.txt", 1, "KOPYA.ZKD", 12},
                      SaveAsCase{"RationCopy", "nrc_ration.ZVD", "rasyon", 1, "RASYON.RVD", 11},
                      SaveAsCase{"ProblemFileBecomesTheOpenOne", "compound_feed.ZVD", "dosya.txt", 0, "DOSYA.ZVD", 12}),
    test::RowName());

struct CopyFault {
  const char* name;
  FaultAt at;
  const char* box;
};

class ProblemFileSaveAsFaults : public ProblemFiles, public ::testing::WithParamInterface<CopyFault> {};

TEST_P(ProblemFileSaveAsFaults, KeepAnExistingTarget) {
  const CopyFault& c = GetParam();
  ASSERT_TRUE(open(copy_fixture_to_data("compound_feed.ZVD")));
  FailingFileSystem counter;
  // A successful copy outside the data folder counts the steps of the whole operation.
  ASSERT_TRUE(save_problem_copy(WindowHandle{}, (home_dir() / "count.ZKD").string(), 2, &counter));

  const std::string target = CDATAPATH + "/HEDEF.ZKD";
  // An existing target with known contents must survive every failed copy.
  std::ofstream(target, std::ios::binary) << "the old copy";
  const std::size_t files_before = entries(CDATAPATH);
  FailingFileSystem files;
  arm(files, c.at, create_counts(), {counter.writes, counter.syncs, counter.renames});
  recorder().expect(c.box);
  EXPECT_FALSE(save_problem_copy(WindowHandle{}, target, 2, &files));
  EXPECT_EQ(read_file(target), "the old copy");
  EXPECT_EQ(entries(CDATAPATH), files_before) << "no temporary file";
  // A failed copy leaves the source open.
  EXPECT_TRUE(OAKTSERVER);
}

// A failed write and the last failed rename give the same message.
INSTANTIATE_TEST_SUITE_P(
    Steps, ProblemFileSaveAsFaults,
    ::testing::Values(CopyFault{"Create", FaultAt::FirstWrite, "HEDEF.ZKD file could not be created..."},
                      CopyFault{"Write", FaultAt::WriteAfterCreate, "Data could not be transferred to the new file"},
                      CopyFault{"Rename", FaultAt::LastRename, "Data could not be transferred to the new file"}),
    test::RowName());

TEST_F(ProblemFiles, SaveAsOntoTheOpenFileOrWithoutANameChangesNothing) {
  const std::string source = copy_fixture_to_data("compound_feed.ZVD");
  ASSERT_TRUE(open(source));
  const std::string before = read_file(source);
  // Both scripts are queued up front: the first Save As is cancelled and the second picks the open
  // file itself. The two status messages arrive in that order.
  modal_script().then([](QDialog& d) { d.reject(); }, "save as cancelled");
  modal_script().then(
      [&](QDialog& shown) {
        auto& dialog = dynamic_cast<QFileDialog&>(shown);
        dialog.selectFile(QString::fromStdString(source));
        static_cast<QDialog&>(dialog).accept();
      },
      "save as onto itself");
  host_.SEND("FKAYDET");
  host_.SEND("FKAYDET");
  ASSERT_EQ(host_.status_messages.size(), 2u);
  EXPECT_EQ(host_.status_messages[0], QStringLiteral("A valid filename was not entered..."));
  EXPECT_EQ(host_.status_messages[1], QStringLiteral("Attempt to save open file onto itself..."));
  // Neither attempt may touch the open file.
  EXPECT_EQ(read_file(source), before);
}

}  // namespace
}  // namespace zelk::test
