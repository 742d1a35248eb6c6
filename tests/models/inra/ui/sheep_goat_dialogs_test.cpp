// The INRA sheep and goat description dialogs offscreen, driven by their controls: the lamb's dependent
// lists over every pair, the enabling and required order of the grazing distances, the number-field rule,
// the refusals at 0, what each dialog hands to its model, and the ewe's hand-over into an INRA ration.
#include "models/inra/ui/sheep_goat_dialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include "core/problem/problem_text.h"
#include "models/inra/inra_small_ruminants.h"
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

// Collects the text of each item in index order, so a whole list can be compared with one
// QStringList literal. An empty box gives an empty list.
QStringList items(const QComboBox* box) {
  QStringList out;
  for (int i = 0; i < box->count(); ++i) out << box->itemText(i);
  return out;
}

// OK on an empty dialog goes to each field of `order` in turn; each is then given its text.
void expect_required_order(InraDescriptionDialog& d, const std::vector<std::pair<const char*, const char*>>& order) {
  // The click comes before the typing. Each OK must therefore stop at a field that is still empty,
  // and that field only fills afterwards. A field that OK skips, or checks out of turn, fails the
  // focus comparison, and the streamed name tells which one it was.
  for (const auto& [name, text] : order) {
    d.OCCPBTAMAM->click();
    EXPECT_EQ(d.focusWidget(), d.field(name)) << name;
    type_and_leave(d.field(name), text);
  }
}

// --- Lamb ----------------------------------------------------------------------------------------

TEST(InraLambDialog, EveryPairTheListsOfferIsInTheTable) {
  // Each weight in turn refills the gain list, and each gain it offers is then picked. Every pair
  // must be found by INRA_LAMB_REQ, and its NREQ_LAMB must fill nine requirement entries.
  LAMB_GFINISH_DLG d(nullptr);
  EXPECT_EQ(items(d.list("CB_LW")), (QStringList{"15", "20", "25", "30", "35", "40"}));
  int pairs = 0;
  for (int w = 0; w < d.list("CB_LW")->count(); ++w) {
    choose(d.list("CB_LW"), w);
    // A newly chosen weight puts the gain list back on its first item, so a gain left over from
    // the previous weight is never carried along.
    EXPECT_EQ(d.list("CB_ADG")->currentIndex(), 0);
    for (int g = 0; g < d.list("CB_ADG")->count(); ++g) {
      choose(d.list("CB_ADG"), g);
      INRA_LAMB_REQ lamb(d.inputs());
      // On failure, the streamed weight and gain name the missing pair.
      EXPECT_TRUE(lamb.found) << d.inputs().live_weight << "/" << d.inputs().gain;
      lamb.NREQ_LAMB();
      EXPECT_EQ(lamb.ABMREQM.size(), 9u);
      ++pairs;
    }
  }
  // 32 is the total count of gain items over the six weights. For example, 4 items come from 15
  // kg, 5 from 25 kg and 6 from 35 kg.
  EXPECT_EQ(pairs, 32);
}

TEST(InraLambDialog, AWeightRefillsTheGainsAndOkReadsBothShownItems) {
  LAMB_GFINISH_DLG d(nullptr);
  // OK with nothing chosen accepts the first items of both lists, so EXPLW and EXPADG read 15 and
  // 100.
  d.OCCPBTAMAM->click();
  EXPECT_EQ(d.result(), QDialog::Accepted);
  EXPECT_EQ(d.EXPLW, 15);
  EXPECT_EQ(d.EXPADG, 100);
  LAMB_GFINISH_DLG again(nullptr);
  // Index 5 on both lists shows "400". Going back to weight index 0 must then replace the gains
  // with four items and show "100", so that OK reads 15/100 and not the stale 400.
  choose(again.list("CB_LW"), 5);
  choose(again.list("CB_ADG"), 5);
  EXPECT_EQ(again.text("CB_ADG"), "400");
  choose(again.list("CB_LW"), 0);
  EXPECT_EQ(items(again.list("CB_ADG")), (QStringList{"100", "150", "200", "250"}));
  EXPECT_EQ(again.text("CB_ADG"), "100");
  again.OCCPBTAMAM->click();
  EXPECT_EQ(again.EXPLW, 15);
  EXPECT_EQ(again.EXPADG, 100);
  INRA_LAMB_REQ lamb(again.inputs());
  // The requirement looked up for the 15/100 pair.
  EXPECT_DOUBLE_EQ(lamb.NCAREQ, 3.25);
  EXPECT_DOUBLE_EQ(lamb.NPREQ, 1.67);
  choose(again.list("CB_LW"), 2);
  EXPECT_EQ(items(again.list("CB_ADG")), (QStringList{"150", "200", "250", "300", "350"}));
  choose(again.list("CB_LW"), 4);
  EXPECT_EQ(again.list("CB_ADG")->count(), 6);
}

