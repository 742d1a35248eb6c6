/*
 * Tests for the report parameter dialogs KYPARMGIR_WIN and GRPARMGIR_WIN. Most tests queue a
 * handler on modal_script() that reads or fills the dialog's controls and presses a button. They
 * then open the dialog through QtReportParameterDialogs and check the returned values and the
 * active problem's header. The fixture resets the active problem and the globals set in SetUp, so
 * each test starts from the same header and names. The last test builds each dialog directly,
 * types into a focused edit and destroys the dialog, to check that no handler of the destroyed
 * dialog runs.
 */
#include "solver/ui/kyparmgir_win.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "core/problem/active_problem.h"
#include "core/problem/problem_text.h"
#include "core/producer_detail.h"
#include "solver/solver_globals.h"
#include "support/gui_modal_script.h"

namespace zelk::test {
namespace {

using problem_text::trim;

class ReportParameterDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    ActiveProblem& p = active_problem();
    p.reset();
    // Header of kind 'K' with capacity "1000.00". The first test uses this value to show that a
    // non-blank CMIXCAPA is shown instead, while the header keeps "1000.00".
    p.AAKTPARM = new_problem_header('K', "1000.00", "TL", "Kg", 1);
    // Blank settings, so a test sees the header's own capacity unless it sets CMIXCAPA. CURETICI
    // and CFKADI are the names the tests expect in the header's blank company and feed fields.
    CMIXCAPA = CPARABIR = CAGRBIR = "";
    CURETICI = "Çiftlik Yem A.Ş.";
    CFKADI = "Süt yemi 19";
  }
  QtReportParameterDialogs dialogs_;
};

// Types into an edit as the user would: the text changes and the field is left.
void type_into(QLineEdit* edit, const QString& text) {
  // Focus and clear first, so the inserted text replaces the whole field the way typing over it
  // would.
  edit->setFocus();
  edit->clear();
  edit->insert(text);  // emits textEdited like a keystroke
  // Emitted by hand, because clear and insert do not leave the field. The second test shows the
  // capacity edit rewritten to "    2500.50" only after this call.
  emit edit->editingFinished();
}

// Nothing is edited here. Company and feed names are copied into the header on opening, yet
// LPARMCHG stays false and the capacity stays "1000.00". The detailed radio is checked by default,
// which gives NRTIPI 2.
TEST_F(ReportParameterDialog, OpensWithSettingsAndFillsBlankNamesInTheHeader) {
  CMIXCAPA = "2000.00";
  QString capacity, company, feed;
  bool detailed = false;
  modal_script().then([&](QDialog& d) {
    auto& w = dynamic_cast<KYPARMGIR_WIN&>(d);
    capacity = w.MIXCAPA->text();
    company = w.SLE_SKADI->text();
    feed = w.SLE_KYADI->text();
    detailed = w.RB_DETAY->isChecked();
    EXPECT_EQ(w.windowTitle(), "Report Parameters");
    w.PBTAMAM->click();
  }, "KYPARMGIR_WIN");
  // An empty owner handle. The result tests false after Cancel or closing, as the cancel tests
  // check.
  const auto v = dialogs_.KYPARMGIR_WIN(WindowHandle{});
  ASSERT_TRUE(v);
  EXPECT_EQ(capacity, "2000.00") << "the setting wins over the header's 1000.00";
  EXPECT_EQ(company, QString::fromUtf8("Çiftlik Yem A.Ş."));
  EXPECT_EQ(feed, QString::fromUtf8("Süt yemi 19"));
  EXPECT_TRUE(detailed);
  EXPECT_EQ(v->NRTIPI, 2);
  EXPECT_EQ(active_problem().AAKTPARM[parm::kCompany], "Çiftlik Yem A.Ş.") << "filled before any button";
  EXPECT_FALSE(active_problem().LPARMCHG);
  EXPECT_EQ(active_problem().AAKTPARM[parm::kCapacity], "1000.00") << "nothing edited: header unchanged";
}

