/*
 * Tests the grid subclasses one class at a time, each built by GridRig over five feed rows held in
 * a text table that the grid writes back into. A notice from the array server, whether a field
 * put, delete, append, file change or skip, must raise that class's owner flag before the grid's
 * model resets or reports changed data, and only for the data changes. The other tests click, type
 * or press on cells, then read the owner's recorded flags, status notes and navigation calls, the
 * check column of the rows, or the stock lists that StockNoteTest fills and clears.
 */
#include "formulation/ui/grid_subclasses.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QMouseEvent>

#include "core/problem/active_problem.h"
#include "formulation/grid_globals.h"
#include "platform/gui/grid/grid_driver.h"
#include "platform/gui/grid/grid_model.h"
#include "support/row_name.h"

namespace zelk {
namespace {

using test::RecordingOwner;
using Rows = std::vector<std::vector<std::string>>;

// Four fields; CHK is the logical column that checked() reads and the check-box grids toggle.
std::vector<GridField> feed_fields() {
  return {{"YMNAME", 'C', 30, 0}, {"YMPRICE", 'C', 11, 0}, {"YMFIX", 'C', 11, 0}, {"CHK", 'L', 1, 0}};
}

// Every row starts unchecked ("F") with an empty YMFIX, so any "T" or YMFIX text comes from the
// test itself.
Rows feed_rows() {
  return {{"Arpa", "      1.000", "", "F"}, {"Buğday", "      2.000", "", "F"}, {"Mısır", "      3.000", "", "F"},
          {"Yulaf", "      4.000", "", "F"}, {"Soya küspesi", "      5.000", "", "F"}};
}

// An owner window with one grid of the class under test over five feed rows.
struct GridRig {
  // rows is built in the initializer list, before the body hands it to the adapter, because the
  // server reads and writes that table in place.
  explicit GridRig(const std::function<BBrowser*(QWidget*, GridOwner*)>& make) : rows(feed_rows()) {
    server = std::make_unique<ArrayServer>(feed_fields(), std::make_unique<TextRowsAdapter>(rows, feed_fields()));
    grid = make(&owner, &owner);
    grid->setGeometry(0, 0, 600, 300);
    grid->USE(server.get());
    owner.show();
    QApplication::processEvents();
  }
  // recno is 1-based like the grid's rows, so recno 3 reads rows[2]; index 3 is the CHK field.
  bool checked(int recno) const { return rows[static_cast<std::size_t>(recno - 1)][3] == "T"; }

