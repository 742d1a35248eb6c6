/*
 * Builds four description dialogs from constant layout tables that the InraDescriptionDialog base
 * turns into widgets. Each constructor calls POSTINIT and then brings the dialog's dependent state
 * into line with what the lists show. It also connects a combo box's currentIndexChanged to a
 * handler that keeps that state current: the lamb's gain list follows its weight, and the ewe's
 * and dairy goat's distance fields are enabled only for the class that walks. Each inputs() reads
 * the shown fields through number() and text() into the matching model's input struct when the
 * user confirms.
 */
#include "models/inra/ui/sheep_goat_dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "models/ui/model_fields.h"

namespace zelk::inra {

namespace {

// A label and its field on one row: the label from `x` across `label_width`, the field after it.
constexpr DialogUnitRect label_at(int x, int y, int width) { return {x, y + 2, width, 10}; }
// Fields default to 38 units wide and 12 high, while labels are 10 high and pushed down 2 so both
// sit on one line: label_at(8, 12, 104) gives {8, 14, 104, 10}, and field_at(114, 12, 50) gives
// {114, 12, 50, 12}.
constexpr DialogUnitRect field_at(int x, int y, int width = 38) { return {x, y, width, 12}; }

// ---------------------------------------------------------------------------------------------------
// LAMB_GFINISH_DLG

const InraDialogDesc kLamb{
    "Lamb_GFinish_Dlg",
    "Growing/Fattening",
    260,
    81,
    {},
    {},
    {{"CB_LW", "FT_AGIRLIK", "Live weight (kg):", label_at(8, 12, 104), field_at(114, 12, 50),
      {"15", "20", "25", "30", "35", "40"}},
     {"CB_ADG", "FT_AATRISI", "Average weight gain (g/day):", label_at(8, 32, 104), field_at(114, 32, 50), {}}},
    {},
    {},
    "PB_TAMAM",
    "&Ok",
    {200, 10, 54, 14},
    "PB_IPTAL",
    "&Cancel",
    {200, 28, 54, 14}};

}  // namespace

// The CB_ADG entry in kLamb has no items. weight_chosen() therefore runs once after POSTINIT, so
// the gain list matches the weight shown when the dialog opens instead of starting empty.
LAMB_GFINISH_DLG::LAMB_GFINISH_DLG(QWidget* owner) : InraDescriptionDialog(owner, kLamb) {
  POSTINIT();
  weight_chosen();
  // A new weight stores EXPLW and then refills the gains. The refill is silent, so EXPADG keeps
  // its old value until the user picks a gain or saved() runs.
  connect(list("CB_LW"), &QComboBox::currentIndexChanged, this, [this] {
    EXPLW = static_cast<float>(number("CB_LW"));
    weight_chosen();
  });
  connect(list("CB_ADG"), &QComboBox::currentIndexChanged, this,
          [this] { EXPADG = static_cast<float>(number("CB_ADG")); });
}

// Clears CB_ADG and refills it with the gains lamb_gains returns for the shown weight.
void LAMB_GFINISH_DLG::weight_chosen() {
  // The gains the table holds for the weight, the first chosen.
  QComboBox* gains = list("CB_ADG");
  // Blocks CB_ADG's signals during clear, addItem and setCurrentIndex, so its handler does not
  // fire for each step. The block ends when the function returns.
  const QSignalBlocker quiet(gains);
  gains->clear();
  // The weight text is read as a number and truncated to int before the lookup, so a weight of 25
  // looks up lamb_gains(25).
  for (int gain : lamb_gains(static_cast<int>(number("CB_LW")))) gains->addItem(QString::number(gain));
  gains->setCurrentIndex(0);
}

// Copies both shown numbers into EXPLW and EXPADG. This covers the case where a silent refill left
// EXPADG out of step with the list.
void LAMB_GFINISH_DLG::saved() {
  EXPLW = static_cast<float>(number("CB_LW"));
  EXPADG = static_cast<float>(number("CB_ADG"));
}

// Reads the two lists directly rather than EXPLW and EXPADG, so it always returns what is shown.
LambInputs LAMB_GFINISH_DLG::inputs() const { return {number("CB_LW"), number("CB_ADG")}; }

// ---------------------------------------------------------------------------------------------------
// SEWE_SD_DLG

namespace {

// Gives the two ewe columns their positions: labels at x 10 or 152, 86 units wide. For example,
// ewe_label(1, 16) gives {152, 18, 86, 10}.
constexpr DialogUnitRect ewe_label(int column, int y) { return label_at(column == 0 ? 10 : 152, y, 86); }
// Fields sit at x 98 or 240 with the default width, so ewe_field(1, 16) gives {240, 16, 38, 12}.
// That ends at 278, inside the lactation box, whose right edge is 146 + 138 = 284.
constexpr DialogUnitRect ewe_field(int column, int y) { return field_at(column == 0 ? 98 : 240, y); }

// Four coloured group boxes split the 288 by 217 dialog into two columns. The rows step 16 units,
// and the two distance fields at y 134 and 150 sit in the grazing box (146, 104, 138, 64), below
// the CB_OMESS list at y 116.
const InraDialogDesc kEwe{
    "SEwe_SD_Dlg",
    "Lactating / Suckling Sheep",
    288,
    217,
    {{"GB_AVR", "Weight/Reserve:", {4, 4, 138, 80}, kPaleYellow},
     {"GB_LAK", "Lactation:", {146, 4, 138, 96}, kPaleBlue},
     {"GB_GDURU", "Pregnancy/Birth", {4, 88, 138, 80}, kPaleGreen},
     {"GB_MOTLA", "Grazing distance:", {146, 104, 138, 64}, kPaleRose}},
    {{"SLE_LW", "FT_CA", "Live weight (kg):", ewe_label(0, 16), ewe_field(0, 16), 2, "", "Live weight"},
     {"SLE_ADG", "FT_ADG", "Average weight gain (g/day):", ewe_label(0, 32), ewe_field(0, 32), 2, " 0.00 ",
      "Average weight gain during first pregnancy (100-day period)"},
     {"SLE_BWADU", "FT_BWADU", "Adult weight (kg):", ewe_label(0, 48), ewe_field(0, 48), 2, "",
      "It is used to calculate Ca, P and Mg needs."},
     {"SLE_VKS", "FT_VKS", "Body condition score (0-5):", ewe_label(0, 64), ewe_field(0, 64), 2, " 2.50 ",
      "Body reserve status"},
     {"SLE_MY", "FT_SVER", "Milk yield (lit/day):", ewe_label(1, 16), ewe_field(1, 16), 2, "", "Milk yield"},
     {"SLE_MFC", "FT_SYAGI", "Milk fat (g/lit):", ewe_label(1, 32), ewe_field(1, 32), 2, " 79.00 ", "Milk fat test"},
     {"SLE_MPC", "FT_SPRO", "Milk protein (g/lit):", ewe_label(1, 48), ewe_field(1, 48), 2, " 62.00 ",
      "Milk protein (g/lit):"},
     {"SLE_DIM", "FT_LGSAY", "Lactation period (day)", ewe_label(1, 64), ewe_field(1, 64), 2, "",
      "Number of days in lactation (how many days have you been milking)"},
     {"SLE_WBL", "FT_KKSURE", "Time until birth (weeks):", ewe_label(0, 100), ewe_field(0, 100), 2, "",
      "Time left until birth"},
     {"SLE_BWLIT", "FT_BWLIT", "Litter weight at birth (kg):", ewe_label(0, 116), ewe_field(0, 116), 2, " 8.00 ",
      "Litter weight is calculated from the average lamb birth weight of the breed."},
     {"SLE_ADGLIT", "FT_OCAA", "Litter weight gain (kg/day):", ewe_label(0, 132), ewe_field(0, 132), 2, "",
      "Average litter weight gain between 10-30 days after lambing."},
     {"SLE_LITSA", "FT_BSAYI", "Number of lambs at birth (piece):", ewe_label(0, 148), ewe_field(0, 148), 2,
      " 2.00 ", "Number of lambs in a litter (twin/multiple)"},
     {"SLE_VD", "FT_DMESA", "Vertical distance (km):", ewe_label(1, 134), ewe_field(1, 134), 2, "",
      "Vertical distance"},
     {"SLE_HD", "FT_YMESA", "Horizontal distance (km):", ewe_label(1, 150), ewe_field(1, 150), 2, "",
      "Horizontal distance"}},
    {{"CB_OMESS", "FT_OMESA", "Short (km/day):", label_at(152, 118, 64), field_at(218, 116, 60),
      {"Inside", "0<-<5 km", "5-8 km", "More"}, 1, "Grazing distance selection"}},
    {"SLE_LW", "SLE_ADG", "SLE_BWADU", "SLE_VKS", "SLE_MY", "SLE_MFC", "SLE_MPC", "SLE_DIM", "SLE_WBL", "SLE_BWLIT",
     "SLE_ADGLIT", "SLE_LITSA", "SLE_VD", "SLE_HD"},
    {{"SLE_LW", "Live weight (kg): the live weight must be greater than 0!"}},
    "PB_TAMAM",
    "&Ok",
    {172, 190, 54, 14},
    "PB_IPTAL",
    "&Cancel",
    {230, 190, 54, 14}};

}  // namespace

// The weaning check box is not in kEwe, so it is built here with the dialog as its Qt parent,
// before POSTINIT and distance_chosen run.
SEWE_SD_DLG::SEWE_SD_DLG(QWidget* owner) : InraDescriptionDialog(owner, kEwe) {
  CB_WEAN = new QCheckBox(QStringLiteral("Lambs are weaned:"), this);
  CB_WEAN->setObjectName(QStringLiteral("CB_WEAN"));
  CB_WEAN->setToolTip(QStringLiteral("Weaned"));
  // The text stands left of the box.
  CB_WEAN->setLayoutDirection(Qt::RightToLeft);
  // Puts the box at (152, 82) under the four lactation rows. Its right edge of 278 and bottom of
  // 92 stay inside the lactation group box.
  place_in_dialog_units(*CB_WEAN, {152, 82, 126, 10});
  // Tabbing moves from the last lactation field, SLE_DIM, to the check box instead of following
  // creation order.
  setTabOrder(field("SLE_DIM"), CB_WEAN);
  POSTINIT();
  // Sets the starting enabled state of the distance fields from the item CB_OMESS shows after
  // POSTINIT.
  distance_chosen();
  connect(list("CB_OMESS"), &QComboBox::currentIndexChanged, this, [this] { distance_chosen(); });
}

void SEWE_SD_DLG::distance_chosen() {
  // Only the class "More" walks its distances; their texts stay for a later choice.
  const bool walks = text("CB_OMESS") == "More";
  field("SLE_VD")->setEnabled(walks);
  field("SLE_HD")->setEnabled(walks);
}

// Collects the ewe's fields into EweInputs. The distance class travels as its item text and the
// weaning flag comes from the check box.
EweInputs SEWE_SD_DLG::inputs() const {
  EweInputs in;
  in.live_weight = number("SLE_LW");
  in.gain = number("SLE_ADG");
  in.adult_weight = number("SLE_BWADU");
  in.bcs = number("SLE_VKS");
  in.milk_yield = number("SLE_MY");
  in.milk_fat = number("SLE_MFC");
  in.milk_protein = number("SLE_MPC");
  in.lactation_days = number("SLE_DIM");
  in.weeks_to_lambing = number("SLE_WBL");
  in.litter_weight = number("SLE_BWLIT");
  in.litter_gain = number("SLE_ADGLIT");
  in.litter_size = number("SLE_LITSA");
  in.distance = text("CB_OMESS");
  // Mirrors distance_chosen: for any class but "More", the kept texts in the disabled fields are
  // ignored and both distances are sent as 0.
  const bool walks = in.distance == "More";
  in.vertical_km = walks ? number("SLE_VD") : 0.0;
  in.horizontal_km = walks ? number("SLE_HD") : 0.0;
  in.weaned = CB_WEAN->isChecked();
  return in;
}

// ---------------------------------------------------------------------------------------------------
// DAIRY_GOAT_DWIND

namespace {

// The layout puts age, weight, gain and breed above four boxes: lactation and pregnancy side by
// side at y 74, activity across the full width at y 162, and the ration box at y 236, with the
// buttons beside it at x 192.
const InraDialogDesc kDairyGoat{
    "Dairy_Goat_DWind",
    "Lactating/Pregnant Goat",
    280,
    285,
    {{"GB_LAKT", "Lactation:", {4, 74, 136, 84}, kPaleYellow},
     {"GB_GDOG", "Pregnancy/Birth:", {144, 74, 132, 84}, kPaleGreen},
     {"GB_OTMESS", "Physical activity:", {4, 162, 272, 70}, kPaleRose},
     {"GB_RATION", "Ration:", {4, 236, 180, 44}, kPaleBlue}},
    {{"SLE_AGE", "FT_AGE", "Age (month):", label_at(6, 8, 96), field_at(104, 8, 44), 2, "",
      "Average age of animal or group"},
     {"SLE_LW", "FT_CA", "Live weight (kg):", label_at(6, 24, 96), field_at(104, 24, 44), 2, "", "Live weight"},
     {"SLE_LWG", "FT_CAA", "Live weight gain (kg/day)", label_at(6, 40, 96), field_at(104, 40, 44), 3, " 0.00 ",
      "Live weight gain"},
     {"SLE_MY", "FT_MY", "Milk yield (kg/day)", label_at(10, 88, 84), field_at(96, 88), 2, "", "Milk yield"},
     {"SLE_MFC", "FT_MFC", "Milk fat test (g/kg):", label_at(10, 104, 84), field_at(96, 104), 2, " 38.00 ",
      "Milk fat test"},
     {"SLE_MPC", "FT_MPC", "Milk protein test (g/kg):", label_at(10, 120, 84), field_at(96, 120), 2, " 34.00 ",
      "Milk protein test"},
     {"SLE_WOL", "FT_LAKHAF", "In lactation (week):", label_at(10, 136, 84), field_at(96, 136), 2, "",
      "Lactation phase (week)"},
     {"SLE_DG", "FT_GSUR", "Gestation period (days):", label_at(150, 88, 84), field_at(236, 88, 36), 2, "",
      "Gestation period"},
     {"SLE_DM_YUK", "FT_DMESYUK", "Vertical distance up (km):", label_at(10, 192, 100), field_at(112, 192), 2, "",
      "Vertical distance, up"},
     {"SLE_DM_ASA", "FT_DMESASA", "Vertical distance, down (km):", label_at(10, 208, 100), field_at(112, 208), 2,
      "", "Vertical distance, down"},
     {"SLE_YM", "FT_YM", "Horizontal distance (km):", label_at(152, 192, 82), field_at(236, 192), 2, "",
      "Horizontal distance"},
     {"SLE_KONMIK", "FT_KONMIK", "Concent. amount (kg DM/day):", label_at(10, 248, 110), field_at(122, 248), 3,
      " 0.00 ", "Amount of concentrate in the ration"},
     {"SLE_CP", "FT_CP", "CP (g/kg DM)", label_at(10, 264, 110), field_at(122, 264), 2, " 0.00 ", "Ration protein"}},
    {{"CB_RBREED", "FT_BREED", "Reference goat breed:", label_at(6, 56, 96), field_at(104, 56, 60),
      {"Alpine", "Saanen"}, 1, "Reference goat breed"},
     {"CB_OGLSA", "FT_DOOGSA", "Number of kids born (piece):", label_at(150, 104, 84), field_at(236, 104, 36),
      {"0", "1", "2", "3"}, 1, "Number of kids in the litter"},
     {"CB_GESTNO", "FT_GESTNO", "Number of pregnancies:", label_at(150, 120, 84), field_at(236, 120, 36),
      {"0", "1", "2", "3"}, 1, "Actual number of pregnancies (>= 3 same)"},
     {"CB_DURUM", "FT_OTDU", "Grazing status:", label_at(10, 176, 84), field_at(96, 176, 70),
      {"Inside (yok)", "Pasture (yes)"}, 1, "Grazing status"}},
    {"SLE_AGE", "SLE_LW", "SLE_LWG", "SLE_MY", "SLE_MFC", "SLE_MPC", "SLE_WOL", "SLE_DM_YUK", "SLE_DM_ASA", "SLE_YM",
     "SLE_DG", "SLE_KONMIK", "SLE_CP"},
    {{"SLE_LW", "Live weight (kg): the live weight must be greater than 0!"}},
    "PB_TAMAM",
    "&Ok",
    {192, 246, 82, 14},
    "PB_IPTAL",
    "&Cancel",
    {192, 264, 82, 14},
    InraDialogDesc::Buttons::PlainOk};

}  // namespace

// Runs grazing_chosen once after POSTINIT so the three distance fields start matching the shown
// grazing status, then re-runs it on every change of CB_DURUM.
DAIRY_GOAT_DWIND::DAIRY_GOAT_DWIND(QWidget* owner) : InraDescriptionDialog(owner, kDairyGoat) {
  POSTINIT();
  grazing_chosen();
  connect(list("CB_DURUM"), &QComboBox::currentIndexChanged, this, [this] { grazing_chosen(); });
}

void DAIRY_GOAT_DWIND::grazing_chosen() {
  // Only a goat at pasture walks; the distances keep their texts for a later choice.
  const bool pasture = text("CB_DURUM") == "Pasture (yes)";
  // Enables or disables the up, down and horizontal distance fields together.
  for (const char* name : {"SLE_DM_YUK", "SLE_DM_ASA", "SLE_YM"}) field(name)->setEnabled(pasture);
}

// Gathers the goat's fields into DairyGoatInputs. The breed and grazing status are passed as item
// text and the kid and pregnancy counts as numbers.
DairyGoatInputs DAIRY_GOAT_DWIND::inputs() const {
  DairyGoatInputs in;
  in.age_months = number("SLE_AGE");
  in.live_weight = number("SLE_LW");
  in.gain = number("SLE_LWG");
  in.milk_yield = number("SLE_MY");
  in.milk_fat = number("SLE_MFC");
  in.milk_protein = number("SLE_MPC");
  in.lactation_week = number("SLE_WOL");
  in.gestation_days = number("SLE_DG");
  in.concentrate = number("SLE_KONMIK");
  in.ration_cp = number("SLE_CP");
  in.breed = text("CB_RBREED");
  // The items "0" to "3" are read as numbers and truncated to int. Per the tooltip, "3" also
  // stands for more pregnancies.
  in.pregnancies = static_cast<int>(number("CB_GESTNO"));
  // The kids carried reach the model (EXPLITSA).
  in.kids = static_cast<int>(number("CB_OGLSA"));
  in.pasture = text("CB_DURUM") == "Pasture (yes)";
  // Without pasture, the three distance members are not written here and keep the values
  // DairyGoatInputs starts with.
  if (in.pasture) {
    in.vertical_up_km = number("SLE_DM_YUK");
    in.vertical_down_km = number("SLE_DM_ASA");
    in.horizontal_km = number("SLE_YM");
  }
  return in;
}

// ---------------------------------------------------------------------------------------------------
// GROW_YGOAT_WIND

namespace {

const InraDialogDesc kYoungGoat{
    "Grow_YGoat_Wind",
    "Crowing/Young",
    212,
    125,
    {},
    {{"SLE_AGE", "FT_AGE", "Age (month):", label_at(6, 10, 78), field_at(86, 10, 44), 2, "", "Age"},
     {"SLE_LW", "FT_AGIRLIK", "Weight (kg):", label_at(6, 28, 78), field_at(86, 28, 44), 2},
     {"SLE_ADG", "FT_AARTIS", "Weight gain (kg/day)", label_at(6, 46, 78), field_at(86, 46, 44), 3},
     {"SLE_BWADU", "FT_EAGIR", "Adult weight (kg):", label_at(6, 64, 78), field_at(86, 64, 44), 2}},
    {{"CB_CINS", "FT_CIN", "Gender:", {140, 8, 66, 10}, {140, 18, 66, 12}, {"Female", "Male"}, 1},
     {"CB_RIRK", "FT_REFIRK", "Reference breed:", {140, 36, 66, 10}, {140, 46, 66, 12}, {"Alpine", "Saanen"}, 1}},
    {"SLE_AGE", "SLE_LW", "SLE_ADG", "SLE_BWADU"},
    {{"SLE_LW", "Weight (kg): the live weight must be greater than 0!"}},
    "PB_TAMAM",
    "&Ok",
    {150, 88, 56, 14},
    "PB_IPTAL",
    "&Cancel",
    {150, 106, 56, 14}};

}  // namespace

// The young goat has no dependent lists, so the constructor only sets the cancel button's tooltip
// and calls POSTINIT.
GROW_YGOAT_WIND::GROW_YGOAT_WIND(QWidget* owner) : InraDescriptionDialog(owner, kYoungGoat) {
  OCCPBIPTAL->setToolTip(QStringLiteral("Calncel"));
  POSTINIT();
}

// Gender and breed are passed as the shown item texts. GOAT_GROW picks its growth curves by
// comparing the breed with "Alpine".
YoungGoatInputs GROW_YGOAT_WIND::inputs() const {
  YoungGoatInputs in;
  in.age_months = number("SLE_AGE");
  in.live_weight = number("SLE_LW");
  in.gain = number("SLE_ADG");
  in.adult_weight = number("SLE_BWADU");
  in.gender = text("CB_CINS");
  in.breed = text("CB_RIRK");
  return in;
}

}  // namespace zelk::inra
