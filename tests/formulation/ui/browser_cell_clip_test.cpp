/*
 * Tests the cell clipboard helper a grid window adopts: copy, cut, paste and delete on the current
 * cell of a BBrowser that reads and writes plain text rows through an ArrayServer.
 * NutrientTestWindow builds the grid, routes its clipboard commands to the clip functions and
 * counts the two callbacks handed to the helper. Each test then checks the backing rows, the grid
 * model and the global UCELLCLIP. The fixture resets UCELLCLIP before and after every test,
 * because that value is shared by all tests in the process.
 */
#include "formulation/ui/browser_cell_clip.h"

#include <gtest/gtest.h>

#include <QApplication>

#include "platform/gui/grid/grid_driver.h"
#include "platform/gui/grid/grid_model.h"
#include "support/recording_channel.h"

namespace zelk {
namespace {

using test::recorder;

// A small nutrient window: name, unit, fixed value, lower and upper limit, solution. It adopts the
// clipboard as the limit windows do: COPY, CUT, PASTE forward to it, Delete runs FDELETE.
class NutrientTestWindow : public test::RecordingOwner {
 public:
  // Order matters here: rows must exist before the adapter that reads them, and USE must run
  // before GETOPENCOLUMN so the columns exist. show and processEvents come last so the grid is
  // laid out before keys or go_to reach it.
  NutrientTestWindow() {
    rows = {{"CP", "%", "", "     10.000", "     20.000", "     15.000"},
            {"NDF", "%", "     30.000", "", "", ""}};
    // The tests read rows after an edit to see what the grid wrote, so rows must stay in place for
    // as long as the server lives.
    server = std::make_unique<ArrayServer>(fields(), std::make_unique<TextRowsAdapter>(rows, fields()));
    grid = new BBrowser(this, this);
    grid->setGeometry(0, 0, 600, 200);
    grid->USE(server.get());
    // Name, unit and solution are read-only, so Delete on column 1 leaves "CP" untouched and the
    // girdeg count does not move.
    for (const char* f : {"BMNAME", "BMUNIT", "BMACOZUM"}) grid->GETOPENCOLUMN(f)->editable = false;
    grid->add_key_command(Qt::Key_Delete, Qt::NoModifier, [this] { FDELETE(); });
    // girdeg and basdurum count the helper's two callbacks: a cut bumps each once, and a refused
    // paste or a delete on a read-only cell bumps neither.
    clip = std::make_unique<BrowserCellClip>(*grid, [this] { ++girdeg; }, [this] { ++basdurum; });
    show();
    QApplication::processEvents();
  }
  static std::vector<GridField> fields() {
    return {{"BMNAME", 'C', 15, 0}, {"BMUNIT", 'C', 11, 0}, {"BMFIX", 'C', 11, 0},
            {"BMLLIMIT", 'C', 11, 0}, {"BMULIMIT", 'C', 11, 0}, {"BMACOZUM", 'C', 11, 0}};
  }
  void COPY() { clip_copy(*clip); }
  void CUT() { clip_cut(*clip); }
  void PASTE() { clip_paste(*clip, kSubForm2Clip); }
  void FDELETE() { clip_delete(*clip); }

  std::vector<std::vector<std::string>> rows;
  std::unique_ptr<ArrayServer> server;
  BBrowser* grid = nullptr;
  std::unique_ptr<BrowserCellClip> clip;
  int girdeg = 0;
  int basdurum = 0;
};

class BrowserCellClipTest : public ::testing::Test {
 protected:
  void SetUp() override { UCELLCLIP = CellClipValue(); }
  void TearDown() override { UCELLCLIP = CellClipValue(); }
};

TEST_F(BrowserCellClipTest, CutAndPasteMoveAValueBetweenRows) {
  NutrientTestWindow w;
  // go_to takes 1-based row and column, so (1, 5) is rows[0][4], the upper limit "     20.000".
  w.grid->go_to(1, 5);
  w.CUT();
  // A cut cell becomes 11 spaces, the width declared for BMULIMIT in fields().
  EXPECT_EQ(w.rows[0][4], std::string(11, ' '));
  EXPECT_EQ(UCELLCLIP, CellClipValue::text("     20.000"));
  EXPECT_EQ(w.girdeg, 1);
  EXPECT_EQ(w.basdurum, 1);
  w.grid->go_to(2, 3);
  w.PASTE();
  EXPECT_EQ(w.rows[1][2], "     20.000");
  // The grid model is 0-based, so index(1, 2) is rows[1][2], and it already shows the pasted text
  // without a redraw.
  EXPECT_EQ(w.grid->grid_model()->index(1, 2).data().toString(), "     20.000");  // shown at once
}

TEST_F(BrowserCellClipTest, PasteAgainstTheLimitOrderIsRefused) {
  NutrientTestWindow w;
  w.grid->go_to(1, 5);
  w.COPY();  // 20.000 from the upper limit
  w.grid->go_to(1, 4);
  // The box must be expected before PASTE so the recorder can answer it when it appears.
  recorder().expect("Incompatible data entry...");
  w.PASTE();
  // Pasting 20.000 as the lower limit of a row whose upper limit is also 20.000 is refused, so the
  // lower limit stays 10.000.
  EXPECT_EQ(w.rows[0][3], "     10.000");
  EXPECT_EQ(w.girdeg, 0);
  ASSERT_EQ(recorder().boxes().size(), 1u);
  EXPECT_EQ(recorder().boxes()[0].caption, "Error...");
}

TEST_F(BrowserCellClipTest, PasteIntoALimitBesideAFixedValueBlanksCellAndClipboard) {
  NutrientTestWindow w;
  w.grid->go_to(1, 4);
  w.COPY();
  // Row 2 holds a fixed value of 30.000, so a limit pasted beside it is refused, and both the
  // target cell and the clipboard end up blank.
  w.grid->go_to(2, 5);
  recorder().expect("first delete the fixed entry!");
  w.PASTE();
  EXPECT_EQ(w.rows[1][4], std::string(11, ' '));
  EXPECT_TRUE(UCELLCLIP.empty());
}

TEST_F(BrowserCellClipTest, DeleteKeyBlanksTheCurrentEditableCellOnly) {
  NutrientTestWindow w;
  w.grid->go_to(1, 4);
  test::key(w.grid, Qt::Key_Delete);
  EXPECT_EQ(w.rows[0][3], std::string(11, ' '));
  EXPECT_EQ(w.girdeg, 1);
  w.grid->go_to(1, 1);
  test::key(w.grid, Qt::Key_Delete);
  EXPECT_EQ(w.rows[0][0], "CP");
  EXPECT_EQ(w.girdeg, 1);
}

TEST_F(BrowserCellClipTest, ValuesKeepTheirKindThroughTheClipboard) {
  // Booleans, doubles and strings each map to their own clip kind, and a null QVariant maps to an
  // empty clip.
  EXPECT_EQ(clip_value_of(QVariant(true)), CellClipValue::logic(true));
  EXPECT_EQ(clip_value_of(QVariant(2.5)), CellClipValue::number(2.5));
  EXPECT_EQ(clip_value_of(QVariant(QString::fromUtf8("Buğday"))), CellClipValue::text("Buğday"));
  EXPECT_TRUE(clip_value_of(QVariant()).empty());
  EXPECT_EQ(variant_of(CellClipValue::text("Mısır")).toString(), QString::fromUtf8("Mısır"));
  EXPECT_EQ(variant_of(CellClipValue::logic(true)).typeId(), QMetaType::Bool);
}

}  // namespace
}  // namespace zelk
