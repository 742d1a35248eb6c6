/*
 * Exercises the add-feed pickers over small feed libraries written to disk before each test.
 * DATADLGSENSITIVESEARCH lists a regular library by group, and INR_DDLGSENSITIVESEARCH lists the
 * INRA one by type and group. A listing is sorted by name in Turkish order, typed letters open a
 * prefix search, and ticks are kept per library record, so they survive relisting. Ending the
 * dialog with ticks left asks whether to add them; Add puts them into the active problem, and the
 * tests check the library tables are closed afterwards. Over a library without a named feed, a
 * message replaces the dialog. Each fixture starts a new problem and resets it in TearDown.
 */
#include "formulation/ui/feed_picker.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <QApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/data/data_openers.h"
#include "core/library/feed_library_create.h"
#include "core/library/feed_library_layouts.h"
#include "core/library/starter_data.h"
#include "formulation/picker_fixture.h"
#include "platform/gui/dialog_units.h"
#include "platform/gui/grid/grid_driver.h"
#include "support/gui_modal_script.h"
#include "support/recording_channel.h"
#include "support/row_name.h"

namespace zelk {
namespace {

using test::LibraryFeed;
using test::recorder;

// There are two nutrient columns, DM then CP, and every feed's value pair below follows that
// order.
const std::vector<test::LibraryNutrient> kNutrients = {{"DM", "%"}, {"CP", "%"}};
// This is the opening of the question asked when the dialog ends with ticked rows.
constexpr const char* kFeedQuestionText = "There are selected feed ingredients!";

// Names chosen for the Turkish order and the dotted and dotless capitals; record 5 has no name.
const std::vector<LibraryFeed> kFeeds = {
    {"Mısır", "Tahıl", "      0.300", {"      88.00", "       9.00"}},
    {"Ispanak", "Yeşil", "      0.100", {"      10.00", "       3.00"}},
    {"ince kepek", "Yan ürün", "      0.200", {"      89.00", "      15.00"}},
    {"Arpa", "Tahıl", "      0.250", {"      89.00", "      11.50"}},
    {"", "Tahıl", "", {"      90.00", "       1.00"}},
    {"İnce yonca", "Yeşil", "      0.150", {"      91.00", "      17.00"}},
    {"Melas", "Yan ürün", "      0.120", {"      75.00", "       4.00"}},
    {"Yulaf", "Tahıl", "      0.280", {"      89.00", "      12.00"}},
};

// Each test writes the Dry Matter library and starts a problem of type 'G'.
class FeedPicker : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(test::write_library(FeedLibrary::DryMatter, kNutrients, kFeeds));
    test::new_problem('G');
  }
  void TearDown() override { active_problem().reset(); }

  // Lists the trimmed names of the listed rows from record 1 to the last.
  static std::vector<std::string> names(const CheckPickerDialog& d) {
    std::vector<std::string> out;
    for (int r = 1; r <= d.row_count(); ++r) out.push_back(d.cell_text(r, "YMNAME").trimmed().toStdString());
    return out;
  }
  static QString current_name(const CheckPickerDialog& d) {
    return d.cell_text(d.ODCBROWSER->current_recno(), "YMNAME").trimmed();
  }
};

// The empty placeholder makes the grid start empty. "All" lists the seven named feeds, leaving out
// record 5, in Turkish order: dotless I (Ispanak) comes before dotted İ, and "ince kepek" is
// compared as İNCE KEPEK, so it precedes İnce yonca.
TEST_F(FeedPicker, OpensOnTheFirstGroupEmptyAndListsEveryNamedFeedInTurkishOrderOnAll) {
  DATADLGSENSITIVESEARCH d(nullptr, "");
  ASSERT_TRUE(d.opened());
  EXPECT_EQ(d.windowTitle(), QStringLiteral("Add Feed Ingredient"));
  EXPECT_EQ(d.size(), dialog_size_to_pixels(232, 259));
  EXPECT_EQ(d.ODCCBGROUPS->itemText(0), QStringLiteral(" < Select a FI group > "));
  EXPECT_EQ(d.ODCCBGROUPS->itemText(1), QStringLiteral("All"));
  EXPECT_EQ(d.ODCCBGROUPS->count(), 5);  // the placeholder, All and three groups in record order
  EXPECT_EQ(d.ODCCBGROUPS->itemText(2), QStringLiteral("Tahıl"));
  EXPECT_EQ(d.row_count(), 0);
  EXPECT_TRUE(d.ODCSEARCHFIELD->isHidden());
  d.ODCCBGROUPS->setCurrentIndex(1);
  EXPECT_EQ(names(d), (std::vector<std::string>{"Arpa", "Ispanak", "ince kepek", "İnce yonca", "Melas", "Mısır", "Yulaf"}));
  // KODU is the library record number right-aligned to width 3. Arpa is record 4, so it shows "
  // 4".
  EXPECT_EQ(d.cell_text(1, "KODU"), QStringLiteral("  4"));
  EXPECT_EQ(d.cell_text(1, "YMFIAT"), QStringLiteral("      0.250"));
  // The cursor lands on column 3, the name column.
  EXPECT_EQ(d.ODCBROWSER->CURRENTCOLUMN(), 3);
  EXPECT_EQ(d.ODCBROWSER->column_at(3)->caption, QStringLiteral("Feed Ingredient Name"));
  d.ODCCBGROUPS->setCurrentIndex(2);
  // The Tahıl group lists three feeds. The unnamed record 5, although in Tahıl, is left out there
  // as well.
  EXPECT_EQ(names(d), (std::vector<std::string>{"Arpa", "Mısır", "Yulaf"}));
}