// --- Ewe -----------------------------------------------------------------------------------------

TEST(InraEweDialog, RequiredOrderWithTheDistancesOfMore) {
  // The ewe dialog opens with two-decimal defaults. The distance fields stay disabled until class
  // index 3 of CB_OMESS is chosen; the comment at 127 calls that class "More".
  SEWE_SD_DLG d(nullptr);
  show_active(d);
  EXPECT_EQ(d.text("SLE_ADG"), "0.00");
  EXPECT_EQ(d.text("SLE_MFC"), "79.00");
  EXPECT_FALSE(d.field("SLE_VD")->isEnabled());
  choose(d.list("CB_OMESS"), 3);
  EXPECT_TRUE(d.field("SLE_VD")->isEnabled());
  EXPECT_TRUE(d.field("SLE_HD")->isEnabled());
  // These fields are cleared because they open with default text. Left filled, they would pass
  // OK's check, and the focus would skip them in the order below.
  for (const char* name : {"SLE_ADG", "SLE_VKS", "SLE_MFC", "SLE_MPC", "SLE_BWLIT", "SLE_LITSA"}) {
    d.field(name)->clear();
  }
  // There are fourteen fields in all. The two distances come last, and they are required only
  // because class index 3 enabled them.
  expect_required_order(d, {{"SLE_LW", "70"}, {"SLE_ADG", "0"}, {"SLE_BWADU", "75"}, {"SLE_VKS", "2.5"},
                            {"SLE_MY", "0"}, {"SLE_MFC", "79"}, {"SLE_MPC", "62"}, {"SLE_DIM", "0"},
                            {"SLE_WBL", "4"}, {"SLE_BWLIT", "8"}, {"SLE_ADGLIT", "0"}, {"SLE_LITSA", "2"},
                            {"SLE_VD", "0.3"}, {"SLE_HD", "5"}});
  d.OCCPBTAMAM->click();
  EXPECT_EQ(d.result(), QDialog::Accepted);
  // The distances reach the model, which gives an activity UFL of about 0.2031 for 0.3 vertical
  // and 5 horizontal.
  EXPECT_NEAR(DAIRY_SEWE_SYSTEM(d.inputs()).NUFLACTIV, 0.2031, 5e-5);
}

// The distances are typed under class 3. Class 1 then disables them while keeping their formatted
// text, but hands zeros to the model.
TEST(InraEweDialog, OtherClassesSkipTheDistancesAndHandNoneOver) {
  SEWE_SD_DLG d(nullptr);
  show_active(d);
  choose(d.list("CB_OMESS"), 3);
  type_and_leave(d.field("SLE_VD"), "0.3");
  type_and_leave(d.field("SLE_HD"), "5");
  choose(d.list("CB_OMESS"), 1);
  EXPECT_FALSE(d.field("SLE_VD")->isEnabled());
  EXPECT_EQ(d.text("SLE_VD"), "0.30");  // kept for a later "More"
  for (const auto& [name, text] : std::vector<std::pair<const char*, const char*>>{
           {"SLE_LW", "70"}, {"SLE_BWADU", "75"}, {"SLE_MY", "2"}, {"SLE_DIM", "28"}, {"SLE_WBL", "20"},
           {"SLE_ADGLIT", "0,5"}}) {
    type_and_leave(d.field(name), text);
  }
  // The text is set while the field has focus, so the field's own edit cleaning runs on it and
  // drops the minus from "-4".
  d.field("SLE_WBL")->setFocus();
  d.field("SLE_WBL")->setText("-4");
  EXPECT_EQ(d.text("SLE_WBL"), "4");  // weeks are cleaned like the others: no minus
  type_and_leave(d.field("SLE_WBL"), "20");
  // Ticking CB_WEAN is what makes `weaned` true in the inputs.
  d.CB_WEAN->click();
  d.OCCPBTAMAM->click();
  EXPECT_EQ(d.result(), QDialog::Accepted);
  const EweInputs in = d.inputs();
  // Class 1 hands over "0<-<5 km" and zero distances, even though the vertical field still shows
  // "0.30".
  EXPECT_EQ(in.distance, "0<-<5 km");
  EXPECT_EQ(in.vertical_km, 0);
  EXPECT_EQ(in.horizontal_km, 0);
  EXPECT_TRUE(in.weaned);
  EXPECT_DOUBLE_EQ(in.litter_gain, 0.5);
}