  // Declared first, so it is destroyed last, after the server and the rows.
  RecordingOwner owner;
  Rows rows;
  std::unique_ptr<ArrayServer> server;
  BBrowser* grid = nullptr;
};

// Turns each class's constructor into a plain function pointer, so classes can sit as rows of the
// tables below.
template <class T>
BBrowser* make(QWidget* parent, GridOwner* owner) {
  return new T(parent, owner);
}

struct FamilyRow {
  const char* name;
  BBrowser* (*make)(QWidget*, GridOwner*);
  // The flag a data notice should raise; nullopt for the classes that raise none.
  std::optional<GridFlag> flag;
};

const FamilyRow kFamilies[] = {
    {"YM", &make<YM_BBROWSER>, GridFlag::GIRDEG},
    {"SUB_YM", &make<SUB_YM_BBROWSER>, GridFlag::GIRDEG},
    {"YMG", &make<YMG_BBROWSER>, GridFlag::GIRDEG},
    {"AMAT", &make<AMAT_BBROWSER>, GridFlag::GIRDEG},
    {"BMO", &make<BMO_BBROWSER>, GridFlag::GIRDEG},
    {"BM", &make<BM_BBROWSER>, GridFlag::GIRDEG},
    {"SUB_BM", &make<SUB_BM_BBROWSER>, GridFlag::GIRDEG},
    {"ORNMAT", &make<ORNMAT_BBROWSER>, GridFlag::GIRDEG},
    {"YK_DLG", &make<YK_DLG_BBROWSER>, GridFlag::GIRDEG},
    {"RMAT", &make<RMAT_BBROWSER>, GridFlag::RMCHANGE},
    {"RYY", &make<RYY_BBROWSER>, GridFlag::YYCHANGE},
    {"RYY2", &make<RYY2_BBROWSER>, GridFlag::YYCHANGE},
    {"RKY_EKLE", &make<RKY_EKLE_BBROWSER>, GridFlag::RKY_CHANGE},
    {"SEARCH", &make<SEARCH_BBROWSER>, GridFlag::CHKDEG},
    {"GRPBELIRLE", &make<GRPBELIRLE_BBROWSER>, GridFlag::CHKDEG},
    {"BMEKLE", &make<BMEKLE_BBROWSER>, GridFlag::CHKDEG},
    {"KMM", &make<KMM_BBROWSER>, std::nullopt},
    {"MTBOT", &make<MTBOT_BBROWSER>, std::nullopt},
    {"CHOICE", &make<CHOICE_BBROWSER>, std::nullopt},
};

struct NoticeRow {
  const char* name;
  std::function<void(ArrayServer&)> provoke;
  bool data_change;
};

// Moved is the only notice with data_change false: a SKIP changes the position but not the rows.
const NoticeRow kNotices[] = {
    {"FieldChanged", [](ArrayServer& s) { s.FIELDPUT("YMFIX", QString("      1.000")); }, true},
    {"RowDeleted", [](ArrayServer& s) { s.DELETE(); }, true},
    {"RowAppended", [](ArrayServer& s) { s.APPEND(); }, true},
    {"RowsChanged", [](ArrayServer& s) { s.notify(GridNotice::FileChange); }, true},
    {"Moved", [](ArrayServer& s) { s.SKIP(2); }, false},
};

class GridFamily : public ::testing::TestWithParam<std::tuple<FamilyRow, NoticeRow>> {};

// Runs every family against every notice: RMAT with RowDeleted expects one RMCHANGE flag, while
// KMM with any notice, or YM with Moved, expects none.
TEST_P(GridFamily, DataNoticesSetTheOwnersFlagBeforeTheGridRedraws) {
  const auto& [family, notice] = GetParam();
  std::vector<std::string> order;  // outlives the grid, which resets its model as it goes
  GridRig rig(family.make);
  rig.owner.on_flag = [&](GridFlag) { order.push_back("owner"); };
  // A reset and a data change both record "grid", so order[1] is whichever of them comes first
  // after the owner.
  QObject::connect(rig.grid->grid_model(), &QAbstractItemModel::modelAboutToBeReset, [&] { order.push_back("grid"); });
  QObject::connect(rig.grid->grid_model(), &QAbstractItemModel::dataChanged, [&] { order.push_back("grid"); });
  notice.provoke(*rig.server);
  const bool expect_flag = family.flag && notice.data_change;
  EXPECT_EQ(rig.owner.flags.size(), expect_flag ? 1u : 0u);
  if (expect_flag) {
    EXPECT_EQ(rig.owner.flags[0], *family.flag);
    ASSERT_GE(order.size(), 2u);
    EXPECT_EQ(order[0], "owner");  // the owner heard of it before the grid redrew
    EXPECT_EQ(order[1], "grid");
  }
}

INSTANTIATE_TEST_SUITE_P(Notices, GridFamily, ::testing::Combine(::testing::ValuesIn(kFamilies), ::testing::ValuesIn(kNotices)),
                         [](const auto& info) {
                           // Gives names such as YM_FieldChanged.
                           return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
                         });

TEST(GridFamilyEdit, TypingIntoAFeedGridMarksTheOwnerChanged) {
  GridRig rig(&make<YM_BBROWSER>);
  // Row 2, column 3 (YMFIX), so the typed text lands in rows[1][2].
  rig.grid->go_to(2, 3);
  test::type_text(*rig.grid, "5");
  rig.grid->end_edit();
  ASSERT_FALSE(rig.owner.flags.empty());
  EXPECT_EQ(rig.owner.flags.back(), GridFlag::GIRDEG);
  EXPECT_EQ(rig.rows[1][2], "5");
}

// The flag depends on the grid's current column, not only on the field put: a put while column 3
// is current raises nothing, the same kind of put while column 2 is current raises GIRDEG exactly
// once.
TEST(ManBrowser, MarksChangedOnlyForTheAmountColumn) {
  GridRig rig(&make<MAN_BBROWSER>);
  rig.grid->go_to(1, 3);
  rig.server->FIELDPUT("YMFIX", QString("1"));
  EXPECT_TRUE(rig.owner.flags.empty());
  rig.grid->go_to(1, 2);
  rig.server->FIELDPUT("YMPRICE", QString("2"));
  EXPECT_EQ(rig.owner.flags, std::vector<GridFlag>{GridFlag::GIRDEG});
}

struct BmsRow {
  const char* name;
  int column;
  std::function<void(ArrayServer&)> provoke;
  // bmchange and alan3deg are the two flags the owner should hold after the provocation, with the
  // grid standing on column.
  bool bmchange, alan3deg;
};

class BmsBrowser : public ::testing::TestWithParam<BmsRow> {};

TEST_P(BmsBrowser, MarksDefinitionsAndColumnThree) {
  const BmsRow& row = GetParam();
  GridRig rig(&make<BMS_BBROWSER>);
  rig.grid->go_to(1, row.column);
  row.provoke(*rig.server);
  EXPECT_EQ(rig.owner.has_flag(GridFlag::BMCHANGE), row.bmchange);
  EXPECT_EQ(rig.owner.has_flag(GridFlag::ALAN3DEG), row.alan3deg);
}

// An edit in column 3 or a delete raises both flags, an edit elsewhere only BMCHANGE, an append
// neither.
INSTANTIATE_TEST_SUITE_P(
    Notices, BmsBrowser,
    ::testing::Values(BmsRow{"EditColumnThree", 3, [](ArrayServer& s) { s.FIELDPUT(3, QString("2")); }, true, true},
                      BmsRow{"EditOtherColumn", 2, [](ArrayServer& s) { s.FIELDPUT(2, QString("2")); }, true, false},
                      BmsRow{"DeleteRow", 2, [](ArrayServer& s) { s.DELETE(); }, true, true},
                      BmsRow{"AppendRow", 3, [](ArrayServer& s) { s.APPEND(); }, false, false}),
    test::RowName());

class StockNoteTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // One entry per row from the top: row 2 is out of stock and row 4 or later has no entry.
    AYMSTOK = {true, false, true};
    NAKTIFALAN = 0;
  }
  void TearDown() override {
    AYMSTOK.clear();
    // Also resets the problem, since one test writes its AAKTYMSTOK.
    active_problem().reset();
  }
};