// Sel, Code, the name and the price fit the grid beside its vertical scroll bar: sized by the free
// face's own (wider) average character, the price column ran under the scroll bar.
TEST_F(FeedPicker, ColumnsFitTheGridBesideItsScrollBar) {
  DATADLGSENSITIVESEARCH d(nullptr, "");
  ASSERT_TRUE(d.opened());
  d.ODCCBGROUPS->setCurrentIndex(1);
  const BBrowser& grid = *d.ODCBROWSER;
  // The room is the grid width less both frame edges and the scroll bar's size hint. The sum of
  // the header's column widths must fit inside it.
  const int room = grid.width() - 2 * grid.frameWidth() - grid.verticalScrollBar()->sizeHint().width();
  EXPECT_LE(grid.horizontalHeader()->length(), room);
}

TEST_F(FeedPicker, TypedLetterOpensTheSearchAndEnterFindsTheFirstName) {
  DATADLGSENSITIVESEARCH d(nullptr, "");
  d.show();
  d.ODCCBGROUPS->setCurrentIndex(1);
  // A letter typed into the grid shows the search line, with that letter already in it.
  test::key(d.ODCBROWSER, Qt::Key_M, QStringLiteral("m"));
  EXPECT_FALSE(d.ODCSEARCHFIELD->isHidden());
  EXPECT_EQ(d.ODCSEARCHFIELD->text(), QStringLiteral("m"));
  test::key(d.ODCSEARCHFIELD, Qt::Key_Return, QStringLiteral("\r"));
  // "M" matches Melas before Mısır, because E comes before I; a hit clears LSEARCHNEW.
  EXPECT_EQ(current_name(d), QStringLiteral("Melas"));
  EXPECT_FALSE(d.LSEARCHNEW);
  // Enter again keeps the row found; Enter never reaches Add.
  test::key(d.ODCSEARCHFIELD, Qt::Key_Return, QStringLiteral("\r"));
  EXPECT_EQ(current_name(d), QStringLiteral("Melas"));
  // The dialog is still visible, so Enter in the search line did not trigger Add.
  EXPECT_TRUE(d.isVisible());
  // BackSpace edits as in any line edit, and the edited text is searched anew.
  test::key(d.ODCSEARCHFIELD, Qt::Key_Y, QStringLiteral("y"));
  EXPECT_EQ(d.ODCSEARCHFIELD->text(), QStringLiteral("my"));
  test::key(d.ODCSEARCHFIELD, Qt::Key_Backspace, QStringLiteral("\b"));
  EXPECT_EQ(d.ODCSEARCHFIELD->text(), QStringLiteral("m"));
  // Changing the text sets LSEARCHNEW, so the next Enter searches the edited text rather than
  // keeping the last hit.
  EXPECT_TRUE(d.LSEARCHNEW);
  // Esc closes the search line only.
  test::key(d.ODCSEARCHFIELD, Qt::Key_Escape, QStringLiteral("\x1b"));
  EXPECT_TRUE(d.ODCSEARCHFIELD->isHidden());
  EXPECT_TRUE(d.isVisible());
  // Escape hides the search line but does not end the dialog, so NRESULT stays 0.
  EXPECT_EQ(d.NRESULT, 0);
}

struct SearchCase {
  const char* name;
  const char* typed;
  // When the search misses, the cursor stays on Ispanak, the row the test starts from.
  const char* found;  // nullptr: no hit, the row stays
};