// Only the six fields without defaults are typed, and the rest keep what the dialog opens with.
// These are the same six values that the program test at 284 sets.
TEST(InraEweDialog, TheSucklingEweReachesHerModel) {
  SEWE_SD_DLG d(nullptr);
  show_active(d);
  for (const auto& [name, text] : std::vector<std::pair<const char*, const char*>>{
           {"SLE_LW", "70"}, {"SLE_BWADU", "75"}, {"SLE_MY", "2"}, {"SLE_DIM", "28"}, {"SLE_WBL", "20"},
           {"SLE_ADGLIT", "0.5"}}) {
    type_and_leave(d.field(name), text);
  }
  d.OCCPBTAMAM->click();
  const DAIRY_SEWE_SYSTEM ewe(d.inputs());
  EXPECT_NEAR(ewe.NUFLREQ, 2.322, 5e-4);
  EXPECT_NEAR(ewe.NPDIREQ, 249.25, 5e-3);
}

// --- Dairy goat ----------------------------------------------------------------------------------

TEST(InraDairyGoatDialog, RequiredOrderWithPastureAndTheKidsReachTheModel) {
  // The goat opens on the first placement item, "Inside (yok)", with SLE_YM disabled. Index 1 of
  // CB_DURUM enables the pasture fields, which then join the required order.
  DAIRY_GOAT_DWIND d(nullptr);
  show_active(d);
  EXPECT_EQ(d.text("SLE_MFC"), "38.00");
  EXPECT_EQ(d.text("CB_DURUM"), "Inside (yok)");
  EXPECT_FALSE(d.field("SLE_YM")->isEnabled());
  choose(d.list("CB_DURUM"), 1);
  // The fields that open with default text are cleared, so that OK stops at them as well.
  for (const char* name : {"SLE_LWG", "SLE_MFC", "SLE_MPC", "SLE_KONMIK", "SLE_CP"}) d.field(name)->clear();
  expect_required_order(d, {{"SLE_AGE", "36"}, {"SLE_LW", "60"}, {"SLE_LWG", "0"}, {"SLE_MY", "3"},
                            {"SLE_MFC", "38"}, {"SLE_MPC", "34"}, {"SLE_WOL", "10"}, {"SLE_DM_YUK", "0.2"},
                            {"SLE_DM_ASA", "0.2"}, {"SLE_YM", "4"}, {"SLE_DG", "120"}, {"SLE_KONMIK", "0,8"},
                            {"SLE_CP", "160"}});
  // The comma in "0,8" is read as a decimal point, and the field is shown with three decimals.
  EXPECT_EQ(d.text("SLE_KONMIK"), "0.800");
  // Breed index 1 hands over "Saanen", pregnancy index 2 hands over 2, and litter index 2 hands
  // over 2 kids. SLE_YM's 4 arrives as horizontal_km.
  choose(d.list("CB_RBREED"), 1);
  choose(d.list("CB_GESTNO"), 2);
  choose(d.list("CB_OGLSA"), 2);
  d.OCCPBTAMAM->click();
  EXPECT_EQ(d.result(), QDialog::Accepted);
  const DairyGoatInputs in = d.inputs();
  EXPECT_EQ(in.breed, "Saanen");
  EXPECT_EQ(in.pregnancies, 2);
  EXPECT_EQ(in.kids, 2);
  EXPECT_TRUE(in.pasture);
  EXPECT_DOUBLE_EQ(in.horizontal_km, 4);
  const DAIRY_GOAT goat(in);
  // The litter size in the model comes from the kids' count chosen in CB_OGLSA.
  EXPECT_EQ(goat.NLITTERSIZE, 2);
  EXPECT_GT(goat.NUFLACTIV, 0);
}

TEST(InraDairyGoatDialog, InsideSkipsTheDistancesAndTheLactatingGoatReachesHerModel) {
  DAIRY_GOAT_DWIND d(nullptr);
  show_active(d);
  // Pasture is chosen first, so the first OK focuses the age and the pasture fields count as
  // required.
  choose(d.list("CB_DURUM"), 1);
  d.OCCPBTAMAM->click();  // focus to the age
  // The fields that keep their default text (SLE_LWG, SLE_MFC, SLE_MPC) are left out, along with
  // the pasture fields.
  for (const auto& [name, text] : std::vector<std::pair<const char*, const char*>>{
           {"SLE_AGE", "36"}, {"SLE_LW", "60"}, {"SLE_MY", "3"}, {"SLE_WOL", "10"}, {"SLE_DG", "0"},
           {"SLE_KONMIK", "0.8"}, {"SLE_CP", "160"}}) {
    type_and_leave(d.field(name), text);
  }
  d.OCCPBTAMAM->click();
  // While pasture is chosen, OK still stops at the first empty pasture field.
  EXPECT_EQ(d.focusWidget(), d.field("SLE_DM_YUK"));
  // Going back to index 0 drops the pasture fields from the check, so the next OK accepts without
  // them.
  choose(d.list("CB_DURUM"), 0);
  choose(d.list("CB_GESTNO"), 2);
  d.OCCPBTAMAM->click();
  EXPECT_EQ(d.result(), QDialog::Accepted);
  const DAIRY_GOAT goat(d.inputs());
  EXPECT_FALSE(goat.LPASTURE);
  EXPECT_NEAR(goat.NUFLREQ, 2.136, 5e-4);
  EXPECT_NEAR(goat.NINTAKECAP, 2.115, 5e-4);
}