TEST_F(StockNoteTest, FeedEntryGridNotesAnOutOfStockFeedInItsOwnersStatusBar) {
  GridRig rig(&make<YM_BBROWSER>);
  // click_cell takes the column first, then the row.
  test::click_cell(*rig.grid, 2, 1);
  EXPECT_TRUE(rig.owner.notes.empty());  // in stock
  // A click in column 2 leaves NAKTIFALAN at 1.
  EXPECT_EQ(NAKTIFALAN, 1);
  test::click_cell(*rig.grid, 2, 2, Qt::RightButton);
  EXPECT_TRUE(rig.owner.notes.empty());  // a right click says nothing
  test::click_cell(*rig.grid, 2, 2);
  EXPECT_EQ(rig.owner.notes, std::vector<std::string>{"The feed ingredient is out of stock!"});
  EXPECT_TRUE(rig.grid->ISACTIVE());
  // Row 5 lies beyond the three entries of AYMSTOK, so the grid must check the index before
  // reading.
  test::click_cell(*rig.grid, 2, 5);  // beyond the stock list: no note, no failure
  EXPECT_EQ(rig.owner.notes.size(), 1u);
}

TEST_F(StockNoteTest, FeedPaneNoteGoesToTheFrame) {
  // Declared before the rig so that it outlives the owner that points to it.
  RecordingOwner frame;
  GridRig rig(&make<SUB_YM_BBROWSER>);
  rig.owner.frame = &frame;
  test::click_cell(*rig.grid, 1, 2);
  EXPECT_TRUE(rig.owner.notes.empty());
  EXPECT_EQ(frame.notes, std::vector<std::string>{"Yem maddesi stokda yok!"});
}

// The grid reads AAKTYMSTOK, not AYMSTOK: row 2 is out of stock only in AYMSTOK and gives no note,
// while row 1 is out of stock in the problem and gives one.
TEST_F(StockNoteTest, ManualSolutionGridReadsTheProblemsOwnStock) {
  active_problem().AAKTYMSTOK = {false, true, true};
  RecordingOwner frame;
  GridRig rig(&make<MAN_BBROWSER>);
  rig.owner.frame = &frame;
  test::click_cell(*rig.grid, 2, 2);  // out of stock in the working list, in stock in the problem
  EXPECT_TRUE(frame.notes.empty());
  test::click_cell(*rig.grid, 2, 1);
  EXPECT_EQ(frame.notes, std::vector<std::string>{"Yem maddesi stokda yok!"});
  // Unlike the feed entry grid, this grid leaves NAKTIFALAN at 0.
  EXPECT_EQ(NAKTIFALAN, 0);
}

