/*
 * Drives LibraryEditor through its editing commands against small libraries written to disk:
 * column arithmetic, row interpolation, inserting, deleting and sliding rows, name search, cell
 * normalising and clipboard, captions, DCAD/ED calculation and the close-time save prompt. Dialogs
 * and record forms are replaced by test doubles that install themselves for their lifetime and
 * answer from fields set by the test. Message boxes are matched and answered through the recorder.
 * Most tests also check RMCHANGE to tell edits that mark the library as changed from those that do
 * not.
 */
#include "library/library_editor.h"

#include "core/library/library_codes.h"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>

#include "core/number_cells.h"
#include "core/turkish_text.h"
#include "core/cell_clip.h"
#include "library/library_fixture.h"
#include "support/recording_channel.h"
#include "support/row_name.h"
#include "support/test_env.h"

namespace zelk {
namespace {

using test::recorder;

// The four dialogs answered from a script.
class ScriptedDialogs final : public LibraryEditorDialogs {
 public:
  // Installing in the constructor and restoring the previous dialogs in the destructor ties the
  // scripted answers to this object's scope. Nested instances must therefore be destroyed in
  // reverse order.
  ScriptedDialogs() : previous_(install_library_editor_dialogs(this)) {}
  ~ScriptedDialogs() override { install_library_editor_dialogs(previous_); }
  // A default-constructed result is what the editor sees as a cancelled arithmetic dialog (see
  // CancelOrNoChangesNothing).
  ColonMathsResult colon;
  std::vector<std::string> colon_columns;
  // Indices returned by BCHOICE and BMARKTOPBOT are 1-based positions in the list the editor
  // passed in. For example, choice 2 of DM, CP, RDP, RUP selects CP.
  int choice = 0;
  std::vector<std::string> choice_list;
  std::string entered;
  std::string prompt;
  std::vector<int> marked;
  std::vector<std::string> marked_list;

  // Each override records what the editor offered, then returns the scripted answer, so tests can
  // check both the list shown and the effect.
  ColonMathsResult COLONMATHS(WindowHandle, const std::vector<std::string>& columns) override {
    colon_columns = columns;
    return colon;
  }
  std::string MBM_WIND(WindowHandle, const std::string& p, const std::string&) override {
    prompt = p;
    return entered;
  }
  int BCHOICE(WindowHandle, const std::string&, const std::vector<std::string>& list) override {
    choice_list = list;
    return choice;
  }
  std::vector<int> BMARKTOPBOT(WindowHandle, const std::string&, const std::vector<std::string>& list) override {
    marked_list = list;
    return marked;
  }