// --- Young goat ----------------------------------------------------------------------------------

TEST(InraYoungGoatDialog, RequiredOrderSortedListsAndTheKidReachesItsModel) {
  GROW_YGOAT_WIND d(nullptr);
  show_active(d);
  // The gender list is in sorted order, and its first item, "Female", is what OK hands over when
  // nothing is chosen.
  EXPECT_EQ(items(d.list("CB_CINS")), (QStringList{"Female", "Male"}));
  EXPECT_EQ(d.OCCPBIPTAL->toolTip(), "Calncel");
  expect_required_order(d, {{"SLE_AGE", "4"}, {"SLE_LW", "20"}, {"SLE_ADG", "0,15"}, {"SLE_BWADU", "60"}});
  // Decimal commas are accepted here too. SLE_ADG is shown with three decimals and SLE_AGE with
  // two.
  EXPECT_EQ(d.text("SLE_ADG"), "0.150");
  EXPECT_EQ(d.text("SLE_AGE"), "4.00");
  d.OCCPBTAMAM->click();
  EXPECT_EQ(d.result(), QDialog::Accepted);
  const YoungGoatInputs in = d.inputs();
  EXPECT_EQ(in.gender, "Female");
  // The breed was never chosen, so "Alpine" is the breed list's shown item at opening.
  EXPECT_EQ(in.breed, "Alpine");
  EXPECT_NEAR(GOAT_GROW(in).NUFLREQ, 0.599, 5e-4);
}

// One dialog's zero-weight case. `name` labels the test row, and `make` builds a fresh dialog for
// each run. `fields` are typed in order, and `message` is the text the box must show.
struct ZeroCase {
  const char* name;
  std::function<std::unique_ptr<InraDescriptionDialog>()> make;
  std::vector<std::pair<const char*, const char*>> fields;
  const char* message;
};

class InraZeroWeight : public ::testing::TestWithParam<ZeroCase> {};

// A live weight of 0 makes OK show a box, leave the dialog open and return focus to SLE_LW.
TEST_P(InraZeroWeight, OkRefusesItWithABoxNamingTheField) {
  const ZeroCase& c = GetParam();
  std::unique_ptr<InraDescriptionDialog> d = c.make();
  show_active(*d);
  for (const auto& [name, text] : c.fields) type_and_leave(d->field(name), text);
  // The expectation is registered before the click, because the box appears during the click.
  recorder().expect(c.message);
  d->OCCPBTAMAM->click();
  EXPECT_TRUE(d->isVisible());
  EXPECT_EQ(d->focusWidget(), d->field("SLE_LW"));
}

// Each box names the field by its label, so the young goat's message starts with "Weight (kg)" and
// not "Live weight (kg)".
INSTANTIATE_TEST_SUITE_P(
    Dialogs, InraZeroWeight,
    ::testing::Values(
        ZeroCase{"Ewe", [] { return std::make_unique<SEWE_SD_DLG>(nullptr); },
                 {{"SLE_LW", "0"}, {"SLE_BWADU", "75"}, {"SLE_MY", "0"}, {"SLE_DIM", "0"}, {"SLE_WBL", "0"},
                  {"SLE_ADGLIT", "0"}},
                 "Live weight (kg): the live weight must be greater than 0!"},
        ZeroCase{"DairyGoat", [] { return std::make_unique<DAIRY_GOAT_DWIND>(nullptr); },
                 {{"SLE_AGE", "36"}, {"SLE_LW", "0"}, {"SLE_MY", "0"}, {"SLE_WOL", "0"}, {"SLE_DG", "0"}},
                 "Live weight (kg): the live weight must be greater than 0!"},
        ZeroCase{"YoungGoat", [] { return std::make_unique<GROW_YGOAT_WIND>(nullptr); },
                 {{"SLE_AGE", "4"}, {"SLE_LW", "0"}, {"SLE_ADG", "0.1"}, {"SLE_BWADU", "60"}},
                 "Weight (kg): the live weight must be greater than 0!"}),
    zelk::test::RowName());