TEST(SearchBrowser, ClickOnAnyColumnTogglesTheRowAndLeavesColumnThreeCurrent) {
  GridRig rig(&make<SEARCH_BBROWSER>);
  // Column 1, row 3: the click toggles row 3 and then moves the current column to 3.
  test::click_cell(*rig.grid, 1, 3);
  EXPECT_TRUE(rig.checked(3));
  EXPECT_EQ(rig.grid->CURRENTCOLUMN(), 3);
  EXPECT_TRUE(rig.owner.has_flag(GridFlag::CHKDEG));
  rig.owner.flags.clear();
  // A second click on the same row clears its check again, so at the press below every row is
  // unchecked.
  test::click_cell(*rig.grid, 2, 3);
  EXPECT_FALSE(rig.checked(3));
  EXPECT_TRUE(rig.owner.has_flag(GridFlag::CHKDEG));
  // Below the rows: nothing is toggled.
  test::press_at(*rig.grid, QPoint(20, rig.grid->viewport()->height() - 3));
  for (int r = 1; r <= 5; ++r) EXPECT_FALSE(rig.checked(r));
}

TEST(CheckToggleBrowser, PressWithoutAnEventTogglesNothing) {
  GridRig rig(&make<GRPBELIRLE_BBROWSER>);
  // A null event must be ignored; the later real click shows that toggling still works.
  rig.grid->MOUSEBUTTONDOWN(nullptr);
  for (int r = 1; r <= 5; ++r) EXPECT_FALSE(rig.checked(r));
  test::click_cell(*rig.grid, 2, 4);
  EXPECT_TRUE(rig.checked(4));
}

// The check-box grids and the single-choice grid: a press on the caption row marks nothing, whether it
// lands on the header or reaches the grid's handler with a point above the first row.
class CheckGridCaption : public ::testing::TestWithParam<FamilyRow> {};

TEST_P(CheckGridCaption, PressOnTheCaptionRowChangesNoCheckMark) {
  // Only make is used here; the flag in each row stays unread.
  GridRig rig(GetParam().make);
  QHeaderView* header = rig.grid->horizontalHeader();
  // Five pixels into the first section and halfway down the header.
  const QPointF on_header(header->sectionPosition(0) + 5.0, header->height() / 2.0);
  const QPointF global = header->viewport()->mapToGlobal(on_header);
  QMouseEvent press(QEvent::MouseButtonPress, on_header, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(header->viewport(), &press);
  QMouseEvent release(QEvent::MouseButtonRelease, on_header, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(header->viewport(), &release);
  GridMouseEvent above_rows;
  above_rows.BUTTONID = 1;
  // A negative y puts the point above the first row, which is where the caption sits.
  above_rows.position = QPoint(20, -5);
  rig.grid->MOUSEBUTTONDOWN(&above_rows);
  for (int r = 1; r <= 5; ++r) EXPECT_FALSE(rig.checked(r)) << "row " << r;
  EXPECT_FALSE(rig.owner.has_flag(GridFlag::CHKDEG));
}

INSTANTIATE_TEST_SUITE_P(Grids, CheckGridCaption,
                         ::testing::Values(FamilyRow{"SEARCH", &make<SEARCH_BBROWSER>, GridFlag::CHKDEG},
                                           FamilyRow{"GRPBELIRLE", &make<GRPBELIRLE_BBROWSER>, GridFlag::CHKDEG},
                                           FamilyRow{"BMEKLE", &make<BMEKLE_BBROWSER>, GridFlag::CHKDEG},
                                           FamilyRow{"MTBOT", &make<MTBOT_BBROWSER>, std::nullopt},
                                           FamilyRow{"CHOICE", &make<CHOICE_BBROWSER>, std::nullopt}),
                         test::RowName());

// A click on a new row moves the single check to it, and a click on the checked row clears it,
// leaving no row checked.
TEST(ChoiceBrowser, KeepsAtMostOneRowChecked) {
  GridRig rig(&make<CHOICE_BBROWSER>);
  test::click_cell(*rig.grid, 2, 2);
  EXPECT_TRUE(rig.checked(2));
  test::click_cell(*rig.grid, 2, 5);
  EXPECT_FALSE(rig.checked(2));
  EXPECT_TRUE(rig.checked(5));
  test::click_cell(*rig.grid, 2, 5);
  for (int r = 1; r <= 5; ++r) EXPECT_FALSE(rig.checked(r));
}

TEST(HandOverBrowser, ClickHandsTheKeyboardToTheGrid) {
  GridRig rig(&make<RYY_BBROWSER>);
  test::click_cell(*rig.grid, 2, 1);
  // One navigation call, recorded as false, after one click on row 1.
  EXPECT_EQ(rig.owner.navigation, std::vector<bool>{false});
}

}  // namespace
}  // namespace zelk
