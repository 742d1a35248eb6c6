/*
 * Builds and runs the two-page animal dialog for the NASEM 2021 evaluation and turns its controls
 * into an animal record. The constructor builds both pages; each number edit gets its field name
 * as object name, and edit_named uses that name to reach it from kEditDefaults and the per-type
 * check lists. ATYPESELECTED then applies the Lactating Cow enabled states. Choosing a different
 * animal type runs ATYPESELECTED2, which rewrites values and enabled states from that type's
 * column, and breed changes or the two compute boxes refill weights through nrc. PB_TAMAM walks
 * the type's checks and sets RESULT to 1 only when none stops, after which run_nasem_dialog reads
 * record().
 */
#include "formulation/ui/nrdcatle_nasem2021.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <array>

#include "core/messages.h"
#include "core/number_cells.h"
#include "core/problem/problem_text.h"
#include "models/nrc/nrc2001_inputs.h"
#include "models/ui/model_fields.h"
#include "platform/dbf/dbf_layout.h"
#include "platform/gui/dialog_units.h"
#include "platform/gui/modal_runner.h"
#include "platform/gui/qt_user_channel.h"
#include "settings/ui/ok_cancel_buttons.h"
#include "settings/ui/resource_images.h"

namespace zelk {

namespace {

QString qs(const std::string& s) { return QString::fromStdString(s); }
std::string str(const QString& s) { return s.toStdString(); }

// The opening values of both pages go through here with 2 decimals: first format_number with width
// 11, then SDAYA, then a trim of the padding.
std::string number_text(double value, int decimals) { return problem_text::trim(SDAYA(format_number(value, 11, decimals), decimals)); }

// What leaving an edit writes: the decimals padded or cut, an empty text left empty; the sign stays
// (only the temperature's filter lets one in: a calf may stand at -5 °C). A whole-number field is cut
// at its point, so 2.5 trips are 2, never 25.
std::string left_text(const std::string& text, int decimals) {
  // The text is trimmed before the empty test, so an edit holding only blanks is written back as
  // empty.
  std::string t = problem_text::trim(text);
  if (t.empty()) return t;
  // For a whole-number field the first "." or "," and everything after it are dropped: "2.5" finds
  // the point at index 1 and leaves "2", and "2,5" does the same.
  if (decimals == 0) {
    const std::size_t point = t.find_first_of(".,");
    if (point != std::string::npos) t.erase(point);
  }
  // Fields with decimals keep their separator and go to SDAYA untrimmed, with the result trimmed
  // again.
  return problem_text::trim(SDAYA(t, decimals));
}

// The fixed texts of the two notes: an empty first line, every further line indented by two blanks.
QString note(std::initializer_list<const char*> lines) {
  QString text;
  // Each line is prefixed rather than suffixed: {"a", "b"} gives "\r\n  a\r\n  b", with no line
  // break at the end.
  for (const char* line : lines) text += QStringLiteral("\r\n  ") + QString::fromUtf8(line);
  return text;
}

// ---- Defaults by animal type: Lactating Cow, Dry Cow, Heifer, Calf ----

struct Cell {
  // Whether the edit is enabled for this animal type.
  bool on;
  const char* value;  // nullptr: blank
  // The decimals given to SDAYA when the value is written; only two cells set 0, the others keep
  // 2.
  int decimals = 2;
};
struct EditDefaults {
  const char* field;
  // One cell per animal type, indexed by the column that type_column returns.
  std::array<Cell, 4> cells;
};
// Each field must be the object name of an edit made by number_edit, since edit_named finds the
// edit by that name. A row with on false and a value still writes the value into a disabled edit.
const EditDefaults kEditDefaults[] = {
    {"SLE_MWEIGHT", {{{true, "700"}, {true, "700"}, {true, "700"}, {true, "700"}}}},
    {"SLE_AGE", {{{true, "54"}, {true, "54"}, {true, "54"}, {true, nullptr}}}},
    {"SLE_BWEIGHT", {{{true, "700"}, {true, "700"}, {true, "700"}, {true, nullptr}}}},
    {"SLE_CSCORE", {{{true, "3"}, {true, "3"}, {true, "3"}, {false, nullptr}}}},
    {"SLE_PFPARITY", {{{true, "33"}, {true, "33"}, {false, nullptr}, {false, nullptr}}}},
    {"SLE_DIMILK", {{{true, "150"}, {false, nullptr}, {false, nullptr}, {false, nullptr}}}},
    {"SLE_FCALAGE", {{{true, "24"}, {true, "24"}, {true, "24"}, {true, "24"}}}},
    {"SLE_DPREGNANT", {{{true, "50"}, {true, "220"}, {true, "90"}, {false, nullptr}}}},
    {"SLE_TEMP", {{{true, "22", 0}, {true, "22"}, {false, nullptr}, {true, "22"}}}},
    {"SLE_DFPMILKING", {{{false, nullptr}, {false, nullptr}, {false, nullptr}, {false, nullptr}}}},
    {"SLE_OWTRIP", {{{false, nullptr}, {false, nullptr}, {false, nullptr}, {false, nullptr}}}},
    {"SLE_CBWEIGHT", {{{true, nullptr}, {true, nullptr}, {true, nullptr}, {false, nullptr}}}},
    {"SLE_GRATE", {{{true, "0.10"}, {true, "0.10"}, {true, nullptr}, {true, nullptr}}}},
    {"SLE_BRES_RRATE", {{{true, "0"}, {true, "0"}, {false, nullptr}, {true, nullptr}}}},
    {"SLE_MPROD", {{{true, "35"}, {false, nullptr}, {false, nullptr}, {false, nullptr}}}},
    {"SLE_TMILKED_PERDAY", {{{true, "2", 0}, {false, nullptr}, {false, nullptr}, {false, nullptr}}}},
    {"SLE_MILKFAT", {{{true, "3.80"}, {false, nullptr}, {false, nullptr}, {false, nullptr}}}},
    {"SLE_CRUDEOREAL_PROT", {{{true, "3.10"}, {false, nullptr}, {false, nullptr}, {false, nullptr}}}},
    {"SLE_MLACTOSE", {{{true, "4.85"}, {false, nullptr}, {false, nullptr}, {false, nullptr}}}},
    {"SLE_CRUDEOREAL_PROT2", {{{false, "396"}, {false, nullptr}, {false, nullptr}, {false, nullptr}}}},
};

// Only the first four entries of nasem_eval::kAnimalTypes are searched, so they must be in the
// same order as the columns of kEditDefaults. Any other text, "Other" among them, gives -1, and
// callers treat that as no change.
int type_column(const std::string& type) {
  for (int k = 0; k < 4; ++k) {
    if (type == nasem_eval::kAnimalTypes[static_cast<std::size_t>(k)]) return k;
  }
  return -1;
}

// ---- The OK checks by animal type ----

// EnabledPositive: as EnabledEmpty, and a 0 typed is refused with a message (the model divides by
// the body weight).
enum class Need { EnabledEmpty, EnabledPositive, NotComputed, GrazingNonZero };
struct Check {
  const char* field;
  Need need;
};
// The order of each list is the order of the checks, so the first failing entry decides which page
// is shown and which edit gets focus.
const std::vector<Check> kCalfChecks = {{"SLE_BWEIGHT", Need::EnabledPositive}, {"SLE_MWEIGHT", Need::EnabledEmpty},
                                        {"SLE_AGE", Need::EnabledEmpty},     {"SLE_TEMP", Need::EnabledEmpty},
                                        {"SLE_GRATE", Need::EnabledEmpty}};
// SLE_CBWEIGHT is listed twice: a blank calf birth weight first passes only if its compute box is
// ticked, and then passes only if the edit is disabled.
const std::vector<Check> kLactatingChecks = {
    {"SLE_AGE", Need::EnabledEmpty},          {"SLE_BWEIGHT", Need::EnabledPositive},
    {"SLE_MWEIGHT", Need::NotComputed},       {"SLE_CSCORE", Need::EnabledEmpty},
    {"SLE_PFPARITY", Need::EnabledEmpty},     {"SLE_DIMILK", Need::EnabledEmpty},
    {"SLE_FCALAGE", Need::EnabledEmpty},      {"SLE_TEMP", Need::EnabledEmpty},
    {"SLE_DPREGNANT", Need::EnabledEmpty},    {"SLE_DFPMILKING", Need::GrazingNonZero},
    {"SLE_OWTRIP", Need::GrazingNonZero},     {"SLE_CBWEIGHT", Need::NotComputed},
    {"SLE_CBWEIGHT", Need::EnabledEmpty},     {"SLE_GRATE", Need::EnabledEmpty},
    {"SLE_BRES_RRATE", Need::EnabledEmpty},   {"SLE_MPROD", Need::EnabledEmpty},
    {"SLE_TMILKED_PERDAY", Need::EnabledEmpty}, {"SLE_MILKFAT", Need::EnabledEmpty},
    {"SLE_MLACTOSE", Need::EnabledEmpty},     {"SLE_CRUDEOREAL_PROT", Need::EnabledEmpty},
    {"SLE_CRUDEOREAL_PROT2", Need::EnabledEmpty}};
const std::vector<Check> kDryChecks = {{"SLE_AGE", Need::EnabledEmpty},       {"SLE_BWEIGHT", Need::EnabledPositive},
                                       {"SLE_MWEIGHT", Need::NotComputed},    {"SLE_CSCORE", Need::EnabledEmpty},
                                       {"SLE_DPREGNANT", Need::EnabledEmpty}, {"SLE_FCALAGE", Need::EnabledEmpty},
                                       {"SLE_CBWEIGHT", Need::NotComputed},   {"SLE_GRATE", Need::EnabledEmpty},
                                       {"SLE_BRES_RRATE", Need::EnabledEmpty}};
const std::vector<Check> kHeiferChecks = {
    {"SLE_MWEIGHT", Need::NotComputed},   {"SLE_AGE", Need::EnabledEmpty},       {"SLE_BWEIGHT", Need::EnabledPositive},
    {"SLE_CSCORE", Need::EnabledEmpty},   {"SLE_FCALAGE", Need::EnabledEmpty},   {"SLE_DPREGNANT", Need::EnabledEmpty},
    {"SLE_CBWEIGHT", Need::NotComputed},  {"SLE_CBWEIGHT", Need::EnabledEmpty},  {"SLE_GRATE", Need::EnabledEmpty}};

// The type is compared with fixed literals, not with kAnimalTypes. Any other type gets the empty
// list, so OK accepts it without checking anything.
const std::vector<Check>& checks_of(const std::string& type) {
  static const std::vector<Check> none;
  if (type == "Calf") return kCalfChecks;
  if (type == "Lactating Cow") return kLactatingChecks;
  if (type == "Dry Cow") return kDryChecks;
  if (type == "Heifer") return kHeiferChecks;
  return none;
}

// Blanks alone count as blank, both in the OK checks and before a weight is computed from the
// mature weight.
bool blank(const QLineEdit* edit) { return problem_text::trim(str(edit->text())).empty(); }

}  // namespace

// The pages are built before addTab places them. ATYPESELECTED runs last because it reaches every
// edit by name and sets the Lactating Cow enabled states, matching the opening type index 0.
NRDCATLE_NASEM2021::NRDCATLE_NASEM2021(QWidget* owner) : QDialog(owner, kDialogFrameFlags) {
  setObjectName(QStringLiteral("NRDCATLE_NASEM2021"));
  setWindowIcon(resource_icon("ZEKTOD"));
  setFont(dialog_font());
  // The dialog and the tab control are sized and placed in dialog units, so they scale with
  // dialog_font.
  size_dialog_in_dialog_units(*this, 504, 278);
  ODCTCONTROL1 = new QTabWidget(this);
  ODCTCONTROL1->setObjectName(QStringLiteral("TCONTROL1"));
  place_in_dialog_units(*ODCTCONTROL1, {8, 6, 488, 240});
  const auto buttons = add_ok_cancel_buttons(
      *this, {"PB_TAMAM", 100, {388, 254, 50, 16}}, {"PB_IPTAL", 101, {444, 254, 50, 16}}, [this] { PB_TAMAM(); },
      [this] { PB_IPTAL(); });
  OCCPB_TAMAM = buttons.ok;
  OCCPB_IPTAL = buttons.cancel;
  OCCPB_TAMAM->setText(QStringLiteral("&Ok"));
  OCCPB_TAMAM->setToolTip(QStringLiteral("Okey"));
  OCCPB_TAMAM->setIcon(resource_icon("ICOOKUP"));
  OCCPB_IPTAL->setText(QStringLiteral("Cancel"));
  OCCPB_IPTAL->setToolTip(QStringLiteral("Cancel"));
  OCCPB_IPTAL->setIcon(resource_icon("ICOCANCELUP"));
  build_page1();
  build_page2();
  ODCTCONTROL1->addTab(OTPTCONTROL1_PAGE1, resource_icon("HAYBIL"), QStringLiteral("Animal Description/Management"));
  ODCTCONTROL1->addTab(OTPTCONTROL1_PAGE2, resource_icon("MENAJER"), QStringLiteral("Production"));
  ODCTCONTROL1->setCurrentIndex(0);
  ATYPESELECTED();
}

// A number edit of the pages: every change keeps digits, "." and "," (the temperature a minus sign
// too); leaving writes the field's decimals.
QLineEdit* NRDCATLE_NASEM2021::number_edit(QWidget* page, const char* name, int decimals) {
  auto* edit = new QLineEdit(page);
  edit->setObjectName(QString::fromLatin1(name));
  edit->setMinimumWidth(64);
  edit->setMaximumWidth(96);
  // The exception is decided by the name alone: only the edit named SLE_TEMP uses CHGALPHA1, and
  // all others use CHGALPHA2.
  const bool signed_value = std::string_view(name) == "SLE_TEMP";
  connect(edit, &QLineEdit::textChanged, edit, [edit, signed_value] {
    const std::string typed = str(edit->text());
    const QString filtered = qs(signed_value ? CHGALPHA1(typed) : CHGALPHA2(typed));
    if (filtered != edit->text()) {
      // Signals are blocked while the filtered text is written back, so the setText does not run
      // this handler again. The cursor then goes to the end, because the text under it may have
      // become shorter.
      const QSignalBlocker guard(edit);
      edit->setText(filtered);
      edit->setCursorPosition(static_cast<int>(filtered.size()));
    }
  });
  connect(edit, &QLineEdit::editingFinished, edit, [edit, decimals] {
    const QString text = qs(left_text(str(edit->text()), decimals));
    // The text is written only when it differs, so leaving a field that is already formatted
    // changes nothing.
    if (text != edit->text()) edit->setText(text);
  });
  return edit;
}

void NRDCATLE_NASEM2021::build_page1() {
  auto* page = OTPTCONTROL1_PAGE1 = new QWidget;
  page->setObjectName(QStringLiteral("TCONTROL1_PAGE1"));
  auto* outer = new QVBoxLayout(page);
  auto* columns = new QHBoxLayout;
  outer->addLayout(columns);
  auto* left = new QFormLayout;
  auto* middle = new QFormLayout;
  columns->addLayout(left);
  columns->addLayout(middle);
  // The combo rows follow nasem_eval::kAnimalTypes, so row k is the kEditDefaults column k that
  // type_column would return.
  ODCCB_ANITYPE = item_list(page, nasem_eval::kAnimalTypes);
  ODCCB_ANITYPE->setObjectName(QStringLiteral("CB_ANITYPE"));
  left->addRow(QStringLiteral("Animal Type:"), ODCCB_ANITYPE);
  ODCCB_ANIBREED = item_list(page, nasem_eval::kBreeds);
  ODCCB_ANIBREED->setObjectName(QStringLiteral("CB_ANIBREED"));
  left->addRow(QStringLiteral("Animal Breed:"), ODCCB_ANIBREED);
  ODCSLE_MWEIGHT = number_edit(page, "SLE_MWEIGHT", 2);
  left->addRow(QStringLiteral("Mature Weight (kg):"), ODCSLE_MWEIGHT);
  // Ticking this box computes the weight once, in its click handler. Unticking it leaves the
  // weight as it is, but OK then requires a weight to be typed.
  ODCCB_MW_FBREED = new QCheckBox(QStringLiteral("Compute mature weight from the breed"), page);
  ODCCB_MW_FBREED->setObjectName(QStringLiteral("CB_MW_FBREED"));
  left->addRow(ODCCB_MW_FBREED);
  ODCSLE_AGE = number_edit(page, "SLE_AGE", 2);
  left->addRow(QStringLiteral("Age (months):"), ODCSLE_AGE);
  ODCSLE_BWEIGHT = number_edit(page, "SLE_BWEIGHT", 2);
  left->addRow(QStringLiteral("Body Weight (kg):"), ODCSLE_BWEIGHT);
  ODCSLE_CSCORE = number_edit(page, "SLE_CSCORE", 2);
  left->addRow(QStringLiteral("Condition Score (1-5):"), ODCSLE_CSCORE);
  ODCSLE_PFPARITY = number_edit(page, "SLE_PFPARITY", 2);
  middle->addRow(QStringLiteral("Percent First Parity (1-100):"), ODCSLE_PFPARITY);
  ODCSLE_DIMILK = number_edit(page, "SLE_DIMILK", 2);
  middle->addRow(QStringLiteral("Days in Milk (day):"), ODCSLE_DIMILK);
  ODCSLE_FCALAGE = number_edit(page, "SLE_FCALAGE", 2);
  middle->addRow(QStringLiteral("Age at First Calving (month):"), ODCSLE_FCALAGE);
  ODCSLE_DPREGNANT = number_edit(page, "SLE_DPREGNANT", 2);
  middle->addRow(QStringLiteral("Days Pregnant (day)"), ODCSLE_DPREGNANT);
  ODCSLE_TEMP = number_edit(page, "SLE_TEMP", 2);
  middle->addRow(QString::fromUtf8("Temperature (°C)"), ODCSLE_TEMP);

  // The grazing group sits in the page's row of columns, aligned to the top, to the right of the
  // two forms.
  auto* grazing = coloured_group(QStringLiteral("Grazing Status:"), page, kPaleGreen);
  grazing->setObjectName(QStringLiteral("GB_GRAZING"));
  auto* grazing_form = new QFormLayout(grazing);
  OCCRB_GRAZING = new QRadioButton(QStringLiteral("Grazing"), grazing);
  OCCRB_GRAZING->setObjectName(QStringLiteral("RB_GRAZING"));
  OCCRB_NGRAZING = new QRadioButton(QStringLiteral("No Grazing"), grazing);
  OCCRB_NGRAZING->setObjectName(QStringLiteral("RB_NGRAZING"));
  // Two independent buttons held exclusive by their click: a type change may clear both.
  OCCRB_GRAZING->setAutoExclusive(false);
  OCCRB_NGRAZING->setAutoExclusive(false);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(OCCRB_GRAZING);
  buttons->addWidget(OCCRB_NGRAZING);
  grazing_form->addRow(buttons);
  ODCCB_TOPOGRAFY = item_list(grazing, nasem_eval::kTopographies);
  ODCCB_TOPOGRAFY->setObjectName(QStringLiteral("CB_TOPOGRAFY"));
  grazing_form->addRow(QStringLiteral("Topografhy:"), ODCCB_TOPOGRAFY);
  ODCSLE_DFPMILKING = number_edit(grazing, "SLE_DFPMILKING", 2);
  auto* distance = new QLabel(QStringLiteral("Distance Betwean Pasture and Milking (km):"), grazing);
  distance->setWordWrap(true);
  grazing_form->addRow(distance, ODCSLE_DFPMILKING);
  // 0 decimals: the trip count is cut at its point when the edit is left.
  ODCSLE_OWTRIP = number_edit(grazing, "SLE_OWTRIP", 0);
  grazing_form->addRow(QStringLiteral("One-Way Trips (d):"), ODCSLE_OWTRIP);
  columns->addWidget(grazing, 0, Qt::AlignTop);

  auto* notes = new QHBoxLayout;
  outer->addLayout(notes);
  ODCFT_EXPLAIN1 = new QLabel(note({"The temperature applies only to young calves.",
                                    "For dry and lactating cows, environmental",
                                    "temperatures are only used to predict water", "intake and nothing else."}),
                              page);
  ODCFT_EXPLAIN1->setObjectName(QStringLiteral("FT_EXPLAIN1"));
  ODCFT_EXPLAIN2 = new QLabel(note({"WARNING: If cows are grazing, you should",
                                    "add a feed from the pasture category to the",
                                    "diet to estimate their grazing needs. If they",
                                    "do not graze, make sure that there is no feed",
                                    "from the pasture category in the diet."}),
                              page);
  ODCFT_EXPLAIN2->setObjectName(QStringLiteral("FT_EXPLAIN2"));
  // Both notes get the same pale yellow background; autoFillBackground is needed for the palette's
  // Window colour to be painted behind a label.
  for (QLabel* l : {ODCFT_EXPLAIN1, ODCFT_EXPLAIN2}) {
    l->setAutoFillBackground(true);
    QPalette palette = l->palette();
    palette.setColor(QPalette::Window, QColor(static_cast<QRgb>(kPaleYellow)));
    l->setPalette(palette);
    notes->addWidget(l);
  }

  // Opening values.
  ODCCB_ANITYPE->setCurrentIndex(0);
  // The opening breed is row 3 of kBreeds; HIRKISELECT runs only when the user picks a breed, not
  // for this setting.
  ODCCB_ANIBREED->setCurrentIndex(3);
  const std::pair<QLineEdit*, double> opening[] = {{ODCSLE_MWEIGHT, 700}, {ODCSLE_AGE, 54},      {ODCSLE_BWEIGHT, 700},
                                                   {ODCSLE_CSCORE, 3},    {ODCSLE_PFPARITY, 33}, {ODCSLE_DIMILK, 150},
                                                   {ODCSLE_FCALAGE, 24},  {ODCSLE_DPREGNANT, 50}, {ODCSLE_TEMP, 22}};
  // The opening values repeat the Lactating Cow column of kEditDefaults, but go through
  // number_text with 2 decimals for every field, the temperature included.
  for (const auto& [edit, value] : opening) edit->setText(qs(number_text(value, 2)));
  OCCRB_GRAZING->setChecked(false);
  OCCRB_NGRAZING->setChecked(true);
  // With No Grazing checked the topography and both distance fields start disabled, as
  // grazing_clicked(false) would leave them.
  ODCCB_TOPOGRAFY->setCurrentIndex(1);
  ODCCB_TOPOGRAFY->setEnabled(false);
  ODCSLE_DFPMILKING->setEnabled(false);
  ODCSLE_OWTRIP->setEnabled(false);
  // Kept equal to the opening row index plus one, so choosing Lactating Cow again at first does
  // not reset the values.
  NTYPEITEM = 1;

  // activated fires only on a user choice, not on setCurrentIndex from code. The index is shifted
  // by one to match NTYPEITEM.
  connect(ODCCB_ANITYPE, &QComboBox::activated, this, [this](int index) { LISTBOXSELECT_TYPE(index + 1); });
  connect(ODCCB_ANIBREED, &QComboBox::activated, this, [this] { HIRKISELECT(); });
  connect(ODCCB_MW_FBREED, &QCheckBox::clicked, this, [this](bool ticked) {
    if (ticked) mature_weight_from_breed();
  });
  // Clicks go through grazing_clicked, which keeps the two buttons exclusive by hand and clears
  // the distance fields.
  connect(OCCRB_GRAZING, &QRadioButton::clicked, this, [this] { grazing_clicked(true); });
  connect(OCCRB_NGRAZING, &QRadioButton::clicked, this, [this] { grazing_clicked(false); });
}

void NRDCATLE_NASEM2021::build_page2() {
  auto* page = OTPTCONTROL1_PAGE2 = new QWidget;
  page->setObjectName(QStringLiteral("TCONTROL1_PAGE2"));
  // Rates above, milk below: the left column the calf and the body, the right one the milk.
  auto* rows = new QVBoxLayout(page);
  auto* upper = new QHBoxLayout;
  auto* lower = new QHBoxLayout;
  rows->addLayout(upper);
  rows->addLayout(lower);
  auto* left = new QFormLayout;
  auto* right = new QVBoxLayout;
  upper->addLayout(left);
  upper->addLayout(right);
  ODCSLE_CBWEIGHT = number_edit(page, "SLE_CBWEIGHT", 2);
  left->addRow(QStringLiteral("Calf Birth Weight (kg):"), ODCSLE_CBWEIGHT);
  ODCCB_CBW_MWPARITE = new QCheckBox(QStringLiteral("Compute Calf Birth Weight from Mature Weight and Parity"), page);
  ODCCB_CBW_MWPARITE->setObjectName(QStringLiteral("CB_CBW_MWPARITE"));
  ODCCB_CBW_MWPARITE->setToolTip(QString::fromUtf8("Buzaği doğum ağırlığını ergin ağırlık ve pariteden hesapla"));
  left->addRow(ODCCB_CBW_MWPARITE);
  ODCSLE_GRATE = number_edit(page, "SLE_GRATE", 2);
  left->addRow(QStringLiteral("Growth Rate (kg/day):"), ODCSLE_GRATE);
  ODCSLE_BRES_RRATE = number_edit(page, "SLE_BRES_RRATE", 2);
  left->addRow(QStringLiteral("Body Reserve Replenishment Rate (kg/day):"), ODCSLE_BRES_RRATE);

  auto* top = new QFormLayout;
  right->addLayout(top);
  ODCSLE_MPROD = number_edit(page, "SLE_MPROD", 2);
  top->addRow(QStringLiteral("Milk Production (kg/day):"), ODCSLE_MPROD);
  // The edit is given 1 decimal here, while the Lactating Cow default cell for this field writes 0
  // decimals.
  ODCSLE_TMILKED_PERDAY = number_edit(page, "SLE_TMILKED_PERDAY", 1);
  top->addRow(QStringLiteral("Times Milked per Day (times/day):"), ODCSLE_TMILKED_PERDAY);
  ODCCB_CMCOMP_FBREED = new QCheckBox(QStringLiteral("Compute Milk Components from the Breed"), page);
  ODCCB_CMCOMP_FBREED->setObjectName(QStringLiteral("CB_CMCOMP_FBREED"));
  top->addRow(ODCCB_CMCOMP_FBREED);

  auto* components = coloured_group(QStringLiteral("Milk Components:"), page, kPaleYellow);
  components->setObjectName(QStringLiteral("GB_MILKCOMP"));
  auto* components_form = new QFormLayout(components);
  ODCSLE_MILKFAT = number_edit(components, "SLE_MILKFAT", 2);
  components_form->addRow(QStringLiteral("Milk Fat (%):"), ODCSLE_MILKFAT);
  auto* protein = coloured_group(QStringLiteral("Milk Protein:"), components, kPaleBlue);
  protein->setObjectName(QStringLiteral("GB_MPROT"));
  auto* protein_form = new QFormLayout(protein);
  // Each radio label also serves as a form row label; the percentage edit sits in the True Protein
  // row only, and the same edit holds whichever protein is chosen.
  OCCRB_CPROTEIN = new QRadioButton(QStringLiteral("Curude Protein (%):"), protein);
  OCCRB_CPROTEIN->setObjectName(QStringLiteral("RB_CPROTEIN"));
  OCCRB_RPROTEIN = new QRadioButton(QStringLiteral("True Protein (%):"), protein);
  OCCRB_RPROTEIN->setObjectName(QStringLiteral("RB_RPROTEIN"));
  ODCSLE_CRUDEOREAL_PROT = number_edit(protein, "SLE_CRUDEOREAL_PROT", 2);
  protein_form->addRow(OCCRB_CPROTEIN);
  protein_form->addRow(OCCRB_RPROTEIN, ODCSLE_CRUDEOREAL_PROT);
  components_form->addRow(protein);
  ODCSLE_MLACTOSE = number_edit(components, "SLE_MLACTOSE", 2);
  components_form->addRow(QStringLiteral("Milk Lactose (%):"), ODCSLE_MLACTOSE);
  lower->addWidget(components, 0, Qt::AlignTop);

  auto* herd = coloured_group(QStringLiteral("Milk Protein: Rolling Herd Avarage (RHA):"), page, kPaleRose);
  herd->setObjectName(QStringLiteral("GB_RHA"));
  auto* herd_form = new QFormLayout(herd);
  OCCRB_CPROT2 = new QRadioButton(QStringLiteral("Crude Protein:"), herd);
  OCCRB_CPROT2->setObjectName(QStringLiteral("RB_CPROT2"));
  OCCRB_RPROT2 = new QRadioButton(QStringLiteral("True Protein:"), herd);
  OCCRB_RPROT2->setObjectName(QStringLiteral("RB_RPROT2"));
  ODCSLE_CRUDEOREAL_PROT2 = number_edit(herd, "SLE_CRUDEOREAL_PROT2", 2);
  herd_form->addRow(OCCRB_CPROT2);
  herd_form->addRow(OCCRB_RPROT2, ODCSLE_CRUDEOREAL_PROT2);
  herd_form->addRow(new QLabel(QStringLiteral("(kg/305 day)"), herd));
  lower->addWidget(herd, 0, Qt::AlignTop);
  // The two pairs are exclusive each, not with each other.
  for (auto [a, b] : {std::pair{OCCRB_CPROTEIN, OCCRB_RPROTEIN}, std::pair{OCCRB_CPROT2, OCCRB_RPROT2}}) {
    auto* group = new QButtonGroup(page);
    group->addButton(a);
    group->addButton(b);
  }

  // Opening values.
  const std::pair<QLineEdit*, double> opening[] = {{ODCSLE_CBWEIGHT, 44.1},      {ODCSLE_GRATE, 0.6},
                                                   {ODCSLE_BRES_RRATE, 0.1},     {ODCSLE_MPROD, 35},
                                                   {ODCSLE_TMILKED_PERDAY, 2},   {ODCSLE_MILKFAT, 3.8},
                                                   {ODCSLE_CRUDEOREAL_PROT, 3.1}, {ODCSLE_MLACTOSE, 4.85},
                                                   {ODCSLE_CRUDEOREAL_PROT2, 396}};
  // 44.1 for the calf birth weight and 0.6 for the growth rate differ from the Lactating Cow
  // column, whose defaults are blank and 0.10.
  for (const auto& [edit, value] : opening) edit->setText(qs(number_text(value, 2)));
  OCCRB_RPROTEIN->setChecked(true);
  OCCRB_RPROT2->setChecked(true);
  connect(ODCCB_CBW_MWPARITE, &QCheckBox::clicked, this, [this](bool ticked) {
    if (ticked) calf_birth_weight();
  });
}

// Searches all descendants by object name, so it finds edits inside the group boxes as well. A
// name with no edit gives nullptr.
QLineEdit* NRDCATLE_NASEM2021::edit_named(const std::string& name) const {
  return findChild<QLineEdit*>(qs(name));
}

// The enabled states of the opening type, "Lactating Cow"; values stay the opening ones.
void NRDCATLE_NASEM2021::ATYPESELECTED() {
  // Only the enabled states come from column 0. Texts are left alone, so the opening values stay.
  for (const EditDefaults& row : kEditDefaults) edit_named(row.field)->setEnabled(row.cells[0].on);
  // Set after the loop, this overrides the off state that the Lactating Cow cell gives this field.
  ODCSLE_CRUDEOREAL_PROT2->setEnabled(true);
  ODCCB_MW_FBREED->setEnabled(true);
  OCCRB_GRAZING->setEnabled(true);
  // Topography stays disabled because the opening state is No Grazing.
  ODCCB_TOPOGRAFY->setEnabled(false);
  ODCCB_CBW_MWPARITE->setEnabled(true);
  ODCCB_CMCOMP_FBREED->setEnabled(true);
  for (QRadioButton* b : {OCCRB_CPROTEIN, OCCRB_RPROTEIN, OCCRB_CPROT2, OCCRB_RPROT2}) b->setEnabled(true);
  // The opening protein choice is True Protein in both groups, while a later type change picks
  // Crude Protein for the first group.
  OCCRB_RPROTEIN->setChecked(true);
  OCCRB_RPROT2->setChecked(true);
}

// A new animal type: its values and enabled states on both pages. "Other" changes nothing.
void NRDCATLE_NASEM2021::ATYPESELECTED2() {
  // k indexes the kEditDefaults columns: 0 Lactating Cow, 1 Dry Cow, 2 Heifer, 3 Calf.
  const int k = type_column(problem_text::trim(str(ODCCB_ANITYPE->currentText())));
  if (k < 0) return;
  const bool lactating = k == 0;
  ODCCB_MW_FBREED->setEnabled(true);
  ODCCB_MW_FBREED->setChecked(false);
  // Grazing can be chosen only for lactating and dry cows, but Grazing is unchecked for every
  // type. No Grazing is checked again only for a lactating cow, so for other types both buttons
  // may end up unchecked.
  OCCRB_GRAZING->setEnabled(k <= 1);
  OCCRB_GRAZING->setChecked(false);
  if (lactating) OCCRB_NGRAZING->setChecked(true);
  ODCCB_TOPOGRAFY->setEnabled(false);
  // A calf cannot compute the calf birth weight; for the other types the box is enabled but starts
  // unticked.
  ODCCB_CBW_MWPARITE->setEnabled(k != 3);
  ODCCB_CBW_MWPARITE->setChecked(false);
  ODCCB_CMCOMP_FBREED->setEnabled(lactating);
  // For a lactating cow the milk components start ticked to come from the breed; for every other
  // type the box is unticked and disabled.
  ODCCB_CMCOMP_FBREED->setChecked(lactating);
  OCCRB_CPROTEIN->setChecked(true);
  OCCRB_RPROT2->setChecked(true);
  for (QRadioButton* b : {OCCRB_CPROTEIN, OCCRB_RPROTEIN, OCCRB_CPROT2, OCCRB_RPROT2}) b->setEnabled(lactating);
  for (const EditDefaults& row : kEditDefaults) {
    // Every row is written, including the grazing distances, so they are disabled and blank again
    // whatever was typed before.
    const Cell& cell = row.cells[static_cast<std::size_t>(k)];
    QLineEdit* edit = edit_named(row.field);
    edit->setEnabled(cell.on);
    // A nullptr cell clears the edit; otherwise the fixed text is formatted with the cell's
    // decimals, e.g. "22" with 0 for a lactating cow's temperature.
    edit->setText(cell.value != nullptr ? qs(problem_text::trim(SDAYA(cell.value, cell.decimals))) : QString());
  }
}

void NRDCATLE_NASEM2021::LISTBOXSELECT_TYPE(int item) {
  // Choosing the type already shown keeps everything typed; only a real change reloads the
  // defaults.
  if (item == NTYPEITEM) return;
  NTYPEITEM = item;
  ATYPESELECTED2();
}

void NRDCATLE_NASEM2021::mature_weight_from_breed() {
  const double weight = nrc::MW_FROM_BREED(str(ODCCB_ANIBREED->currentText()));
  // The computed weight is formatted with width 6 and 2 decimals, then trimmed.
  ODCSLE_MWEIGHT->setText(qs(problem_text::trim(format_number(weight, 6, 2))));
}

void NRDCATLE_NASEM2021::HIRKISELECT() {
  // The mature weight is refreshed first, so a ticked calf birth weight box is then computed from
  // the new breed's weight.
  if (ODCCB_MW_FBREED->isChecked()) mature_weight_from_breed();
  if (ODCCB_CBW_MWPARITE->isChecked() && !blank(ODCSLE_MWEIGHT)) {
    // This path writes 2 decimals, while the box's own click handler writes 1 decimal.
    ODCSLE_CBWEIGHT->setText(qs(problem_text::trim(format_number(nrc::CBW_FROM_MW(cell_value(str(ODCSLE_MWEIGHT->text()))), 6, 2))));
  }
}

void NRDCATLE_NASEM2021::calf_birth_weight() {
  // With no mature weight nothing is computed, and the calf birth weight keeps its text.
  if (blank(ODCSLE_MWEIGHT)) return;
  ODCSLE_CBWEIGHT->setText(qs(problem_text::trim(format_number(nrc::CBW_FROM_MW(cell_value(str(ODCSLE_MWEIGHT->text()))), 6, 1))));
}

// Any click, even on the button already checked, clears the distance and trip fields.
void NRDCATLE_NASEM2021::grazing_clicked(bool grazing) {
  OCCRB_GRAZING->setChecked(grazing);
  OCCRB_NGRAZING->setChecked(!grazing);
  for (QWidget* w : std::initializer_list<QWidget*>{ODCCB_TOPOGRAFY, ODCSLE_DFPMILKING, ODCSLE_OWTRIP}) w->setEnabled(grazing);
  ODCSLE_DFPMILKING->clear();
  ODCSLE_OWTRIP->clear();
}

void NRDCATLE_NASEM2021::PB_TAMAM() {
  // SHAYTIP keeps the trimmed type after OK, whether or not the checks pass.
  SHAYTIP = problem_text::trim(str(ODCCB_ANITYPE->currentText()));
  for (const Check& check : checks_of(SHAYTIP)) {
    QLineEdit* edit = edit_named(check.field);
    bool stop = false;
    switch (check.need) {
      case Need::EnabledEmpty:
        // A disabled edit passes even when blank.
        stop = blank(edit) && edit->isEnabled();
        break;
      case Need::EnabledPositive:
        // A blank edit stops without a message; a typed value of 0 or less, e.g. "0.00", shows
        // kBodyWeightZeroText and then stops.
        stop = edit->isEnabled() && (blank(edit) || cell_value(str(edit->text())) <= 0);
        if (stop && !blank(edit)) ERRMESS(window_handle(this), kBodyWeightZeroText);
        break;
      case Need::NotComputed: {
        // Only the mature weight and the calf birth weight are checked this way; every other edit
        // would be matched with the calf birth weight box.
        const QCheckBox* computes = edit == ODCSLE_MWEIGHT ? ODCCB_MW_FBREED : ODCCB_CBW_MWPARITE;
        stop = blank(edit) && !computes->isChecked();
        break;
      }
      case Need::GrazingNonZero:
        // Both a blank value and an exact 0 stop, so "0" one-way trips are refused while grazing.
        stop = OCCRB_GRAZING->isChecked() && (blank(edit) || cell_value(str(edit->text())) == 0);
        break;
    }
    if (stop) {
      // The tab that holds the failing edit is shown before focusing it, because a widget on a
      // hidden tab cannot take focus.
      ODCTCONTROL1->setCurrentWidget(OTPTCONTROL1_PAGE1->isAncestorOf(edit) ? OTPTCONTROL1_PAGE1 : OTPTCONTROL1_PAGE2);
      edit->setFocus();
      // RESULT stays as it was and the dialog stays open.
      return;
    }
  }
  // Set before accept so that run_nasem_dialog, which reads RESULT, sees the passing OK.
  RESULT = 1;
  accept();
}

void NRDCATLE_NASEM2021::PB_IPTAL() {
  // Closing by any other route also leaves RESULT at its initial 0.
  RESULT = 0;
  reject();
}

nasem_eval::AnimalRecord NRDCATLE_NASEM2021::record() const {
  // Edit texts go into the record as typed, without trimming or conversion.
  auto text = [](const QLineEdit* e) { return DbfValue(str(e->text())); };
  // The grazing, milk-component and protein states are stored as ".T."/".F." texts, while the two
  // weight compute boxes go to DbfValue as bools.
  auto flag = [](bool on) { return DbfValue(std::string(on ? ".T." : ".F.")); };
  // The order of this list must match the element order of nasem_eval::AnimalRecord; only the type
  // is trimmed, the breed and topography texts are not.
  return {DbfValue(problem_text::trim(str(ODCCB_ANITYPE->currentText()))),
          DbfValue(str(ODCCB_ANIBREED->currentText())),
          text(ODCSLE_MWEIGHT),
          DbfValue(ODCCB_MW_FBREED->isChecked()),
          text(ODCSLE_AGE),
          text(ODCSLE_BWEIGHT),
          text(ODCSLE_CSCORE),
          text(ODCSLE_PFPARITY),
          text(ODCSLE_DIMILK),
          text(ODCSLE_FCALAGE),
          text(ODCSLE_DPREGNANT),
          text(ODCSLE_TEMP),
          flag(OCCRB_GRAZING->isChecked()),
          DbfValue(str(ODCCB_TOPOGRAFY->currentText())),
          text(ODCSLE_DFPMILKING),
          text(ODCSLE_OWTRIP),
          text(ODCSLE_CBWEIGHT),
          DbfValue(ODCCB_CBW_MWPARITE->isChecked()),
          text(ODCSLE_GRATE),
          text(ODCSLE_BRES_RRATE),
          text(ODCSLE_MPROD),
          text(ODCSLE_TMILKED_PERDAY),
          flag(ODCCB_CMCOMP_FBREED->isChecked()),
          text(ODCSLE_MILKFAT),
          flag(OCCRB_CPROTEIN->isChecked()),
          flag(OCCRB_RPROTEIN->isChecked()),
          text(ODCSLE_CRUDEOREAL_PROT),
          text(ODCSLE_MLACTOSE),
          flag(OCCRB_CPROT2->isChecked()),
          flag(OCCRB_RPROT2->isChecked()),
          text(ODCSLE_CRUDEOREAL_PROT2)};
}

std::optional<nasem_eval::AnimalRecord> run_nasem_dialog(QWidget* owner, const QString& caption) {
  // The dialog lives on the stack, so every call starts again from the opening values.
  NRDCATLE_NASEM2021 dialog(owner);
  dialog.setWindowTitle(caption);
  run_modal(dialog);
  // Only a PB_TAMAM that passed sets RESULT to 1, so a cancel, a closed window or an Escape all
  // give nullopt.
  if (dialog.RESULT != 1) return std::nullopt;
  return dialog.record();
}

}  // namespace zelk