// Worked case for "2500,5". The comma is taken as a decimal point and the edit shows "
// 2500.50", 4 blanks plus 7 characters, 11 in all. The header and CMCAPAX get the trimmed
// "2500.50". In "Yem, Un" the comma becomes a blank next to the existing one, giving two blanks.
// RB_OZET gives NRTIPI 1.
TEST_F(ReportParameterDialog, FilledAndConfirmedValuesReachTheHeader) {
  QString shown_capacity;
  modal_script().then([&](QDialog& d) {
    auto& w = dynamic_cast<KYPARMGIR_WIN&>(d);
    type_into(w.MIXCAPA, "2500,5");
    shown_capacity = w.MIXCAPA->text();
    type_into(w.SLE_SKADI, QString::fromUtf8("Yem, Un A.Ş."));
    type_into(w.SLE_HAZIR, QString::fromUtf8("Gül Şahin"));
    w.RB_OZET->setChecked(true);
    w.PBTAMAM->click();
  }, "KYPARMGIR_WIN");
  const auto v = dialogs_.KYPARMGIR_WIN(WindowHandle{});
  ASSERT_TRUE(v);
  EXPECT_EQ(shown_capacity, "    2500.50") << "normalised to two decimals in 11 characters";
  EXPECT_EQ(v->CMCAPAX, "2500.50");
  EXPECT_EQ(v->CSKADIX, "Yem  Un A.Ş.") << "a comma becomes a blank";
  EXPECT_EQ(v->NRTIPI, 1);
  EXPECT_TRUE(active_problem().LPARMCHG);
  EXPECT_EQ(active_problem().AAKTPARM[parm::kCapacity], "2500.50");
  EXPECT_EQ(active_problem().AAKTPARM[parm::kCompany], "Yem  Un A.Ş.");
  EXPECT_EQ(active_problem().AAKTPARM[parm::kPreparer], "Gül Şahin");
}

// flag_before is LPARMCHG before the dialog opens. Typing sets the flag, and cancelling must put
// flag_before back.
struct CancelCase {
  const char* label;
  bool flag_before;
  bool close_window;  // the window's close box rather than the Cancel button
};
class ReportParameterCancel : public ReportParameterDialog, public ::testing::WithParamInterface<CancelCase> {};

TEST_P(ReportParameterCancel, RestoresTheChangedFlagAndWritesNothing) {
  active_problem().LPARMCHG = GetParam().flag_before;
  modal_script().then([&](QDialog& d) {
    auto& w = dynamic_cast<KYPARMGIR_WIN&>(d);
    type_into(w.SLE_KYADI, "Another name");
    // The edit alone sets the flag while the dialog is open, so the case where flag_before is
    // false shows a real restore.
    EXPECT_TRUE(active_problem().LPARMCHG);
    if (GetParam().close_window) {
      w.reject();
    } else {
      w.PBIPTAL->click();
    }
  }, "KYPARMGIR_WIN");
  EXPECT_FALSE(dialogs_.KYPARMGIR_WIN(WindowHandle{}));
  EXPECT_EQ(active_problem().LPARMCHG, GetParam().flag_before);
  // The feed name filled in on opening survives the cancel, and "Another name" is never written.
  EXPECT_EQ(active_problem().AAKTPARM[parm::kFeedName], "Süt yemi 19");
}

// Each label becomes the suffix of its test name through the naming lambda.
INSTANTIATE_TEST_SUITE_P(Cases, ReportParameterCancel,
                         ::testing::Values(CancelCase{"FlagSetElsewhereSurvives", true, false},
                                           CancelCase{"FlagClearStaysClear", false, false},
                                           CancelCase{"ClosingIsCancel", true, true}),
                         [](const auto& info) { return info.param.label; });