// --- Into an INRA ration -------------------------------------------------------------------------

class InraSheepFromTheProgram : public zelk::test::RationWindowFixture {
 protected:
  // The fixture starts with eight nutrient rows in this order, each with its unit. DMI, in row 0,
  // carries a fixed value of 2.000. Flags are cleared after these edits.
  void SetUp() override {
    RationWindowFixture::SetUp();
    install_inra_models();
    ActiveProblem& p = active_problem();
    p.NREQSYSTEM = 2;
    set_nutrients({"DMI", "UEL", "UFL", "PDI", "Ca", "P", "Mg", "VitA"},
                  {"Kg/Day", "UEL/Day", "UFL/Day", "g/Day", "g/Day", "g/Day", "g/Day", "IU/Day"});
    p.AAKTBM[0][nutrient_col::BMFIX] = "      2.000";
    p.clear_flags();
  }
};

// The script answers three modal dialogs in the order they open: the model type chooser, the
// sheep-or-goat chooser and the ewe dialog. A dialog of any other type makes the dynamic_cast
// throw.
TEST_F(InraSheepFromTheProgram, TheRequirementButtonHandsTheEweOverAndTheFileKeepsHerLimits) {
  BBM_GIR_WIN& w = open_nutrient_window();
  modal_script()
      .then(
          [](QDialog& dialog) {
            auto& d = dynamic_cast<INRA_TYPE_SELECT_DLG&>(dialog);
            d.RB_SUTEWE->click();
            d.OCCPBTAMAM->click();
          },
          "chooser")
      .then([](QDialog& dialog) { dynamic_cast<DAIRY_OR_GFINS_DLG&>(dialog).PB_SEWE()->click(); }, "sheep")
      .then(
          [](QDialog& dialog) {
            auto& d = dynamic_cast<SEWE_SD_DLG&>(dialog);
            // setText is called directly, without type_and_leave, and the dialog is accepted at
            // once.
            d.field("SLE_LW")->setText("70");
            d.field("SLE_BWADU")->setText("75");
            d.field("SLE_MY")->setText("2");
            d.field("SLE_DIM")->setText("28");
            d.field("SLE_WBL")->setText("20");
            d.field("SLE_ADGLIT")->setText("0.5");
            d.OCCPBTAMAM->click();
          },
          "ewe");
  // The Yes answer to the substitution question is registered before the button that asks it is
  // clicked.
  recorder().expect("Substitute for available needs?", BoxAnswer::Yes);
  w.PBBM_REQ_CALC->click();
  const ActiveProblem& p = active_problem();
  // Row 1 is UEL and row 2 is UFL, by the order given in SetUp.
  EXPECT_EQ(p.AAKTBM[1][nutrient_col::BMULIMIT], "      1.820");
  EXPECT_EQ(p.AAKTBM[2][nutrient_col::BMLLIMIT], "      2.320");
  EXPECT_EQ(p.AAKTADESC.front(), "TYPE: LACTATING/SUCKLING SHEEP");
  // The saved ration is read back as a dBASE table with Python's dbfread in code page 1254.
  // Decoding is strict, so a wrongly encoded name fails the script.
  const std::string path = (zelk::test::home_dir() / "Koyun rasyonu.ZVD").string();
  save_problem_as(path);
  // The script maps each non-blank nutrient name to its lower and upper limit, with blanks
  // stripped, and prints six of them.
  const auto read = zelk::test::run_python(R"(
import sys, dbfread
t = dbfread.DBF(sys.argv[1], encoding='cp1254', char_decode_errors='strict')
rows = {r['BMADI'].strip(): (r['BMALTLIM'].strip(), r['BMUSTLIM'].strip()) for r in t if r['BMADI'].strip()}
print(rows['DMI'], rows['UEL'], rows['Ca'], rows['P'], rows['Mg'], rows['VitA'])
)",
                                           {path});
  // ASSERT stops the test here, so the printed error is shown in place of a comparison against bad
  // output.
  ASSERT_EQ(read.exit_code, 0) << read.output;
  // Each pair is (lower, upper). UEL keeps only an upper limit, and the other five keep only a
  // lower one.
  EXPECT_EQ(read.output,
            "('1.460', '') ('', '1.820') ('20.500', '') ('7.900', '') ('3.000', '') ('35770.000', '')\n");
}

}  // namespace
}  // namespace zelk::inra
