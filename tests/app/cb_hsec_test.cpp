/*
 * Tests the CB_HSEC matching dialog both directly and through QtMatchQuestion. The list is shown
 * in Turkish alphabetical order, while NSELECTED answers with the 1-based position in the caller's
 * list. RESULT is 1 for Ok, 2 for Skip and 0 for Cancel or Escape. Parameterized cases drive each
 * button through the modal script. Other tests cover the match_note_hidden flag, an empty list,
 * names that differ only in case, and installing both question dialogs.
 */
#include "app/cb_hsec.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <functional>

#include "app/problem_questions.h"
#include "platform/gui/dialog_units.h"
#include "platform/gui/qt_user_channel.h"
#include "settings/ui/predefined_icon_buttons.h"
#include "support/gui_modal_script.h"
#include "support/row_name.h"

namespace zelk {
namespace {

// The caller's order, which the dialog must not show but must answer in.
const std::vector<std::string> kCandidates = {"Zeytin", "şeker", "Ca", "ıspanak", "Çay", "İnce kepek", "Su"};

std::vector<std::string> shown_entries(const QComboBox& box) {
  std::vector<std::string> entries;
  // Collects the entries from top to bottom, as shown.
  for (int i = 0; i < box.count(); ++i) entries.push_back(box.itemText(i).toStdString());
  return entries;
}

TEST(CbHsec, ShowsThePromptTheNoteAndTheCandidatesInTurkishOrder) {
  CB_HSEC dialog(nullptr, "Kalsiyum", kCandidates);
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Matching Dialog"));
  EXPECT_EQ(dialog.windowIcon().name(), QStringLiteral("ZEKMAIN"));
  EXPECT_EQ(dialog.size(), dialog_size_to_pixels(328, 96));
  EXPECT_EQ(dialog.FT_BM_UN->text(), QStringLiteral("Kalsiyum ->\nSelect the Mate:"));
  EXPECT_EQ(dialog.FT_UYMSZ->text(),
            QStringLiteral("\nMight be a matrix mismatch!\nMark the source for this file as <Data File>..."));
  // C comes before Ç, ı before İ, and S before ş. Letter case is ignored, which puts "Zeytin"
  // last.
  EXPECT_EQ(shown_entries(*dialog.candidate_box()),
            (std::vector<std::string>{"Ca", "Çay", "ıspanak", "İnce kepek", "Su", "şeker", "Zeytin"}));
  // No entry is preselected.
  EXPECT_EQ(dialog.candidate_box()->currentIndex(), -1);
  EXPECT_EQ(dialog.ok_button()->text(), QStringLiteral("&Ok"));
  EXPECT_EQ(dialog.ok_button()->toolTip(), QStringLiteral("Okey"));
  EXPECT_EQ(dialog.skip_button()->text(), QStringLiteral("&Skip"));
  EXPECT_EQ(dialog.cancel_button()->text(), QStringLiteral("&Cancel"));
  EXPECT_EQ(dialog.NSELECTED, 0);
  // Destroying the note clears the member and also removes the label from the dialog's children.
  dialog.UYMSZ_DESTROY();
  EXPECT_EQ(dialog.FT_UYMSZ, nullptr);
  EXPECT_TRUE(dialog.findChildren<QLabel*>(QStringLiteral("FT_UYMSZ")).isEmpty());
}

struct AnswerCase {
  const char* name;
  std::function<void(CB_HSEC&)> act;
  MatchAnswer expected;
};

void pick(CB_HSEC& dialog, const char* entry) {
  QComboBox& box = *dialog.candidate_box();
  // findText returns -1 for a missing entry, which leaves nothing selected.
  box.setCurrentIndex(box.findText(QString::fromUtf8(entry)));
}

class CbHsecAnswers : public ::testing::TestWithParam<AnswerCase> {};

TEST_P(CbHsecAnswers, AnswerThroughTheQuestion) {
  const AnswerCase& c = GetParam();
  // A real owner widget, so the test can check that the dialog is parented to the window handle
  // passed to ask.
  QWidget owner;
  test::modal_script().then(
      [&](QDialog& shown) {
        auto& dialog = dynamic_cast<CB_HSEC&>(shown);
        EXPECT_EQ(dialog.parentWidget(), &owner);
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Match Nutrients"));
        c.act(dialog);
      },
      "matching dialog");
  QtMatchQuestion question;
  const MatchAnswer answer = question.ask(window_handle(&owner), "Match Nutrients", "Kalsiyum", kCandidates);
  EXPECT_EQ(answer.RESULT, c.expected.RESULT);
  EXPECT_EQ(answer.NSELECTED, c.expected.NSELECTED);
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, CbHsecAnswers,
    ::testing::Values(
        // "Çay" is shown second but is fifth in the caller's list.
        AnswerCase{"OkOnAChosenName", [](CB_HSEC& d) { pick(d, "Çay"); d.ok_button()->click(); }, {1, 5}},
        AnswerCase{"OkOnTheFirstShown", [](CB_HSEC& d) { pick(d, "Ca"); d.ok_button()->click(); }, {1, 3}},
        AnswerCase{"OkOnATypedName",
                   [](CB_HSEC& d) {
                     // Lowercase "su" matches the candidate "Su", which is seventh in the caller's
                     // list.
                     d.candidate_box()->lineEdit()->setText(QStringLiteral("su"));
                     d.ok_button()->click();
                   },
                   {1, 7}},
        AnswerCase{"OkWithNothingChosenStaysOpen",
                   [](CB_HSEC& d) {
                     // Ok with no choice, and then Ok with a typed name that is not a candidate,
                     // both leave the dialog open. Only picking "Zeytin" (first in the caller's
                     // list) closes it with {1, 1}.
                     d.ok_button()->click();
                     EXPECT_TRUE(d.isVisible());
                     d.candidate_box()->lineEdit()->setText(QStringLiteral("Kalsiyum"));
                     d.ok_button()->click();
                     EXPECT_TRUE(d.isVisible()) << "a name that is no candidate is no choice";
                     pick(d, "Zeytin");
                     d.ok_button()->click();
                   },
                   {1, 1}},
        AnswerCase{"Skip", [](CB_HSEC& d) { pick(d, "Su"); d.skip_button()->click(); }, {2, 0}},
        AnswerCase{"Cancel", [](CB_HSEC& d) { pick(d, "Su"); d.cancel_button()->click(); }, {0, 0}},
        AnswerCase{"Escape", [](CB_HSEC& d) { d.reject(); }, {0, 0}}),
    test::RowName());

// The question for the solved mix asks without the note about a mismatched matrix.
TEST(CbHsec, QuestionLeavesTheMismatchNoteOutWhenAsked) {
  // The global flag is tried both ways and reset at the end so later tests see the default.
  for (const bool hidden : {false, true}) {
    match_note_hidden = hidden;
    test::modal_script().then(
        [&](QDialog& shown) {
          auto& dialog = dynamic_cast<CB_HSEC&>(shown);
          EXPECT_EQ(dialog.FT_UYMSZ == nullptr, hidden);
          dialog.skip_button()->click();
        },
        "matching dialog");
    QtMatchQuestion question;
    // Skip answers 2 whether or not the note is shown.
    EXPECT_EQ(question.ask(WindowHandle{}, "", "Kalsiyum", kCandidates).RESULT, 2);
  }
  match_note_hidden = false;
}

TEST(CbHsec, AnEmptyListOnlyMovesTheFocusOnOk) {
  CB_HSEC dialog(nullptr, "Kalsiyum", {});
  dialog.show();
  EXPECT_EQ(dialog.candidate_box()->count(), 0);
  // With an empty list Ok keeps the dialog open and leaves NSELECTED at 0, but Skip still closes
  // it with 2.
  dialog.PBTAMAM();
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(dialog.NSELECTED, 0);
  dialog.PB_ATLA();
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(dialog.result(), 2);
}

TEST(CbHsec, EqualNamesKeepTheCallersOrder) {
  // "pa", "PA" and "Pa" compare equal, so they keep the caller's order and "Pb" sorts last. Shown
  // index 2 is "Pa", which is fourth in the caller's list, so NSELECTED is 4.
  CB_HSEC dialog(nullptr, "P", {"Pb", "pa", "PA", "Pa"});
  EXPECT_EQ(shown_entries(*dialog.candidate_box()), (std::vector<std::string>{"pa", "PA", "Pa", "Pb"}));
  dialog.show();
  dialog.candidate_box()->setCurrentIndex(2);
  dialog.PBTAMAM();
  EXPECT_EQ(dialog.NSELECTED, 4);
}

TEST(ProblemQuestions, InstallsBothDialogs) {
  // Each install returns the previous question. Installing null saves it, and the old ones are
  // restored at the end.
  MatchQuestion* match_before = install_match_question(nullptr);
  GroupAssignmentQuestion* group_before = install_group_assignment_question(nullptr);
  install_problem_questions();
  EXPECT_NE(dynamic_cast<QtMatchQuestion*>(&match_question()), nullptr);
  EXPECT_NE(dynamic_cast<QtGroupAssignmentQuestion*>(&group_assignment_question()), nullptr);
  install_match_question(match_before);
  install_group_assignment_question(group_before);
}

}  // namespace
}  // namespace zelk