class FeedPickerSearch : public FeedPicker, public ::testing::WithParamInterface<SearchCase> {};

TEST_P(FeedPickerSearch, ComparesTheTypedTextAsANamePrefixInTurkishUpperCase) {
  DATADLGSENSITIVESEARCH d(nullptr, "");
  d.ODCCBGROUPS->setCurrentIndex(1);
  // go_to takes the record first and the column second: row 2, Ispanak, in the name column.
  d.ODCBROWSER->go_to(2, 3);
  d.SEARCHOPEN();
  d.ODCSEARCHFIELD->setText(QString::fromUtf8(GetParam().typed));
  d.SEARCH();
  EXPECT_EQ(current_name(d), QString::fromUtf8(GetParam().found ? GetParam().found : "Ispanak"));
  // A hit clears LSEARCHNEW, while a miss leaves it set.
  EXPECT_EQ(d.LSEARCHNEW, GetParam().found == nullptr);
}

// "i" is upper-cased to dotted İ and so finds "ince kepek" rather than Ispanak; "I" stays dotless
// and finds Ispanak; "mı" finds Mısır, not Melas. The quote case shows the text is matched
// literally, so it finds nothing.
INSTANTIATE_TEST_SUITE_P(Texts, FeedPickerSearch,
                         ::testing::Values(SearchCase{"DottedSmallI", "i", "ince kepek"},
                                           SearchCase{"DottedCapitalI", "İnce y", "İnce yonca"},
                                           SearchCase{"DotlessCapitalI", "I", "Ispanak"},
                                           SearchCase{"TurkishLetter", "mı", "Mısır"},
                                           SearchCase{"NoName", "zz", nullptr},
                                           SearchCase{"QuoteIsJustText", "\") .OR. .T. .OR. (\"", nullptr}),
                         test::RowName());

// With the code or the price column current the search still goes by the name.
TEST_F(FeedPicker, SearchFromTheCodeOrPriceColumnGoesByName) {
  DATADLGSENSITIVESEARCH d(nullptr, "");
  d.ODCCBGROUPS->setCurrentIndex(1);
  // Column 2 is the code and column 4 the price. The search still matches names, and the current
  // column is kept.
  for (int column : {2, 4}) {
    d.ODCBROWSER->go_to(1, column);
    d.SEARCHOPEN();
    d.ODCSEARCHFIELD->setText(QStringLiteral("yu"));
    d.SEARCH();
    EXPECT_EQ(current_name(d), QStringLiteral("Yulaf"));
    EXPECT_EQ(d.ODCBROWSER->CURRENTCOLUMN(), column);
  }
}

TEST_F(FeedPicker, SearchOnTheSelColumnFindsTheFirstTickedRow) {
  DATADLGSENSITIVESEARCH d(nullptr, "");
  d.show();
  d.ODCCBGROUPS->setCurrentIndex(1);
  // click_cell takes the column first and the row second. In the All listing Melas is row 5 and
  // Yulaf row 7, and clicking a row toggles its tick.
  test::click_cell(*d.ODCBROWSER, 3, 5);  // Melas
  test::click_cell(*d.ODCBROWSER, 2, 7);  // Yulaf
  EXPECT_TRUE(d.ticked(5) && d.ticked(7));
  EXPECT_TRUE(d.LCHKDEG);
  d.ODCBROWSER->go_to(1, 1);
  // On the Sel column the typed letter is matched against the tick: "Y" finds the first ticked
  // row, Melas.
  test::key(d.ODCBROWSER, Qt::Key_Y, QStringLiteral("Y"));
  test::key(d.ODCSEARCHFIELD, Qt::Key_Return, QStringLiteral("\r"));
  EXPECT_EQ(current_name(d), QStringLiteral("Melas"));
  // Starting from row 5, "N" finds Arpa, row 1, which is unticked. So the Sel search runs from the
  // top rather than from the cursor.
  d.ODCBROWSER->go_to(5, 1);
  d.SEARCHOPEN();
  d.ODCSEARCHFIELD->setText(QStringLiteral("N"));
  d.SEARCH();
  EXPECT_EQ(current_name(d), QStringLiteral("Arpa"));
}