 private:
  LibraryEditorDialogs* previous_;
};

// Field positions are 1-based in the editor: KOD 1, YM_ADI 2, FIATI 3, GRUBU 4, DM 5, CP 6, RDP 7,
// RUP 8. Column 6 in the tests below is therefore CP.
const std::vector<DbfField> kRegularFields{{"KOD", 'N', 3, 0},    {"YM_ADI", 'C', 30, 0}, {"FIATI", 'C', 11, 0},
                                           {"GRUBU", 'C', 11, 0}, {"DM", 'C', 11, 0},     {"CP", 'C', 11, 0},
                                           {"RDP", 'C', 11, 0},   {"RUP", 'C', 11, 0}};

// A dry-matter regular library of three feeds over the fields above; `column` of the rows holds
// the given cells.
std::unique_ptr<LibraryEditor> regular_editor(FeedLibrary library, const std::vector<std::string>& cp = {}) {
  std::vector<std::vector<std::string>> rows;
  for (int r = 1; r <= 3; ++r) {
    // Row r holds code r, name "Arpa r", a blank price, group Tahıl, DM 90, then cp[r-1] as CP
    // (blank when cp is shorter), RDP 6 and RUP 4.
    rows.push_back({std::to_string(r), "Arpa " + std::to_string(r), "", "Tahıl", "    90.0000",
                    r - 1 < static_cast<int>(cp.size()) ? cp[static_cast<std::size_t>(r - 1)] : "",
                    "     6.0000", "     4.0000"});
  }
  test::write_library(library, kRegularFields, rows);
  test::write_definitions(test::definition_file(library),
                          {{"DM", "%", 2}, {"CP", "%", 2}, {"RDP", "%", 2}, {"RUP", "%", 2}});
  // set_kind selects the library kind before open, because field layout, number format and message
  // wording all depend on it.
  test::set_kind(library);
  auto editor = std::make_unique<LibraryEditor>();
  // EXPECT rather than ASSERT, because ASSERT cannot be used in a function returning a value.
  EXPECT_TRUE(editor->open(test::library_file(library), test::definition_file(library)));
  return editor;
}

// --- column arithmetic ------------------------------------------------------------------------

struct MathCase {
  const char* name;
  FeedLibrary library;
  std::vector<std::string> cells;  // the CP column, rows 1-3
  std::string operation;
  std::string operand;
  std::string type;
  std::vector<std::string> expected;
};

class ColumnArithmetic : public ::testing::TestWithParam<MathCase> {};

TEST_P(ColumnArithmetic, AppliesTheOperationDownTheColumn) {
  const MathCase c = GetParam();
  ScriptedDialogs dialogs;
  auto editor = regular_editor(c.library, c.cells);
  dialogs.colon = {c.operation, c.operand, c.type};
  recorder().expect("Are you sure about what you are doing?", BoxAnswer::Yes);
  // The editor shows its confirmation box before writing, so the recorder's Yes must already be
  // queued.
  editor->COLMATHBM(6);
  for (int r = 1; r <= 3; ++r) EXPECT_EQ(editor->cell(r, 6), c.expected[static_cast<std::size_t>(r - 1)]) << r;
  EXPECT_TRUE(editor->RMCHANGE);
  // Only the nutrient columns from the definitions are offered as operands, never the key columns.
  EXPECT_EQ(dialogs.colon_columns, (std::vector<std::string>{"DM", "CP", "RDP", "RUP"}));
}

// An emptied numeric cell is padded to the field width of 11 spaces instead of becoming an empty
// string.
const std::string kBlank(11, ' ');

INSTANTIATE_TEST_SUITE_P(
    Cases, ColumnArithmetic,
    ::testing::Values(
        MathCase{"TimesKeepsBlanks", FeedLibrary::DryMatter, {"    10.0000", "", "     2.5000"}, "*", "1.1", "N",
                 {"    11.0000", kBlank, "     2.7500"}},
        MathCase{"PlusFillsBlank", FeedLibrary::DryMatter, {"", "", ""}, "+", "5", "N",
                 {"     5.0000", "     5.0000", "     5.0000"}},
        MathCase{"MinusZeroLeavesBlank", FeedLibrary::DryMatter, {"", "     1.0000", ""}, "-", "0", "N",
                 {kBlank, "     1.0000", kBlank}},
        MathCase{"DivideByZeroGivesZero", FeedLibrary::DryMatter, {"     3.0000", "", "     1.0000"}, "/", "0", "N",
                 {"     0.0000", kBlank, "     0.0000"}},
        MathCase{"DivideByZeroInra", FeedLibrary::Inra2018, {"     3.0000", "", "     1.0000"}, "/", "0", "N",
                 {"       0.00", kBlank, "       0.00"}},
        MathCase{"CopyWritesTheTextEverywhere", FeedLibrary::DryMatter, {"     3.0000", "", ""}, "K", "7", "N",
                 {"7", "7", "7"}},
        MathCase{"CopyColumn", FeedLibrary::DryMatter, {"", "", ""}, "K", "RDP", "A",
                 {"     6.0000", "     6.0000", "     6.0000"}}),
    test::RowName());

TEST(ColumnArithmetic, PlusABlankColumnOntoZeroKeepsTheZero) {
  ScriptedDialogs dialogs;
  auto editor = regular_editor(FeedLibrary::DryMatter, {"     0.0000", "", "     2.0000"});
  // Column 7 is RDP. Rows 1 and 2 are blanked and row 3 is set to 1.
  for (int r = 1; r <= 3; ++r) editor->set_cell(r, 7, r == 3 ? "     1.0000" : kBlank);
  dialogs.colon = {"+", "RDP", "A"};
  recorder().expect("(CP=CP+RDP) process will be applied", BoxAnswer::Yes);
  editor->COLMATHBM(6);
  // 0 + blank keeps the existing 0, 2 + 1 gives 3, and blank + blank stays blank.
  EXPECT_EQ(editor->cell(1, 6), "     0.0000");
  EXPECT_EQ(editor->cell(2, 6), kBlank);
  EXPECT_EQ(editor->cell(3, 6), "     3.0000");
}

struct RefusalCase {
  const char* name;
  FeedLibrary library;
  const char* field;
  const char* message;
};

class ColumnArithmeticRefusal : public ::testing::TestWithParam<RefusalCase> {};

// Non-numeric key columns are refused before any dialog opens. The warning text follows the
// library kind, so the four kinds use different wording.
TEST_P(ColumnArithmeticRefusal, KeyColumnsAreRefusedInTheKindsWords) {
  const RefusalCase c = GetParam();
  test::write_layout_library(c.library, 2);
  test::set_kind(c.library);
  LibraryEditor editor;
  ASSERT_TRUE(editor.open(test::library_file(c.library), test::definition_file(c.library)));
  recorder().expect(c.message);
  // field_pos turns the field name into the column number COLMATHBM expects.
  editor.COLMATHBM(editor.table().field_pos(c.field));
  EXPECT_FALSE(editor.RMCHANGE);
  EXPECT_EQ(recorder().boxes().back().caption, "Warning...");
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ColumnArithmeticRefusal,
    ::testing::Values(RefusalCase{"Regular", FeedLibrary::DryMatter, "GRUBU", "For arithmetic, first choose a numerical column!"},
                      RefusalCase{"Inra", FeedLibrary::Inra2018, "GS_DETAI", "For arithmetic, first choose a numerical column!"},
                      RefusalCase{"Nasem", FeedLibrary::Nasem21, "FD_CONC", "First, choose a numeric column!"},
                      RefusalCase{"Nrc", FeedLibrary::Nrc2001, "FORAGEDESC", "Önce sayısal bir kolon seçiniz!"}),
    test::RowName());

TEST(ColumnArithmetic, CancelOrNoChangesNothing) {
  ScriptedDialogs dialogs;
  auto editor = regular_editor(FeedLibrary::DryMatter, {"     1.0000", "", ""});
  // No colon answer is scripted yet, so the default result acts as a cancel.
  editor->COLMATHBM(6);  // cancelled dialog
  dialogs.colon = {"*", "2", "N"};
  recorder().expect("process will be applied", BoxAnswer::No);
  editor->COLMATHBM(6);
  // Choosing the edited column itself as the operand is refused with its own message.
  dialogs.colon = {"+", "CP", "A"};
  recorder().expect("No different nutrients were selected...");
  editor->COLMATHBM(6);
  EXPECT_EQ(editor->cell(1, 6), "     1.0000");
  EXPECT_FALSE(editor->RMCHANGE);
}

// --- interpolation ----------------------------------------------------------------------------

TEST(Interpolation, ScalesTheChosenNutrientsOfTheRow) {
  ScriptedDialogs dialogs;
  // Row 2 has CP 10, RDP 6 and RUP 4.
  auto editor = regular_editor(FeedLibrary::DryMatter, {"    10.0000", "    10.0000", ""});
  dialogs.choice = 2;  // CP among DM, CP, RDP, RUP
  dialogs.entered = "12";
  // The mark list leaves out the chosen CP, so 2 and 3 mean RDP and RUP.
  dialogs.marked = {2, 3};  // RDP, RUP among DM, RDP, RUP
  recorder().expect("You are about to change the Reference Matrix along one row...", BoxAnswer::Yes);
  editor->BMBAGLA(2);
  EXPECT_EQ(dialogs.choice_list, (std::vector<std::string>{"DM", "CP", "RDP", "RUP"}));
  EXPECT_EQ(dialogs.marked_list, (std::vector<std::string>{"DM", "RDP", "RUP"}));
  EXPECT_EQ(dialogs.prompt, "Arpa 2->CP Enter the value:");
  // The entered text goes in as typed. The marked nutrients scale by new/old CP: 12/10 = 1.2, so
  // RDP 6×1.2 = 7.2 and RUP 4×1.2 = 4.8.
  EXPECT_EQ(editor->cell(2, 6), "12");
  EXPECT_EQ(editor->cell(2, 7), "     7.2000");
  EXPECT_EQ(editor->cell(2, 8), "     4.8000");
  // Other rows are left alone.
  EXPECT_EQ(editor->cell(1, 7), "     6.0000");
  EXPECT_TRUE(editor->RMCHANGE);
}

// Scaling needs a non-blank base value to divide by, so a blank CP is refused before any change.
TEST(Interpolation, BlankMacroNutrientIsRefused) {
  ScriptedDialogs dialogs;
  auto editor = regular_editor(FeedLibrary::DryMatter, {"", "", ""});
  dialogs.choice = 2;
  recorder().expect("The selected macro nutrient is empty!");
  editor->BMBAGLA(1);
  EXPECT_FALSE(editor->RMCHANGE);
}

// --- rows -------------------------------------------------------------------------------------

std::vector<std::string> column(const LibraryEditor& editor, int c) {
  std::vector<std::string> out;
  for (int r = 1; r <= editor.row_count(); ++r) {
    std::string text = editor.cell(r, c);
    while (!text.empty() && text.back() == ' ') text.pop_back();
    out.push_back(text);
  }
  return out;
}

std::unique_ptr<LibraryEditor> five_feeds(FeedLibrary library = FeedLibrary::DryMatter) {
  test::write_layout_library(library, 5);
  test::set_kind(library);
  auto editor = std::make_unique<LibraryEditor>();
  EXPECT_TRUE(editor->open(test::library_file(library), test::definition_file(library)));
  return editor;
}

TEST(LibraryRowsInsert, BlankRowAtTheFirstRowRenumbersTheRest) {
  auto editor = five_feeds();
  // The return value is the row to show afterwards. Codes are renumbered from 1 and the new row's
  // name is blank.
  EXPECT_EQ(editor->INSBLNKYM(1), 1);
  EXPECT_EQ(column(*editor, 1), (std::vector<std::string>{"1", "2", "3", "4", "5", "6"}));
  EXPECT_EQ(column(*editor, 2), (std::vector<std::string>{"", "YM_ İş 1", "YM_ İş 2", "YM_ İş 3", "YM_ İş 4", "YM_ İş 5"}));
  // Inserting a blank row alone does not mark the library as changed.
  EXPECT_FALSE(editor->RMCHANGE);
}

TEST(LibraryRowsInsert, NasemBlankRowGetsItsOwnUidAndIndex) {
  auto editor = five_feeds(FeedLibrary::Nasem21);
  editor->INSBLNKYM(3);
  // Column 1 is the Nasem uid and column 2 the index. The inserted row gets uid NRC16F and index
  // 3, while the existing rows keep their own.
  EXPECT_EQ(column(*editor, 1), (std::vector<std::string>{"U1", "U2", "NRC16F", "U3", "U4", "U5"}));
  EXPECT_EQ(column(*editor, 2), (std::vector<std::string>{"1", "2", "3", "3", "4", "5"}));
}

TEST(LibraryRowsInsert, FailingGrowthLosesNoRow) {
  auto editor = five_feeds();
  int calls = 0;
  // can_grow answers true for the first two calls and false from the third on.
  editor->can_grow = [&] { return ++calls < 3; };
  editor->INSBLNKYM(1);
  editor->INSBLNKYM(1);
  const auto names = column(*editor, 2);
  // Row count goes 5→6→7. The third insert is refused with this box and leaves names and count
  // unchanged.
  recorder().expect("Insert record failed...\r\n\r\nThen try again!");
  editor->INSBLNKYM(2);
  EXPECT_EQ(column(*editor, 2), names);
  EXPECT_EQ(editor->row_count(), 7);
}

// The code column holds three digits: the 999th row is the last, the next one is refused in the words
// of "Add to DM Based Matrix" and nothing changes.
TEST(LibraryRowsInsert, ARowWhoseCodeDoesNotFitIsRefused) {
  auto editor = five_feeds();
  while (editor->row_count() < 998) editor->table().rows.push_back(editor->table().rows.back());
  EXPECT_EQ(editor->INSBLNKYM(1), 1);
  ASSERT_EQ(editor->row_count(), 999);
  EXPECT_EQ(column(*editor, 1).back(), "999");
  const auto names = column(*editor, 2);
  recorder().expect("The DM based matrix is full, no more feed ingredients can be added to it..!");
  // The refused insert still returns the row asked for, so the cursor stays where it was.
  EXPECT_EQ(editor->INSBLNKYM(3), 3);
  EXPECT_EQ(editor->row_count(), 999);
  EXPECT_EQ(column(*editor, 2), names);
  EXPECT_FALSE(editor->RMCHANGE);
}

// Counts the record forms opened; each is cancelled.
class CancelledForms final : public FeedRecordForms {
 public:
  CancelledForms() : previous_(install_feed_record_forms(this)) {}
  ~CancelledForms() override { install_feed_record_forms(previous_); }
  std::vector<bool> opened;  // new_feed of each
  // Always returns no feed, so the test sees only whether and how the form was opened, and no row
  // is added.
  std::optional<FormFeed> open_form(WindowHandle, const LibraryKindRow&, const LibraryTable&, int, const std::string&,
                                    bool new_feed, bool) override {
    opened.push_back(new_feed);
    return std::nullopt;
  }