TEST_F(ReportParameterDialog, RationTwinReturnsTheChosenMixerCapacity) {
  // Header of kind 'G'. Its second value "25" comes back unchanged as CHAYSAX.
  active_problem().AAKTPARM = new_problem_header('G', "25", "TL", "Kg", 1);
  bool enabled_before = true, enabled_after = false, still_open = false;
  modal_script().then([&](QDialog& d) {
    auto& w = dynamic_cast<GRPARMGIR_WIN&>(d);
    // Closed, the capacity combo is one line high inside its frame (its resource height is the list's).
    EXPECT_TRUE(w.CB_KKAPAS->parentWidget()->rect().contains(w.CB_KKAPAS->geometry()))
        << w.CB_KKAPAS->geometry().height() << " px high";
    // The capacity combo is disabled until RB_KKAPAS is clicked.
    enabled_before = w.CB_KKAPAS->isEnabled();
    w.RB_KKAPAS->click();
    enabled_after = w.CB_KKAPAS->isEnabled();
    w.PBTAMAM->click();  // "----Kg/Kg----" is no capacity: the dialog stays open
    // The dialog is still open when it is visible and values is not yet set.
    still_open = w.isVisible() && !w.values;
    // Index 3 gives a capacity of 3000.
    w.CB_KKAPAS->setCurrentIndex(3);
    w.PBTAMAM->click();
  }, "GRPARMGIR_WIN");
  const auto v = dialogs_.GRPARMGIR_WIN(WindowHandle{});
  ASSERT_TRUE(v);
  EXPECT_FALSE(enabled_before);
  EXPECT_TRUE(enabled_after);
  EXPECT_TRUE(still_open);
  EXPECT_EQ(v->NKKAPAX, 3000);
  EXPECT_EQ(v->CHAYSAX, "25");

  // A second opening presses OK without touching the radio, and NKKAPAX comes back as 100.
  modal_script().then([](QDialog& d) { dynamic_cast<GRPARMGIR_WIN&>(d).PBTAMAM->click(); }, "GRPARMGIR_WIN");
  const auto percent = dialogs_.GRPARMGIR_WIN(WindowHandle{});
  ASSERT_TRUE(percent);
  EXPECT_EQ(percent->NKKAPAX, 100);
}

}  // namespace
}  // namespace zelk::test

namespace zelk::test {
namespace {

// Closing a shown dialog while a number edit holds the focus makes Qt report that edit's editing as
// finished from inside the base destructor; the dialog's own handler must not run then. A typed text
// that the handler would rewrite ("2500,5" becomes "2500.50", "7,9" becomes "7") shows whether it ran:
// the edit's text must not change while the dialog goes.
TEST_F(ReportParameterDialog, ClosingWhileAnEditHasTheFocusRunsNoHandlerOfTheGoneDialog) {
  // twin 0 drives KYPARMGIR_WIN with its capacity edit, and twin 1 drives GRPARMGIR_WIN with
  // HAYSAY.
  for (int twin = 0; twin < 2; ++twin) {
    SCOPED_TRACE(twin == 0 ? "KYPARMGIR_WIN" : "GRPARMGIR_WIN");
    std::unique_ptr<QDialog> dialog;
    QLineEdit* focused = nullptr;
    QString typed;
    if (twin == 0) {
      auto ky = std::make_unique<KYPARMGIR_WIN>(nullptr);
      focused = ky->MIXCAPA;
      typed = "2500,5";
      dialog = std::move(ky);
    } else {
      auto gr = std::make_unique<GRPARMGIR_WIN>(nullptr);
      focused = gr->HAYSAY;
      typed = "7,9";
      dialog = std::move(gr);
    }
    dialog->show();
    // The window is made active and events are processed so that the focus really lands on the
    // edit in the offscreen platform.
    QApplication::setActiveWindow(dialog.get());
    focused->setFocus();
    QApplication::processEvents();
    // Select all, so the keys below replace any text the edit starts with.
    focused->selectAll();
    for (const QChar c : typed) {
      // Key code 0 with the character as the event's text. The edit inserts the text of the key
      // event.
      QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
      QApplication::sendEvent(focused, &press);
    }
    ASSERT_EQ(focused->text(), typed);
    int rewrites = 0;
    // Connected only after typing, so only text changes during destruction are counted.
    QObject::connect(focused, &QLineEdit::textChanged, [&rewrites](const QString&) { ++rewrites; });
    dialog.reset();  // under the sanitizers a handler of the destroyed part also fails the run here
    QApplication::processEvents();
    EXPECT_EQ(rewrites, 0) << "a handler of the gone dialog ran";
  }
}

}  // namespace
}  // namespace zelk::test