TEST_F(FeedPicker, ClickAndSpaceToggleAndSelectAllTicksEveryRow) {
  DATADLGSENSITIVESEARCH d(nullptr, "");
  d.show();
  d.ODCCBGROUPS->setCurrentIndex(2);
  // Clicking column 1 of row 2 ticks it, and the cursor goes back to column 3.
  test::click_cell(*d.ODCBROWSER, 1, 2);
  EXPECT_TRUE(d.ticked(2));
  EXPECT_EQ(d.ODCBROWSER->CURRENTCOLUMN(), 3);
  // Space toggles the current row's tick without opening the search line.
  test::key(d.ODCBROWSER, Qt::Key_Space, QStringLiteral(" "));
  EXPECT_FALSE(d.ticked(2));
  EXPECT_TRUE(d.ODCSEARCHFIELD->isHidden());
  d.OCCPBHSEC->click();
  EXPECT_TRUE(d.ticked(1) && d.ticked(2) && d.ticked(3));
  // Deselect All leaves no tick anywhere and clears LCHKDEG.
  d.OCCPBHKALDIR->click();
  EXPECT_FALSE(d.CHKSTATUS());
  EXPECT_FALSE(d.LCHKDEG);
}

// Ticks survive another group: a feed ticked under one group and one ticked under the next are both
// added, and a row listed again shows its tick.
TEST_F(FeedPicker, TicksSurviveAGroupChangeAndAddTakesThemAll) {
  DATADLGSENSITIVESEARCH d(nullptr, "");
  d.show();
  // Index 2 is Tahıl and index 3 is Yeşil, the groups in record order after the placeholder and
  // All.
  d.ODCCBGROUPS->setCurrentIndex(2);  // Arpa, Mısır, Yulaf
  test::click_cell(*d.ODCBROWSER, 3, 1);
  d.ODCCBGROUPS->setCurrentIndex(3);  // Ispanak, İnce yonca
  EXPECT_FALSE(d.ticked(1));
  // Arpa's tick is kept while Yeşil is listed, so CHKSTATUS is true even though no listed row is
  // ticked.
  EXPECT_TRUE(d.CHKSTATUS());
  test::click_cell(*d.ODCBROWSER, 3, 1);
  d.ODCCBGROUPS->setCurrentIndex(1);  // All
  for (int r = 1; r <= d.row_count(); ++r) {
    const std::string name = d.cell_text(r, "YMNAME").trimmed().toStdString();
    EXPECT_EQ(d.ticked(r), name == "Arpa" || name == "Ispanak") << name;
  }
  d.ODCCBGROUPS->setCurrentIndex(2);
  // Add, pressed while Tahıl is listed, also takes Ispanak, which was ticked under Yeşil.
  d.OCCPBEKLE->click();
  EXPECT_EQ(d.NRESULT, 1);
  std::vector<std::string> added = active_problem().AAKTYMADI;
  std::sort(added.begin(), added.end());
  EXPECT_EQ(added, (std::vector<std::string>{"Arpa", "Ispanak"}));
  // Both library tables the dialog opened are closed once it ends.
  EXPECT_FALSE(ORMSERVER);
  EXPECT_FALSE(OBMSERVER);
}

// Deselect All clears the ticks of other groups too: nothing is asked and nothing is added.
TEST_F(FeedPicker, DeselectAllClearsTheTicksOfOtherGroups) {
  DATADLGSENSITIVESEARCH d(nullptr, "");
  d.show();
  d.ODCCBGROUPS->setCurrentIndex(2);
  test::click_cell(*d.ODCBROWSER, 3, 1);
  d.ODCCBGROUPS->setCurrentIndex(3);
  // Deselect All also removes the tick made under Tahıl. Cancel then has nothing to ask about and
  // adds nothing.
  d.PBHKALDIR();
  EXPECT_FALSE(d.CHKSTATUS());
  d.PBIPTAL();
  EXPECT_TRUE(recorder().boxes().empty());
  EXPECT_TRUE(active_problem().AAKTYMADI.empty());
}

struct EndCase {
  const char* name;
  std::function<void(DATADLGSENSITIVESEARCH&)> end;
  BoxAnswer answer;
  int result;
};

class FeedPickerEnds : public FeedPicker, public ::testing::WithParamInterface<EndCase> {};

TEST_P(FeedPickerEnds, AskBeforeTickedRowsAreLostAndCloseTheTables) {
  const EndCase& c = GetParam();
  // The answer is scripted before the dialog is built, since the question comes while it ends.
  recorder().expect("There are selected feed ingredients!\r\n\r\nWill you add it to the active matrix?", c.answer);
  DATADLGSENSITIVESEARCH d(nullptr, "");
  d.show();
  d.ODCCBGROUPS->setCurrentIndex(2);
  test::click_cell(*d.ODCBROWSER, 3, 1);
  c.end(d);
  // Yes adds the ticked Arpa and gives NRESULT 1; No adds nothing and gives 0.
  EXPECT_EQ(d.NRESULT, c.result);
  EXPECT_EQ(active_problem().AAKTYMADI, c.result ? std::vector<std::string>{"Arpa"} : std::vector<std::string>{});
  EXPECT_FALSE(ORMSERVER);
  EXPECT_FALSE(OBMSERVER);
  ASSERT_EQ(recorder().boxes().size(), 1u);
  EXPECT_EQ(recorder().boxes()[0].caption, "Warning...");
}

