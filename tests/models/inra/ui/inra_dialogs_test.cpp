// The INRA choosers and cattle description dialogs offscreen, driven by their controls: the choice of
// the model, the number-field rule, the required order, the refusals, the dairy cow's question, the
// beef cow's date and the cull cow's lists, and what each dialog hands to its model.
#include "models/inra/ui/inra_dialogs.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include "app/requirement_reports.h"
#include "core/folders.h"
#include "core/problem/problem_file.h"
#include "core/problem/problem_load.h"
#include "core/problem/problem_save.h"
#include "core/problem/problem_text.h"
#include "formulation/grid_globals.h"
#include "formulation/requirement_handover.h"
#include "models/inra/inra_cattle_models.h"
#include "models/requirement_rows.h"
#include "models/inra/ui/sheep_goat_dialogs.h"
#include "models/nrc/ui/ration_window_fixture.h"
#include "inra_dialog_input.h"
#include "support/gui_input.h"
#include "support/gui_modal_script.h"
#include "support/recording_channel.h"
#include "support/row_name.h"
#include "support/test_env.h"

namespace zelk::inra {
namespace {

using zelk::test::choose;
using zelk::test::modal_script;
using zelk::test::recorder;
using zelk::inra::test::show_active;
using zelk::inra::test::type_and_leave;

// Today for the beef cow: 15/05/2026.
std::tm may_15_2026() {
  // tm_year counts from 1900 and tm_mon from 0, so 126 and 4 give May 2026. The fields that are
  // not set stay 0 from the value-initialisation.
  std::tm t{};
  t.tm_year = 126, t.tm_mon = 4, t.tm_mday = 15, t.tm_hour = 10;
  return t;
}

// The lower (or upper) limit cell of the model's row `key`, trimmed.
std::string limit_of(const RequirementModelResult& r, const char* key) {
  // Rows are scanned in order. The result is the first non-empty cell among columns 2 to 4 of the
  // first row whose trimmed column 0 equals key. A matching row with all three cells blank falls
  // through to later rows.
  for (const CellRow& row : r.rows) {
    if (problem_text::trim(row[0]) != key) continue;
    for (int c = 2; c <= 4; ++c) {
      if (!problem_text::trim(row[c]).empty()) return problem_text::trim(row[c]);
    }
  }
  // No matching row gives "?", which no expected figure equals, so the assertion fails with the
  // row's absence shown in its message.
  return "?";
}

// --- Choosers ------------------------------------------------------------------------------------

TEST(InraChoosers, OkTakesTheDairyCowFirstAndOneChoiceStaysOn) {
  INRA_TYPE_SELECT_DLG d(nullptr);
  // RB_SVINEK starts checked, so OK without touching a radio button accepts with ITYPE 1.
  EXPECT_TRUE(d.RB_SVINEK->isChecked());
  d.OCCPBTAMAM->click();
  EXPECT_EQ(d.result(), QDialog::Accepted);
  EXPECT_EQ(d.ITYPE, 1);

  INRA_TYPE_SELECT_DLG again(nullptr);
  // Clicking RB_CULCOW and then RB_MILKGOAT must leave only the last one checked, and OK then
  // reports its ITYPE 6.
  again.RB_CULCOW->click();
  again.RB_MILKGOAT->click();
  EXPECT_FALSE(again.RB_CULCOW->isChecked());
  EXPECT_FALSE(again.RB_SVINEK->isChecked());
  again.OCCPBTAMAM->click();
  EXPECT_EQ(again.ITYPE, 6);
}

TEST(InraChoosers, CancelAndTheCloseBoxStopBeforeAnyDialog) {
  // With how 0 the OCCPBIPTAL button ends the chooser, and with how 1 the window is closed. Either
  // way ITYPE stays 0 even though RB_BCOW was clicked, and run_inra_dialogs returns false. The
  // script names only the chooser step.
  for (int how = 0; how < 2; ++how) {
    modal_script().then(
        [how](QDialog& dialog) {
          auto& d = dynamic_cast<INRA_TYPE_SELECT_DLG&>(dialog);
          d.RB_BCOW->click();
          if (how == 0) d.OCCPBIPTAL->click();
          if (how == 1) d.close();
          EXPECT_EQ(d.ITYPE, 0);
        },
        "chooser");
    EXPECT_FALSE(run_inra_dialogs(WindowHandle{}, may_15_2026()));
  }
}

TEST(InraChoosers, SheepLeadsToTheSheepChooserAndEscapeTakesTheSecondChoice) {
  DAIRY_OR_GFINS_DLG sheep(nullptr);
  // DAIRY_OR_GFINS_DLG is frameless. Here its button and SVEREN_GROW_DLG's PB_SVEREN are clicked
  // directly, outside the chain, to read the type each one sets.
  EXPECT_TRUE(sheep.windowFlags() & Qt::FramelessWindowHint);
  sheep.PB_GROW_FINISH()->click();
  EXPECT_EQ(sheep.IKTYPE(), 2);
  SVEREN_GROW_DLG goat(nullptr);
  goat.PB_SVEREN()->click();
  EXPECT_EQ(goat.ITYPE(), 1);

  // Holds the object name of the dialog that run_inra_dialogs opens after the chooser's RB_SUTEWE
  // choice. It is checked against "Dairy_Or_GFins_Dlg" once the chain is over.
  QString second;
  modal_script()
      .then(
          [](QDialog& dialog) {
            auto& d = dynamic_cast<INRA_TYPE_SELECT_DLG&>(dialog);
            d.RB_SUTEWE->click();
            d.OCCPBTAMAM->click();
          },
          "chooser")
      .then(
          [&second](QDialog& dialog) {
            second = dialog.objectName();
            // Escape closes the sheep chooser without either button. The chain still goes on, to
            // the dialog that IKTYPE 0 selects.
            QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(&dialog, &escape);
          },
          "sheep chooser")
      .then(
          [](QDialog& dialog) {
            // Escape left IKTYPE 0: the lamb.
            EXPECT_NE(dynamic_cast<LAMB_GFINISH_DLG*>(&dialog), nullptr);
            // Rejecting the lamb dialog ends the chain, so run_inra_dialogs returns false.
            dialog.reject();
          },
          "lamb");
  EXPECT_FALSE(run_inra_dialogs(WindowHandle{}, may_15_2026()));
  EXPECT_EQ(second, "Dairy_Or_GFins_Dlg");
}

// --- Dairy cow -----------------------------------------------------------------------------------

// The worked cow typed in: 650 kg, 30 kg milk, lactation week 20, the rest at the defaults.
void type_worked_cow(SVEREN_INEK_DLG& d) {
  // Each value goes through focus, text and leave, so the field's leave rule formats it. Fields
  // that are not typed keep their defaults.
  type_and_leave(d.field("SLE_AGIRLIK"), "650");
  type_and_leave(d.field("SLE_SVERIM"), "30");
  type_and_leave(d.field("SLE_WOL"), "20");
}

TEST(InraDairyCowDialog, SaveWantsTheFieldsInOrderAndHandsTheCowToTheModel) {
  SVEREN_INEK_DLG d(nullptr);
  show_active(d);
  // Defaults as shown on opening: one decimal for the numbers, and the first-shown texts of the
  // two lists.
  EXPECT_EQ(d.text("SLE_YAS"), "40.0");
  EXPECT_EQ(d.text("SLE_PSVERIM"), "45.0");
  EXPECT_EQ(d.text("CB_PARITE"), "More than one");
  EXPECT_EQ(d.text("CB_AKTIVITE"), "In the barn: tied");
  // Each OK with a required field empty puts focus on the first empty field in the dialog's order
  // and accepts nothing. Clearing SLE_TOHASIM after filling the weight shows that it comes before
  // SLE_SVERIM in that order.
  d.OCCPBTAMAM->click();
  EXPECT_EQ(d.focusWidget(), d.field("SLE_AGIRLIK"));
  type_and_leave(d.field("SLE_AGIRLIK"), "650");
  d.field("SLE_TOHASIM")->clear();
  d.OCCPBTAMAM->click();
  EXPECT_EQ(d.focusWidget(), d.field("SLE_TOHASIM"));  // second in the order, before the milk
  type_and_leave(d.field("SLE_TOHASIM"), "13");
  d.OCCPBTAMAM->click();
  EXPECT_EQ(d.focusWidget(), d.field("SLE_SVERIM"));
  type_worked_cow(d);
  d.OCCPBTAMAM->click();
  EXPECT_EQ(d.IRESULT, 1);
  EXPECT_EQ(d.result(), QDialog::Accepted);
  // The dialog's inputs must give exactly the rows of test::example_dairy_cow. The UFL limit of
  // 19.030 is the same figure the nutrient window later receives.
  const RequirementModelResult r = *inra_row_result(d.inputs());
  EXPECT_EQ(r.rows, inra_row_result(test::example_dairy_cow())->rows);
  EXPECT_EQ(limit_of(r, "UFL"), "19.030");
}

TEST(InraDairyCowDialog, NumberFieldsKeepDigitsAndCutToOneDecimalWhenLeft) {
  SVEREN_INEK_DLG d(nullptr);
  show_active(d);
  QLineEdit* weight = d.field("SLE_AGIRLIK");
  weight->setFocus();
  // While the field has focus, setText already drops the letter and the minus, leaving only digits
  // and the point.
  weight->setText("6a5-0");
  EXPECT_EQ(weight->text(), "650");
  struct Case {
    const char* typed;
    const char* left;
  };
  // The cut happens only when the field is left, and it is a cut, not a rounding: 4.25 gives 4.2,
  // not 4.3. A comma counts as the point, a bare integer gains ".0", ".5" gains a leading 0, and
  // "007" loses its zeros.
  for (const Case& c : {Case{"4.25", "4.2"}, Case{"4,25", "4.2"}, Case{"7", "7.0"}, Case{".5", "0.5"},
                        Case{"007", "7.0"}}) {
    type_and_leave(weight, c.typed);
    EXPECT_EQ(weight->text().toStdString(), c.left) << c.typed;
  }
}

TEST(InraDairyCowDialog, CancelAsksOnlyAfterAChangeAndYesSavesThroughSavesChecks) {
  {
    SVEREN_INEK_DLG d(nullptr);
    show_active(d);
    // Left as "40.0" again, the age equals its default. Cancel therefore closes at once, with no
    // question box expected.
    type_and_leave(d.field("SLE_YAS"), "40");  // passing through the default changes nothing
    d.OCCPBIPTAL->click();
    EXPECT_EQ(d.IRESULT, 0);
    EXPECT_EQ(d.result(), QDialog::Rejected);
  }
  {
    SVEREN_INEK_DLG d(nullptr);
    show_active(d);
    // Item 0 differs from the default "More than one", so Cancel now asks. No closes the dialog
    // with IRESULT 0.
    choose(d.list("CB_PARITE"), 0);
    recorder().expect("Animal definitions have changed.\n\nDo you want to save?", BoxAnswer::No);
    d.OCCPBIPTAL->click();
    EXPECT_EQ(d.IRESULT, 0);
    EXPECT_FALSE(d.isVisible());
  }
  {
    // Yes with the weight empty: the dialog stays open at the weight, and nothing divides by 0.
    SVEREN_INEK_DLG d(nullptr);
    show_active(d);
    // The RB_KURUDA click counts as a change. Escape sent to a field acts as Cancel, and Yes then
    // runs the same checks as OK, which stop at the empty weight.
    d.RB_KURUDA->click();
    recorder().expect("Animal definitions have changed.", BoxAnswer::Yes);
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(d.field("SLE_YAS"), &escape);
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(d.IRESULT, 0);
    EXPECT_EQ(d.focusWidget(), d.field("SLE_AGIRLIK"));
    type_worked_cow(d);
    recorder().expect("Animal definitions have changed.", BoxAnswer::Yes);
    // Closing the window asks the same question. Yes now saves: ISVOKUR 2 comes from RB_KURUDA,
    // and IPARITE 2 from the untouched parity.
    d.close();
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.IRESULT, 1);
    EXPECT_EQ(d.inputs().ISVOKUR, 2);
    EXPECT_EQ(d.inputs().IPARITE, 2);
  }
}

TEST(InraDairyCowDialog, ZeroWeightIsRefusedByABoxNamingTheField) {
  SVEREN_INEK_DLG d(nullptr);
  show_active(d);
  type_worked_cow(d);
  // "0" passes the number rule and fills the field. Only OK's value check refuses it, with a box
  // headed by the field's label, and focus returns to the weight.
  type_and_leave(d.field("SLE_AGIRLIK"), "0");
  recorder().expect("Weight (kg): the live weight must be greater than 0!");
  d.OCCPBTAMAM->click();
  EXPECT_TRUE(d.isVisible());
  EXPECT_EQ(d.IRESULT, 0);
  EXPECT_EQ(d.focusWidget(), d.field("SLE_AGIRLIK"));
}

TEST(InraDairyCowDialog, EnterMovesToTheNextControl) {
  SVEREN_INEK_DLG d(nullptr);
  show_active(d);
  d.field("SLE_YAS")->setFocus();
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  // Return in a field moves focus to another control instead of accepting the dialog, so the
  // dialog stays open.
  QApplication::sendEvent(d.field("SLE_YAS"), &enter);
  EXPECT_TRUE(d.isVisible());
  EXPECT_NE(d.focusWidget(), d.field("SLE_YAS"));
}

// --- Beef cow ------------------------------------------------------------------------------------

TEST(InraBeefCowDialog, OkWantsItsFieldsInOrderAndChecksTheDate) {
  // The same day as may_15_2026, given here with the month counted from 1.
  BEEF_COW_WIND d(nullptr, {2026, 5, 15});
  show_active(d);
  // Unlike the dairy dialog, these two fields show two decimals.
  EXPECT_EQ(d.text("SLE_BCS"), "2.50");
  EXPECT_EQ(d.text("SLE_CBW"), "47.00");
  const char* const order[] = {"SLE_BW", "SLE_CAA", "SLE_MY", "SLE_DG"};
  const char* const typed[] = {"650", "0", "8", "0"};
  // Each press stops at the next empty field in the order SLE_BW, SLE_CAA, SLE_MY, SLE_DG, which
  // is then filled. "0" is accepted for the last three.
  for (int i = 0; i < 4; ++i) {
    d.OCCPBTAMAM->click();
    EXPECT_EQ(d.focusWidget(), d.field(order[i])) << order[i];
    type_and_leave(d.field(order[i]), typed[i]);
  }
  // No date, then one two years back: the model could not place the calving.
  for (const char* date : {"", "15/02/24", "31/02/26"}) {
    // Each of the three dates gets the same box and keeps focus on SLE_BDT.
    d.SLE_BDT->setText(date);
    recorder().expect("Incorrect date of birth entry");
    d.OCCPBTAMAM->click();
    EXPECT_TRUE(d.isVisible()) << date;
    EXPECT_EQ(d.focusWidget(), d.SLE_BDT);
  }
  // Six digits typed without separators are shown as day/month/year. 15/02/26 is three months
  // before the given today, and it is accepted.
  d.SLE_BDT->setText("150226");
  EXPECT_EQ(d.SLE_BDT->text(), "15/02/26");
  // With these two list items and the typed fields, the dialog reproduces test::beef_example1's
  // rows exactly.
  choose(d.list("CB_ACTIVITE"), 1);
  choose(d.list("CB_ISEC"), 2);
  d.OCCPBTAMAM->click();
  EXPECT_EQ(d.result(), QDialog::Accepted);
  const RequirementModelResult r = *inra_row_result(d.inputs());
  EXPECT_EQ(r.rows, inra_row_result(test::beef_example1())->rows);
  EXPECT_EQ(limit_of(r, "UFL"), "9.820");
}

// At 0 kg the model divides 0 by 0: the dialog refuses the weight, and rows made from it anyway are
// refused by the hand-over, which leaves the ration's limits alone.
TEST(InraBeefCowDialog, ZeroWeightIsRefusedAndItsRowsAreNeverHandedOver) {
  BEEF_COW_WIND d(nullptr, {2026, 5, 15});
  show_active(d);
  const char* const order[] = {"SLE_BW", "SLE_CAA", "SLE_MY", "SLE_DG"};
  const char* const typed[] = {"0", "0", "8", "0"};
  // All four fields are filled, so only the zero weight can stop OK. The box names the beef
  // dialog's own label, "Live weight (kg)".
  for (int i = 0; i < 4; ++i) type_and_leave(d.field(order[i]), typed[i]);
  d.SLE_BDT->setText("150226");
  recorder().expect("Live weight (kg): the live weight must be greater than 0!");
  d.OCCPBTAMAM->click();
  EXPECT_TRUE(d.isVisible());
  EXPECT_EQ(d.focusWidget(), d.field("SLE_BW"));

  // The model is run directly at 0 kg to get rows that the dialog would never hand over.
  BeefCowInputs zero = test::beef_example1();
  zero.live_weight = 0;
  const RequirementModelResult rows = *inra_row_result(zero);
  ActiveProblem p;
  // A ration of four rows, each name padded to 15 characters. The copy taken in before lets the
  // test show that a refused hand-over changes no cell.
  p.AAKTBMADI = {"DM", "DMI", "UFL", "CA"};
  for (const std::string& name : p.AAKTBMADI) {
    p.AAKTBM.push_back({problem_text::pad_right(name, 15), "g/Day      ", kBlankCell, "      1.000", kBlankCell});
  }
  const RowList before = p.AAKTBM;
  // The not-a-number box is expected before hand_over reports Refused.
  recorder().expect(kNotANumberText);
  EXPECT_EQ(hand_over(rows, kINRA_NREQEST_SA, {}, p), HandoverOutcome::Refused);
  EXPECT_EQ(p.AAKTBM, before);
}

TEST(InraBeefCowDialog, GainKeepsThreeDecimalsAndDairyCrossReachesItsFactor) {
  BEEF_COW_WIND d(nullptr, {2026, 5, 15});
  show_active(d);
  // SLE_CAA keeps three decimals. SLE_BW keeps two and cuts 650.129 to 650.12, not 650.13.
  type_and_leave(d.field("SLE_CAA"), ".5");
  EXPECT_EQ(d.text("SLE_CAA"), "0.500");
  type_and_leave(d.field("SLE_BW"), "650.129");
  EXPECT_EQ(d.text("SLE_BW"), "650.12");
  choose(d.list("CB_ISEC"), 1);
  EXPECT_EQ(d.text("CB_ISEC"), "Dairy cross");
  // The list shows "Dairy cross", but the inputs carry "Dairy Cross". The intake capacity near
  // 17.654 for beef_example1 with that breed shows that this spelling reaches the model's own
  // factor.
  EXPECT_EQ(d.inputs().breed, "Dairy Cross");
  BeefCowInputs example = test::beef_example1();
  example.breed = d.inputs().breed;
  EXPECT_NEAR(BEEF_COW(example).NINTAKECAP, 17.654, 5e-4);
}

// --- Growing and fattening cattle ----------------------------------------------------------------

TEST(InraGrowingDialogs, ReferenceTypeIsOneChoiceAmongFourteen) {
  INRA_TS_FORM first(nullptr);
  // OK without a click gives ITYPE 1 and that type's description in SRADES.
  first.OCCPB_TAMAM->click();
  EXPECT_EQ(first.ITYPE, 1);
  EXPECT_EQ(first.SRADES, "High Size-Late Maturing (e.g. Charolais)");
  INRA_TS_FORM d(nullptr);
  // types is zero-based, so types[12] gives ITYPE 13. Clicking types[6] first must leave exactly
  // one button checked.
  d.types[6]->click();
  d.types[12]->click();
  int on = 0;
  for (QRadioButton* b : d.types) on += b->isChecked() ? 1 : 0;
  EXPECT_EQ(on, 1);
  d.OCCPB_TAMAM->click();
  EXPECT_EQ(d.ITYPE, 13);
  EXPECT_EQ(d.SRADES, "Dairy Heifer (6-24 months)");
  INRA_TS_FORM bulls(nullptr);
  bulls.types[3]->click();
  bulls.OCCPB_TAMAM->click();
  EXPECT_EQ(bulls.SRADES, "Dairy Breeds");
}

TEST(InraGrowingDialogs, DescriptionWantsAgeWeightGainAndAWeightTheTypeCanGrowFrom) {
  // The dialog is built with the chosen type and its description. The description is shown
  // read-only, and focus starts at the age.
  GF_ANIDESC_DLG d(nullptr, 1, "High Size-Late Maturing (e.g. Charolais)");
  show_active(d);
  EXPECT_TRUE(d.SLE_RANIMAL->isReadOnly());
  EXPECT_EQ(d.SLE_RANIMAL->text(), "High Size-Late Maturing (e.g. Charolais)");
  EXPECT_EQ(d.focusWidget(), d.field("SLE_AAGE"));
  d.OCCPBTAMAM->click();
  EXPECT_EQ(d.focusWidget(), d.field("SLE_AAGE"));
  // The comma counts as the point, and the age is cut to two decimals: 1.239 gives 1.23.
  type_and_leave(d.field("SLE_AAGE"), "1,239");
  EXPECT_EQ(d.text("SLE_AAGE"), "1.23");
  d.OCCPBTAMAM->click();
  EXPECT_EQ(d.focusWidget(), d.field("SLE_AGIRLIK"));
  // A zero weight is not empty, so the next OK moves on to the empty gain. Only once all three
  // fields are filled does the positive-weight check refuse the 0.
  type_and_leave(d.field("SLE_AGIRLIK"), "0");
  d.OCCPBTAMAM->click();
  EXPECT_EQ(d.focusWidget(), d.field("SLE_ADG"));
  type_and_leave(d.field("SLE_ADG"), "1.5");
  recorder().expect("Weight (kg): the live weight must be greater than 0!");
  d.OCCPBTAMAM->click();
  EXPECT_EQ(d.focusWidget(), d.field("SLE_AGIRLIK"));
  // Type 1 stops growing at 300 x e^1.1028 = 903.79 kg.
  type_and_leave(d.field("SLE_AGIRLIK"), "903.8");
  recorder().expect("mature weight (903.8 kg)");
  d.OCCPBTAMAM->click();
  EXPECT_TRUE(d.isVisible());
  // Below it, but where 1.5 kg/day would take more lipid than the empty body gains (900 kg gave
  // PDI -1837.8 g/day): the largest weight taken is named, and it is taken.
  const std::string largest = problem_text::trim(description_number(accepted_weights(1, 1.5)->largest, 10, 1));
  type_and_leave(d.field("SLE_AGIRLIK"), "900");
  recorder().expect("Weight (kg): at a gain of 1.50 kg/day the live weight must be below " + largest +
                    " kg for this reference animal!");
  d.OCCPBTAMAM->click();
  EXPECT_TRUE(d.isVisible());
  EXPECT_EQ(d.focusWidget(), d.field("SLE_AGIRLIK"));
  // std::to_string gives six decimals, and the field's leave rule shortens them. Just below the
  // largest weight, the model's PDI need must not be negative.
  type_and_leave(d.field("SLE_AGIRLIK"), std::to_string(std::stod(largest) - 0.1).c_str());
  d.OCCPBTAMAM->click();
  EXPECT_EQ(d.result(), QDialog::Accepted);
  EXPECT_GE(INRA_GROWFINISH(d.inputs()).NPDIREQ, 0);

  GF_ANIDESC_DLG again(nullptr, 1, "High Size-Late Maturing (e.g. Charolais)");
  show_active(again);
  // A plain animal of 14, 400 kg and 1.5 kg/day is accepted. Its inputs must carry the reference
  // description and give the model's empty-body gain and UFV need.
  type_and_leave(again.field("SLE_AAGE"), "14");
  type_and_leave(again.field("SLE_AGIRLIK"), "400");
  type_and_leave(again.field("SLE_ADG"), "1.5");
  again.OCCPBTAMAM->click();
  EXPECT_EQ(again.result(), QDialog::Accepted);
  const GrowFinishInputs in = again.inputs();
  EXPECT_EQ(in.reference_animal, "High Size-Late Maturing (e.g. Charolais)");
  INRA_GROWFINISH m(in);
  EXPECT_NEAR(m.NEBWG, 1.357, 5e-4);
  EXPECT_NEAR(m.NUFVREQ, 7.00, 5e-3);
}

// --- Cull cow ------------------------------------------------------------------------------------

struct CullCase {
  const char* name;
  // Each number is the item position chosen in the list of the same order: type, weight, gain,
  // score, age and size.
  int type, weight, gain, score, age, size;  // item positions
  double energy;
};

class InraCullCowDialog : public ::testing::TestWithParam<CullCase> {};

TEST_P(InraCullCowDialog, ListsGiveTheEnergyNeed) {
  const CullCase& c = GetParam();
  CULL_COW_FORM d(nullptr);
  // CB_TIPI is chosen first because changing it replaces the weight, gain and age lists, which
  // would discard choices made earlier in them.
  choose(d.list("CB_TIPI"), c.type);
  choose(d.list("CB_CAGIR"), c.weight);
  choose(d.list("CB_ADG"), c.gain);
  choose(d.list("CB_BCS"), c.score);
  choose(d.list("CB_AGE"), c.age);
  choose(d.list("CB_SIZE"), c.size);
  d.OCCPBTAMAM->click();
  EXPECT_EQ(d.result(), QDialog::Accepted);
  EXPECT_NEAR(d.inputs().energy_need, c.energy, 5e-4);
}

// All first items give 6.593 for beef and 7.43 for dairy. BeefLastItems picks the last item of
// each beef list, for example the tenth weight.
INSTANTIATE_TEST_SUITE_P(Choices, InraCullCowDialog,
                         ::testing::Values(CullCase{"Defaults", 0, 0, 0, 0, 0, 0, 6.593},
                                           CullCase{"DairyFirstItems", 1, 0, 0, 0, 0, 0, 7.43},
                                           CullCase{"BeefLastItems", 0, 9, 5, 8, 6, 3, 17.184},
                                           CullCase{"Beef650Middle", 0, 3, 2, 5, 2, 2, 10.837}),
                         zelk::test::RowName());

TEST(InraCullCowDialogLists, BreedTypeSwapsThreeListsAndKeepsScoreAndHeight) {
  CULL_COW_FORM d(nullptr);
  // Defaults are the beef lists. The third gain item is "1.0", the second score item is "1.0" and
  // the first weight item is "500".
  EXPECT_EQ(d.list("CB_ADG")->itemText(2), "1.0");
  EXPECT_EQ(d.list("CB_BCS")->itemText(1), "1.0");
  EXPECT_EQ(d.list("CB_CAGIR")->itemText(0), "500");
  choose(d.list("CB_BCS"), 4);
  choose(d.list("CB_SIZE"), 3);
  choose(d.list("CB_CAGIR"), 5);
  // Switching to the dairy type gives seven weights, five gains and five ages. The weight goes
  // back to its first item, "500", while the score and size choices stay.
  choose(d.list("CB_TIPI"), 1);
  EXPECT_EQ(d.list("CB_CAGIR")->count(), 7);
  EXPECT_EQ(d.list("CB_ADG")->count(), 5);
  EXPECT_EQ(d.list("CB_AGE")->count(), 5);
  EXPECT_EQ(d.text("CB_CAGIR"), "500");
  EXPECT_EQ(d.text("CB_BCS"), "2.5");
  EXPECT_EQ(d.text("CB_SIZE"), "High");
  choose(d.list("CB_CAGIR"), 3);
  // Back to beef, the weight list has ten items again and resets to "500", although item 3 had
  // been chosen.
  choose(d.list("CB_TIPI"), 0);
  EXPECT_EQ(d.list("CB_CAGIR")->count(), 10);
  EXPECT_EQ(d.text("CB_CAGIR"), "500");
  const CullCowInputs in = d.inputs();
  EXPECT_EQ(in.type, "Beef breed");
  EXPECT_EQ(in.size, "High");
  EXPECT_DOUBLE_EQ(in.bcs, 2.5);
}

// ---------------------------------------------------------------------------------------------------
// As a user reaches the models: the requirement button of an INRA ration's nutrient window and the
// shell's INRA report item, with the models installed as at start.

class InraFromTheProgram : public zelk::test::RationWindowFixture {
 protected:
  void SetUp() override {
    RationWindowFixture::SetUp();
    // The models are installed as at start, so the requirement button and the shell command can
    // reach them.
    install_inra_models();
    // An INRA ration whose definitions spell some keys in mixed case, with a limit of its own and a
    // model tag of an earlier estimate.
    ActiveProblem& p = active_problem();
    p.NREQSYSTEM = 2;
    p.CREQMODEL = "EARLIER";
    set_nutrients({"DMI", "UFL", "PDI", "Ca", "VitA", "NDF"}, {"Kg/Day", "UFL/Day", "g/Day", "g/Day", "IU/Day", "%"});
    // Row 5 is NDF, a nutrient the model does not give. Its own upper limit shows whether a merge
    // empties it or a cancel leaves it.
    p.AAKTBM[5][nutrient_col::BMULIMIT] = "     40.000";
    // The flags are cleared after set-up, so that LBMCHG and any_changed in the tests reflect only
    // what the tests do.
    p.clear_flags();
  }
};

// The chooser's dairy cow, then the worked cow typed into her dialog and saved.
void worked_dairy_cow_script() {
  // The script sets the texts directly and clicks OK. The worked values pass the checks without
  // the leave rule.
  modal_script()
      .then([](QDialog& dialog) { dynamic_cast<INRA_TYPE_SELECT_DLG&>(dialog).OCCPBTAMAM->click(); }, "chooser")
      .then(
          [](QDialog& dialog) {
            auto& d = dynamic_cast<SVEREN_INEK_DLG&>(dialog);
            d.field("SLE_AGIRLIK")->setText("650");
            d.field("SLE_SVERIM")->setText("30");
            d.field("SLE_WOL")->setText("20");
            d.OCCPBTAMAM->click();
          },
          "dairy cow");
}

TEST_F(InraFromTheProgram, RequirementButtonMergesTheCowByNameInAnyCaseAndTheFileKeepsIt) {
  BBM_GIR_WIN& w = open_nutrient_window();
  worked_dairy_cow_script();
  // Yes to the substitution box lets the model's rows replace the ration's limits.
  recorder().expect("Substitute for available needs?", BoxAnswer::Yes);
  w.PBBM_REQ_CALC->click();
  ActiveProblem& p = active_problem();
  // DMI takes 16.250 and UFL 19.030. The mixed-case definition names are matched to the model's
  // upper-case names without regard to case.
  EXPECT_EQ(p.AAKTBM[0][nutrient_col::BMLLIMIT], "     16.250");
  EXPECT_EQ(p.AAKTBM[1][nutrient_col::BMLLIMIT], "     19.030");
  EXPECT_EQ(p.AAKTBM[3][nutrient_col::BMLLIMIT], "    130.700");  // "Ca" takes "CA"
  EXPECT_EQ(p.AAKTBM[4][nutrient_col::BMLLIMIT], "  71500.000");  // "VitA" takes "VITA"
  EXPECT_EQ(p.AAKTBM[5][nutrient_col::BMULIMIT], kB);               // no model row: emptied
  // The merge leaves CREQMODEL as set in SetUp, and it puts the cow's type line first in
  // AAKTADESC.
  EXPECT_EQ(p.CREQMODEL, "EARLIER");
  ASSERT_FALSE(p.AAKTADESC.empty());
  EXPECT_EQ(p.AAKTADESC.front(), "TYPE: PREGNANT/LACTATING COW");

  const std::string path = (zelk::test::home_dir() / "INRA rasyonu.ZVD").string();
  save_problem_as(path);
  // The saved file is read back with dbfread in cp1254 with strict decoding, so any undecodable
  // byte makes the script fail. The script prints the two merged limits and whether any YMBMAT
  // cell holds the type line.
  const auto read = zelk::test::run_python(R"(
import sys, dbfread
t = dbfread.DBF(sys.argv[1], encoding='cp1254', char_decode_errors='strict')
rows = {r['BMADI'].strip(): r['BMALTLIM'].strip() for r in t if r['BMADI'].strip()}
print(rows['Ca'], rows['VitA'])
print(any('TYPE: PREGNANT/LACTATING COW' in r['YMBMAT'] for r in t))
)",
                                           {path});
  ASSERT_EQ(read.exit_code, 0) << read.output;
  EXPECT_EQ(read.output, "130.700 71500.000\nTrue\n");
}

