/*
 * Tests the nutrient picker dialogs against small libraries written in SetUp: which definitions
 * are listed and how they are numbered, how ticks are set by keys, clicks and buttons, what Add
 * and the other endings put into the active problem's nutrient list, and which dialog class opens
 * for a given problem. Tests either drive a dialog object directly or script its modal run through
 * open_nutrient_picker. Every ending is checked to leave ORMSERVER and OBMSERVER closed.
 */
#include "formulation/ui/nutrient_picker.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <functional>

#include "core/data/data_openers.h"
#include "formulation/picker_fixture.h"
#include "platform/gui/dialog_units.h"
#include "platform/gui/grid/grid_driver.h"
#include "support/gui_modal_script.h"
#include "support/recording_channel.h"
#include "support/row_name.h"

namespace zelk {
namespace {

using test::recorder;

// Definition records 2 and 5 list nothing.
const std::vector<test::LibraryNutrient> kNutrients = {{"DM", "%"}, {"", ""}, {"CP", "%"}, {"CA", "%"}, {"", ""}, {"P", "%"}};
const std::vector<test::LibraryFeed> kFeeds = {
    {"Arpa", "Tahıl", "      0.250", {"      89.00", "      11.50", "       0.05", "       0.35"}},
    {"Mısır", "Tahıl", "      0.300", {"      88.00", "       9.00", "       0.02", "       0.28"}},
};
const std::vector<test::LibraryFeed> kInraFeeds = {
    {"Barley grain", "Grain feeds", "  0.25", {"      87.00", "      11.50", "       0.07", "       0.40"}, "CC0201", ""},
};

class NutrientPicker : public ::testing::Test {
 protected:
  // Only the air-dry and INRA 2018 libraries are written here; the NRC ration case of
  // NutrientPickerChoice writes its dry-matter library itself.
  void SetUp() override {
    ASSERT_TRUE(test::write_library(FeedLibrary::AirDry, kNutrients, kFeeds));
    ASSERT_TRUE(test::write_library(FeedLibrary::Inra2018, kNutrients, kInraFeeds));
    test::new_problem('K');
  }
  // Resetting the active problem keeps one test's nutrient list out of the next.
  void TearDown() override { active_problem().reset(); }
};

TEST_F(NutrientPicker, ListsTheDefinedNutrientsNumberedWithoutGaps) {
  BBESMADEKLE_DLG d(nullptr);
  ASSERT_TRUE(d.opened());
  EXPECT_EQ(d.windowTitle(), QStringLiteral("Nutrient Addition Dialog"));
  EXPECT_EQ(d.size(), dialog_size_to_pixels(177, 222));
  EXPECT_EQ(d.OCCPBHKALDIR->text(), QStringLiteral("&Deselect All "));
  // Six definition records minus the two blank ones leave four rows, numbered 1 to 4 with no gap,
  // so P, the sixth record, becomes row 4.
  ASSERT_EQ(d.row_count(), 4);
  for (int r = 1; r <= 4; ++r) EXPECT_EQ(d.cell_text(r, "NUM"), QString::fromStdString("  " + std::to_string(r)));
  EXPECT_EQ(d.cell_text(4, "BMNAME"), QStringLiteral("P"));
  EXPECT_EQ(d.cell_text(2, "BIRIM"), QStringLiteral("%"));
  EXPECT_EQ(d.ODCBROWSER->column_at(3)->caption, QStringLiteral("Nutrient Name"));
}

TEST_F(NutrientPicker, SpaceTogglesTheCurrentRowAndLeavesTheCursorOnIt) {
  BBESMADEKLE_DLG d(nullptr);
  d.show();
  d.ODCBROWSER->go_to(3, 1);
  test::key(d.ODCBROWSER, Qt::Key_Space, QStringLiteral(" "));
  EXPECT_TRUE(d.ticked(3));
  EXPECT_EQ(d.ODCBROWSER->current_recno(), 3);
  // LCHKDEG marks that a tick was changed.
  EXPECT_TRUE(d.LCHKDEG);
  test::key(d.ODCBROWSER, Qt::Key_Space, QStringLiteral(" "));
  EXPECT_FALSE(d.ticked(3));
  test::click_cell(*d.ODCBROWSER, 4, 2);
  EXPECT_TRUE(d.ticked(2));
}

TEST_F(NutrientPicker, AddWithoutATickChangeOrAfterDeselectAllAddsNothing) {
  // Both passes must end with NRESULT 0 and nothing added: a fresh dialog, and one whose Select
  // All was undone by Deselect All.
  for (const bool deselect : {false, true}) {
    BBESMADEKLE_DLG d(nullptr);
    if (deselect) {
      d.PBHSEC();
      d.PBHKALDIR();
    }
    d.PBEKLE();
    EXPECT_EQ(d.NRESULT, 0);
    EXPECT_TRUE(active_problem().AAKTBMADI.empty());
    EXPECT_FALSE(ORMSERVER);
    EXPECT_FALSE(OBMSERVER);
  }
}

TEST_F(NutrientPicker, AddPutsTheTickedNutrientsInListOrder) {
  // The script ticks P (row 4) before CP (row 2), yet CP comes first in the result, so the order
  // follows the list, not the ticking.
  test::modal_script().then(
      [](QDialog& shown) {
        auto& d = dynamic_cast<BBESMADEKLE_DLG&>(shown);
        d.ODCBROWSER->go_to(4, 1);
        d.CHKSELECT();
        d.ODCBROWSER->go_to(2, 1);
        d.CHKSELECT();
        d.OCCPBEKLE->click();
      },
      "nutrient picker");
  const PickerOutcome outcome = open_nutrient_picker(nullptr);
  EXPECT_EQ(outcome.RESULT, 1);
  EXPECT_EQ(outcome.rows_added, 4u);  // the starting rows with the two picked
  EXPECT_EQ(active_problem().AAKTBMADI, (std::vector<std::string>{"WEIGHT", "DM", "CP", "P"}));
}

// One way of ending the dialog after row 2 is ticked: asked is the box text expected and answer
// what it is given, result the expected NRESULT, and name the test suffix through RowName.
struct EndCase {
  const char* name;
  bool inra;
  std::function<void(NutrientPickerDialog&)> end;
  const char* asked;  // nullptr: no question
  BoxAnswer answer;
  int result;
};

class NutrientPickerEnds : public NutrientPicker, public ::testing::WithParamInterface<EndCase> {};

TEST_P(NutrientPickerEnds, AskAsTheirTwinSaysAndAlwaysCloseTheTables) {
  const EndCase& c = GetParam();
  // The INRA dialog runs on a ration problem with requirement system 2, the case the choice test
  // shows it opening for.
  if (c.inra) test::new_problem('G', 2);
  if (c.asked) recorder().expect(c.asked, c.answer);
  std::unique_ptr<NutrientPickerDialog> d;
  if (c.inra) {
    d = std::make_unique<INRA_BBESMADEKLE_DLG>(nullptr);
  } else {
    d = std::make_unique<BBESMADEKLE_DLG>(nullptr);
  }
  d->show();
  d->ODCBROWSER->go_to(2, 1);
  d->CHKSELECT();
  c.end(*d);
  EXPECT_EQ(d->NRESULT, c.result);
  EXPECT_EQ(active_problem().AAKTBMADI.empty(), c.result == 0);
  EXPECT_FALSE(ORMSERVER);
  EXPECT_FALSE(OBMSERVER);
  // A question where none is expected, or a second one, fails the case.
  EXPECT_EQ(recorder().boxes().size(), c.asked ? 1u : 0u);
}

const char* const kQuestion = "There are selected nutrients!\r\n\r\nAdd to active matrix?";

INSTANTIATE_TEST_SUITE_P(
    Ways, NutrientPickerEnds,
    ::testing::Values(EndCase{"CancelYes", false, [](auto& d) { d.PBIPTAL(); }, kQuestion, BoxAnswer::Yes, 1},
                      EndCase{"CancelNo", false, [](auto& d) { d.PBIPTAL(); }, kQuestion, BoxAnswer::No, 0},
                      EndCase{"CloseBoxAsksNothing", false, [](auto& d) { d.close(); }, nullptr, BoxAnswer::No, 0},
                      EndCase{"InraCloseBoxAsks", true, [](auto& d) { d.close(); }, kQuestion, BoxAnswer::Yes, 1}),
    test::RowName());

struct ChoiceCase {
  const char* name;
  char type;
  int system;
  const char* caption;
};

class NutrientPickerChoice : public NutrientPicker, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(NutrientPickerChoice, FollowsTheProblemTypeThenTheRequirementSystem) {
  test::new_problem(GetParam().type, GetParam().system);
  if (GetParam().type == 'G' && GetParam().system == 1) {
    ASSERT_TRUE(test::write_library(FeedLibrary::DryMatter, kNutrients, kFeeds));
  }
  QString shown_caption;
  test::modal_script().then([&](QDialog& shown) {
    shown_caption = shown.windowTitle();
    dynamic_cast<NutrientPickerDialog&>(shown).PBIPTAL();
  });
  EXPECT_EQ(open_nutrient_picker(nullptr).RESULT, 0);
  EXPECT_EQ(shown_caption, QString::fromUtf8(GetParam().caption));
}

INSTANTIATE_TEST_SUITE_P(Problems, NutrientPickerChoice,
                         ::testing::Values(ChoiceCase{"Compound", 'K', 2, "Nutrient Addition Dialog"},
                                           ChoiceCase{"NrcRation", 'G', 1, "Nutrient Addition Dialog"},
                                           ChoiceCase{"InraRation", 'G', 2, "Add Nutrient Dialog"}),
                         test::RowName());

}  // namespace
}  // namespace zelk