// The Cancel button, the close box and Escape all lead to the same single question.
INSTANTIATE_TEST_SUITE_P(
    Ways, FeedPickerEnds,
    ::testing::Values(EndCase{"CancelYes", [](auto& d) { d.OCCPBIPTAL->click(); }, BoxAnswer::Yes, 1},
                      EndCase{"CancelNo", [](auto& d) { d.OCCPBIPTAL->click(); }, BoxAnswer::No, 0},
                      EndCase{"CloseBoxYes", [](auto& d) { d.close(); }, BoxAnswer::Yes, 1},
                      EndCase{"EscapeNo", [](auto& d) { test::key(&d, Qt::Key_Escape, QStringLiteral("\x1b")); },
                              BoxAnswer::No, 0}),
    test::RowName());

TEST_F(FeedPicker, CancelAfterDeselectAllAsksNothing) {
  DATADLGSENSITIVESEARCH d(nullptr, "");
  d.ODCCBGROUPS->setCurrentIndex(2);
  d.PBHSEC();
  // Select All followed by Deselect All leaves nothing ticked, so Cancel asks nothing.
  d.PBHKALDIR();
  d.PBIPTAL();
  EXPECT_TRUE(recorder().boxes().empty());
  EXPECT_EQ(d.NRESULT, 0);
}

TEST_F(FeedPicker, EntryAddsTheTickedFeedsThroughTheModalDialog) {
  // open_feed_picker runs the dialog modally. The script ticks all seven listed feeds and adds
  // them.
  test::modal_script().then(
      [](QDialog& shown) {
        auto& d = dynamic_cast<DATADLGSENSITIVESEARCH&>(shown);
        d.ODCCBGROUPS->setCurrentIndex(1);
        d.PBHSEC();
        d.PBEKLE();
      },
      "feed picker");
  const PickerOutcome outcome = open_feed_picker(nullptr);
  EXPECT_EQ(outcome.RESULT, 1);
  EXPECT_EQ(outcome.rows_added, 7u);
  // Added in the picker's name order.
  EXPECT_EQ(active_problem().AAKTYMADI.front(), "Arpa");
  EXPECT_EQ(active_problem().AAKTYMADI.back(), "Yulaf");
  // Adding seven feeds must leave the problem's rows consistent with each other.
  test::expect_invariants();
}

TEST_F(FeedPicker, MissingLibraryShowsTheOpenersMessageAndNoDialog) {
  // Without the library file, the opener shows its own message and the picker never opens.
  std::filesystem::remove(CISLPATH + "/MATKUMAD7.DBF");
  recorder().expect("MATKUMAD7.DBF file not found..!");
  EXPECT_EQ(open_feed_picker(nullptr).RESULT, 0);
  EXPECT_FALSE(OBMSERVER);
}

// Library records past 999 keep their whole number, so Add takes the record that was ticked.
TEST_F(FeedPicker, RecordNumbersPastNineHundredNinetyNineStayWhole) {
  std::vector<LibraryFeed> many;
  // 1001 records, with the last one named so that it sorts last: Z comes after "Yem".
  for (int i = 1; i <= 1001; ++i) many.push_back({i == 1001 ? "Zerdali" : "Yem " + std::to_string(i), "Tahıl", "", {"      90.00", "      10.00"}});
  ASSERT_TRUE(test::write_library(FeedLibrary::DryMatter, kNutrients, many));
  DATADLGSENSITIVESEARCH d(nullptr, "");
  d.ODCCBGROUPS->setCurrentIndex(1);
  ASSERT_EQ(d.row_count(), 1001);
  // A record number too long for three digits is shown whole, so Add can find record 1001.
  EXPECT_EQ(d.cell_text(1001, "KODU"), QStringLiteral("1001"));
  d.ODCBROWSER->go_to(1001, 3);
  d.CHKSELECT();
  d.PBEKLE();
  EXPECT_EQ(active_problem().AAKTYMADI, (std::vector<std::string>{"Zerdali"}));
}