TEST_F(InraFromTheProgram, CancelLeavesTheRationAlone) {
  BBM_GIR_WIN& w = open_nutrient_window();
  modal_script().then(
      [](QDialog& dialog) { dynamic_cast<INRA_TYPE_SELECT_DLG&>(dialog).OCCPBIPTAL->click(); }, "chooser");
  // Cancel in the chooser leaves the NDF limit as it was and LBMCHG false.
  w.PBBM_REQ_CALC->click();
  EXPECT_EQ(active_problem().AAKTBM[5][nutrient_col::BMULIMIT], "     40.000");
  EXPECT_FALSE(active_problem().LBMCHG);
}

TEST_F(InraFromTheProgram, ShellReportItemShowsTheReportAndLeavesTheProblemAlone) {
  register_requirement_report_commands();
  worked_dairy_cow_script();
  // The report path runs the same chooser and dialog script but expects no substitution box. It
  // opens one child pad with the report heading and the cow type, and writes the dairy cow's
  // report file.
  host_.SEND("INRA_NUT_REQ_REP");
  ASSERT_EQ(pads_.ARECHILDREN.size(), 1u);
  EXPECT_NE(text(0).find("INRA-2018 NUTRIENT REQUIREMENT REPORT"), std::string::npos);
  EXPECT_NE(text(0).find("PREGNANT/LACTATING COW"), std::string::npos);
  EXPECT_TRUE(std::filesystem::is_regular_file(inra_report_path(InraKind::DairyCow)));
  // The problem is left as it was: the NDF limit is still 40.000 and nothing is marked as changed.
  EXPECT_EQ(active_problem().AAKTBM[5][nutrient_col::BMULIMIT], "     40.000");
  EXPECT_FALSE(active_problem().any_changed());
}

}  // namespace
}  // namespace zelk::inra