 private:
  FeedRecordForms* previous_;
};

// Insert and Add Feed Ing. in a full library are refused before their form opens, so nothing typed is
// lost; the form of an existing feed still opens.
TEST(LibraryRowsInsert, AFullLibraryRefusesTheNewFeedFormBeforeItOpens) {
  auto editor = five_feeds();
  while (editor->row_count() < 999) editor->table().rows.push_back(editor->table().rows.back());
  CancelledForms forms;
  for (const bool insert : {true, false}) {
    recorder().expect(kLibraryFullText);
    // The second argument asks for a new feed, the third whether to insert. Both new-feed variants
    // are refused with kLibraryFullText before the form opens.
    EXPECT_EQ(editor->RMINDEDIT(3, true, insert), 3);
  }
  EXPECT_TRUE(forms.opened.empty());
  // Editing an existing feed adds no row, so it opens its form even when the library is full.
  EXPECT_EQ(editor->RMINDEDIT(3, false, false), 3);
  EXPECT_EQ(forms.opened, std::vector<bool>{false});
  EXPECT_EQ(editor->row_count(), 999);
  EXPECT_FALSE(editor->RMCHANGE);
  // One row fewer, and the new feed's form opens.
  editor->DODELETE(1);
  editor->RMINDEDIT(3, true, true);
  EXPECT_EQ(forms.opened, (std::vector<bool>{false, true}));
}

TEST(LibraryCodes, FitTheDigitsOfTheCodeField) {
  struct Case {
    DbfField field;
    long long code;
    bool fits;
  };
  for (const Case& c : {Case{{"KOD", 'N', 3, 0}, 999, true}, Case{{"KOD", 'N', 3, 0}, 1000, false},
                        Case{{"CODE", 'C', 4, 0}, 9999, true}, Case{{"CODE", 'C', 4, 0}, 10000, false},
                        Case{{"FD_INDEX", 'N', 5, 1}, 999, true}, Case{{"FD_INDEX", 'N', 5, 1}, 1000, false}}) {
    EXPECT_EQ(library_code_fits(c.field, c.code), c.fits) << c.field.name << " " << c.code;
    // For codes that do not fit, the limit must be exactly one below, that is the largest code
    // that fits.
    if (c.fits) EXPECT_GE(library_code_limit(c.field), c.code) << c.field.name;
    else EXPECT_EQ(library_code_limit(c.field), c.code - 1) << c.field.name;
  }
}

TEST(LibraryRowsInsert, EmptyLibraryGetsRowOne) {
  test::write_layout_library(FeedLibrary::DryMatter, 0);
  test::set_kind(FeedLibrary::DryMatter);
  LibraryEditor editor;
  ASSERT_TRUE(editor.open(test::library_file(FeedLibrary::DryMatter), test::definition_file(FeedLibrary::DryMatter)));
  // Row 0 on an empty table still gives row 1 as the first code.
  EXPECT_EQ(editor.INSBLNKYM(0), 1);
  EXPECT_EQ(column(editor, 1), (std::vector<std::string>{"1"}));
}

TEST(LibraryRowsDelete, RenumbersAndKeepsTheRowAfter) {
  auto editor = five_feeds();
  EXPECT_EQ(editor->DODELETE(2), 2);
  EXPECT_EQ(column(*editor, 1), (std::vector<std::string>{"1", "2", "3", "4"}));
  // After deleting row 2 the old third feed moves up to position 2.
  EXPECT_EQ(column(*editor, 2)[1], "YM_ İş 3");
  EXPECT_TRUE(editor->RMCHANGE);
  // Deleting the last of four rows returns 3, the new last row, not a row past the end.
  EXPECT_EQ(editor->DODELETE(4), 3);
}

struct SlideCase {
  const char* name;
  int selected;
  int target;
  int lands_at;
  std::vector<std::string> names;
};

class LibraryRowsSlide : public ::testing::TestWithParam<SlideCase> {};

// YMSEC marks a feed and enables sliding. YMKAYDIR moves it above the target row and turns sliding
// off again. Codes stay in row order afterwards.
TEST_P(LibraryRowsSlide, MovesTheMarkedFeedAboveTheCurrentRow) {
  const SlideCase c = GetParam();
  auto editor = five_feeds();
  editor->YMSEC(c.selected);
  EXPECT_TRUE(editor->slide_enabled);
  EXPECT_EQ(editor->YMKAYDIR(c.target), c.lands_at);
  EXPECT_EQ(column(*editor, 2), c.names);
  EXPECT_EQ(column(*editor, 1), (std::vector<std::string>{"1", "2", "3", "4", "5"}));
  EXPECT_FALSE(editor->slide_enabled);
  EXPECT_TRUE(editor->RMCHANGE);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LibraryRowsSlide,
    ::testing::Values(SlideCase{"DownFromTwoToFive", 2, 5, 4, {"YM_ İş 1", "YM_ İş 3", "YM_ İş 4", "YM_ İş 2", "YM_ İş 5"}},
                      SlideCase{"UpFromFiveToTwo", 5, 2, 2, {"YM_ İş 1", "YM_ İş 5", "YM_ İş 2", "YM_ İş 3", "YM_ İş 4"}},
                      SlideCase{"OntoItself", 3, 3, 3, {"YM_ İş 1", "YM_ İş 2", "YM_ İş 3", "YM_ İş 4", "YM_ İş 5"}}),
    test::RowName());

// --- search -----------------------------------------------------------------------------------

struct SearchCase {
  const char* name;
  std::string text;
  int found;
  bool box = false;
};

class LibrarySearch : public ::testing::TestWithParam<SearchCase> {};

// The search starts from row 6. Matching trims the text and ignores case by Turkish rules, and the
// first row whose name starts with the text wins.
TEST_P(LibrarySearch, FindsTheFirstNameBeginningWithTheText) {
  const SearchCase c = GetParam();
  test::write_library(FeedLibrary::DryMatter, kRegularFields,
                      {{"1", "Arpa"}, {"2", "Isırgan"}, {"3", "İnce kepek"}, {"4", "Ar"}, {"5", "A"}, {"6", "ıspanak"}});
  test::write_definitions(test::definition_file(FeedLibrary::DryMatter), {{"DM"}, {"CP"}, {"RDP"}, {"RUP"}});
  test::set_kind(FeedLibrary::DryMatter);
  LibraryEditor editor;
  ASSERT_TRUE(editor.open(test::library_file(FeedLibrary::DryMatter), test::definition_file(FeedLibrary::DryMatter)));
  if (c.box) recorder().expect("No feed ingredient found...");
  // A miss or a blank text returns the current row 6, but only a miss shows the box.
  EXPECT_EQ(editor.PBARA(c.text, 6), c.found);
}

INSTANTIATE_TEST_SUITE_P(Cases, LibrarySearch,
                         ::testing::Values(SearchCase{"TwoLettersWithBlanks", " ar ", 1}, SearchCase{"DottedI", "i", 3},
                                           SearchCase{"DotlessI", "ı", 2}, SearchCase{"WholeShortName", "AR", 1},
                                           SearchCase{"LongerThanEveryName", "Arpa kırması uzun", 6, true},
                                           SearchCase{"BlankStays", "   ", 6}, SearchCase{"NoMatch", "zz", 6, true}),
                         test::RowName());

// --- cells ------------------------------------------------------------------------------------

TEST(LibraryCells, TypedNumbersAreNormalisedByTheirColumn) {
  auto editor = regular_editor(FeedLibrary::DryMatter);
  EXPECT_EQ(editor->normalise_cell(5, CHGALPHA1("1a,5")), "     1.5000");
  // The value is rounded to the definition's 2 decimals, then printed with four: 12.3456 → 12.35 →
  // "    12.3500".
  EXPECT_EQ(editor->normalise_cell(5, "12.3456"), "    12.3500");
  // The price column uses three decimals. A comma is taken as the decimal point.
  EXPECT_EQ(editor->normalise_cell(3, "2,5"), "      2.500");
  // Text columns are kept exactly as typed, spaces included.
  EXPECT_EQ(editor->normalise_cell(2, "  Mısır 1a "), "  Mısır 1a ");
  EXPECT_EQ(editor->normalise_cell(5, "   "), "   ");
  EXPECT_TRUE(editor->filters_typing(3));
  EXPECT_TRUE(editor->filters_typing(5));
  EXPECT_FALSE(editor->filters_typing(2));
}

TEST(LibraryCells, GroupValueStaysInTheGroupColumn) {
  auto editor = regular_editor(FeedLibrary::DryMatter, {"     1.0000"});
  // The clipboard is global, so it is cleared before and after to keep other tests independent.
  UCELLCLIP = CellClipValue();
  editor->COPY(1, 4);  // the group
  // A group value is refused in a nutrient column, so the cell stays blank.
  editor->PASTE(2, 6);
  EXPECT_EQ(editor->cell(2, 6), kBlank);
  editor->PASTE(2, 4);
  EXPECT_FALSE(editor->cell(2, 4).empty());
  editor->COPY(1, 6);  // a nutrient value pastes into the group column
  editor->PASTE(3, 4);
  EXPECT_EQ(editor->cell(3, 4), "     1.0000");
  editor->COPY(1, 2);  // a 30-character name fits no 11-character column
  editor->PASTE(3, 6);
  EXPECT_EQ(editor->cell(3, 6), kBlank);
  editor->CUT(2, 7);
  EXPECT_EQ(editor->cell(2, 7), kBlank);
  EXPECT_TRUE(editor->RMCHANGE);
  UCELLCLIP = CellClipValue();
}

TEST(LibraryCells, CaptionsAndTooltips) {
  test::write_layout_library(FeedLibrary::AirDry, 1);
  test::write_definitions(test::definition_file(FeedLibrary::AirDry), {{"DM", "%", 2, " "}, {"WATER", "g/kg", 2, "Su"}});
  test::set_kind(FeedLibrary::AirDry);
  LibraryEditor editor;
  ASSERT_TRUE(editor.open(test::library_file(FeedLibrary::AirDry), test::definition_file(FeedLibrary::AirDry)));
  // The AirDry layout has 6 key columns, so nutrient columns start at 7.
  EXPECT_EQ(editor.key_columns(), 6);
  EXPECT_EQ(editor.column_caption(2), "\r\nFeed Ingredient Name");
  EXPECT_EQ(editor.caption_tooltip(2), "Feed Ingredient Name");
  EXPECT_EQ(editor.column_caption(7), "DM,\r\n%");
  // A blank description gives the fixed placeholder tooltip. A filled one, such as Su, is shown as
  // is.
  EXPECT_EQ(editor.caption_tooltip(7), "Nutrient names not written...");
  EXPECT_EQ(editor.caption_tooltip(8), "Su");
  editor.CAPTIONCLICK(3);  // a key column: nothing
  recorder().expect("Su");
  // Clicking a nutrient caption shows its description in a box.
  editor.CAPTIONCLICK(8);
  EXPECT_FALSE(editor.column_editable(1));
  EXPECT_TRUE(editor.column_editable(4));  // STOKDA
}

// --- DCAD and ED ------------------------------------------------------------------------------

struct MineralCase {
  const char* name;
  FeedLibrary library;
  bool ed;
  std::vector<DbfField> nutrients;
  std::vector<std::string> values;  // per nutrient
  std::string result_field;
  std::string expected;
};

class MineralBalance : public ::testing::TestWithParam<MineralCase> {};

TEST_P(MineralBalance, ComputesTheColumn) {
  const MineralCase c = GetParam();
  std::vector<DbfField> fields{{"KOD", 'N', 3, 0}, {"YM_ADI", 'C', 30, 0}, {"FIATI", 'C', 11, 0}, {"GRUBU", 'C', 11, 0}};
  std::vector<test::Def> defs;
  std::vector<std::string> row{"1", "Yem", "", ""};
  for (std::size_t i = 0; i < c.nutrients.size(); ++i) {
    fields.push_back(c.nutrients[i]);
    // A value starting with g marks the nutrient as g/kg and drops the g from the stored cell. KM
    // is always %.
    defs.push_back({c.nutrients[i].name, c.nutrients[i].name == "KM" ? "%" : c.values[i].substr(0, 1) == "g" ? "g/kg" : "%", 2});
    row.push_back(c.values[i].substr(0, 1) == "g" ? c.values[i].substr(1) : c.values[i]);
  }
  // The second row holds only code and name, so the calculation must get past blank rows.
  test::write_library(c.library, fields, {row, std::vector<std::string>{"2", "Boş"}});
  test::write_definitions(test::definition_file(c.library), defs);
  test::set_kind(c.library);
  LibraryEditor editor;
  ASSERT_TRUE(editor.open(test::library_file(c.library), test::definition_file(c.library)));
  recorder().expect(c.ed ? "Electrolyte Balance (ED) data will be calculated!"
                         : "Anion-Cation Difference (DCAD) data will be calculated!",
                    BoxAnswer::Yes);
  // PBEDHES fills ED and PBDCADHES fills DCAD, each after a confirmation.
  if (c.ed) editor.PBEDHES(); else editor.PBDCADHES();
  const int pos = editor.table().field_pos(c.result_field);
  EXPECT_EQ(editor.cell(1, pos), c.expected);
  EXPECT_TRUE(editor.RMCHANGE);
}

DbfField n(const char* name) { return {name, 'C', 11, 0}; }

INSTANTIATE_TEST_SUITE_P(
    Cases, MineralBalance,
    ::testing::Values(
        MineralCase{"DryMatterDcad", FeedLibrary::DryMatter, false,
                    {n("POTASYUM"), n("SODYUM"), n("KLOR"), n("SULFUR"), n("DCAD")},
                    {"1.0", "0.2", "0.3", "0.2", ""}, "DCAD", "   133.8597"},
        MineralCase{"AirDryDcad", FeedLibrary::AirDry, false,
                    {n("KM"), n("POTASYUM"), n("SODYUM"), n("KLOR"), n("SULFUR"), n("DCAD")},
                    {"90", "0.9", "0.18", "0.27", "0.18", ""}, "DCAD", "   120.4738"},
        MineralCase{"AirDryEd", FeedLibrary::AirDry, true,
                    {n("KM"), n("POTASYUM"), n("SODYUM"), n("KLOR"), n("ED")},
                    {"100", "1.0", "0.2", "0.3", ""}, "ED", "   258.8597"},
        MineralCase{"GramsPerKgWithoutFactor", FeedLibrary::DryMatter, false,
                    {n("POTASYUM"), n("SODYUM"), n("KLOR"), n("SULFUR"), n("DCAD")},
                    {"g10", "g2", "g3", "g2", ""}, "DCAD", "   133.8597"},
        MineralCase{"NegativeCutTowardZero", FeedLibrary::DryMatter, false,
                    {n("POTASYUM"), n("SODYUM"), n("KLOR"), n("SULFUR"), n("DCAD")},
                    {"g", "g", "g", "g4.2065256", ""}, "DCAD", "  -262.9078"},
        MineralCase{"ZeroDryMatterSkipped", FeedLibrary::AirDry, true,
                    {n("KM"), n("POTASYUM"), n("SODYUM"), n("KLOR"), n("ED")},
                    {"0", "1.0", "0.2", "0.3", "     5.0000"}, "ED", "     5.0000"},
        MineralCase{"NoMineralsGiveZero", FeedLibrary::DryMatter, false,
                    {n("POTASYUM"), n("SODYUM"), n("KLOR"), n("SULFUR"), n("DCAD")},
                    {"", "", "", "", ""}, "DCAD", "     0.0000"}),
    test::RowName());

TEST(MineralBalance, ProgramsOwnAirDryLayoutComputes) {
  auto editor = five_feeds(FeedLibrary::AirDry);
  const auto& t = editor->table();
  // The program's own AirDry layout names the columns DM, POTASIUM, SODIUM, CHLORINE and SULFUR.
  // The same numbers must give the same 120.4738 as the test case above.
  editor->set_cell(1, t.field_pos("DM"), "    90.0000");
  editor->set_cell(1, t.field_pos("POTASIUM"), "     0.9000");
  editor->set_cell(1, t.field_pos("SODIUM"), "     0.1800");
  editor->set_cell(1, t.field_pos("CHLORINE"), "     0.2700");
  editor->set_cell(1, t.field_pos("SULFUR"), "     0.1800");
  recorder().expect("(DCAD) data will be calculated!", BoxAnswer::Yes);
  editor->PBDCADHES();
  EXPECT_EQ(editor->cell(1, t.field_pos("DCAD")), "   120.4738");
}

TEST(MineralBalance, DryMatterLayoutNamesTheMissingColumn) {
  auto editor = five_feeds(FeedLibrary::DryMatter);
  const auto before = editor->table().rows;
  recorder().expect("(DCAD) data will be calculated!", BoxAnswer::Yes);
  // The missing column is reported only after the confirmation, and no row changes.
  recorder().expect("The reference matrix has no DCAD column! Nothing was calculated.");
  editor->PBDCADHES();
  EXPECT_EQ(editor->table().rows, before);
  EXPECT_FALSE(editor->RMCHANGE);
}

// --- closing ----------------------------------------------------------------------------------

TEST(LibraryClose, NoLeavesTheFileYesSavesAndAsksTheBackup) {
  auto editor = five_feeds();
  const std::string path = test::library_file(FeedLibrary::DryMatter);
  const std::string before = test::read_bytes(path);
  editor->DODELETE(1);
  recorder().expect("The reference matrix database has changed.\n\nDo you want to save changes?", BoxAnswer::No);
  EXPECT_TRUE(editor->SONKONT());
  EXPECT_EQ(test::read_bytes(path), before);

  // The flag is set again by hand so the second call asks again.
  editor->RMCHANGE = true;
  recorder().expect("Do you want to save changes?", BoxAnswer::Yes);
  recorder().expect("The changes were saved successfully!");
  // A successful save is followed by the backup question, answered No here so no backup runs.
  recorder().expect("Backup RM and nutrient control databases?", BoxAnswer::No);
  EXPECT_TRUE(editor->SONKONT());
  EXPECT_NE(test::read_bytes(path), before);
}

TEST(LibraryClose, FailedSaveKeepsTheWindowOpen) {
  auto editor = five_feeds();
  std::filesystem::remove(test::library_file(FeedLibrary::DryMatter));
  editor->RMCHANGE = true;
  recorder().expect("Do you want to save changes?", BoxAnswer::Yes);
  recorder().expect("MATKUMAD7.DBF file not found..!");
  // The missing file makes the save fail, so closing is refused and the change flag stays set.
  EXPECT_FALSE(editor->SONKONT());
  EXPECT_TRUE(editor->RMCHANGE);
}

}  // namespace
}  // namespace zelk