TEST_F(FeedPicker, EvaluationModeListsTheNrcLibraryWithoutPriceAndAppendsRecords) {
  std::filesystem::create_directories(CISLPATH);
  // Creates an empty NRC library, fills it through ORMSERVER and then releases it, so the dialog
  // must open the table itself.
  ASSERT_FALSE(DbfTable::create(CISLPATH + "/ZNRC01KUMAD.DBF", NRCMAT_STRUCTCREATE()));
  ASSERT_TRUE(NRCFLIBOPEN());
  for (const char* name : {"Alfalfa hay, early bloom", "Corn silage"}) {
    ASSERT_TRUE(ORMSERVER->APPEND());
    ORMSERVER->FIELDPUT("FEEDNAME", std::string(name));
    ORMSERVER->FIELDPUT("CATEGORY", std::string("Grass/Legume Forage"));
    ORMSERVER->FIELDPUT("DM", std::string("      35.00"));
  }
  ORMSERVER.reset();
  std::vector<SampleRecord> sample;
  // The "Ornk" mode writes added feeds into sample rather than into the problem's feed names, as
  // the following checks show.
  DATADLGSENSITIVESEARCH d(nullptr, "Ornk", &sample);
  ASSERT_TRUE(d.opened());
  EXPECT_TRUE(d.LORNK);
  EXPECT_EQ(d.ODCCBGROUPS->itemText(2), QStringLiteral("Grass/Legume Forage"));
  d.ODCCBGROUPS->setCurrentIndex(2);
  EXPECT_EQ(d.row_count(), 2);
  // FIELDPOS returns 0 because the evaluation listing has no price field.
  EXPECT_EQ(d.table()->FIELDPOS("YMFIAT"), 0);
  EXPECT_EQ(d.table()->fields()[2].length, 35);
  d.PBHSEC();
  d.PBEKLE();
  EXPECT_EQ(d.NRESULT, 1);
  EXPECT_EQ(sample.size(), 2u);
}

// --- a library without feeds ----------------------------------------------------------------------------

// The INRA library as the first start makes it: the starter definitions and the starter record, which
// has no name (no INRA feed values ship).
void write_starter_inra_library() {
  // Removing the table file first makes RMAT_CREATE_IN build it afresh from the starter data. That
  // leaves only the unnamed starter record.
  std::filesystem::create_directories(CISLPATH);
  const FeedLibraryInfo& info = feed_library_info(FeedLibrary::Inra2018);
  std::filesystem::remove(CISLPATH + "/" + info.table_file);
  ASSERT_FALSE(DbfTable::create(CISLPATH + "/" + info.definition_file, nutrient_definition_fields()));
  fill_starter_data(CISLPATH);
  ASSERT_TRUE(RMAT_CREATE_IN(WindowHandle{}));
}

struct EmptyLibraryCase {
  const char* name;
  char type;
  int system;
  // Each case pairs a problem type and system with the library it opens.
  FeedLibrary library;  // the INRA one as it ships; a regular one emptied down to a record without a name
  const char* text;
};

class FeedPickerOnEmptyLibrary : public ::testing::TestWithParam<EmptyLibraryCase> {
 protected:
  void TearDown() override { active_problem().reset(); }
};

// Every list of the picker would be empty: the user is told where feeds are entered and no picker opens
// (an unscripted dialog fails the test).
TEST_P(FeedPickerOnEmptyLibrary, SaysWhereFeedsAreEnteredInsteadOfOpening) {
  const EmptyLibraryCase& c = GetParam();
  // The INRA library starts with the starter record only. A regular library is written with one
  // record whose name is empty.
  if (c.library == FeedLibrary::Inra2018) {
    write_starter_inra_library();
  } else {
    const LibraryFeed unnamed{"", "Tahıl", "      0.300", {"      88.00", "       9.00"}};
    ASSERT_TRUE(test::write_library(c.library, kNutrients, {unnamed}));
  }
  test::new_problem(c.type, c.system);
  // The box must appear once, with the caption "Warning..." and exactly this text.
  recorder().expect(c.text);
  EXPECT_EQ(open_feed_picker(nullptr).RESULT, 0);
  ASSERT_EQ(recorder().boxes().size(), 1u);
  EXPECT_EQ(recorder().boxes()[0].caption, "Warning...");
  EXPECT_EQ(recorder().boxes()[0].text, c.text);
  // Nothing is added, and both tables are closed again.
  EXPECT_TRUE(active_problem().AAKTYMADI.empty());
  EXPECT_FALSE(ORMSERVER);
  EXPECT_FALSE(OBMSERVER);
}

