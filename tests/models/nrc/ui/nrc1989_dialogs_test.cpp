// The NRC 1989 chooser and input dialogs offscreen: first-run defaults, the field rules as the user
// leaves a field, the cow's status buttons and warnings, Cancel and Esc, recall of the last OK.
#include "models/nrc/ui/nrc1989_dialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include "shell_api/ui/window_openers.h"
#include "app/pad/pad_fixture.h"
#include "app/requirement_reports.h"
#include "shell_api/shell_state.h"
#include "core/problem/active_problem.h"
#include "core/problem/problem_file.h"
#include "core/problem/problem_load.h"
#include "core/problem/problem_save.h"
#include "formulation/grid_globals.h"
#include "formulation/ui/bbm_gir_win.h"
#include "formulation/ui/solution_viewers.h"
#include "models/nrc/ui/ration_window_fixture.h"
#include "support/gui_modal_script.h"
#include "support/recording_channel.h"
#include "support/row_name.h"
#include "support/test_env.h"

namespace zelk::nrc {
namespace {

using F = Nrc1989Field;
using test::modal_script;
using test::recorder;

// Shows and activates the dialog, then processes events, so focus changes and leave checks run as
// they would on screen.
void show_active(QDialog& d) {
  d.show();
  d.activateWindow();
  QApplication::processEvents();
}

// Types `text` into `edit` and leaves it for `next`, as the user does with the mouse.
void type_and_leave(QLineEdit* edit, const QString& text, QWidget* next) {
  // Setting the text and then moving the focus away runs the field's leave check. processEvents
  // delivers the focus events before the caller asserts anything.
  edit->setFocus();
  edit->setText(text);
  next->setFocus();
  QApplication::processEvents();
}

// The chooser: "Detailed" when asked for and open, then one type button, then OK.
test::ModalHandler choose(int type, bool detailed = false) {
  // Returns a handler for the modal script. type is 1-based over the growing, cow and bull
  // buttons. Detailed is clicked only when enabled, because the chooser disables it in row mode.
  return [type, detailed](QDialog& dialog) {
    auto& d = dynamic_cast<STIPISECW&>(dialog);
    if (detailed && d.RB_DETAY->isEnabled()) d.RB_DETAY->click();
    QRadioButton* const buttons[] = {d.BGSBUTTON, d.GSVBUTTON, d.EBBUTTON};
    buttons[type - 1]->click();
    d.OCCPBTAMAM->click();
  };
}

using Typed = std::vector<std::pair<Nrc1989Field, const char*>>;

// An input dialog: the texts typed into their fields, then OK.
test::ModalHandler fill_and_ok(Typed typed) {
  // The fields are filled with setText, so no leave checks run and only the checks behind OK
  // decide whether the dialog closes.
  return [typed](QDialog& dialog) {
    auto& d = dynamic_cast<Nrc1989InputDialog&>(dialog);
    for (const auto& [f, text] : typed) d.field(f)->setText(QString::fromUtf8(text));
    d.OCCPBTAMAM->click();
  };
}

// A lactating cow used by several tests. Fields it leaves out keep their defaults. Handed over to
// a ration, it gives the intake 18.970 checked below.
const Typed kWorkedCow = {{F::LiveWeight, "600"}, {F::Milk, "30"}, {F::MilkFat, "3.5"}, {F::Days, "0"},
                          {F::Pregnancies, "3"}};

// The last OK is kept across runs, so it is forgotten before and after each test, and the problem
// starts reset.
class Nrc1989Dialogs : public ::testing::Test {
 protected:
  void SetUp() override {
    active_problem().reset();
    forget_last_nrc1989_ok();
  }
  void TearDown() override { forget_last_nrc1989_ok(); }
};

// One first-run expectation for each type: the form texts in field order, and the status choice
// the dialog opens with. name labels the instantiated test.
struct FirstRunCase {
  const char* name;
  int type;
  std::vector<std::string> texts;
  int choice;
};

class Nrc1989FirstRun : public Nrc1989Dialogs, public ::testing::WithParamInterface<FirstRunCase> {};

// Goes through the chooser to the type's dialog. The dialog must show the defaults with the energy
// field focused, the cow with status 1 and both dependent fields disabled, and growing cattle with
// DBI checked. Cancel then makes the run return no entry.
TEST_P(Nrc1989FirstRun, OpensWithItsDefaultsAndCancelGivesNothing) {
  const FirstRunCase& c = GetParam();
  modal_script().then(choose(c.type), "chooser").then(
      [&c](QDialog& dialog) {
        auto& d = dynamic_cast<Nrc1989InputDialog&>(dialog);
        EXPECT_EQ(d.form().texts, c.texts);
        EXPECT_EQ(d.form().choice, c.choice);
        EXPECT_EQ(d.focusWidget(), d.field(F::Energy));
        if (auto* cow = dynamic_cast<LACTCATLEDW*>(&d)) {
          EXPECT_TRUE(cow->RADIOBUTTON1->isChecked());
          EXPECT_FALSE(cow->field(F::Share)->isEnabled());
          EXPECT_FALSE(cow->field(F::WeightGain)->isEnabled());
        }
        if (auto* young = dynamic_cast<GROWCATLEDW*>(&d)) {
          EXPECT_TRUE(young->DBI_RBUTTON->isChecked());
        }
        d.OCCPBIPTAL->click();
      },
      "type dialog");
  EXPECT_FALSE(run_nrc1989_dialogs(WindowHandle{}, 1).has_value());
}

// Energy starts at "1.00" in every type and every other text starts blank. Growing cattle have
// three fields, the cow eight and the bull two. The bull alone opens with choice 0.
INSTANTIATE_TEST_SUITE_P(Types, Nrc1989FirstRun,
                         ::testing::Values(FirstRunCase{"GrowingCattle", 1, {"1.00", "", ""}, 1},
                                           FirstRunCase{"Cow", 2, {"1.00", "", "", "", "", "", "", ""}, 1},
                                           FirstRunCase{"Bull", 3, {"1.00", ""}, 0}),
                         test::RowName());

// For energy, leaving with 0.94 keeps the focus and the text, while 1.05 and 0.95 are let go, and
// an empty field reverts to "1.00". For weight, 99 is refused, while 100 and 800 pass and are
// shown with two decimals. A refusal keeps the focus without any box, which the last check
// confirms.
TEST_F(Nrc1989Dialogs, LeavingAFieldChecksItsRange) {
  GROWCATLEDW d(nullptr, nrc1989_defaults(1));
  show_active(d);
  QLineEdit* energy = d.field(F::Energy);
  QLineEdit* weight = d.field(F::LiveWeight);
  type_and_leave(energy, "0.94", weight);
  EXPECT_EQ(QApplication::focusWidget(), energy);
  EXPECT_EQ(energy->text(), "0.94");
  type_and_leave(energy, "1.05", weight);
  EXPECT_EQ(QApplication::focusWidget(), weight);
  type_and_leave(energy, "0.95", weight);
  EXPECT_EQ(energy->text(), "0.95");
  type_and_leave(energy, "", weight);
  EXPECT_EQ(energy->text(), "1.00");
  type_and_leave(weight, "99", energy);
  EXPECT_EQ(QApplication::focusWidget(), weight);
  type_and_leave(weight, "100", energy);
  EXPECT_EQ(weight->text(), "100.00");
  type_and_leave(weight, "800", energy);
  EXPECT_EQ(weight->text(), "800.00");
  EXPECT_TRUE(recorder().boxes().empty());
}

// Enter moves the focus to the next field, and Up and Down move it back and forth. The dialog
// stays visible, so Enter does not act as OK.
TEST_F(Nrc1989Dialogs, EnterAndTheArrowsMoveBetweenTheFieldsWithoutClosing) {
  MATBULDW d(nullptr, nrc1989_defaults(3));
  show_active(d);
  emit d.field(F::Energy)->returnPressed();
  EXPECT_EQ(QApplication::focusWidget(), d.field(F::LiveWeight));
  QKeyEvent up(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
  QApplication::sendEvent(d.field(F::LiveWeight), &up);
  EXPECT_EQ(QApplication::focusWidget(), d.field(F::Energy));
  QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
  QApplication::sendEvent(d.field(F::Energy), &down);
  EXPECT_EQ(QApplication::focusWidget(), d.field(F::LiveWeight));
  EXPECT_TRUE(d.isVisible());
}

// Even text set by setText is filtered to digits, so " 3-0a b" becomes "30" with the cursor at 2.
// On leaving, pregnancies of 5 are held to 3, and 210.5 days becomes 210.
TEST_F(Nrc1989Dialogs, NumberFieldsKeepOnlyDigitsAndPregnanciesAreHeldToThree) {
  LACTCATLEDW d(nullptr, nrc1989_defaults(2));
  show_active(d);
  QLineEdit* milk = d.field(F::Milk);
  milk->setFocus();
  milk->setText(" 3-0a b");
  EXPECT_EQ(milk->text(), "30");
  EXPECT_EQ(milk->cursorPosition(), 2);
  type_and_leave(d.field(F::Pregnancies), "5", milk);
  EXPECT_EQ(d.field(F::Pregnancies)->text(), "3");
  type_and_leave(d.field(F::Days), "210.5", milk);
  EXPECT_EQ(d.field(F::Days)->text(), "210");
}

// Status 2 enables Share and focuses it. Status 3 enables WeightGain, empties Share and focuses
// WeightGain. Status 1 disables both.
TEST_F(Nrc1989Dialogs, StatusButtonsEnableTheirFieldAndSendTheFocusOn) {
  LACTCATLEDW d(nullptr, nrc1989_defaults(2));
  show_active(d);
  d.RADIOBUTTON2->click();
  EXPECT_TRUE(d.field(F::Share)->isEnabled());
  EXPECT_FALSE(d.field(F::WeightGain)->isEnabled());
  EXPECT_EQ(d.focusWidget(), d.field(F::Share));
  d.field(F::Share)->setText("0.80");
  d.RADIOBUTTON3->click();
  EXPECT_TRUE(d.field(F::Share)->text().isEmpty());
  EXPECT_EQ(d.focusWidget(), d.field(F::WeightGain));
  d.RADIOBUTTON1->click();
  EXPECT_FALSE(d.field(F::Share)->isEnabled());
  EXPECT_FALSE(d.field(F::WeightGain)->isEnabled());
}

TEST_F(Nrc1989Dialogs, KeptStatusZeroLeavesBothFieldsOpenAndTheFocusRuleKeepsToThePressedOne) {
  // Choice 0 checks no status button, so both dependent fields stay open.
  Nrc1989Form kept = nrc1989_defaults(2);
  kept.choice = 0;
  LACTCATLEDW d(nullptr, kept);
  show_active(d);
  EXPECT_TRUE(d.field(F::Share)->isEnabled());
  EXPECT_TRUE(d.field(F::WeightGain)->isEnabled());
  d.field(F::WeightGain)->setFocus();  // no status: nowhere to send it
  EXPECT_EQ(d.focusWidget(), d.field(F::WeightGain));
  d.RADIOBUTTON2->setChecked(true);    // pressed without its click handler, as a kept status 2 shows
  d.field(F::Milk)->setFocus();
  d.field(F::WeightGain)->setFocus();
  QApplication::processEvents();
  // With status 2 checked, focusing WeightGain sends the focus to Share. The redirect happens only
  // once events are processed.
  EXPECT_EQ(d.focusWidget(), d.field(F::Share));
}

// OK with status 2 and a blank share raises one "Warning..." box, stays open and focuses Share.
// With 0.9, the entry keeps nine texts: energy "1.00", the worked figures with two decimals, days
// and pregnancies as integers, share "0.90", a blank weight gain and status "2".
TEST_F(Nrc1989Dialogs, StatusTwoWithoutShareWarnsAndStaysOpen) {
  recorder().expect(kShareMissingText);
  modal_script().then(choose(2), "chooser").then(
      [](QDialog& dialog) {
        auto& d = dynamic_cast<LACTCATLEDW&>(dialog);
        for (const auto& [f, text] : kWorkedCow) d.field(f)->setText(text);
        d.RADIOBUTTON2->click();
        d.OCCPBTAMAM->click();
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(d.focusWidget(), d.field(F::Share));
        d.field(F::Share)->setText("0.9");
        d.OCCPBTAMAM->click();
      },
      "cow");
  const std::optional<Nrc1989Entry> entry = run_nrc1989_dialogs(WindowHandle{}, 1);
  ASSERT_TRUE(entry.has_value());
  EXPECT_EQ(entry->kept,
            (std::vector<std::string>{"1.00", "600.00", "30.00", "3.50", "0", "3", "0.90", "", "2"}));
  EXPECT_EQ(entry->inputs.feed_status, 2);
  EXPECT_DOUBLE_EQ(entry->inputs.nel_ratio, 0.9);
  const auto& boxes = recorder().boxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].caption, "Warning...");
}

// With an empty weight, OK shows the box naming the field and focuses it. After 800, the bull's
// entry keeps two texts and type 3.
TEST_F(Nrc1989Dialogs, OkRefusesAnEmptyWeightSayingWhichField) {
  recorder().expect(kLiveWeightMissingText);
  modal_script().then(choose(3), "chooser").then(
      [](QDialog& dialog) {
        auto& d = dynamic_cast<MATBULDW&>(dialog);
        d.OCCPBTAMAM->click();
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(d.focusWidget(), d.field(F::LiveWeight));
        d.field(F::LiveWeight)->setText("800");
        d.OCCPBTAMAM->click();
      },
      "bull");
  const std::optional<Nrc1989Entry> entry = run_nrc1989_dialogs(WindowHandle{}, 1);
  ASSERT_TRUE(entry.has_value());
  EXPECT_EQ(entry->kept, (std::vector<std::string>{"1.00", "800.00"}));
  EXPECT_EQ(entry->inputs.type, 3);
  ASSERT_EQ(recorder().boxes().size(), 1u);
  EXPECT_EQ(recorder().boxes()[0].text, kLiveWeightMissingText);
}

// The first OK stores the heifer, whose gain is kept as "700.00". Both Esc after changing the
// weight to 450 and Cancel return nothing, and each later opening still shows 300.00 with EBI
// checked.
TEST_F(Nrc1989Dialogs, CancelAndEscKeepTheLastOk) {
  const auto heifer = [](QDialog& dialog) {
    auto& d = dynamic_cast<GROWCATLEDW&>(dialog);
    d.field(F::LiveWeight)->setText("300");
    d.field(F::Gain)->setText("700");
    d.EBI_RBUTTON->click();
    d.OCCPBTAMAM->click();
  };
  const auto shows_the_heifer = [](QDialog& dialog) {
    auto& d = dynamic_cast<GROWCATLEDW&>(dialog);
    EXPECT_EQ(d.form().texts, (std::vector<std::string>{"1.00", "300.00", "700.00"}));
    EXPECT_TRUE(d.EBI_RBUTTON->isChecked());
  };
  modal_script().then(choose(1), "chooser").then(heifer, "first OK");
  ASSERT_TRUE(run_nrc1989_dialogs(WindowHandle{}, 1).has_value());
  modal_script().then(choose(1), "chooser").then(
      [&](QDialog& dialog) {
        shows_the_heifer(dialog);
        auto& d = dynamic_cast<GROWCATLEDW&>(dialog);
        d.field(F::LiveWeight)->setText("450");
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(d.field(F::LiveWeight), &esc);
      },
      "Esc");
  EXPECT_FALSE(run_nrc1989_dialogs(WindowHandle{}, 1).has_value());
  modal_script().then(choose(1), "chooser").then(
      [&](QDialog& dialog) {
        shows_the_heifer(dialog);
        dynamic_cast<GROWCATLEDW&>(dialog).OCCPBIPTAL->click();
      },
      "Cancel");
  EXPECT_FALSE(run_nrc1989_dialogs(WindowHandle{}, 1).has_value());
  EXPECT_TRUE(active_problem().ANRC89GROW.empty());  // the dialogs keep their OK; the problem does not
  EXPECT_FALSE(active_problem().LANIDATACHG);
}

TEST_F(Nrc1989Dialogs, ALoadedProblemBringsItsInputsAndADamagedOneTheDefaults) {
  // The ninth text is the status. Here 3 checks RADIOBUTTON3 and fills WeightGain with the
  // problem's "0.50".
  active_problem().ANRC89LACT = {"0.95", "650.00", "25.00", "4.00", "250", "2", "", "0.50", "3"};
  modal_script().then(choose(2), "chooser").then(
      [](QDialog& dialog) {
        auto& d = dynamic_cast<LACTCATLEDW&>(dialog);
        EXPECT_EQ(d.field(F::LiveWeight)->text(), "650.00");
        EXPECT_TRUE(d.RADIOBUTTON3->isChecked());
        EXPECT_EQ(d.field(F::WeightGain)->text(), "0.50");
        d.OCCPBIPTAL->click();
      },
      "cow of the problem");
  EXPECT_FALSE(run_nrc1989_dialogs(WindowHandle{}, 1).has_value());
  // Status 7 is out of range, so the whole form falls back to the defaults: a blank weight and
  // status 1.
  active_problem().ANRC89LACT = {"0.95", "650.00", "25.00", "4.00", "250", "2", "", "0.50", "7"};
  modal_script().then(choose(2), "chooser").then(
      [](QDialog& dialog) {
        auto& d = dynamic_cast<LACTCATLEDW&>(dialog);
        EXPECT_TRUE(d.field(F::LiveWeight)->text().isEmpty());
        EXPECT_TRUE(d.RADIOBUTTON1->isChecked());
        d.OCCPBIPTAL->click();
      },
      "damaged cow");
  EXPECT_FALSE(run_nrc1989_dialogs(WindowHandle{}, 1).has_value());
}

TEST_F(Nrc1989Dialogs, ChooserHoldsABullToTheSummary) {
  // In mode 1 the chooser checks the summary and disables both report-kind buttons. Clicking a
  // type does not enable them.
  STIPISECW rows(nullptr, 1);
  EXPECT_TRUE(rows.BGSBUTTON->isChecked());
  EXPECT_TRUE(rows.RB_OZET->isChecked());
  EXPECT_FALSE(rows.RB_OZET->isEnabled());
  EXPECT_FALSE(rows.RB_DETAY->isEnabled());
  rows.BGSBUTTON->click();
  EXPECT_FALSE(rows.RB_DETAY->isEnabled());

  // In mode 2 Detailed is enabled. Choosing the bull forces the summary and disables both buttons,
  // and choosing the cow enables them again.
  STIPISECW report(nullptr, 2);
  EXPECT_TRUE(report.RB_DETAY->isEnabled());
  report.RB_DETAY->click();
  report.EBBUTTON->click();
  EXPECT_TRUE(report.RB_OZET->isChecked());
  EXPECT_FALSE(report.RB_OZET->isEnabled());
  EXPECT_FALSE(report.RB_DETAY->isEnabled());
  report.GSVBUTTON->click();
  EXPECT_TRUE(report.RB_OZET->isEnabled());
  EXPECT_TRUE(report.RB_DETAY->isEnabled());
  report.RB_DETAY->click();
  // Calls the OK handler directly. NSTIPI is 2 for the cow and NRTIPI is 2 for Detailed.
  report.PBTAMAM();
  EXPECT_EQ(report.NSTIPI, 2);
  EXPECT_EQ(report.NRTIPI, 2);
}

TEST_F(Nrc1989Dialogs, BullChosenWithDetailedInReportModeGetsTheSummary) {
  // Detailed is clicked before the bull, but the bull's summary rule wins, so report_kind is 1.
  modal_script().then(choose(3, true), "chooser").then(fill_and_ok({{F::LiveWeight, "800"}}), "bull");
  const std::optional<Nrc1989Entry> entry = run_nrc1989_dialogs(WindowHandle{}, 2);
  ASSERT_TRUE(entry.has_value());
  EXPECT_EQ(entry->inputs.report_kind, 1);
}


// ---------------------------------------------------------------------------------------------------
// As a user reaches the model: the requirement button of the ration's nutrient window, and the shell
// menu's requirement report, with the model installed as at start.

class Nrc1989FromTheProgram : public test::RationWindowFixture {
 protected:
  // Installs the 1989 model as at program start, and forgets the last OK on both ends.
  void SetUp() override {
    RationWindowFixture::SetUp();
    install_nrc1989_model();
    forget_last_nrc1989_ok();
  }
  void TearDown() override {
    RationWindowFixture::TearDown();
    forget_last_nrc1989_ok();
  }
};

// Picks the 1989 model in the model choice dialog, which opens before the chooser.
test::ModalHandler nrc1989_in_model_choice() {
  return [](QDialog& dialog) {
    auto& choice = dynamic_cast<NRCSIMSECIM_DLG&>(dialog);
    choice.CB_NRC89->click();
    choice.PBTAMAM->click();
  };
}

TEST_F(Nrc1989FromTheProgram, RequirementButtonOfTheRationHandsOverTheCowAndTheSavedFileKeepsHerInputs) {
  BBM_GIR_WIN& w = open_nutrient_window();
  modal_script()
      .then(nrc1989_in_model_choice(), "model choice")
      .then(
          [](QDialog& dialog) {
            // Opened from the ration, the chooser is in row mode, so Detailed is disabled.
            auto& d = dynamic_cast<STIPISECW&>(dialog);
            EXPECT_FALSE(d.RB_DETAY->isEnabled());  // rows have no report kind
            d.GSVBUTTON->click();
            d.OCCPBTAMAM->click();
          },
          "chooser")
      .then(fill_and_ok(kWorkedCow), "cow");
  recorder().expect("Substitute for current needs?", BoxAnswer::Yes);
  w.PBBM_REQ_CALC->click();
  ActiveProblem& p = active_problem();
  // The worked cow's figures give the fixed intake on the first row. The problem keeps her nine
  // texts, with status "1" because no status button was pressed.
  EXPECT_EQ(p.AAKTBM[0][nutrient_col::BMFIX], "     18.970");  // the worked cow's intake
  EXPECT_EQ(p.CREQMODEL, kNrc1989Tag);
  EXPECT_EQ(p.NNRC89TYPE, 2);
  const std::vector<std::string> kept{"1.00", "600.00", "30.00", "3.50", "0", "3", "", "", "1"};
  EXPECT_EQ(p.ANRC89LACT, kept);
  EXPECT_TRUE(p.LANIDATACHG);

  // The file name contains "İ", and the file is later read with strict cp1254 decoding.
  const std::string path = (test::home_dir() / "İnek rasyonu.ZVD").string();
  ASSERT_FALSE(DbfTable::create(path, DATAFILESTRUCT()));
  DbfTable table;
  ASSERT_TRUE(table.open(path));
  // All parts are marked as changed so the save writes every one of them. The reset then means the
  // reload alone has to bring back the tag, the type and the texts.
  p.LYMCHG = p.LYMLISTCHG = p.LYMMANCHG = p.LBMCHG = p.LMATCHG = p.LPARMCHG = true;
  ASSERT_TRUE(PRBDBFUPDATE(table).saved());
  p.reset();
  ASSERT_EQ(AKTPRODIZOLUSTUR(WindowHandle{}, table).IRET, 1);
  table.close();
  EXPECT_EQ(p.CREQMODEL, kNrc1989Tag);
  EXPECT_EQ(p.NNRC89TYPE, 2);
  EXPECT_EQ(p.ANRC89LACT, kept);
  const auto read = test::run_python(R"(
import sys, dbfread
t = dbfread.DBF(sys.argv[1], encoding='cp1254', char_decode_errors='strict')
print([r['YMBMAT'].strip() for r in t if r['YMBMAT'].startswith('NRC_DC_89')])
)",
                                     {path});
  ASSERT_EQ(read.exit_code, 0) << read.output;
  // The saved row holds the tag, type 2, and the nine kept texts, each followed by a comma.
  EXPECT_EQ(read.output, "['NRC_DC_89,2,1.00,600.00,30.00,3.50,0,3,,,1,']\n");
}

