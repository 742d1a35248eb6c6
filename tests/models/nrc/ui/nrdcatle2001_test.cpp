// The NRC 2001 input dialog offscreen: weight estimates, protein basis, enabling by type, field rules
// and OK through the modal runner.
#include "models/nrc/ui/nrdcatle2001.h"

#include <QApplication>
#include <QKeyEvent>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <functional>
#include <optional>

#include <gtest/gtest.h>

#include "core/problem/active_problem.h"
#include "support/gui_input.h"
#include "support/gui_modal_script.h"
#include "support/recording_channel.h"
#include "support/row_name.h"
#include "support/test_env.h"

namespace zelk::nrc {
namespace {

using F = PageField;
using test::choose;
using test::modal_script;
using test::recorder;
using test::type_into;

// With empty pages the breed box starts on Holstein. Each estimate box fills its weight from the
// breed (682 and 42.8). Choosing item 4 recomputes both fields to 454 and 28.5 without another
// click.
TEST(Nrdcatle2001, BreedEstimatesFollowTheBoxesAndTheBreed) {
  NRDCATLE2001 d(nullptr, Nrc2001Pages{});
  EXPECT_EQ(d.ODCCB_HIRKI->currentText(), "Holstein");
  d.ODCCB_ERAGIRKORTHES->click();
  EXPECT_EQ(d.field(F::ERGAG)->text(), "682");
  d.ODCCB_BDAG_ERAGHES->click();
  EXPECT_EQ(d.field(F::BDOGAG)->text(), "42.8");
  choose(d.ODCCB_HIRKI, 4);
  EXPECT_EQ(d.field(F::ERGAG)->text(), "454");
  EXPECT_EQ(d.field(F::BDOGAG)->text(), "28.5");
}

// Return is emitted on the first field directly: the dialog must stay open and focus must move on,
// so Enter works as a step to the next field and not as OK.
TEST(Nrdcatle2001, EnterMovesToTheNextFieldWithoutClosing) {
  NRDCATLE2001 d(nullptr, Nrc2001Pages{});
  d.show();
  d.field(F::YAS)->setFocus();
  emit d.field(F::YAS)->returnPressed();
  EXPECT_TRUE(d.isVisible());
  EXPECT_NE(QApplication::focusWidget(), d.field(F::YAS));
}

// Each basis click overwrites the field with its default, "3.40" under the first button and "3.16"
// under the second, and going back restores "3.40".
TEST(Nrdcatle2001, ProteinBasisSetsItsDefault) {
  NRDCATLE2001 d(nullptr, Nrc2001Pages{});
  EXPECT_EQ(d.field(F::SPROTEINI)->text(), "3.40");
  d.OCCRADIOBUTTON2->click();
  EXPECT_EQ(d.field(F::SPROTEINI)->text(), "3.16");
  d.OCCRADIOBUTTON1->click();
  EXPECT_EQ(d.field(F::SPROTEINI)->text(), "3.40");
}

// The index comments give the type order, 0 to 3. A calf turns off pages 2 and 3 and YAS but turns
// on BCA, which every other type shown here turns off.
TEST(Nrdcatle2001, EnablingFollowsTheAnimalType) {
  NRDCATLE2001 d(nullptr, Nrc2001Pages{});
  choose(d.ODCCB_HAYTIPI, 3);  // calf
  EXPECT_FALSE(d.OTPTABCONTROL1_PAGE2->isEnabled());
  EXPECT_FALSE(d.OTPTABCONTROL1_PAGE3->isEnabled());
  EXPECT_TRUE(d.field(F::BCA)->isEnabled());
  EXPECT_FALSE(d.field(F::YAS)->isEnabled());
  choose(d.ODCCB_HAYTIPI, 1);  // dry cow
  EXPECT_TRUE(d.OTPTABCONTROL1_PAGE2->isEnabled());
  EXPECT_FALSE(d.field(F::SV)->isEnabled());
  EXPECT_FALSE(d.OCCRADIOBUTTON2->isEnabled());
  EXPECT_FALSE(d.field(F::BCA)->isEnabled());
  // Grazing is chosen while the cow is dry: DISTANCE opens but OWTRIP stays off. OWTRIP turns on
  // at 211 only once the type is lactating, so the grazing choice survives type changes.
  d.OCCRB_OTLUYOR->click();
  EXPECT_TRUE(d.field(F::DISTANCE)->isEnabled());
  EXPECT_FALSE(d.field(F::OWTRIP)->isEnabled());
  choose(d.ODCCB_HAYTIPI, 2);  // heifer
  EXPECT_TRUE(d.field(F::PTEMP)->isEnabled());
  EXPECT_TRUE(d.ODCCB_ADG_MODEL->isEnabled());
  choose(d.ODCCB_HAYTIPI, 0);  // lactating cow
  EXPECT_TRUE(d.field(F::SV)->isEnabled());
  EXPECT_TRUE(d.field(F::OWTRIP)->isEnabled());
}

// type_into goes through the field's own rules. A minus is kept and one decimal is added
// ("-12.0"). CA takes whole numbers and cuts "65.5" to 65 rather than rounding to 66. KS keeps its
// single decimal.
TEST(Nrdcatle2001, FieldsKeepMinusInTemperaturesAndCutWholeNumbers) {
  NRDCATLE2001 d(nullptr, Nrc2001Pages{});
  type_into(d.field(F::BSICAKLIK), "-12");
  EXPECT_EQ(d.field(F::BSICAKLIK)->text(), "-12.0");
  type_into(d.field(F::CA), "65.5");
  EXPECT_EQ(d.field(F::CA)->text(), "65");
  type_into(d.field(F::KS), "3.5");
  EXPECT_EQ(d.field(F::KS)->text(), "3.5");
}

// KS "6" is outside 1 to 5. OK must then show the box the recorder expects and leave the dialog
// open on the first tab. After KS is set to 3, the second OK is accepted with the default
// lactating type and NBW taken from CA.
TEST(Nrdcatle2001, ConditionScoreSixIsRefusedWithItsBox) {
  active_problem().reset();
  forget_last_nrc2001_ok();
  recorder().expect("Condition score (1-5)");
  modal_script().then(
      [](QDialog& dialog) {
        auto& d = static_cast<NRDCATLE2001&>(dialog);
        for (auto [f, t] : {std::pair{F::YAS, "60"}, {F::CA, "650"}, {F::KS, "6"}, {F::GEBSUR, "0"},
                            {F::SVSURE, "100"}, {F::LAKSA, "3"}, {F::ERGAG, "680"}, {F::BDOGAG, "43"},
                            {F::SV, "30"}, {F::SYAGI, "3.5"}}) {
          d.field(f)->setText(t);
        }
        d.OCCPBTAMAM->click();
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(d.ODCTABCONTROL1->currentIndex(), 0);
        d.field(F::KS)->setText("3");
        d.OCCPBTAMAM->click();
      },
      "NRC 2001 dialog");
  const std::optional<Nrc2001Entry> entry = run_nrc2001_dialog(WindowHandle{});
  ASSERT_TRUE(entry.has_value());
  EXPECT_EQ(entry->inputs.animal_type, kLactatingCowText);
  EXPECT_EQ(entry->inputs.NBW, 650);
  EXPECT_EQ(entry->page1.size(), 14u);
  EXPECT_EQ(entry->page3.size(), 15u);
}

// Scripts run in the order they are queued, one per dialog. "first" confirms the problem's heifer;
// "second" checks that the next problem's pages are shown and cancels. A cancel gives no entry.
TEST(Nrdcatle2001, CancelKeepsTheLastOkAndALoadedProblemBringsItsOwn) {
  active_problem().reset();
  forget_last_nrc2001_ok();
  Nrc2001Pages heifer;
  // HAYTIPI counts from 1: 3 is the combo's third item, shown as "Breeding Heifer" (index 2 in the
  // type-order comments).
  heifer.HAYTIPI = 3, heifer.YAS = "12", heifer.CA = "300", heifer.GEBSUR = "0", heifer.ADG_MODEL = true;
  heifer.ERGAG = "680", heifer.BDOGAG = "43";
  modal_script().then([](QDialog& dialog) { static_cast<NRDCATLE2001&>(dialog).OCCPBTAMAM->click(); }, "first");
  modal_script().then(
      [&heifer](QDialog& dialog) {
        auto& d = static_cast<NRDCATLE2001&>(dialog);
        EXPECT_EQ(d.ODCCB_HAYTIPI->currentText(), "Breeding Heifer");
        EXPECT_TRUE(d.ODCCB_ADG_MODEL->isChecked());
        d.OCCPBIPTAL->click();
      },
      "second");
  // kept_arrays turns the pages into the three string arrays a problem keeps, the same form the
  // dialog reads back.
  const KeptPages kept = kept_arrays(heifer);
  active_problem().ANRC01PAGE1 = kept.page1, active_problem().ANRC01PAGE2 = kept.page2;
  active_problem().ANRC01PAGE3 = kept.page3;
  ASSERT_TRUE(run_nrc2001_dialog(WindowHandle{}).has_value());  // the problem's heifer, confirmed
  active_problem().reset();  // the model itself changed nothing: this is another problem
  active_problem().ANRC01PAGE1 = kept.page1, active_problem().ANRC01PAGE2 = kept.page2;
  active_problem().ANRC01PAGE3 = kept.page3;
  EXPECT_FALSE(run_nrc2001_dialog(WindowHandle{}).has_value());
}

// A dry cow with only three fields filled: ok_check names ERGAG as the first empty field. OK then
// only switches to that field's tab (index 1), with no message box, and the later cancel gives no
// entry.
TEST(Nrdcatle2001, EmptyFieldSelectsItsPageWithoutABox) {
  active_problem().reset();
  forget_last_nrc2001_ok();
  modal_script().then(
      [](QDialog& dialog) {
        auto& d = static_cast<NRDCATLE2001&>(dialog);
        choose(d.ODCCB_HAYTIPI, 1);
        for (auto [f, t] : {std::pair{F::YAS, "60"}, {F::CA, "650"}, {F::GEBSUR, "250"}}) d.field(f)->setText(t);
        const auto stop = ok_check(d.pages());
        ASSERT_TRUE(stop.has_value());
        EXPECT_EQ(stop->field, F::ERGAG) << static_cast<int>(stop->field);
        d.OCCPBTAMAM->click();
        EXPECT_EQ(d.ODCTABCONTROL1->currentIndex(), 1);  // the adult weight
        d.OCCPBIPTAL->click();
      },
      "NRC 2001 dialog");
  EXPECT_FALSE(run_nrc2001_dialog(WindowHandle{}).has_value());
  EXPECT_TRUE(recorder().boxes().empty());
}

// A lactating cow with every field OK examines filled in; the cases below change some.
void fill_lactating_cow(NRDCATLE2001& d) {
  // Index 0 is the lactating cow, which needs the milk fields SV and SYAGI as well.
  choose(d.ODCCB_HAYTIPI, 0);
  for (auto [f, t] : {std::pair{F::YAS, "60"}, {F::CA, "650"}, {F::GEBSUR, "0"}, {F::SVSURE, "100"},
                      {F::LAKSA, "3"}, {F::ERGAG, "680"}, {F::BDOGAG, "43"}, {F::SV, "30"}, {F::SYAGI, "3.5"}}) {
    d.field(f)->setText(t);
  }
}

// setText is used so that an empty string leaves the field empty, which type_into's field rules
// might not.
void graze(NRDCATLE2001& d, const char* distance, const char* trips) {
  d.OCCRB_OTLUYOR->click();
  d.field(F::DISTANCE)->setText(distance);
  d.field(F::OWTRIP)->setText(trips);
}

// A case is applied after fill_lactating_cow; stop_page counts from 1 and is compared with the tab
// index minus one.
struct OkCase {
  const char* name;
  std::function<void(NRDCATLE2001&)> set_up;
  std::optional<F> stop;  // the field OK stops at (on page 3 or 2), none when accepted
  int stop_page;
};

// A grazing cow needs both distance and trips but not the ration EE (FAT), which only a housed cow
// needs. A grazing dry cow needs the distance only. Either estimate box lets its weight field and
// the milk fields stay empty, while without them an empty SV stops on page 2.
const OkCase kOkCases[] = {
    {"GrazingCowNeedsTheDistance", [](NRDCATLE2001& d) { graze(d, "", "2"); }, F::DISTANCE, 3},
    {"GrazingCowNeedsTheTrips", [](NRDCATLE2001& d) { graze(d, "800", ""); }, F::OWTRIP, 3},
    {"GrazingCowNeedsNoRationEe",
     [](NRDCATLE2001& d) {
       graze(d, "800", "2");
       d.field(F::FAT)->clear();
     },
     std::nullopt, 0},
    {"HousedCowNeedsTheRationEe", [](NRDCATLE2001& d) { d.field(F::FAT)->clear(); }, F::FAT, 3},
    {"GrazingDryCowNeedsTheDistanceOnly",
     [](NRDCATLE2001& d) {
       choose(d.ODCCB_HAYTIPI, 1);
       graze(d, "1200", "");
       d.field(F::FAT)->clear();
     },
     std::nullopt, 0},
    {"AdultWeightBoxSkipsTheMilkChecks",
     [](NRDCATLE2001& d) {
       d.ODCCB_ERAGIRKORTHES->setChecked(true);
       for (F f : {F::ERGAG, F::SV, F::SYAGI, F::SPROTEINI, F::LAKTOZ}) d.field(f)->clear();
     },
     std::nullopt, 0},
    {"BirthWeightBoxSkipsTheMilkChecks",
     [](NRDCATLE2001& d) {
       d.ODCCB_BDAG_ERAGHES->setChecked(true);
       for (F f : {F::BDOGAG, F::SV, F::SYAGI, F::SPROTEINI, F::LAKTOZ}) d.field(f)->clear();
     },
     std::nullopt, 0},
    {"EmptyMilkYieldWithoutTheBoxes", [](NRDCATLE2001& d) { d.field(F::SV)->clear(); }, F::SV, 2},
};

class Nrdcatle2001Ok : public ::testing::TestWithParam<OkCase> {};

// Whether OK stops or accepts, no message box may appear, and LANIDATACHG must stay false: the
// dialog alone does not mark the animal data changed.
TEST_P(Nrdcatle2001Ok, AcceptsOrStopsAtItsField) {
  active_problem().reset();
  forget_last_nrc2001_ok();
  const OkCase& c = GetParam();
  modal_script().then(
      [&c](QDialog& dialog) {
        auto& d = static_cast<NRDCATLE2001&>(dialog);
        fill_lactating_cow(d);
        c.set_up(d);
        d.OCCPBTAMAM->click();
        if (!c.stop) return;
        EXPECT_TRUE(d.isVisible());
        // After a stop, the dialog must show the field's page and hold focus on it before the
        // script cancels, so the run returns a value only when no stop is set.
        EXPECT_EQ(d.ODCTABCONTROL1->currentIndex(), c.stop_page - 1);
        EXPECT_EQ(d.focusWidget(), d.field(*c.stop));
        d.OCCPBIPTAL->click();
      },
      "NRC 2001 dialog");
  EXPECT_EQ(run_nrc2001_dialog(WindowHandle{}).has_value(), !c.stop.has_value());
  EXPECT_TRUE(recorder().boxes().empty());
  EXPECT_FALSE(active_problem().LANIDATACHG);
}

INSTANTIATE_TEST_SUITE_P(Cases, Nrdcatle2001Ok, ::testing::ValuesIn(kOkCases),
                         test::RowName());

// One key press per character, with key code 0 and the character as text, so the editor's input
// rules judge each character as if typed. No release events are sent.
void type_keys(QWidget* target, const QString& keys) {
  for (const QChar c : keys) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(target, &press);
  }
}

// While typing, the letter and the percent sign are refused but the comma stays ("62,5"). Leaving
// the editor turns it into "62.5". "64," is then confirmed without leaving the editor, yet OK
// still stores "64." and reads 64.
TEST(Nrdcatle2001, TypedTdnKeepsOnlyANumberWithOnePoint) {
  active_problem().reset();
  forget_last_nrc2001_ok();
  modal_script().then(
      [](QDialog& dialog) {
        auto& d = static_cast<NRDCATLE2001&>(dialog);
        fill_lactating_cow(d);
        QLineEdit* typed = d.ODCCB_BTDN->lineEdit();
        typed->selectAll();
        type_keys(typed, "6a2,5%");
        EXPECT_EQ(d.ODCCB_BTDN->currentText(), "62,5");
        emit typed->editingFinished();
        EXPECT_EQ(d.ODCCB_BTDN->currentText(), "62.5");
        typed->selectAll();
        type_keys(typed, "64,");  // OK before the box is left
        d.OCCPBTAMAM->click();
      },
      "NRC 2001 dialog");
  const std::optional<Nrc2001Entry> entry = run_nrc2001_dialog(WindowHandle{});
  ASSERT_TRUE(entry.has_value());
  EXPECT_EQ(entry->page3.at(11), "64.");
  EXPECT_DOUBLE_EQ(entry->inputs.NDIETTDN, 64);
  // No stored element may hold a comma, since the file keeps each page as one comma-joined line.
  for (const std::string& element : entry->page3) EXPECT_EQ(element.find(','), std::string::npos) << element;
}

}  // namespace
}  // namespace zelk::nrc