// Type 'G' with system 2 opens the INRA library, 'G' with 1 the Dry Matter one, and 'K' with 1 the
// Air Dry one. Each text names its own library.
INSTANTIATE_TEST_SUITE_P(
    Libraries, FeedPickerOnEmptyLibrary,
    ::testing::Values(
        EmptyLibraryCase{"InraRationOnTheStarterLibrary", 'G', 2, FeedLibrary::Inra2018,
                         "The INRA-2018 feed library has no feed ingredients yet...\n\nTo add one: Reference "
                         "Matrices > Select a Matrix > INRA-2018, then Matrix Operations > Edit Selected Matrix, and "
                         "enter the feed in its record window."},
        EmptyLibraryCase{"NrcRationOnAnEmptiedLibrary", 'G', 1, FeedLibrary::DryMatter,
                         "The Dry Matter Based feed library has no feed ingredients yet...\n\nTo add one: Reference "
                         "Matrices > Select a Matrix > Dry Matter Based, then Matrix Operations > Edit Selected "
                         "Matrix, and enter the feed in its record window."},
        EmptyLibraryCase{"CompoundFeedOnAnEmptiedLibrary", 'K', 1, FeedLibrary::AirDry,
                         "The Air Dry Based feed library has no feed ingredients yet...\n\nTo add one: Reference "
                         "Matrices > Select a Matrix > Air Dry Based, then Matrix Operations > Edit Selected Matrix, "
                         "and enter the feed in its record window."}),
    test::RowName());

// --- the INRA picker ------------------------------------------------------------------------------------

const std::vector<LibraryFeed> kInraFeeds = {
    {"Grass hay", "Dry forages", "  0.10", {"      85.00", "       9.00"}, "FF0101", "Hay"},
    {"Phosphate", "Minerals", "  0.90", {"      98.00", "       0.00"}, "MN0001", ""},
    {"Chalk", "Minerals", "  0.20", {"      99.00", "       0.00"}, "XX0002", ""},
    {"Salt", "Salts", "  0.30", {"      99.00", "       0.00"}, "MN0003", ""},
    {"", "Minerals", "", {"      99.00", "       0.00"}, "MN0004", ""},
    {"Vitamin premix", "Vitamins", "  2.00", {"      95.00", "       0.00"}, "VT0001", ""},
};

// The INRA library carries a code per feed. Feeds are listed by type and group, and are added by
// code.
class InraFeedPicker : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(test::write_library(FeedLibrary::Inra2018, kNutrients, kInraFeeds));
    test::new_problem('G', 2);
  }
  void TearDown() override { active_problem().reset(); }
};

TEST_F(InraFeedPicker, MineralListsTheGroupOfTheFirstMineralCode) {
  INR_DDLGSENSITIVESEARCH d(nullptr);
  ASSERT_TRUE(d.opened());
  EXPECT_EQ(d.size(), dialog_size_to_pixels(501, 230));
  // The group combo is disabled until a type that has groups is chosen.
  EXPECT_FALSE(d.ODCCB_SOKYEMLER->isEnabled());
  EXPECT_EQ(d.row_count(), 0);
  d.ODCCB_YM_TYPE->setCurrentIndex(3);  // "Mineral"
  EXPECT_FALSE(d.ODCCB_SOKYEMLER->isEnabled());
  // Mineral lists Chalk and Phosphate, both in Minerals, even though Chalk's code is XX0002. Salt,
  // coded MN0003 but filed under Salts, is not listed, nor is the unnamed MN0004.
  ASSERT_EQ(d.row_count(), 2);
  EXPECT_EQ(d.cell_text(1, "YMNAME").trimmed(), QStringLiteral("Chalk"));
  EXPECT_EQ(d.cell_text(2, "INRKODU").trimmed(), QStringLiteral("MN0001"));
  // The "  2" is Phosphate's record number in the library. Rows are still sorted by name, so Chalk
  // comes first.
  EXPECT_EQ(d.cell_text(2, "KODU"), QStringLiteral("  2"));
  // In this picker, column 3 is the code column.
  EXPECT_EQ(d.ODCBROWSER->CURRENTCOLUMN(), 3);
  EXPECT_EQ(d.ODCBROWSER->column_at(3)->caption, QStringLiteral("Feed Ing. Code"));
}