TEST_F(Nrc1989FromTheProgram, GrowingCattleGetTheirProteinLimitOnTheCpRow) {
  BBM_GIR_WIN& w = open_nutrient_window();
  modal_script()
      .then(nrc1989_in_model_choice(), "model choice")
      .then(choose(1), "chooser")
      .then(fill_and_ok({{F::LiveWeight, "300"}, {F::Gain, "700"}}), "heifer");
  recorder().expect("Substitute for current needs?", BoxAnswer::Yes);
  w.PBBM_REQ_CALC->click();
  const ActiveProblem& p = active_problem();
  // The heifer of 300 kg gaining 700 gets an intake of 6.660. The problem keeps her three texts
  // plus the status "1" as a fourth.
  EXPECT_EQ(p.AAKTBM[0][nutrient_col::BMFIX], "      6.660");
  EXPECT_NE(p.AAKTBM[3][nutrient_col::BMLLIMIT], kB);  // "CP", where the library's column is
  EXPECT_EQ(p.NNRC89TYPE, 1);
  EXPECT_EQ(p.ANRC89GROW, (std::vector<std::string>{"1.00", "300.00", "700.00", "1"}));
}

TEST_F(Nrc1989FromTheProgram, ShellReportCommandShowsTheBullsReportAndLeavesTheProblemAlone) {
  // The shell's NREQESTIMATE command runs the dialogs in report mode, NDEST 2, so Detailed is
  // enabled and the bull still gets the summary.
  register_requirement_report_commands();
  modal_script()
      .then(nrc1989_in_model_choice(), "model choice")
      .then(
          [](QDialog& dialog) {
            auto& d = dynamic_cast<STIPISECW&>(dialog);
            EXPECT_EQ(d.NDEST, 2);
            EXPECT_TRUE(d.RB_DETAY->isEnabled());
            d.EBBUTTON->click();
            d.OCCPBTAMAM->click();
          },
          "chooser")
      .then(fill_and_ok({{F::LiveWeight, "800"}}), "bull");
  host_.SEND("NREQESTIMATE");
  // The report opens as a single pad child, whose text names the type and the weight. The
  // problem's bull inputs, type, model tag and change flags all stay untouched.
  ASSERT_EQ(pads_.ARECHILDREN.size(), 1u);
  EXPECT_NE(text(0).find("TYPE: ADULT BULL"), std::string::npos);
  EXPECT_NE(text(0).find("LIVE WEIGHT (L.W.,Kg):   800"), std::string::npos);
  const ActiveProblem& p = active_problem();
  EXPECT_TRUE(p.ANRC89BULL.empty());
  EXPECT_EQ(p.NNRC89TYPE, 0);
  EXPECT_TRUE(p.CREQMODEL.empty());
  EXPECT_FALSE(p.LANIDATACHG);
  EXPECT_FALSE(p.any_changed());
}

}  // namespace
}  // namespace zelk::nrc
