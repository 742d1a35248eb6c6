/*
 * Tests BBrowser, a table widget bound to an ArrayServer by USE, against RecordingOwner, which is
 * passed to the grid's constructor and receives its callbacks. The fixture builds four text
 * columns over three rows kept in rows_, makes NAME and SOL read-only, and shows the owner so the
 * grid is laid out before any test runs. Columns and records passed to the grid count from 1,
 * while model indexes count from 0. Edits go through the owner's CELLEDIT in the phases Start, End
 * and Stored; other tests cover colours, icons, the footer, frozen columns, menus, view state,
 * notices and layout stability.
 */
#include "platform/gui/grid/bbrowser.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QScrollBar>
#include <QStyle>

#include "platform/gui/grid/grid_driver.h"
#include "platform/gui/grid/grid_model.h"

namespace zelk {
namespace {

using test::RecordingOwner;
using Rows = std::vector<std::vector<std::string>>;

// Grid positions follow this order: NAME 1, FIX 2, LOW 3, SOL 4.
std::vector<GridField> limit_fields() {
  return {{"NAME", 'C', 15, 0}, {"FIX", 'C', 11, 0}, {"LOW", 'C', 11, 0}, {"SOL", 'C', 11, 0}};
}

class BBrowserTest : public ::testing::Test {
 protected:
  // rows_ is filled before the adapter is made because the adapter refers to it; the columns exist
  // only after USE, so GETOPENCOLUMN must come after it, and processEvents lets the shown grid lay
  // itself out.
  void SetUp() override {
    rows_ = {{"Arpa", "", "     10.000", "     12.000"},
             {"Buğday", "      5.000", "", "    * 3.000"},
             {"Mısır", "", "", "      1.000"}};
    server_ = std::make_unique<ArrayServer>(limit_fields(), std::make_unique<TextRowsAdapter>(rows_, limit_fields()));
    grid_ = new BBrowser(&owner_, &owner_);
    grid_->setGeometry(0, 0, 600, 300);
    grid_->USE(server_.get());
    grid_->GETOPENCOLUMN("NAME")->editable = false;
    grid_->GETOPENCOLUMN("SOL")->editable = false;
    owner_.show();
    QApplication::processEvents();
  }

  // Reads the stored value through the server and formats it with grid_text, so a check sees what
  // reached the rows, not what the view paints.
  QString cell(int recno, const char* field) { return grid_text(server_->field_at(recno, server_->FIELDPOS(field))); }