TEST_F(InraFeedPicker, TypeChoiceFillsTheGroupsAndAGroupLineListsItsCode) {
  INR_DDLGSENSITIVESEARCH d(nullptr);
  d.ODCCB_YM_TYPE->setCurrentIndex(1);  // "Roughage"
  EXPECT_TRUE(d.ODCCB_SOKYEMLER->isEnabled());
  EXPECT_EQ(d.ODCCB_SOKYEMLER->itemText(0), QStringLiteral("< Choose a FI Group >"));
  // Roughage fills the group combo with six items, but lists nothing until a group is chosen.
  EXPECT_EQ(d.ODCCB_SOKYEMLER->count(), 6);
  EXPECT_EQ(d.row_count(), 0);
  d.ODCCB_SOKYEMLER->setCurrentIndex(3);  // "Dry weed", FF
  // The group at index 3 lists the one FF-coded feed, Grass hay.
  EXPECT_EQ(d.row_count(), 1);
  d.ODCCB_YM_TYPE->setCurrentIndex(2);  // "Concentrate"
  // Changing the type changes the placeholder text and empties the listing.
  EXPECT_EQ(d.ODCCB_SOKYEMLER->itemText(0), QStringLiteral("< Select a FI Group >"));
  EXPECT_EQ(d.row_count(), 0);
}

// Ticks survive another type and a cleared listing: Cancel then asks, and Add takes every ticked feed.
TEST_F(InraFeedPicker, TicksSurviveTypeChangesAndAClearedListing) {
  INR_DDLGSENSITIVESEARCH d(nullptr);
  d.ODCCB_YM_TYPE->setCurrentIndex(3);  // "Mineral": Chalk, Phosphate
  d.PBHSEC();
  d.ODCCB_YM_TYPE->setCurrentIndex(0);  // "< Choose a FI Type >"
  EXPECT_EQ(d.row_count(), 0);
  // Emptying the listing keeps the Mineral ticks, so CHKSTATUS stays true.
  EXPECT_TRUE(d.CHKSTATUS());
  d.ODCCB_YM_TYPE->setCurrentIndex(4);  // "Vitamin"
  ASSERT_EQ(d.row_count(), 1);
  EXPECT_FALSE(d.ticked(1));
  d.PBHSEC();
  recorder().expect(kFeedQuestionText, BoxAnswer::Yes);
  d.PBIPTAL();
  EXPECT_EQ(d.NRESULT, 1);
  std::vector<std::string> added = active_problem().AAKTYMADI;
  std::sort(added.begin(), added.end());
  // The INRA picker enters feeds by code: the two minerals and the vitamin.
  EXPECT_EQ(added, (std::vector<std::string>{"MN0001", "VT0001", "XX0002"}));
  EXPECT_FALSE(ORMSERVER);
}

TEST_F(InraFeedPicker, EntryOpensItForAnInraRationAndAddsByCode) {
  test::modal_script().then(
      [](QDialog& shown) {
        auto& d = dynamic_cast<INR_DDLGSENSITIVESEARCH&>(shown);
        d.ODCCB_YM_TYPE->setCurrentIndex(4);  // "Vitamin"
        d.PBHSEC();
        d.PBEKLE();
      },
      "INRA feed picker");
  const PickerOutcome outcome = open_feed_picker(nullptr);
  EXPECT_EQ(outcome.RESULT, 1);
  EXPECT_EQ(active_problem().AAKTYMADI, (std::vector<std::string>{"VT0001"}));
  // The feed's name cell is the code and the name joined by '-', padded to 38 characters.
  EXPECT_EQ(active_problem().AAKTYM[0][feed_col::YMNAME], problem_text::pad_right("VT0001-Vitamin premix", 38));
  EXPECT_EQ(active_problem().AAKTYMMAN, (std::vector<std::string>{kBlankCell}));
}

TEST_F(InraFeedPicker, TypedLetterSearchesByNameWhileTheCodeColumnIsCurrent) {
  INR_DDLGSENSITIVESEARCH d(nullptr);
  d.show();
  d.ODCCB_YM_TYPE->setCurrentIndex(3);
  // With the code column current, a typed letter still searches names: "p" finds Phosphate.
  test::key(d.ODCBROWSER, Qt::Key_P, QStringLiteral("p"));
  EXPECT_EQ(d.ODCSEARCHFIELD->text(), QStringLiteral("p"));
  test::key(d.ODCSEARCHFIELD, Qt::Key_Return, QStringLiteral("\r"));
  EXPECT_EQ(d.cell_text(d.ODCBROWSER->current_recno(), "YMNAME").trimmed(), QStringLiteral("Phosphate"));
}

}  // namespace
}  // namespace zelk
