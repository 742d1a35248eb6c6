// The NRC beef dialogs offscreen, driven as the user drives them: the type choice, the tabs of each
// type, OK stopping at the first blank or impossible field, the live-weight estimate, the gain warning,
// temperatures below zero, page 4 following the breeds, and the recall of inputs across runs and files.
#include "models/nrc/ui/beef_dialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <gtest/gtest.h>

#include "core/folders.h"
#include "core/problem/active_problem.h"
#include "core/problem/problem_load.h"
#include "core/problem/problem_save.h"
#include "formulation/requirement_handover.h"
#include "formulation/ui/solution_viewers.h"
#include "models/model_report.h"
#include "models/nrc/beef_report.h"
#include "models/nrc/ui/ration_window_fixture.h"
#include "platform/dbf/dbf_table.h"
#include "support/gui_input.h"
#include "support/gui_modal_script.h"
#include "support/recording_channel.h"
#include "support/test_env.h"

namespace zelk::nrc {
namespace {

using F = BeefField;
using test::choose;
using test::modal_script;
using test::recorder;
using test::type_into;

// Collects the caption of every tab in order, so a test can compare a dialog's whole tab set with
// the expected list for its type in one assertion.
QStringList tab_texts(const BC_GROWFINISH_TAB& d) {
  QStringList texts;
  for (int i = 0; i < d.ODCBC_GROWFINISH_TAB->count(); ++i) texts << d.ODCBC_GROWFINISH_TAB->tabText(i);
  return texts;
}

// Remembered OKs outlive a dialog run, so each test forgets them and resets the active problem
// first, and forgets them again at the end; otherwise one test's pages would become the next
// test's starting values.
class BeefDialogs : public ::testing::Test {
 protected:
  void SetUp() override {
    forget_beef_oks();
    active_problem().reset();
  }
  void TearDown() override { forget_beef_oks(); }
};

TEST_F(BeefDialogs, TypeDialogPreselectsTheLastTypeAndNamesTheChoice) {
  // Values 1 to 5 preselect their own button, and 0 or 7 fall back to the first one. For last 7,
  // expected is 1, RB_BGBESI is checked, OK gives NHAYTIP 1, and the type name becomes
  // kBeefTypeCaptions[0].
  for (int last : {0, 1, 2, 3, 4, 5, 7}) {
    BC_HAYTIP_SEC d(nullptr, last);
    QRadioButton* const buttons[] = {d.RB_BGBESI, d.RB_SVINEK, d.RB_KINEK, d.RB_DDUVE, d.RB_DBOGA};
    const int expected = last >= 1 && last <= 5 ? last : 1;
    EXPECT_TRUE(buttons[expected - 1]->isChecked()) << last;
    d.PBTAMAM->click();
    EXPECT_EQ(d.NHAYTIP, static_cast<unsigned>(expected));
    EXPECT_EQ(CBCTYPENAME(), kBeefTypeCaptions[static_cast<std::size_t>(expected - 1)]);
  }
  // Cancel discards a changed selection. NHAYTIP stays 0, which no button produces, and the shared
  // type name stays empty.
  BC_HAYTIP_SEC cancelled(nullptr, 3);
  cancelled.RB_SVINEK->click();
  cancelled.PBIPTAL->click();
  EXPECT_EQ(cancelled.result(), QDialog::Rejected);
  EXPECT_EQ(cancelled.NHAYTIP, 0u);
  EXPECT_EQ(CBCTYPENAME(), "");
}

TEST_F(BeefDialogs, TabsByTypeWithTheTypeAsCaption) {
  const QStringList three = {"Animal defination", "Management", "Environment"};
  const QStringList four = {"Animal defination", "Defination cont...", "Management", "Environment"};
  // has_cow_page decides the layout of each type. With it, the dialog has a fourth "Defination
  // cont..." tab and a non-null PAGE4. Without it, the dialog has three tabs and a null PAGE4. The
  // sex combo is enabled only for young fattening, and the ration-type combo only for young
  // fattening and breeding bull.
  for (int type = 1; type <= 5; ++type) {
    BC_GROWFINISH_TAB d(nullptr, start_pages(type));
    EXPECT_EQ(tab_texts(d), has_cow_page(type) ? four : three) << type;
    EXPECT_EQ(d.OTPBC_GROWFINISH_TAB_PAGE4 != nullptr, has_cow_page(type));
    EXPECT_EQ(d.windowTitle().toStdString(), kBeefTypeCaptions[static_cast<std::size_t>(type - 1)]);
    EXPECT_EQ(d.ODCCB_CINSIYET->isEnabled(), type == kYoungFattening);
    EXPECT_EQ(d.ODCCB_RTIPI->isEnabled(), type == kYoungFattening || type == kBreedingBull);
  }
}

TEST_F(BeefDialogs, OkFocusesTheCalvingIntervalBeforeTheMilkFat) {
  // Page 1 and most of page 4 are filled, but the calving interval is "0" and milk fat is blank.
  // OK must stay open, go to page 4 and focus the calving interval first. Milk fat is focused only
  // on the next OK, which shows the order of the checks on that page.
  BC_GROWFINISH_TAB d(nullptr, start_pages(kMilkingCow));
  d.show();
  for (auto [f, t] : {std::pair{F::YAS, "48"}, {F::CANAG, "520"}, {F::BSAGIR, "550"}, {F::ICAARTISI, "0.5"},
                      {F::GEBELIKSURESI, "0"}, {F::SUTVERIMSURESI, "60"}, {F::LAKSAYISI, "2"},
                      {F::PIKVERIMZAMANI, "8"}, {F::LAKSURESI, "30"}, {F::DKULYASI, "15"}}) {
    d.field(f)->setText(t);
  }
  // Cleared explicitly so milk fat is blank whatever start_pages put there.
  d.field(F::SUTYAGI)->clear();
  d.OCCPBTAMAM->click();
  EXPECT_TRUE(d.isVisible());
  EXPECT_EQ(d.ODCBC_GROWFINISH_TAB->currentWidget(), d.OTPBC_GROWFINISH_TAB_PAGE4);
  EXPECT_EQ(d.focusWidget(), d.field(F::BUZAGARALIGI));
  d.field(F::BUZAGARALIGI)->setText("12");
  d.OCCPBTAMAM->click();
  EXPECT_EQ(d.focusWidget(), d.field(F::SUTYAGI));
  d.field(F::SUTYAGI)->setText("4.01");
  // Returns to page 1 before the last OK, so acceptance does not depend on the page that is
  // showing.
  d.ODCBC_GROWFINISH_TAB->setCurrentIndex(0);
  d.OCCPBTAMAM->click();
  EXPECT_EQ(d.result(), QDialog::Accepted);
}

// A TDN rate of 0 is impossible rather than blank. OK shows the expected box, stays open, switches
// to page 2 and focuses the combo. Focus can land on the editable combo or on its inner line edit,
// so the test accepts either.
TEST_F(BeefDialogs, ImpossibleValueIsRefusedWithABoxOnItsPage) {
  BC_GROWFINISH_TAB d(nullptr, start_pages(kYoungFattening));
  d.show();
  for (auto [f, t] : {std::pair{F::YAS, "10"}, {F::CANAG, "300"}, {F::BSAGIR, "600"}, {F::ICAARTISI, "1.2"}}) {
    d.field(f)->setText(t);
  }
  d.ODCCB_RTSBMO->setEditText("0");
  // The box text is expected before the click that raises it.
  recorder().expect("Ration TDN rate, (%): the rate must be greater than 0!");
  d.OCCPBTAMAM->click();
  EXPECT_TRUE(d.isVisible());
  EXPECT_EQ(d.ODCBC_GROWFINISH_TAB->currentWidget(), d.OTPBC_GROWFINISH_TAB_PAGE2);
  EXPECT_TRUE(d.focusWidget() == d.ODCCB_RTSBMO || d.focusWidget() == d.ODCCB_RTSBMO->lineEdit());
}

TEST_F(BeefDialogs, LiveWeightEstimateTestsTheChestFirst) {
  BC_GROWFINISH_TAB d(nullptr, start_pages(kYoungFattening));
  d.show();
  // This handler runs when the estimate dialog opens from CATAH. The first OK, with nothing typed,
  // focuses chest girth, the second focuses body length, and the third accepts.
  modal_script().then(
      [](QDialog& dialog) {
        auto& e = dynamic_cast<CA_TAHMIN_DWIN&>(dialog);
        e.OCCPB_TAMAM->click();
        EXPECT_EQ(e.focusWidget(), e.ODCSLE_GCEVRE);
        type_into(e.ODCSLE_GCEVRE, "180");
        // The estimate field right-aligns what is typed. "180" shows as eleven characters, with
        // eight leading spaces.
        EXPECT_EQ(e.ODCSLE_GCEVRE->text(), "        180");
        e.OCCPB_TAMAM->click();
        EXPECT_EQ(e.focusWidget(), e.ODCSLE_BUZUN);
        type_into(e.ODCSLE_BUZUN, "150");
        e.OCCPB_TAMAM->click();
      },
      "live-weight estimate");
  d.OCCPB_CATAH->click();
  // The accepted estimate goes into the live-weight field with one decimal, and that field takes
  // the focus.
  EXPECT_EQ(d.field(F::CANAG)->text(), "447.9");
  EXPECT_EQ(d.focusWidget(), d.field(F::CANAG));

  d.field(F::CANAG)->setText("300");
  // Rejecting the estimate dialog must leave the live weight of 300 as it is.
  modal_script().then([](QDialog& dialog) { dialog.reject(); }, "live-weight estimate");
  d.OCCPB_CATAH->click();
  EXPECT_EQ(d.field(F::CANAG)->text(), "300");
}

TEST_F(BeefDialogs, HighGainWarnsAndEmptiesColdDaysKeepTheirMinus) {
  BC_GROWFINISH_TAB d(nullptr, start_pages(kYoungFattening));
  // A gain of 2.5 raises the warning and empties the field. A gain of 2 is accepted and shown with
  // one decimal as "2.0".
  recorder().expect("Very high LWG input...");
  type_into(d.field(F::ICAARTISI), "2.5");
  EXPECT_EQ(d.field(F::ICAARTISI)->text(), "");
  type_into(d.field(F::ICAARTISI), "2");
  EXPECT_EQ(d.field(F::ICAARTISI)->text(), "2.0");
  // The ambient temperature keeps its minus sign. OTSURE drops it even when the text comes from
  // setText, so "-3" becomes "3".
  type_into(d.field(F::CEVSIC), "-5");
  EXPECT_EQ(d.field(F::CEVSIC)->text(), "-5");
  d.field(F::OTSURE)->setText("-3");
  EXPECT_EQ(d.field(F::OTSURE)->text(), "3");
  // Age keeps only its integer part, so "18.5" becomes "18".
  type_into(d.field(F::YAS), "18.5");
  EXPECT_EQ(d.field(F::YAS)->text(), "18");
}

TEST_F(BeefDialogs, BreedChangeRefillsTheCowPageOfADryCowOnly) {
  // A dry cow starts with the type's defaults on page 4, 31 and 12, and with milk fat disabled.
  BC_GROWFINISH_TAB dry(nullptr, start_pages(kDryCow));
  EXPECT_EQ(dry.field(F::BEKBUZDOGAG)->text(), "31");
  EXPECT_EQ(dry.field(F::BUZAGARALIGI)->text(), "12");
  EXPECT_FALSE(dry.field(F::SUTYAGI)->isEnabled());
  dry.field(F::BUZAGARALIGI)->setText("13");
  dry.field(F::DKULYASI)->setText("15");
  // The breed change refills BEKBUZDOGAG from 31 to 36 and resets BUZAGARALIGI from the user's 13
  // back to 12. DKULYASI keeps the user's 15.
  choose(dry.ODCCB_SIRK, 10);  // Hereford
  EXPECT_EQ(dry.field(F::BEKBUZDOGAG)->text(), "36");
  EXPECT_EQ(dry.field(F::BUZAGARALIGI)->text(), "12");  // the type's default again
  EXPECT_EQ(dry.field(F::DKULYASI)->text(), "15");      // no default: kept
  // The two-breed cross enables only the second-breed combo. Picking Angus as the second breed
  // changes BEKBUZDOGAG again, to 34.
  dry.OCCRB_IKILIMELEZ->click();
  EXPECT_TRUE(dry.ODCCB_IKILIMEL->isEnabled());
  EXPECT_FALSE(dry.ODCCB_UCLUMEL->isEnabled());
  choose(dry.ODCCB_IKILIMEL, 0);  // Angus second
  EXPECT_EQ(dry.field(F::BEKBUZDOGAG)->text(), "34");

  // Once confirmed, the cow page keeps what was given, whatever breed is chosen later.
  BeefPages confirmed = dry.pages();
  confirmed.BEKBUZDOGAG = "40";
  // remember_ok stores the pages as an accepted OK would. A later dry-cow dialog opens with 40,
  // and a breed change no longer overwrites page 4.
  remember_ok(confirmed);
  BC_GROWFINISH_TAB again(nullptr, start_pages(kDryCow));
  EXPECT_EQ(again.field(F::BEKBUZDOGAG)->text(), "40");
  choose(again.ODCCB_SIRK, 11);
  EXPECT_EQ(again.field(F::BEKBUZDOGAG)->text(), "40");
  EXPECT_EQ(again.field(F::BUZAGARALIGI)->text(), "12");

  // Young fattening has no page 4, so its breed change shows up only in pages(). Combo index 11
  // gives breeds.first 12.
  BC_GROWFINISH_TAB young(nullptr, start_pages(kYoungFattening));
  choose(young.ODCCB_SIRK, 11);
  EXPECT_EQ(young.OTPBC_GROWFINISH_TAB_PAGE4, nullptr);
  EXPECT_EQ(young.pages().breeds.first, 12);
}

// The user's answers for a milking cow: the type, then pages 1 and 4 (the rest as they open).
void milking_cow_script(const char* age) {
  // Queues two handlers, which the next two dialogs take in the order they open modally: first the
  // type chooser, then the tabbed dialog. The age pointer is captured because the script runs
  // after this function returns.
  modal_script()
      .then(
          [](QDialog& dialog) {
            auto& d = dynamic_cast<BC_HAYTIP_SEC&>(dialog);
            d.RB_SVINEK->click();
            d.PBTAMAM->click();
          },
          "type")
      .then(
          [age](QDialog& dialog) {
            auto& d = dynamic_cast<BC_GROWFINISH_TAB&>(dialog);
            for (auto [f, t] : {std::pair{F::YAS, age}, {F::CANAG, "520"}, {F::BSAGIR, "550"}, {F::ICAARTISI, "0.5"},
                                {F::GEBELIKSURESI, "120"}, {F::SUTVERIMSURESI, "60"}, {F::LAKSAYISI, "2"},
                                {F::PIKVERIMZAMANI, "8.5"}, {F::LAKSURESI, "30"}, {F::DKULYASI, "15"},
                                {F::BUZAGARALIGI, "12"}}) {
              type_into(d.field(f), t);
            }
            d.OCCRB_OLUYOR->click();
            for (auto [f, t] : {std::pair{F::GUSIZE, "2"}, {F::IPM, "900"}, {F::OTLAK_TDNMUH, "55"},
                                {F::OTSURE, "30"}, {F::NOANI, "10"}}) {
              type_into(d.field(f), t);
            }
            // Milk fat is never typed, yet the reopened dialog shows 4.01, so that value comes
            // from what the dialog filled in for the type.
            d.OCCPBTAMAM->click();
          },
          "milking cow");
}

// The dialogs open again with what they were given: the same texts on all four pages.
void expect_milking_cow_reopens(const char* age) {
  // Accepts the chooser untouched, so it relies on the chooser preselecting the last accepted
  // type, the milking cow. The tabbed dialog is then checked and rejected, so the handover that
  // follows reports Cancelled.
  modal_script()
      .then([](QDialog& dialog) { dynamic_cast<BC_HAYTIP_SEC&>(dialog).PBTAMAM->click(); }, "type")
      .then(
          [age](QDialog& dialog) {
            auto& d = dynamic_cast<BC_GROWFINISH_TAB&>(dialog);
            EXPECT_EQ(d.windowTitle(), "Milking Cow");
            EXPECT_EQ(d.field(F::YAS)->text(), age);
            EXPECT_EQ(d.field(F::PIKVERIMZAMANI)->text(), "8.5");
            EXPECT_EQ(d.field(F::SUTYAGI)->text(), "4.01");
            EXPECT_EQ(d.field(F::GEBELIKSURESI)->text(), "120");
            EXPECT_TRUE(d.OCCRB_OLUYOR->isChecked());
            EXPECT_EQ(d.field(F::NOANI)->text(), "10");
            // CEVSIC is never typed in milking_cow_script. The expected "20" is therefore a
            // default that travels with the accepted inputs through saving, loading and reopening.
            EXPECT_EQ(d.field(F::CEVSIC)->text(), "20");
            dialog.reject();
          },
          "milking cow again");
}

TEST_F(BeefDialogs, AcceptedCowSavedAndReloadedReopensAllFourPages) {
  // Copies the global model registry, because install_beef_model changes it; the last line
  // restores the copy.
  RequirementModels saved = requirement_models();
  install_beef_model();
  ActiveProblem& p = active_problem();
  // A minimal problem setup of parameters and requirement system 1 before the handover runs.
  p.AAKTPARM = {"G", "1", "TL", "Kg", kBlankCell, kBlankCell, "1", "1"};
  p.NREQSYSTEM = 1;
  const std::string path = (test::home_dir() / "Beef.ZVD").string();
  ASSERT_FALSE(DbfTable::create(path, DATAFILESTRUCT()));
  DbfTable table;
  ASSERT_TRUE(table.open(path));

  milking_cow_script("48");
  // Replaced, together with the 17 nutrient names, shows that the beef model's rows took the
  // problem's place.
  EXPECT_EQ(run_handover(kNUTREQESTBC, {}), HandoverOutcome::Replaced);
  EXPECT_EQ(p.NBCTYPE, kMilkingCow);
  EXPECT_EQ(p.AAKTBMADI.size(), 17u);
  // Marks every part as changed, so PRBDBFUPDATE writes all of them to the table.
  p.LYMCHG = p.LYMLISTCHG = p.LYMMANCHG = p.LBMCHG = p.LMATCHG = p.LPARMCHG = true;
  ASSERT_TRUE(PRBDBFUPDATE(table).saved());
  // Clears both the problem and the remembered OKs, so whatever follows can come only from the
  // file just written.
  p.reset();
  forget_beef_oks();
  ASSERT_EQ(AKTPRODIZOLUSTUR(WindowHandle{}, table).IRET, 1);
  table.close();
  EXPECT_EQ(p.NBCTYPE, kMilkingCow);
  EXPECT_EQ(p.ABCPAGE4.size(), 12u);
  // Reads the written table outside the program with strict cp1254 decoding. It keeps the
  // non-empty rows after the BIT_Bilgileri_Kaydi marker and prints their count, the first row, and
  // the comma counts of the second and fifth rows. The expected output is five rows,
  // "NRC_BC_01,2,", 13 and 12.
  const auto result = test::run_python(R"(
import sys, dbfread
rows = [r['YMBMAT'].strip() for r in dbfread.DBF(sys.argv[1], encoding='cp1254', char_decode_errors='strict')]
model = [r for r in rows[rows.index('BIT_Bilgileri_Kaydi') + 1:] if r]
print(len(model), model[0], len(model[1].split(',')) - 1, len(model[4].split(',')) - 1)
)",
                                       {path});
  ASSERT_EQ(result.exit_code, 0) << result.output;
  EXPECT_EQ(result.output, "5 NRC_BC_01,2, 13 12\n");