  RecordingOwner owner_;
  // The adapter writes through to this vector, so tests can check stored text in it directly.
  Rows rows_;
  std::unique_ptr<ArrayServer> server_;
  BBrowser* grid_ = nullptr;
};

// column_position counts from 1 (LOW is 3), while model index (1, 0) is the second row, first
// column.
TEST_F(BBrowserTest, OpensOneColumnPerFieldFoundByName) {
  EXPECT_EQ(grid_->column_count(), 4);
  EXPECT_EQ(grid_->column_position("LOW"), 3);
  EXPECT_EQ(grid_->GETOPENCOLUMN("NONE"), nullptr);
  EXPECT_EQ(grid_->grid_model()->rowCount(), 3);
  EXPECT_EQ(grid_->grid_model()->index(1, 0).data().toString(), QString::fromUtf8("Buğday"));
}

// The first key goes to the grid and opens the editor holding "7"; the second goes to the editor;
// end_edit stores "75" through the server into rows_[2][1], and the owner sees the three phases in
// order.
TEST_F(BBrowserTest, TypingStoresThroughTheThreePhases) {
  grid_->go_to(3, 2);
  test::type_text(*grid_, "7");
  ASSERT_NE(grid_->cell_editor(), nullptr);
  EXPECT_EQ(grid_->cell_editor()->text(), "7");
  test::type_text(*grid_, "5");
  ASSERT_TRUE(grid_->end_edit());
  EXPECT_EQ(cell(3, "FIX"), "75");
  EXPECT_EQ(rows_[2][1], "75");
  const std::vector<GridEditPhase> phases{GridEditPhase::Start, GridEditPhase::End, GridEditPhase::Stored};
  EXPECT_EQ(owner_.phases, phases);
}

TEST_F(BBrowserTest, EditRefusedBeforeItOpensLeavesTheCell) {
  // Refuses only the Start phase on row 2, so typing there opens no editor and the cell keeps its
  // text, while row 3 still opens.
  owner_.cell_edit = [](GridEditEvent& e) { return e.phase != GridEditPhase::Start || e.cell.row != 2; };
  grid_->go_to(2, 2);
  test::type_text(*grid_, "9");
  EXPECT_EQ(grid_->cell_editor(), nullptr);
  EXPECT_FALSE(grid_->start_edit());
  EXPECT_EQ(cell(2, "FIX"), "      5.000");
  grid_->go_to(3, 2);
  EXPECT_TRUE(grid_->start_edit());
  EXPECT_NE(grid_->cell_editor(), nullptr);
}

TEST_F(BBrowserTest, BeforeStoreRewritesTheTextAndSeesTheEditor) {
  bool saw_modified = false;
  int caret = -1;
  // At End the owner sees the modified flag and the caret (4, after "12,5"); its rewrite turns the
  // comma into a dot and pads to 11 characters, giving seven spaces then "12.5", and that is what
  // gets stored.
  owner_.cell_edit = [&](GridEditEvent& e) {
    if (e.phase == GridEditPhase::End) {
      saw_modified = e.modified();
      caret = e.caret();
      e.set_text(QString(e.text()).replace(',', '.').rightJustified(11, ' ') + "");
    }
    return true;
  };
  grid_->go_to(1, 2);
  ASSERT_TRUE(grid_->start_edit());
  grid_->cell_editor()->setText("12,5");
  grid_->end_edit();
  EXPECT_TRUE(saw_modified);
  EXPECT_EQ(caret, 4);
  EXPECT_EQ(cell(1, "FIX"), "       12.5");
}

// Opening and closing without a change stops after End: there is no Stored phase and the text
// stays as it was.
TEST_F(BBrowserTest, AnUnchangedEditStoresNothing) {
  std::vector<GridNotice> notices;
  grid_->go_to(2, 2);
  ASSERT_TRUE(grid_->start_edit());
  grid_->end_edit();
  EXPECT_EQ(owner_.phases, (std::vector<GridEditPhase>{GridEditPhase::Start, GridEditPhase::End}));
  EXPECT_EQ(cell(2, "FIX"), "      5.000");
}

TEST_F(BBrowserTest, KeystrokeFilterRewritesTheEditorAsTyped) {
  // Runs as the editor text changes, keeping only digits, dots and commas and putting the caret at
  // the end; typing "a1-2,5x" is thus left as "12,5".
  owner_.edit_change = [](GridEditEvent& e) {
    QString kept;
    for (QChar c : e.text()) {
      if (c.isDigit() || c == '.' || c == ',') kept += c;
    }
    if (kept != e.text()) {
      e.set_text(kept);
      e.set_caret(kept.size());
    }
  };
  grid_->go_to(3, 3);
  test::type_text(*grid_, "a1-2,5x");
  ASSERT_NE(grid_->cell_editor(), nullptr);
  EXPECT_EQ(grid_->cell_editor()->text(), "12,5");
}

// SOL is read-only by column, and set_editable(false) blocks the whole grid; neither case reaches
// CELLEDIT, so no phase is recorded.
TEST_F(BBrowserTest, ReadOnlyColumnsDoNotOpenAnEditor) {
  grid_->go_to(1, 4);
  EXPECT_FALSE(grid_->start_edit());
  grid_->set_editable(false);
  grid_->go_to(1, 2);
  EXPECT_FALSE(grid_->start_edit());
  EXPECT_TRUE(owner_.phases.empty());
}

// Each command is looked up by key and modifiers; Space, once bound, no longer opens the editor.
// The double click reports column 3, record 2.
TEST_F(BBrowserTest, KeyCommandsAndDoubleClickReachTheOwner) {
  int deletes = 0, spaces = 0, enters = 0;
  grid_->add_key_command(Qt::Key_Delete, Qt::NoModifier, [&] { ++deletes; });
  grid_->add_key_command(Qt::Key_Space, Qt::NoModifier, [&] { ++spaces; });
  grid_->add_key_command(Qt::Key_Return, Qt::NoModifier, [&] { ++enters; });
  grid_->go_to(2, 2);
  test::key(grid_, Qt::Key_Delete);
  test::key(grid_, Qt::Key_Space, " ");
  test::key(grid_, Qt::Key_Return, "\r");
  EXPECT_EQ(deletes, 1);
  EXPECT_EQ(spaces, 1);
  EXPECT_EQ(enters, 1);
  EXPECT_EQ(grid_->cell_editor(), nullptr);  // the space did not open the editor
  test::double_click_cell(*grid_, 3, 2);
  ASSERT_EQ(owner_.double_clicks.size(), 1u);
  EXPECT_EQ(owner_.double_clicks[0].column, 3);
  EXPECT_EQ(owner_.double_clicks[0].row, 2);
}

// A click moves the server to record 3, and a move made on the server moves the grid's current row
// while the column stays 3.
TEST_F(BBrowserTest, ClicksMoveTheServerAndServerMovesMoveTheGrid) {
  test::click_cell(*grid_, 3, 3);
  EXPECT_EQ(server_->RECNO(), 3);
  EXPECT_EQ(grid_->CURRENTCOLUMN(), 3);
  server_->GOTOP();
  EXPECT_EQ(grid_->current_recno(), 1);
  EXPECT_EQ(grid_->CURRENTCOLUMN(), 3);
}

// Points map to 1-based column and record; a point below the last of the three rows, or above the
// data area, gives 0.
TEST_F(BBrowserTest, CellsAreFoundFromPoints) {
  const GridCell hit = grid_->GETCELLTOPOINT(test::cell_centre(*grid_, 2, 3));
  EXPECT_EQ(hit.column, 2);
  EXPECT_EQ(hit.row, 3);
  const GridCell empty = grid_->GETCELLTOPOINT(QPoint(5, grid_->viewport()->height() - 2));
  EXPECT_EQ(empty.column, 0);
  EXPECT_EQ(empty.row, 0);
  EXPECT_EQ(grid_->GETCELLTOPOINT(QPoint(5, -3)).row, 0);
}

TEST_F(BBrowserTest, ColourConditionsPaintRowsAndCells) {
  const QColor grey(128, 128, 128), cyan(Qt::cyan), red(Qt::red), blue(Qt::blue);
  grid_->add_color_condition({[](const GridRowView& r) { return r.recno == 3; }, cyan, std::nullopt});
  grid_->add_color_condition({[](const GridRowView& r) { return r.recno % 2 > 0; }, std::nullopt, grey});
  GridColumn* sol = grid_->GETOPENCOLUMN("SOL");
  sol->conditions.push_back({[](const GridRowView& r) { return r.text("SOL").trimmed().startsWith('*'); }, red, {}});
  grid_->GETOPENCOLUMN("FIX")->text_colour = blue;
  // Model rows count from 0: row 0 is record 1 (odd, grey background), row 1 is record 2 (no
  // background), row 2 is record 3 (cyan text, which wins over FIX's blue); SOL of row 1 starts
  // with '*' and is red.
  auto colour = [&](int row, int column, int role) {
    return grid_->grid_model()->index(row, column).data(role).value<QColor>();
  };
  EXPECT_EQ(colour(0, 0, Qt::BackgroundRole), grey);
  EXPECT_FALSE(grid_->grid_model()->index(1, 0).data(Qt::BackgroundRole).isValid());
  EXPECT_EQ(colour(1, 3, Qt::ForegroundRole), red);   // the marked solution
  EXPECT_EQ(colour(0, 1, Qt::ForegroundRole), blue);  // the column's own colour
  EXPECT_EQ(colour(2, 1, Qt::ForegroundRole), cyan);  // the row's condition wins over it
  EXPECT_FALSE(grid_->grid_model()->index(0, 3).data(Qt::ForegroundRole).isValid());
}

TEST_F(BBrowserTest, IconColumnShowsTheIconOfEachRow) {
  const QIcon down = QApplication::style()->standardIcon(QStyle::SP_ArrowDown);
  // The icon depends on LOW: row 0 has a value and gets the arrow, row 1 is blank and gets no
  // decoration. Opening the column at position 3 moves LOW to 4, and the new column is model
  // column 2.
  GridColumn icon = GridColumn::icon("ICON", [&](const GridRowView& r) {
    return r.text("LOW").trimmed().isEmpty() ? QIcon() : down;
  });
  icon.caption_icon = QApplication::style()->standardIcon(QStyle::SP_FileDialogInfoView);
  grid_->open_column(std::move(icon), 3);
  EXPECT_EQ(grid_->column_position("ICON"), 3);
  EXPECT_EQ(grid_->column_position("LOW"), 4);
  const auto* model = grid_->grid_model();
  EXPECT_FALSE(model->index(0, 2).data(Qt::DecorationRole).value<QIcon>().isNull());
  EXPECT_FALSE(model->index(1, 2).data(Qt::DecorationRole).isValid());
  EXPECT_FALSE(model->flags(model->index(0, 2)) & Qt::ItemIsEditable);
  // The icon is drawn: the cell is no longer plain background.
  QApplication::processEvents();
  // Counts pixels inside the cell, inset by 2, that differ from the one at its top-left corner
  // plus one; more than 10 means something was drawn there.
  const QImage image = grid_->viewport()->grab().toImage();
  const QRect r = grid_->visualRect(model->index(0, 2));
  int coloured = 0;
  for (int x = r.left() + 2; x < r.right() - 2; ++x) {
    for (int y = r.top() + 2; y < r.bottom() - 2; ++y) {
      if (image.pixelColor(x, y) != image.pixelColor(r.left() + 1, r.top() + 1)) ++coloured;
    }
  }
  EXPECT_GT(coloured, 10);
}

TEST_F(BBrowserTest, FooterShowsBelowTheDataArea) {
  // The bar must sit directly below the viewport, 18 pixels high and painted in the style's
  // background; column_rect is shifted by the bar's x to reach the bar's own coordinates before
  // counting dark pixels of the text.
  grid_->GETOPENCOLUMN("SOL")->footer = "# 100.000";
  ViewStyle footer;
  footer.background = QColor(0, 160, 0);
  grid_->set_footer_style(footer);
  grid_->set_footer_height(18);
  grid_->set_footer_visible(true);
  QApplication::processEvents();
  QWidget* bar = grid_->footer_bar();
  ASSERT_TRUE(bar->isVisible());
  EXPECT_EQ(bar->height(), 18);
  EXPECT_EQ(bar->geometry().top(), grid_->viewport()->geometry().bottom() + 1);
  const QImage image = bar->grab().toImage();
  EXPECT_EQ(image.pixelColor(5, 9), QColor(0, 160, 0));
  // The footer text is drawn in the solution column's strip.
  const QRect strip = grid_->column_rect(4).translated(-bar->x(), 0);
  int dark = 0;
  for (int x = std::max(strip.left(), 0); x < std::min(strip.right(), image.width()); ++x) {
    for (int y = 2; y < 16; ++y) dark += image.pixelColor(x, y).lightness() < 80 ? 1 : 0;
  }
  EXPECT_GT(dark, 10);
}

// Twenty columns over thirty rows in 400 by 250 need both scroll bars. The frozen overlay covers
// column 1 at that column's width and must keep its place while the grid scrolls right, yet follow
// the vertical value; with five rows scrolled, point (5, 5) falls on column 1, record 6.
TEST(BBrowserFrozen, FrozenColumnStaysPutWhileTheViewScrolls) {
  std::vector<GridField> fields;
  std::vector<std::vector<std::string>> rows(30);
  for (int c = 0; c < 20; ++c) fields.push_back({"F" + std::to_string(c), 'C', 11, 0});
  for (auto& row : rows) row.assign(20, "      1.000");
  ArrayServer server(fields, std::make_unique<TextRowsAdapter>(rows, fields));
  RecordingOwner owner;
  auto* grid = new BBrowser(&owner, &owner);
  grid->setGeometry(0, 0, 400, 250);
  grid->USE(&server);
  grid->set_frozen_columns(1);
  owner.show();
  QApplication::processEvents();

  QTableView* frozen = grid->frozen_view();
  ASSERT_TRUE(frozen->isVisible());
  const QRect before = frozen->geometry();
  EXPECT_EQ(before.width(), grid->columnWidth(0));
  grid->horizontalScrollBar()->setValue(grid->horizontalScrollBar()->maximum());
  grid->verticalScrollBar()->setValue(5);
  QApplication::processEvents();
  EXPECT_LT(grid->columnViewportPosition(0), 0);  // the grid itself has scrolled past column 1
  EXPECT_EQ(frozen->geometry(), before);          // the overlay has not moved
  EXPECT_EQ(frozen->columnViewportPosition(0), 0);
  EXPECT_EQ(frozen->verticalScrollBar()->value(), 5);  // and it follows the rows
  // A click on the frozen part hits the frozen column.
  const GridCell hit = grid->GETCELLTOPOINT(QPoint(5, 5));
  EXPECT_EQ(hit.column, 1);
  EXPECT_EQ(hit.row, 6);
}

// Items are found by id even inside a submenu; a disabled or unknown id returns false and never
// reaches the owner, so only the two enabled runs are recorded.
TEST_F(BBrowserTest, ContextMenuItemsRunByIdWhenEnabled) {
  grid_->set_context_menu({{28788, "&Cut...", {}, true}, {}, {0, "&Edit", {{28790, "&Paste", {}, true}}, true}});
  grid_->enable_menu_item(28790, false);
  EXPECT_TRUE(grid_->run_menu_item(28788));
  EXPECT_FALSE(grid_->run_menu_item(28790));
  EXPECT_FALSE(grid_->run_menu_item(1));
  grid_->enable_menu_item(28790, true);
  EXPECT_TRUE(grid_->menu_item_enabled(28790));
  EXPECT_TRUE(grid_->run_menu_item(28790));
  EXPECT_EQ(owner_.commands, (std::vector<int>{28788, 28790}));
}

// The state is saved before USE because a rebind resets the position; restoring brings back record
// 3 and column 3.
TEST_F(BBrowserTest, ViewStateSurvivesARebind) {
  grid_->go_to(3, 3);
  const GridViewState state = grid_->save_view_state();
  grid_->USE(server_.get());
  grid_->restore_view_state(state);
  EXPECT_EQ(grid_->current_recno(), 3);
  EXPECT_EQ(grid_->CURRENTCOLUMN(), 3);
}

// USE rebuilds the layout from the server: the added column, the colour conditions and the key
// commands are all gone, leaving the four field columns.
TEST_F(BBrowserTest, RebindingDropsTheOldLayout) {
  int deletes = 0;
  grid_->add_key_command(Qt::Key_Delete, Qt::NoModifier, [&] { ++deletes; });
  grid_->add_color_condition({[](const GridRowView&) { return true; }, Qt::red, {}});
  grid_->open_column(GridColumn::icon("ICON", [](const GridRowView&) { return QIcon(); }), 2);
  grid_->USE(server_.get());
  EXPECT_EQ(grid_->column_count(), 4);
  EXPECT_TRUE(grid_->color_conditions().empty());
  test::key(grid_, Qt::Key_Delete);
  EXPECT_EQ(deletes, 0);
}

// Without an owner handler a caption takes the column's tooltip and a data cell has none; once the
// owner answers for captions, its text wins, even for a column without a tooltip.
TEST_F(BBrowserTest, CaptionTooltipsComeFromTheOwnerOrTheColumn) {
  grid_->GETOPENCOLUMN("FIX")->tooltip = "Fix";
  EXPECT_EQ(grid_->tooltip_at({2, 0}, true), "Fix");
  EXPECT_EQ(grid_->tooltip_at({2, 1}, false), "");
  owner_.tooltip = [](GridTooltipEvent& e) {
    if (!e.caption) return false;
    e.text = QString::fromUtf8("Yem maddesi adı");
    return true;
  };
  EXPECT_EQ(grid_->tooltip_at({1, 0}, true), QString::fromUtf8("Yem maddesi adı"));
}

// The model follows the server's notices: the deleted row is hidden at once, PACK and APPEND bring
// the count back to 3 with the new row current. A row pushed straight into rows_ is seen only
// after a FileChange notice.
TEST_F(BBrowserTest, NoticesRedrawAfterRowsComeAndGo) {
  server_->GOTO(2);
  server_->DELETE();
  EXPECT_EQ(grid_->grid_model()->rowCount(), 2);
  server_->PACK();
  server_->APPEND();
  EXPECT_EQ(grid_->grid_model()->rowCount(), 3);
  EXPECT_EQ(grid_->current_recno(), 3);
  rows_.push_back({"Yulaf"});
  server_->notify(GridNotice::FileChange);
  EXPECT_EQ(grid_->grid_model()->rowCount(), 4);
}

// Suspensions are counted, so two suspends need two resumes before repainting comes back.
TEST_F(BBrowserTest, SuspendedRepaintResumesOnce) {
  grid_->suspend_update();
  grid_->suspend_update();
  EXPECT_FALSE(grid_->updatesEnabled());
  grid_->resume_update();
  EXPECT_FALSE(grid_->updatesEnabled());
  grid_->resume_update();
  EXPECT_TRUE(grid_->updatesEnabled());
}

// What Qt writes to its message log while a test listens.
std::vector<std::string>* qt_messages = nullptr;
// Keeps messages only while qt_messages points at a vector, so anything logged outside the
// listening span is dropped.
void keep_qt_message(QtMsgType, const QMessageLogContext&, const QString& text) {
  if (qt_messages != nullptr) qt_messages->push_back(text.toStdString());
}

// With frozen columns two views share the grid's model; an edit ended by Return or Tab belongs to the
// grid alone (the frozen part once took it too, and Qt warned that the editor was not its own).
TEST(BBrowserFrozen, EditsBesideFrozenColumnsEndWithoutWarnings) {
  // With one frozen column two views share the model, and rows 1 and 2 are edited in columns
  // beside it.
  Rows rows{{"Arpa", "", "", ""}, {"Mısır", "", "", ""}};
  ArrayServer server(limit_fields(), std::make_unique<TextRowsAdapter>(rows, limit_fields()));
  RecordingOwner owner;
  auto* grid = new BBrowser(&owner, &owner);
  grid->setGeometry(0, 0, 600, 200);
  grid->USE(&server);
  grid->set_frozen_columns(1);
  owner.show();
  QApplication::processEvents();

  std::vector<std::string> messages;
  qt_messages = &messages;
  // The handler is installed only after layout, so just the messages raised by the edits are kept;
  // the previous handler is restored before the checks.
  const QtMessageHandler previous = qInstallMessageHandler(keep_qt_message);
  grid->go_to(1, 2);
  test::type_text(*grid, "7");
  ASSERT_NE(grid->cell_editor(), nullptr);
  // Return ends the first edit and stores "7"; in the second, Tab stores "8" and opens the next
  // cell, which end_edit(false) then closes.
  test::key(grid->cell_editor(), Qt::Key_Return);
  grid->go_to(2, 3);
  test::type_text(*grid, "8");
  ASSERT_NE(grid->cell_editor(), nullptr);
  test::key(grid->cell_editor(), Qt::Key_Tab);
  QApplication::processEvents();
  grid->end_edit(false);  // Tab opened the next cell
  qInstallMessageHandler(previous);
  qt_messages = nullptr;

  EXPECT_EQ(grid_text(server.field_at(1, 2)), "7");
  EXPECT_EQ(grid_text(server.field_at(2, 3)), "8");
  EXPECT_TRUE(messages.empty()) << ::testing::PrintToString(messages);
}

// Counts the resizes of the widget it watches. Past `limit` it swallows them, which breaks a layout
// that would otherwise resize the widget for ever inside one pass of the event loop.
class ResizeCounter : public QObject {
 public:
  int count = 0;
  int limit = 200;
  // Counts every event that reaches the filter but swallows only Resize events beyond the limit.
  bool eventFilter(QObject*, QEvent* event) override {
    return event->type() == QEvent::Resize && ++count > limit;
  }
};

// Where the rows and columns just fit, with the footer or a scroll bar deciding whether they do, the
// grid's layout must come to rest (it once chased its own scroll bars and footer for ever, and the
// program froze), and the footer must not cover the last row.
TEST(BBrowserFooter, LayoutComesToRestWhereTheDataJustFits) {
  // Six columns over eight rows inside a 900 by 600 owner. fit_width and fit_height are the exact
  // size showing all data, header, footer and frame; the loop tries each size within a scroll
  // bar's extent plus 4 of it, in steps of 2, so it crosses the points where scroll bars come and
  // go.
  std::vector<GridField> fields;
  std::vector<std::vector<std::string>> rows(8);
  for (int c = 0; c < 6; ++c) fields.push_back({"F" + std::to_string(c), 'C', 11, 0});
  for (auto& row : rows) row.assign(6, "      1.000");
  ArrayServer server(fields, std::make_unique<TextRowsAdapter>(rows, fields));
  RecordingOwner owner;
  owner.resize(900, 600);
  auto* grid = new BBrowser(&owner, &owner);
  grid->USE(&server);
  grid->set_frozen_columns(1);
  grid->set_footer_height(18);
  grid->set_footer_visible(true);
  ResizeCounter resizes;
  // Resizes of the viewport are counted because the grid reshapes it each time its scroll bars or
  // footer change.
  grid->viewport()->installEventFilter(&resizes);
  owner.show();
  QApplication::processEvents();

  int data_width = 0;
  for (int c = 0; c < grid->column_count(); ++c) data_width += grid->columnWidth(c);
  const int frame = 2 * grid->frameWidth();
  const int fit_width = data_width + frame;
  const int fit_height = grid->horizontalHeader()->height() + 8 * grid->rowHeight(0) + 18 + frame;
  const int bar = grid->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, grid);
  std::vector<std::string> restless;
  std::vector<std::string> covered;
  for (int dw = -bar - 4; dw <= bar + 4; dw += 2) {
    for (int dh = -bar - 4; dh <= bar + 4; dh += 2) {
      // After twenty passes a count over the limit means a runaway; the count is then reset, and
      // any resize in twenty more passes means the layout had not settled. Finally the grid is
      // scrolled to the bottom so the last row (model row 7) must lie inside the viewport, and the
      // viewport must end above the footer.
      resizes.count = 0;
      grid->resize(fit_width + dw, fit_height + dh);
      for (int i = 0; i < 20; ++i) QApplication::processEvents();
      const bool runaway = resizes.count > resizes.limit;
      resizes.count = 0;
      for (int i = 0; i < 20; ++i) QApplication::processEvents();
      const std::string size = std::to_string(fit_width + dw) + "x" + std::to_string(fit_height + dh);
      if (runaway || resizes.count > 0) restless.push_back(size);
      grid->verticalScrollBar()->setValue(grid->verticalScrollBar()->maximum());
      QApplication::processEvents();
      const QRect last = grid->visualRect(grid->grid_model()->index(7, 0));
      if (last.bottom() >= grid->viewport()->height() ||
          grid->viewport()->geometry().bottom() >= grid->footer_bar()->geometry().top()) {
        covered.push_back(size);
      }
    }
  }
  EXPECT_TRUE(restless.empty()) << "still laying out at " << ::testing::PrintToString(restless);
  EXPECT_TRUE(covered.empty()) << "last row under the footer at " << ::testing::PrintToString(covered);
}

}  // namespace
}  // namespace zelk
