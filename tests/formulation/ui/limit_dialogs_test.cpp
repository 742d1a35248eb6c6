/*
 * Tests the ration limit dialogs and the commands that use them. YZDE_GRUP_GIR turns a percentage
 * rate into a kg/kg value based on the DMI row, and YZDEGRPGIR writes that value into the current
 * row of a group grid. KMTEMNIYET_DLG takes a ± margin, and dmi_safety_margin_command applies it
 * to the DMI row's limits. Each test builds a ration in the shared ActiveProblem and drives the
 * dialog either directly or, when it opens modally, through test::modal_script. It then checks the
 * labels, the returned cells and the boxes the recorder expects. Numbers are compared as the
 * fixed-width text that str_num writes.
 */
#include "formulation/ui/limit_dialogs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "core/problem/problem_text.h"
#include "platform/gui/dialog_units.h"
#include "platform/gui/grid/grid_driver.h"
#include "support/gui_input.h"
#include "support/gui_modal_script.h"
#include "support/recording_channel.h"
#include "support/row_name.h"

namespace zelk {
namespace {

using problem_text::str_num;
using test::choose;
using test::recorder;

// A ration whose "DMI" row holds the given cells (blank when empty).
void ration_with_dmi(const char* fixed, const char* lower = "", const char* upper = "", const char* solution = "") {
  ActiveProblem& p = active_problem();
  p.reset();
  p.AAKTPARM = new_problem_header('G', "", "", "", 1);
  p.AAKTBMADI = {"DM", "DMI"};
  // Both rows are blank at the width of the 'G' nutrient layout, so only the cells put below hold
  // values.
  p.AAKTBM = {CellRow(nutrient_col::g::kWidth, kBlankCell), CellRow(nutrient_col::g::kWidth, kBlankCell)};
  auto put = [&](int column, const char* text) {
    // An empty argument leaves the cell blank. Any other argument is rewritten as 11-wide text
    // with 3 decimals, the form the problem stores.
    if (*text) p.AAKTBM[1][static_cast<std::size_t>(column)] = str_num(std::stod(text), 11, 3);
  };
  put(nutrient_col::BMFIX, fixed);
  put(nutrient_col::BMLLIMIT, lower);
  put(nutrient_col::BMULIMIT, upper);
  put(nutrient_col::BMACOZUM, solution);
}

// Sends a focus-out straight to the combo's line edit, so the dialog's leave-the-field handling
// runs without a shown window or real focus.
void leave_field(QComboBox* box) {
  QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
  QApplication::sendEvent(box->lineEdit(), &out);
}

class GroupPercentDialog : public ::testing::Test {
 protected:
  void TearDown() override { active_problem().reset(); }
};

TEST_F(GroupPercentDialog, ShowsTheDmiAndTheValueOfAChosenRate) {
  ration_with_dmi("22.5");
  // The column it is opened from picks the checked kind: column 2 gives SINTYPE 2.
  YZDE_GRUP_GIR d(nullptr, 2);
  ASSERT_TRUE(d.ready());
  EXPECT_EQ(d.windowTitle(), QStringLiteral("Enter Percentage Group"));
  EXPECT_EQ(d.size(), dialog_size_to_pixels(260, 121));
  // The DMI of 22.5 comes from the BMFIX cell and is shown with four decimals.
  EXPECT_EQ(d.FT_KM_IHT->text(), QStringLiteral("Dry Matter Intake Requirement (kg):     22.5000"));
  EXPECT_EQ(d.CB_OYZDE->count(), 15);
  EXPECT_TRUE(d.CB_OYZDE->currentText().isEmpty());
  EXPECT_FALSE(d.PBTAMAM_BUTTON->isEnabled());
  // With no rate there is no value yet, and OK stays disabled.
  EXPECT_FALSE(d.CALCVAL());
  choose(d.CB_OYZDE, 2);  // "20.00"
  // 20% of 22.5 kg is 4.5, shown with three decimals.
  EXPECT_EQ(d.FT_HSP_KMM->text(), QStringLiteral("Calculated value (kg/kg): 4.500"));
  // CALCVAL gives the 11-wide cell text ready to be written into a grid.
  EXPECT_EQ(d.CALCVAL(), std::optional<std::string>("      4.500"));
  EXPECT_TRUE(d.PBTAMAM_BUTTON->isEnabled());
  EXPECT_EQ(d.SINTYPE(), 2);
}

struct DmiCase {
  const char* name;
  const char* fixed;
  const char* lower;
  const char* upper;
  const char* solution;
  int solves;
  const char* shown;    // the DMI as the dialog shows it, or nullptr when it does not open
  const char* message;  // the box of a dialog that does not open
};

class GroupPercentDmi : public GroupPercentDialog, public ::testing::WithParamInterface<DmiCase> {};

TEST_P(GroupPercentDmi, TakesTheFirstValueThatIsThere) {
  const DmiCase& c = GetParam();
  ration_with_dmi(c.fixed, c.lower, c.upper, c.solution);
  active_problem().NCOZSAY = c.solves;
  // The box is expected before construction because the constructor raises it.
  if (c.message) recorder().expect(c.message);
  YZDE_GRUP_GIR d(nullptr, 2);
  EXPECT_EQ(d.ready(), c.shown != nullptr);
  if (c.shown) {
    EXPECT_EQ(d.FT_KM_IHT->text(), QString::fromUtf8("Dry Matter Intake Requirement (kg): ") + QString::fromUtf8(c.shown));
  }
}

// An empty BMFIX cell with a lower limit of 18 gives 18. An upper limit alone is never taken. The
// solution cell, 19.8, counts only once NCOZSAY shows a solve; before that the dialog refuses to
// open.
INSTANTIATE_TEST_SUITE_P(
    Rows, GroupPercentDmi,
    ::testing::Values(DmiCase{"LowerLimit", "", "18", "", "", 0, "    18.0000", nullptr},
                      DmiCase{"UpperLimitBeforeASolve", "", "", "20", "19.8", 0, nullptr, "No DMI value...\r\n\r\nMake a new"},
                      DmiCase{"UpperLimitAfterASolve", "", "", "20", "19.8", 1, "    19.8000", nullptr}),
    test::RowName());

// With no row named DMI, the constructor shows a stop box captioned "Hata..." and the dialog is
// not ready.
TEST_F(GroupPercentDialog, WithoutADmiRowSaysSoInTheErrorBox) {
  ActiveProblem& p = active_problem();
  p.reset();
  p.AAKTBMADI = {"DM"};
  p.AAKTBM = {CellRow(11, kBlankCell)};
  recorder().expect("DMI not entered/calculated!");
  YZDE_GRUP_GIR d(nullptr);
  EXPECT_FALSE(d.ready());
  EXPECT_EQ(recorder().boxes()[0].caption, "Hata...");
  EXPECT_EQ(recorder().boxes()[0].icon, BoxIcon::Stop);
}

struct TypedCase {
  const char* name;
  const char* dmi;
  const char* typed;
  const char* field;
  const char* value;
  bool ok_enabled;
};

class GroupPercentTyped : public GroupPercentDialog, public ::testing::WithParamInterface<TypedCase> {};

// Typing a readable rate already enables OK. Leaving the field rewrites the rate 11 wide with two
// decimals and computes the value from it.
TEST_P(GroupPercentTyped, LeavingTheFieldNormalisesTheRateAndComputes) {
  const TypedCase& c = GetParam();
  ration_with_dmi(c.dmi);
  YZDE_GRUP_GIR d(nullptr, 3);
  d.CB_OYZDE->setEditText(QString::fromUtf8(c.typed));
  EXPECT_EQ(d.PBTAMAM_BUTTON->isEnabled(), c.ok_enabled);
  leave_field(d.CB_OYZDE);
  EXPECT_EQ(d.CB_OYZDE->currentText(), QString::fromUtf8(c.field));
  EXPECT_EQ(d.CALCVAL(), std::optional<std::string>(c.value));
  EXPECT_EQ(d.SINTYPE(), 3);
}

// "12,5" reads as 12.5, and 12.5% of 20 is 2.5. Rates over 100 are not capped: 150% of 25 is 37.5.
// Letters blank the field, give 0.000 and leave OK disabled.
INSTANTIATE_TEST_SUITE_P(Rates, GroupPercentTyped,
                         ::testing::Values(TypedCase{"Comma", "20", "12,5", "      12.50", "      2.500", true},
                                           TypedCase{"Eighty", "25", "80.00", "      80.00", "     20.000", true},
                                           TypedCase{"OverHundred", "25", "150", "     150.00", "     37.500", true},
                                           TypedCase{"LettersOnly", "25", "abc", "           ", "      0.000", false}),
                         test::RowName());

TEST_F(GroupPercentDialog, OkNeedsACheckedKindAndARate) {
  ration_with_dmi("20");
  YZDE_GRUP_GIR d(nullptr, 7);  // a column right of the upper limit checks no kind
  EXPECT_FALSE(d.SINTYPE());
  d.CB_OYZDE->setEditText(QStringLiteral("10"));
  EXPECT_FALSE(d.PBTAMAM_BUTTON->isEnabled());
  // While no kind is checked, OK is refused and result stays 0.
  d.PBTAMAM();
  EXPECT_EQ(d.result(), 0);
  // Checking the upper-limit radio gives kind 4 and enables OK.
  d.RB_ULIMIT->click();
  EXPECT_TRUE(d.PBTAMAM_BUTTON->isEnabled());
  EXPECT_EQ(d.SINTYPE(), 4);
  // The value comes from the field as it stands at OK, though it was never left.
  d.PBTAMAM();
  EXPECT_EQ(d.result(), 1);
  // 10% of the DMI of 20 is 2.
  EXPECT_EQ(d.CALCVAL(), std::optional<std::string>("      2.000"));
}

// A negative rate warns at OK, keeps the dialog open and produces no value.
TEST_F(GroupPercentDialog, NegativeRateIsRefused) {
  ration_with_dmi("20");
  recorder().expect("The rate cannot be negative..!");
  YZDE_GRUP_GIR d(nullptr, 2);
  d.CB_OYZDE->setEditText(QStringLiteral("-10"));
  d.PBTAMAM();
  EXPECT_EQ(d.result(), 0);
  EXPECT_FALSE(d.CALCVAL());
}

// --- the group grids' command ---------------------------------------------------------------------

class GroupGridCommand : public GroupPercentDialog {
 protected:
  // Two groups with blank BMFIX-, lower- and upper-limit cells, served from rows_ so the tests can
  // read what the command writes back.
  void SetUp() override {
    rows_ = {{problem_text::pad_right("Roughage", 30), kBlankCell, kBlankCell, kBlankCell},
             {problem_text::pad_right("Concentrate", 30), kBlankCell, kBlankCell, kBlankCell}};
    server_ = std::make_unique<ArrayServer>(
        std::vector<GridField>{{"YMGNAME", 'C', 30, 0}, {"YMGFIX", 'C', 11, 0}, {"YMGLLIMIT", 'C', 11, 0},
                               {"YMGULIMIT", 'C', 11, 0}},
        std::make_unique<TextRowsAdapter>(rows_, std::vector<GridField>{}));
    grid_ = std::make_unique<BBrowser>(&owner_, &owner_);
    grid_->USE(server_.get());
  }
  void TearDown() override {
    grid_->USE(nullptr);
    GroupPercentDialog::TearDown();
  }
  std::vector<std::vector<std::string>> rows_;
  test::RecordingOwner owner_;
  std::unique_ptr<ArrayServer> server_;
  std::unique_ptr<BBrowser> grid_;
};

TEST_F(GroupGridCommand, WritesTheValueIntoTheCheckedKindOfTheCurrentRow) {
  ration_with_dmi("20");
  grid_->go_to(2, 1);  // the group name column opens the dialog on "Fix"
  test::modal_script().then([](QDialog& shown) {
    auto& d = dynamic_cast<YZDE_GRUP_GIR&>(shown);
    EXPECT_EQ(d.SINTYPE(), 2);
    // Switching to the lower limit: 25% of 20 is 5, written only into column 2 of the current row,
    // row 2.
    d.RB_LLIMIT->click();
    d.CB_OYZDE->setEditText(QStringLiteral("25"));
    d.PBTAMAM();
  });
  // The command returns true once it has written a value, and it moves the grid to the column it
  // wrote.
  EXPECT_TRUE(YZDEGRPGIR(&owner_, *grid_));
  EXPECT_EQ(rows_[1][2], "      5.000");
  EXPECT_EQ(rows_[1][1], kBlankCell);
  EXPECT_EQ(rows_[0][2], kBlankCell);
  EXPECT_EQ(grid_->CURRENTCOLUMN(), 2);
}

// Cancel writes nothing and returns false. With no rows, the command refuses with its own box
// before any dialog opens.
TEST_F(GroupGridCommand, CancelOrNoGroupsChangeNothing) {
  ration_with_dmi("20");
  test::modal_script().then([](QDialog& shown) { dynamic_cast<YZDE_GRUP_GIR&>(shown).PBIPTAL(); });
  grid_->go_to(1, 3);
  EXPECT_FALSE(YZDEGRPGIR(&owner_, *grid_));
  EXPECT_EQ(rows_[0][2], kBlankCell);
  rows_.clear();
  // Tells the grid that the rows changed, so it sees zero records.
  server_->notify(GridNotice::FileChange);
  recorder().expect("No groups added yet!");
  EXPECT_FALSE(YZDEGRPGIR(&owner_, *grid_));
}

// --- the safety margin -------------------------------------------------------------------------------

TEST(SafetyMarginDialog, OffersTheMarginsAndExplainsTheRule) {
  // Four margins are offered, "05" is preselected and OK is the default button.
  KMTEMNIYET_DLG d(nullptr);
  EXPECT_EQ(d.windowTitle(), QStringLiteral("DMI Safety Margins Dialogue"));
  EXPECT_EQ(d.size(), dialog_size_to_pixels(248, 104));
  EXPECT_EQ(d.FT_KMTPAYS->text(), QStringLiteral("Enter/select ± safety margin for DMI (%):"));
  ASSERT_EQ(d.CB_EMNIPAY->count(), 4);
  EXPECT_EQ(d.CB_EMNIPAY->currentText(), QStringLiteral("05"));
  EXPECT_TRUE(d.FT_ACIKLAMA->text().contains(QStringLiteral("the DMI value is calculated as Lower")));
  EXPECT_TRUE(d.PB_TAMAM_BUTTON->isDefault());
}

TEST(SafetyMarginDialog, TakesTheMarginWhenTheFieldIsLeftAndAtOk) {
  KMTEMNIYET_DLG d(nullptr);
  // "7,5" is taken as 7.5 when the field is left. OK reads the field again, so the typed 12 wins
  // even though the field was never left.
  d.CB_EMNIPAY->setEditText(QStringLiteral("7,5"));
  leave_field(d.CB_EMNIPAY);
  EXPECT_EQ(d.EVALUE(), std::optional<std::string>("      7.500"));
  d.CB_EMNIPAY->setEditText(QStringLiteral("12"));
  d.PB_TAMAM();
  EXPECT_EQ(d.EVALUE(), std::optional<std::string>("     12.000"));
  EXPECT_EQ(d.result(), 1);
}

struct CommandCase {
  const char* name;
  const char* margin;  // nullptr: Cancel
  const char* lower;
  const char* upper;
  const char* message;
};

class SafetyMarginCommand : public ::testing::TestWithParam<CommandCase> {};

// Cancel or a refused margin returns false and leaves every cell as it was; only OK with a valid
// margin changes the limits.
TEST_P(SafetyMarginCommand, AppliesTheMarginOnlyAfterOk) {
  const CommandCase& c = GetParam();
  // Row 1 is the DMI row, matching index 1 in the names passed below, with a BMFIX value of 20.
  RowList rows = {CellRow(11, kBlankCell), CellRow(11, kBlankCell)};
  rows[1][nutrient_col::BMFIX] = "     20.000";
  const RowList before = rows;
  test::modal_script().then([&](QDialog& shown) {
    auto& d = dynamic_cast<KMTEMNIYET_DLG&>(shown);
    if (!c.margin) return d.PB_IPTAL();
    d.CB_EMNIPAY->setEditText(QString::fromUtf8(c.margin));
    d.PB_TAMAM();
  });
  if (c.message) recorder().expect(c.message);
  const bool changed = dmi_safety_margin_command(nullptr, rows, {"CP", "DMI"}, 1, DmiMissingWording::Ran);
  EXPECT_EQ(changed, c.lower != nullptr);
  if (c.lower) {
    EXPECT_EQ(rows[1][nutrient_col::BMLLIMIT], c.lower);
    EXPECT_EQ(rows[1][nutrient_col::BMULIMIT], c.upper);
  } else {
    EXPECT_EQ(rows, before);
  }
}

// Ten: the lower limit is 20 / 1.10 = 18.182 and the upper is 20 × 1.10 = 22.000, so the margin
// divides for the lower bound and multiplies for the upper.
INSTANTIATE_TEST_SUITE_P(Ways, SafetyMarginCommand,
                         ::testing::Values(CommandCase{"Ten", "10", "     18.182", "     22.000", nullptr},
                                           CommandCase{"Cancel", nullptr, nullptr, nullptr, nullptr},
                                           CommandCase{"Letters", "abc", nullptr, nullptr, "No valid safety margin"},
                                           CommandCase{"Negative", "-5", nullptr, nullptr, "cannot be negative"}),
                         test::RowName());

}  // namespace
}  // namespace zelk
