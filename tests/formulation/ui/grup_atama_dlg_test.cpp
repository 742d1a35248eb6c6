/*
 * Checks the group assignment dialog, which offers one feed name and a list of groups: how it
 * looks when it opens, and the answer each button gives back through QtGroupAssignmentQuestion.
 * The parameterised cases use test::modal_script to act on the dialog once it is shown modally.
 * They then compare the RESULT and NSELECTED that question.ask returns. RESULT 1 comes with the
 * 1-based position of the chosen group, and RESULT 2 comes with a skip and a selection of zero.
 */
#include "formulation/ui/grup_atama_dlg.h"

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

// Three groups, so NSELECTED 3 stands for Mineraller and 2 for Konsantre.
const std::vector<std::string> kGroups = {"Kaba Yem", "Konsantre", "Mineraller"};

TEST(GrupAtamaDlg, ShowsTheFeedAndTheOfferedGroups) {
  GRUP_ATAMA_DLG dialog(nullptr, "Arpa ezmesi", kGroups);
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Group Assignment Dialog"));
  EXPECT_EQ(dialog.windowIcon().name(), QStringLiteral("ZEKICON"));
  EXPECT_EQ(dialog.size(), dialog_size_to_pixels(200, 100));
  // The label is the feed name followed by the prompt, separated by one space.
  EXPECT_EQ(dialog.FT_YMAD->text(), QStringLiteral("Arpa ezmesi Select the FI group"));
  ASSERT_EQ(dialog.CB_GSEC->count(), 3);
  EXPECT_EQ(dialog.CB_GSEC->itemText(1), QStringLiteral("Konsantre"));
  // No group is preselected, so the combo shows nothing until one is picked.
  EXPECT_EQ(dialog.CB_GSEC->currentIndex(), -1);
  EXPECT_EQ(dialog.ok_button()->text(), QStringLiteral("&Ok"));
  EXPECT_EQ(dialog.skip_button()->text(), QStringLiteral("&Skip"));
  EXPECT_FALSE(dialog.windowFlags() & Qt::WindowCloseButtonHint) << "the title bar's Close is off";
}

// One scripted way through the dialog: act runs on the shown dialog, and expected holds the RESULT
// and NSELECTED that ask must return.
struct AnswerCase {
  const char* name;
  std::function<void(GRUP_ATAMA_DLG&)> act;
  GroupAssignmentAnswer expected;
};

class GrupAtamaDlgAnswers : public ::testing::TestWithParam<AnswerCase> {};

TEST_P(GrupAtamaDlgAnswers, AnswerThroughTheQuestion) {
  const AnswerCase& c = GetParam();
  QWidget owner;
  // The script runs when the dialog opens modally, so ask does not block the test. It also checks
  // that the dialog's parent is the owner behind the window handle.
  test::modal_script().then(
      [&](QDialog& shown) {
        auto& dialog = dynamic_cast<GRUP_ATAMA_DLG&>(shown);
        EXPECT_EQ(dialog.parentWidget(), &owner);
        c.act(dialog);
      },
      "group dialog");
  QtGroupAssignmentQuestion question;
  const GroupAssignmentAnswer answer = question.ask(window_handle(&owner), "Arpa ezmesi", kGroups);
  EXPECT_EQ(answer.RESULT, c.expected.RESULT);
  EXPECT_EQ(answer.NSELECTED, c.expected.NSELECTED);
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, GrupAtamaDlgAnswers,
    ::testing::Values(
        AnswerCase{"OkOnAGroup",
                   [](GRUP_ATAMA_DLG& d) {
                     // Index 2 is the third group, so NSELECTED comes back as 3: the answer counts
                     // from one.
                     d.CB_GSEC->setCurrentIndex(2);
                     d.ok_button()->click();
                   },
                   {1, 3}},
        AnswerCase{"OkWithNothingChosenStaysOpen",
                   [](GRUP_ATAMA_DLG& d) {
                     // OK with nothing chosen keeps the dialog open, and so does typed text that
                     // is not a group. Only the exact name Konsantre is taken, as position 2.
                     d.ok_button()->click();
                     EXPECT_TRUE(d.isVisible());
                     d.CB_GSEC->lineEdit()->setText(QStringLiteral("Yağlar"));
                     d.ok_button()->click();
                     EXPECT_TRUE(d.isVisible()) << "a typed name that is no group is no choice";
                     d.CB_GSEC->lineEdit()->setText(QStringLiteral("Konsantre"));
                     d.ok_button()->click();
                   },
                   {1, 2}},
        AnswerCase{"Skip",
                   [](GRUP_ATAMA_DLG& d) {
                     d.CB_GSEC->setCurrentIndex(0);
                     d.skip_button()->click();
                   },
                   {2, 0}},
        AnswerCase{"EscapeAndCloseDoNothing",
                   [](GRUP_ATAMA_DLG& d) {
                     // reject and close, the routes Escape and the title bar take, both leave the
                     // dialog open, so Skip has to end it.
                     d.reject();
                     d.close();
                     EXPECT_TRUE(d.isVisible());
                     d.skip_button()->click();
                   },
                   {2, 0}}),
    test::RowName());

// With no groups, OK can choose nothing and the dialog stays open. Skip still closes it with
// result 2 and NSELECTED 0.
TEST(GrupAtamaDlg, NoGroupsOffered) {
  GRUP_ATAMA_DLG dialog(nullptr, "Arpa", {});
  dialog.show();
  dialog.PBTAMAM();
  EXPECT_TRUE(dialog.isVisible());
  dialog.PBATLA();
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(dialog.result(), 2);
  EXPECT_EQ(dialog.NSELECTED, 0);
}

}  // namespace
}  // namespace zelk
