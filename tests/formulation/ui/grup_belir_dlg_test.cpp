/*
 * Tests the dialog that gathers feeds into a named group. It lists the active problem's feeds with
 * a tick column, and for an existing group it ticks the members read from the membership matrix.
 * On Save or Cancel it fills RESULT, ANSELECTED and CGRPNAME. Every test runs against the shared
 * ActiveProblem that the fixture loads with four feeds and two groups. Message boxes go through
 * the recorder, which is told beforehand which text to expect and which answer to give. Whenever
 * the dialog records or gives up, table() turns null.
 */
#include "formulation/ui/grup_belir_dlg.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <functional>

#include "core/problem/active_problem.h"
#include "platform/gui/dialog_units.h"
#include "support/recording_channel.h"

namespace zelk {
namespace {

using test::recorder;

// Membership cells are padded text; One and Zero are how the matrix writes 1 and 0.
const std::string One = "        1.0";
const std::string Zero = "     0.0000";

class GrupBelirDlg : public ::testing::Test {
 protected:
  void SetUp() override {
    ActiveProblem& p = active_problem();
    p.reset();
    p.AAKTPARM = new_problem_header('K', "", "", "", 1);
    p.AAKTYMADI = {"Barley", "Maize", "Soybean meal", "Wheat bran"};
    p.AAKTGRPADI = {"Grains", "Proteins"};
    // Row 0 is Grains, one cell per feed: the cells for feeds 1, 2 and 4 all read as 1, and feed 3
    // reads as zero. Row 1, Proteins, holds "   x1.0" in column 3, which is not 1, so Proteins has
    // no members.
    p.AAKTGMAT = {{One, "     1.0000", Zero, "  1"}, {Zero, Zero, "   x1.0", "0.0"}};
  }
  void TearDown() override { active_problem().reset(); }

