/*
 * Tests the active matrix editor, opened through the "AMAT_GIRIS" menu command, whose rows are
 * nutrients and whose columns are one label plus one per feed. The tests check how typed values
 * are cut and formatted, and how the edited rows go back into the active problem on close or on
 * the shell's save. They also cover the cell commands and the interpolation that rescales ticked
 * nutrients when one nutrient of the current feed changes. Dialogs the window will show are
 * scripted beforehand with choose, type_value and tick, in the order they appear.
 */
#include "formulation/ui/bamat_gir_win.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "shell_api/ui/mbm_wind.h"
#include "formulation/matrix_editing.h"
#include "formulation/ui/grid_typing.h"
#include "formulation/ui/list_choice_dialogs.h"
#include "formulation/ui/pane_fixtures.h"
#include "formulation/ui/window_fixture.h"
#include "platform/gui/grid/grid_driver.h"
#include "support/gui_modal_script.h"
#include "support/recording_channel.h"
#include "support/row_name.h"

namespace zelk {
namespace {

using test::cell_at;
using test::choose;
using test::edit_cell;
using test::recorder;
// The blank-cell text, for matrix cells that must read as empty.
const std::string B = kBlankCell;

// Nutrients of the example: WEIGHT, CP, CALCIUM; feeds: Arpa, Mısır, Buğday kepeği, Soya küspesi,
// Kireç taşı. Rows of the matrix are nutrients, so CP is record 2 and CALCIUM record 3.
constexpr int kCp = 2, kCalcium = 3;

class MatrixEditor : public test::MenuWindowTest<BAMAT_GIR_WIN> {
 protected:
  // The window's commands are registered before the menu entry is opened by name.
  BAMAT_GIR_WIN& open() {
    register_matrix_window_commands();
    return open_from_menu("AMAT_GIRIS");
  }
  // Feed columns are named MATYMNAME1 onwards, so feed 1 (Arpa) sits in grid column 2, after the
  // label column.
  std::string cell(BAMAT_GIR_WIN& w, int recno, int feed) {
    return cell_at(*w.server(), recno, "MATYMNAME" + std::to_string(feed));
  }
};

TEST_F(MatrixEditor, OpensFromTheMenuWithLabelsAndTwoLineFeedCaptions) {
  BAMAT_GIR_WIN& w = open();
  EXPECT_EQ(w.windowTitle(), "Active Matrix Writing");
  BBrowser& grid = *w.grid();
  // One read-only label column plus one column per feed.
  ASSERT_EQ(grid.column_count(), 1 + static_cast<int>(p().AAKTYMADI.size()));
  EXPECT_EQ(grid.column_at(1)->caption, "\r\nNutrient Name + Unit");
  EXPECT_FALSE(grid.column_at(1)->editable);
  EXPECT_TRUE(grid.column_at(2)->editable);
  EXPECT_EQ(grid.column_at(2)->caption, "\r\nArpa");
  // A feed name of two words is split over two caption lines at the CRLF, e.g. "Buğday kepeği".
  const QStringList lines = grid.column_at(4)->caption.split(QStringLiteral("\r\n"));
  ASSERT_EQ(lines.size(), 2);
  EXPECT_EQ(lines[0].trimmed(), "Buğday");
  EXPECT_EQ(lines[1].trimmed(), "kepeği");
  EXPECT_EQ(cell_at(*w.server(), kCp, "MATFNAMEUNIT"), matrix_row_label("CP", p().AAKTBMBIRIM[1], false));
  EXPECT_EQ(grid.CURRENTCOLUMN(), 2);
  ASSERT_EQ(w.CB_OEDIT->count(), 3);
  EXPECT_EQ(w.CB_OEDIT->itemText(1), "Sensitive");
  EXPECT_EQ(grid.edit_mode(), GridEditMode::Excel);
  w.PBIHELP->click();
  EXPECT_EQ(host_.help_topics, std::vector<std::string>{"Active Matrix Writing"});
}

struct TypedCase {
  const char* name;
  int decimals;
  const char* typed;
  const char* stored;
};

class MatrixEditorTyping : public MatrixEditor, public ::testing::WithParamInterface<TypedCase> {};

TEST_P(MatrixEditorTyping, ContentsAreCutToTheRowAndShownWithFourDecimals) {
  BAMAT_GIR_WIN& w = open();
  w.AOFDECS[kCp - 1] = GetParam().decimals;
  edit_cell(*w.grid(), kCp, "MATYMNAME1", GetParam().typed);
  EXPECT_EQ(cell(w, kCp, 1), GetParam().stored);
  EXPECT_TRUE(w.GIRDEG());
}

// Values are stored width 11 with four decimals after being cut to the nutrient's own decimals:
// 3.14159 with 2 decimals gives 3.1400. With 0 decimals, "1.000" is read as 1000 but "1.5" is cut
// to 1.
INSTANTIATE_TEST_SUITE_P(Cases, MatrixEditorTyping,
                         ::testing::Values(TypedCase{"comma_is_the_point", 4, "12,5", "    12.5000"},
                                           TypedCase{"cut_to_two_decimals", 2, "3.14159", "     3.1400"},
                                           TypedCase{"second_minus_dropped", 4, "--5", "    -5.0000"},
                                           TypedCase{"no_decimals_cut_not_thousands", 0, "1.5", "     1.0000"},
                                           TypedCase{"no_decimals_thousands", 0, "1.000", "  1000.0000"}),
                         test::RowName());

TEST_F(MatrixEditor, ClosingAfterAnEditReplacesTheMatrixAndUnchangedWritesNothing) {
  const RowList before = p().AAKTMAT;
  {
    BAMAT_GIR_WIN& w = open();
    // Closing without an edit must leave the matrix and LMATCHG alone yet still empty the cell
    // clipboard.
    UCELLCLIP = CellClipValue::text("      1.000");
    w.close();
    EXPECT_EQ(p().AAKTMAT, before);
    EXPECT_FALSE(p().LMATCHG);
    EXPECT_TRUE(UCELLCLIP.empty());
  }
  BAMAT_GIR_WIN& w = open();
  edit_cell(*w.grid(), kCalcium, "MATYMNAME5", "37");
  w.close();
  // Feed 5 is index 4 of the matrix row. An unchanged row width shows the label column is stripped
  // on write-back.
  EXPECT_EQ(p().AAKTMAT[kCalcium - 1][4], "    37.0000");
  EXPECT_EQ(p().AAKTMAT.size(), before.size());
  EXPECT_EQ(p().AAKTMAT[0].size(), before[0].size());  // no label left in the matrix
  EXPECT_TRUE(p().LMATCHG);
}

TEST_F(MatrixEditor, ShellSaveHandsTheMatrixBackAndLeavesTheEditorOpen) {
  BAMAT_GIR_WIN& w = open();
  edit_cell(*w.grid(), kCp, "MATYMNAME2", "9");
  // Plays the shell's save: the matrix is written back and GIRDEG cleared, while the window stays
  // registered.
  host_.WHOCHANGES();
  EXPECT_EQ(p().AAKTMAT[kCp - 1][1], "     9.0000");
  EXPECT_TRUE(p().LMATCHG);
  EXPECT_FALSE(w.GIRDEG());
  EXPECT_EQ(host_.GETDATAWINDOW("BAMAT_GIR_WIN"), &w);
}

TEST_F(MatrixEditor, CellCommandsActOnFeedCellsOnlyAndPasteUnchanged) {
  BAMAT_GIR_WIN& w = open();
  BBrowser& grid = *w.grid();
  // Column 1 is the read-only label column, so COPY and FDELETE there change neither the clipboard
  // nor GIRDEG.
  ASSERT_TRUE(grid.go_to(kCp, 1));
  UCELLCLIP = CellClipValue{};
  w.COPY();
  w.FDELETE();
  EXPECT_TRUE(UCELLCLIP.empty());
  EXPECT_FALSE(w.GIRDEG());
  ASSERT_TRUE(grid.go_to(kCp, 2));
  const std::string value = cell(w, kCp, 1);
  w.CUT();
  EXPECT_EQ(cell(w, kCp, 1), B);
  EXPECT_EQ(UCELLCLIP.text_value(), value);
  ASSERT_TRUE(grid.go_to(kCalcium, 3));
  // The pasted text is kept as is, not reformatted to four decimals.
  UCELLCLIP = CellClipValue::text("  7.5");
  w.PASTE();
  EXPECT_EQ(cell(w, kCalcium, 2), "  7.5");
  EXPECT_TRUE(w.GIRDEG());
}

// The user ticks `rows` of the next BMARKTOPBOT.
void tick(std::vector<int> rows) {
  // Column 3 of the BMARKTOPBOT grid is clicked once for each row to tick.
  test::modal_script().then([rows](QDialog& shown) {
    auto& d = dynamic_cast<BMARKTOPBOT&>(shown);
    for (int row : rows) test::click_cell(*d.grid(), 3, row);
    d.ok_button()->click();
  });
}
void type_value(const char* text) {
  test::modal_script().then([text](QDialog& shown) {
    auto& d = dynamic_cast<MBM_WIND&>(shown);
    // A null text presses Cancel instead of typing a value.
    if (text == nullptr) {
      d.BIPTAL->click();
      return;
    }
    d.MBM_EDIT->selectAll();
    d.MBM_EDIT->insert(QString::fromUtf8(text));  // typed: the dialog normalises it on OK
    d.BTAMAM->click();
  });
}

struct InterpolationCase {
  const char* name;
  const char* affiliated_before;
  const char* affiliated_after;
};

class MatrixEditorInterpolation : public MatrixEditor, public ::testing::WithParamInterface<InterpolationCase> {};

TEST_P(MatrixEditorInterpolation, RescalesTheTickedNutrientInTheCurrentFeedOnly) {
  // CP in Arpa goes from 10 to 12, so ticked CALCIUM is scaled by 12/10: 2.5 becomes 3.0, and a
  // blank becomes 0. Other feeds stay untouched.
  p().AAKTMAT[kCp - 1][0] = "    10.0000";
  p().AAKTMAT[kCalcium - 1][0] = GetParam().affiliated_before;
  const std::string other_feed = p().AAKTMAT[kCalcium - 1][1];
  BAMAT_GIR_WIN& w = open();
  ASSERT_EQ(w.grid()->CURRENTCOLUMN(), 2);  // Arpa
  choose(1);  // CP ("WEIGHT" is not offered in a compound feed)
  type_value("12");
  tick({1});  // CALCIUM, the only nutrient left
  w.PBBMBAGLA->click();
  EXPECT_EQ(cell(w, kCalcium, 1), GetParam().affiliated_after);
  EXPECT_EQ(cell(w, kCp, 1), "    12.0000");
  EXPECT_EQ(cell(w, kCalcium, 2), other_feed);
  EXPECT_TRUE(w.GIRDEG());
  EXPECT_TRUE(p().LMATCHG);
}

INSTANTIATE_TEST_SUITE_P(Cases, MatrixEditorInterpolation,
                         ::testing::Values(InterpolationCase{"proportional", "     2.5000", "     3.0000"},
                                           InterpolationCase{"empty_becomes_zero", B.c_str(), "     0.0000"}),
                         test::RowName());

// A blank old CP only warns. Cancel and an unchanged value also leave the rows, GIRDEG and LMATCHG
// as they were.
TEST_F(MatrixEditor, InterpolationWithoutAnOldValueOrAfterCancelChangesNothing) {
  p().AAKTMAT[kCp - 1][0] = B;
  p().AAKTMAT[kCalcium - 1][0] = "     2.5000";
  BAMAT_GIR_WIN& w = open();
  const RowList before = w.rows();
  choose(1);
  recorder().expect(kNoOldMacroValueText);
  w.BMBAGLA();
  EXPECT_EQ(w.rows(), before);
  // Set while the unchanged window is open, so closing does not overwrite it and the reopened
  // window reads 10.
  p().AAKTMAT[kCp - 1][0] = "    10.0000";
  w.close();
  BAMAT_GIR_WIN& again = open();
  const RowList shown = again.rows();
  choose(1);
  type_value(nullptr);  // Cancel
  again.BMBAGLA();
  choose(1);
  type_value("10");  // unchanged
  again.BMBAGLA();
  EXPECT_EQ(again.rows(), shown);
  EXPECT_FALSE(again.GIRDEG());
  EXPECT_FALSE(p().LMATCHG);
}

}  // namespace
}  // namespace zelk