  // The remembered OKs were forgotten, so the reopened inputs must come from the loaded problem.
  expect_milking_cow_reopens("48");
  EXPECT_EQ(run_handover(kNUTREQESTBC, {}), HandoverOutcome::Cancelled);
  requirement_models() = saved;
}

TEST_F(BeefDialogs, AReportRunOfADryCowLeavesTheMilkingCowHerInputs) {
  RequirementModels saved_models = requirement_models();
  ModelReportViewer saved_viewer = model_report_viewer();
  std::string shown;
  // Captures the report path instead of opening a viewer; the original viewer is restored at the
  // end.
  model_report_viewer() = [&shown](WindowHandle, const std::string& path) { shown = path; };
  install_beef_model();
  active_problem().AAKTPARM = {"G", "1", "TL", "Kg", kBlankCell, kBlankCell, "1", "1"};
  active_problem().NREQSYSTEM = 1;
  // First a milking cow, aged 50, is accepted into the problem.
  milking_cow_script("50");
  ASSERT_EQ(run_handover(kNUTREQESTBC, {}), HandoverOutcome::Replaced);

  std::filesystem::create_directories(CTEMPPATH);
  modal_script()
      .then(
          [](QDialog& dialog) {
            auto& d = dynamic_cast<BC_HAYTIP_SEC&>(dialog);
            // The chooser preselects the milking cow from the earlier run, and the report is then
            // run for a dry cow.
            EXPECT_TRUE(d.RB_SVINEK->isChecked());
            d.RB_KINEK->click();
            d.PBTAMAM->click();
          },
          "type")
      .then(
          [](QDialog& dialog) {
            auto& d = dynamic_cast<BC_GROWFINISH_TAB&>(dialog);
            EXPECT_EQ(d.field(F::YAS)->text(), "");  // nothing kept for a dry cow
            for (auto [f, t] : {std::pair{F::YAS, "60"}, {F::CANAG, "500"}, {F::BSAGIR, "550"},
                                {F::ICAARTISI, "0.2"}, {F::DKULYASI, "15"}}) {
              type_into(d.field(f), t);
            }
            d.OCCPBTAMAM->click();
          },
          "dry cow");
  const RequirementModelEntry* entry = requirement_models().find(RequirementModelKind::NR_BEEF_CATLE);
  ASSERT_NE(entry, nullptr);
  // Calling the model entry with 2 runs the queued dialogs as a report. It returns no requirement
  // value, shows the beef report path, and leaves the problem's type at milking cow.
  EXPECT_FALSE((*entry)({}, 2).has_value());
  EXPECT_EQ(shown, beef_report_path());
  EXPECT_EQ(active_problem().NBCTYPE, kMilkingCow);

  // The dry-cow report changed neither the problem nor the milking cow's remembered inputs, so age
  // 50 comes back.
  expect_milking_cow_reopens("50");
  EXPECT_EQ(run_handover(kNUTREQESTBC, {}), HandoverOutcome::Cancelled);
  requirement_models() = saved_models;
  model_report_viewer() = saved_viewer;
}

// As a user reaches the model: the ration's requirement button, the third model of the choice, then
// the beef dialogs; the model's limits merge into the ration's rows by name.
class BeefFromTheRationWindow : public test::RationWindowFixture {
 protected:
  // The model is installed once the ration window fixture is up, so the requirement button reaches
  // the beef dialogs. OKs are forgotten at both ends, as in BeefDialogs.
  void SetUp() override {
    RationWindowFixture::SetUp();
    forget_beef_oks();
    install_beef_model();
  }
  void TearDown() override {
    RationWindowFixture::TearDown();
    forget_beef_oks();
  }
};

TEST_F(BeefFromTheRationWindow, RequirementButtonHandsOverTheMilkingCow) {
  BBM_GIR_WIN& w = open_nutrient_window();
  modal_script().then(
      [](QDialog& dialog) {
        auto& choice = dynamic_cast<NRCSIMSECIM_DLG&>(dialog);
        choice.CB_NRC_B2001->click();
        choice.PBTAMAM->click();
      },
      "model choice");
  milking_cow_script("48");
  // The Yes answer lets the model's limits merge into the ration's rows.
  recorder().expect("Substitute with available needs?", BoxAnswer::Yes);
  w.PBBM_REQ_CALC->click();
  const ActiveProblem& p = active_problem();
  EXPECT_EQ(p.AAKTBMADI, (std::vector<std::string>{"DMI", "DM", "TDN", "CP"}));  // merged, not replaced
  EXPECT_EQ(p.AAKTBM[0][nutrient_col::BMFIX], "     11.690");  // the cow's intake in place of 20
  // The CP row receives a lower limit from the model, so its cell is no longer kB.
  EXPECT_NE(p.AAKTBM[3][nutrient_col::BMLLIMIT], kB);
  EXPECT_EQ(p.CREQMODEL, "NRC_BC_01");
  EXPECT_EQ(p.NBCTYPE, kMilkingCow);
  EXPECT_EQ(p.ABCPAGE4.size(), 12u);
  EXPECT_GT(p.NBCNETOT, 0);
  // The handover also sets the animal-data change flag, next to the type, page 4 and NBCNETOT.
  EXPECT_TRUE(p.LANIDATACHG);
}

}  // namespace
}  // namespace zelk::nrc