  // Moves the table to each record and toggles it as a click or the space bar would, so ticking a
  // record that is already ticked unticks it.
  static void tick(GRUP_BELIR_DLG& d, std::initializer_list<int> recnos) {
    for (int r : recnos) {
      d.table()->GOTO(r);
      d.CHKSELECT();
    }
  }
  // Gathers the 1-based records the dialog reports as ticked, in record order.
  static std::vector<int> ticked(const GRUP_BELIR_DLG& d) {
    std::vector<int> out;
    for (int r = 1; r <= d.table()->RECCOUNT(); ++r)
      if (d.ticked(r)) out.push_back(r);
    return out;
  }
};

TEST_F(GrupBelirDlg, ListsEveryFeedWithItsNumberAndAnEmptyNameForANewGroup) {
  GRUP_BELIR_DLG d(nullptr, std::nullopt);
  EXPECT_EQ(d.windowTitle(), QStringLiteral("Group Feed Ingredients Selection"));
  EXPECT_EQ(d.size(), dialog_size_to_pixels(188, 233));
  ASSERT_EQ(d.table()->RECCOUNT(), 4);
  // Field 2 holds the feed's number, right-aligned in three characters, and field 3 holds its
  // name.
  EXPECT_EQ(d.table()->field_at(3, 2).toString(), QStringLiteral("  3"));
  EXPECT_EQ(d.table()->field_at(3, 3).toString(), QStringLiteral("Soybean meal"));
  EXPECT_EQ(d.table()->fields()[2].length, 30);
  EXPECT_TRUE(ticked(d).empty());
  EXPECT_TRUE(d.SLE_GADI->isEnabled());
  EXPECT_EQ(d.SLE_GADI->maxLength(), 20);
  EXPECT_EQ(d.FT_ACIKLAMA->text(), QStringLiteral("Selection with single click or space bar"));
  EXPECT_EQ(d.PBKAYDET_BUTTON->text(), QStringLiteral("&Save "));
}

// With header kind 'G' and NREQSYSTEM 2, the name column is 38 wide. The names come from the first
// cell of each AAKTYM row, which holds the code and the name together, rather than from AAKTYMADI.
TEST_F(GrupBelirDlg, AnInraRationListsItsFeedsByTheirRowsInAWiderColumn) {
  ActiveProblem& p = active_problem();
  p.AAKTPARM = new_problem_header('G', "", "", "", 2);
  p.NREQSYSTEM = 2;
  p.AAKTYMADI = {"FV0123", "CE0100"};
  p.AAKTYM = {CellRow(15, "           "), CellRow(15, "           ")};
  p.AAKTYM[0][0] = "FV0123-Alfalfa hay";
  p.AAKTYM[1][0] = "CE0100-Barley";
  GRUP_BELIR_DLG d(nullptr, std::nullopt);
  ASSERT_EQ(d.table()->RECCOUNT(), 2);
  EXPECT_EQ(d.table()->fields()[2].length, 38);
  EXPECT_EQ(d.table()->field_at(2, 3).toString(), QStringLiteral("CE0100-Barley"));
}

TEST_F(GrupBelirDlg, AnExistingGroupTicksItsMembersByValueAndFixesItsName) {
  GRUP_BELIR_DLG grains(nullptr, GroupToEdit{1, "Grains"});
  EXPECT_EQ(ticked(grains), (std::vector<int>{1, 2, 4}));  // "1.0", "1.0000" and "  1" read as 1
  EXPECT_FALSE(grains.SLE_GADI->isEnabled());
  EXPECT_EQ(grains.SLE_GADI->text(), QStringLiteral("Grains"));
  EXPECT_FALSE(grains.LCHKDEG);
  GRUP_BELIR_DLG proteins(nullptr, GroupToEdit{2, "Proteins"});
  EXPECT_TRUE(ticked(proteins).empty());  // "x1.0" is no 1
  // A group number with no row in the matrix ticks nothing and does not fail.
  GRUP_BELIR_DLG beyond(nullptr, GroupToEdit{3, "Gone"});
  EXPECT_TRUE(ticked(beyond).empty());
}

TEST_F(GrupBelirDlg, SaveRecordsTheTickedFeedsAndTheTrimmedName) {
  GRUP_BELIR_DLG d(nullptr, std::nullopt);
  // Ticks may come in any order: ANSELECTED is sorted by record, and the name loses its spaces at
  // both ends.
  tick(d, {4, 1, 3});
  d.SLE_GADI->setText(QStringLiteral("  Mix A  "));
  d.PBKAYDET();
  EXPECT_EQ(d.RESULT, 1);
  EXPECT_EQ(d.ANSELECTED, (std::vector<std::size_t>{1, 3, 4}));
  EXPECT_EQ(d.CGRPNAME, "Mix A");
  EXPECT_EQ(d.table(), nullptr);
}

struct RefusalCase {
  const char* label;
  std::vector<int> ticks;
  const char* name;
  const char* message;
};

class GrupBelirDlgRefusals : public GrupBelirDlg, public ::testing::WithParamInterface<RefusalCase> {};

// Each refusal shows its message under the caption "Warning...". It keeps the dialog visible,
// leaves RESULT at 0 and keeps the table open, so the user can correct the input.
TEST_P(GrupBelirDlgRefusals, SaveWarnsAndStaysOpen) {
  const RefusalCase& c = GetParam();
  GRUP_BELIR_DLG d(nullptr, std::nullopt);
  d.show();
  for (int r : c.ticks) tick(d, {r});
  d.SLE_GADI->setText(QString::fromUtf8(c.name));
  recorder().expect(c.message);
  d.PBKAYDET();
  EXPECT_TRUE(d.isVisible());
  EXPECT_EQ(d.RESULT, 0);
  ASSERT_NE(d.table(), nullptr);
  EXPECT_EQ(recorder().boxes().back().caption, "Warning...");
}

// A group needs at least two feeds, and a name made only of spaces counts as no name.
INSTANTIATE_TEST_SUITE_P(Checks, GrupBelirDlgRefusals,
                         ::testing::Values(RefusalCase{"one_feed", {2}, "Mix", "At least two feed items become a group!"},
                                           RefusalCase{"no_name", {1, 2}, "", "Group name not entered!"},
                                           RefusalCase{"blank_name", {1, 2}, "   ", "Group name not entered!"}),
                         [](const auto& info) { return std::string(info.param.label); });

// Saving an existing group without changing any tick records nothing.
TEST_F(GrupBelirDlg, SaveWithoutAToggleRecordsNothing) {
  GRUP_BELIR_DLG d(nullptr, GroupToEdit{1, "Grains"});
  d.PBKAYDET();
  EXPECT_EQ(d.RESULT, 0);
  EXPECT_TRUE(d.ANSELECTED.empty());
}

struct CancelCase {
  const char* label;
  BoxAnswer answer;
  const char* name;  // nullptr: an existing group
  int result;
  std::vector<std::size_t> selected;
};

class GrupBelirDlgCancel : public GrupBelirDlg, public ::testing::WithParamInterface<CancelCase> {};

TEST_P(GrupBelirDlgCancel, AChangedSelectionIsRecordedOnlyOnYesWithAName) {
  const CancelCase& c = GetParam();
  // A null name opens the dialog on Grains. Otherwise it opens on a new group and the name is
  // typed in.
  GRUP_BELIR_DLG d(nullptr, c.name ? std::nullopt : std::optional<GroupToEdit>{GroupToEdit{1, "Grains"}});
  tick(d, {2, 3});  // an existing group: Maize out, soybean meal in
  if (c.name) d.SLE_GADI->setText(QString::fromUtf8(c.name));
  recorder().expect("A new selection has been held, will it be recorded?", c.answer);
  // A Yes on a new group with an empty name brings up a second box about the missing name, and
  // then nothing is recorded.
  if (c.answer == BoxAnswer::Yes && c.name && std::string(c.name).empty()) recorder().expect("Group name not entered!");
  d.PBIPTAL();
  EXPECT_EQ(d.RESULT, c.result);
  EXPECT_EQ(d.ANSELECTED, c.selected);
  // The list is closed on every end but the one that stops at the missing name.
  EXPECT_EQ(d.table() == nullptr, c.result == 1 || c.answer == BoxAnswer::No);
}

// existing_yes: Grains {1, 2, 4}, with 2 toggled out and 3 toggled in, gives {1, 3, 4}. new_yes
// records only the two ticks, {2, 3}.
INSTANTIATE_TEST_SUITE_P(Answers, GrupBelirDlgCancel,
                         ::testing::Values(CancelCase{"existing_yes", BoxAnswer::Yes, nullptr, 1, {1, 3, 4}},
                                           CancelCase{"existing_no", BoxAnswer::No, nullptr, 0, {}},
                                           CancelCase{"new_yes", BoxAnswer::Yes, "Mix", 1, {2, 3}},
                                           CancelCase{"new_yes_without_name", BoxAnswer::Yes, "", 0, {}}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(GrupBelirDlg, TheCloseBoxEndsLikeCancel) {
  GRUP_BELIR_DLG d(nullptr, std::nullopt);
  d.show();
  tick(d, {1, 2});
  // The close box asks the same question as Cancel; answering No closes the dialog with RESULT 0.
  recorder().expect("A new selection has been held", BoxAnswer::No);
  d.close();
  EXPECT_FALSE(d.isVisible());
  EXPECT_EQ(d.RESULT, 0);
}

TEST_F(GrupBelirDlg, AnExistingNameIsRefusedWhenTheFieldIsLeft) {
  GRUP_BELIR_DLG d(nullptr, std::nullopt);
  d.show();
  // The window has to be active, or moving focus would not make the line edit lose focus and run
  // its check.
  QApplication::setActiveWindow(&d);
  d.SLE_GADI->setFocus();
  d.SLE_GADI->setText(QStringLiteral(" Grains "));
  recorder().expect("Group name available. Enter another name...");
  d.BROWSER->setFocus(Qt::TabFocusReason);
  // A name that matches an existing group once trimmed is refused, and the field is reset to 20
  // spaces, its maximum length.
  EXPECT_EQ(d.SLE_GADI->text(), QString(20, QLatin1Char(' ')));
  EXPECT_EQ(recorder().boxes().back().caption, "Warning...");
  // Other length or case: another name.
  for (const char* name : {"grains", "Grains2", "Grain"}) {
    d.SLE_GADI->setFocus();
    d.SLE_GADI->setText(QString::fromUtf8(name));
    d.BROWSER->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(d.SLE_GADI->text(), QString::fromUtf8(name));
  }
}

}  // namespace
}  // namespace zelk
