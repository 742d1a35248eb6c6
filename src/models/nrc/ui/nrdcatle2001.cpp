/*
 * Builds and runs the dairy cattle requirement dialog of the NRC 2001 model: three tabbed pages of
 * number fields, lists, check boxes and radio buttons that show one Nrc2001Pages and read it back.
 * The constructor builds every page before show_pages fills them, because filling looks fields up
 * in fields_, which add_field fills while the pages are built. Handlers of the type list, the
 * breed list, the check boxes and the grazing buttons enable, disable or fill the controls that
 * depend on them. OK runs ok_check and either accepts or shows the page and control it stopped on.
 * run_nrc2001_dialog picks the starting pages from the run's last OK or from the active problem's
 * kept arrays, and stores the accepted pages for the next call.
 */
#include "models/nrc/ui/nrdcatle2001.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "core/messages.h"
#include "core/problem/active_problem.h"
#include "models/ui/model_fields.h"
#include "platform/gui/modal_runner.h"
#include "platform/gui/qt_user_channel.h"
#include "settings/ui/resource_images.h"

namespace zelk::nrc {

namespace {

using F = PageField;

// Copies the field's current text out as a std::string, the form in which the field rules and
// Nrc2001Pages take text.
std::string text_of(const QLineEdit* edit) { return edit->text().toStdString(); }

}  // namespace

// start must hold 1-based list choices, since show_pages subtracts one from each to pick the list
// row.
NRDCATLE2001::NRDCATLE2001(QWidget* owner, const Nrc2001Pages& start) : QDialog(owner) {
  setWindowTitle("Dairy Cattle Nutrient Requirements Estimate");
  auto* layout = new QVBoxLayout(this);
  ODCTABCONTROL1 = new QTabWidget(this);
  layout->addWidget(ODCTABCONTROL1);
  // The pages are built before the tabs are added and before show_pages, so every field and list
  // exists when it is filled.
  build_page1();
  build_page2();
  build_page3();
  setWindowIcon(resource_icon("COWCOW"));
  ODCTABCONTROL1->addTab(OTPTABCONTROL1_PAGE1, resource_icon("HAYBIL"), "Animal Defination");
  ODCTABCONTROL1->addTab(OTPTABCONTROL1_PAGE2, resource_icon("MENAJER"), "Yield");
  ODCTABCONTROL1->addTab(OTPTABCONTROL1_PAGE3, resource_icon("WFORE"), "Management/Environment");
  auto* buttons = new QHBoxLayout;
  OCCPBTAMAM = new QPushButton("&Ok", this);
  OCCPBTAMAM->setToolTip("Tamam");
  OCCPBIPTAL = new QPushButton("&Cancel", this);
  OCCPBIPTAL->setToolTip("Cancel");
  buttons->addStretch();
  buttons->addWidget(OCCPBTAMAM);
  buttons->addWidget(OCCPBIPTAL);
  layout->addLayout(buttons);
  connect(OCCPBTAMAM, &QPushButton::clicked, this, [this] { PBTAMAM(); });
  connect(OCCPBIPTAL, &QPushButton::clicked, this, &QDialog::reject);
  // Enter moves to the next field; OK is pressed, never reached by Enter.
  OCCPBTAMAM->setAutoDefault(false);
  OCCPBIPTAL->setAutoDefault(false);
  // Fills every control from start before the dialog opens, so it shows the first tab with the
  // given values.
  show_pages(start);
  ODCTABCONTROL1->setCurrentIndex(0);
}

// Each number field is recorded in fields_ with its PageField; field(), show_pages and pages() all
// go through that list, so a field made without add_field is neither filled nor read back.
QLineEdit* NRDCATLE2001::add_field(QWidget* page, QFormLayout* form, PageField f, const char* label, bool enabled) {
  // Typing keeps only what a number of the field can hold; leaving the field normalises it.
  QLineEdit* edit = add_number_field(
      page, form, QString::fromUtf8(label), [f](const std::string& t) { return filter_field(f, t); },
      [f](const std::string& t) { return normalise_field(f, t); });
  edit->setEnabled(enabled);
  fields_.emplace_back(f, edit);
  // Enter in a field moves the focus on, which matches the buttons being kept out of Enter's
  // reach.
  connect(edit, &QLineEdit::returnPressed, this, [this] { focusNextChild(); });
  return edit;
}

// Linear search of fields_; it gives nullptr for a PageField that was never added, and the callers
// in this file dereference the result directly, so they only ask for fields the pages add.
QLineEdit* NRDCATLE2001::field(PageField f) const {
  for (const auto& [id, edit] : fields_) {
    if (id == f) return edit;
  }
  return nullptr;
}

void NRDCATLE2001::build_page1() {
  OTPTABCONTROL1_PAGE1 = new QWidget;
  auto [left, right] = two_columns(OTPTABCONTROL1_PAGE1);
  ODCCB_HAYTIPI = item_list(OTPTABCONTROL1_PAGE1, kAnimalTypes);
  left->addRow("Animal type:", ODCCB_HAYTIPI);
  add_field(OTPTABCONTROL1_PAGE1, left, F::YAS, "Age (month):");
  add_field(OTPTABCONTROL1_PAGE1, left, F::CA, "Live weight (kg):");
  add_field(OTPTABCONTROL1_PAGE1, left, F::GEBSUR, "Gestation period (days):");
  add_field(OTPTABCONTROL1_PAGE1, left, F::KS, "Condition score (1-5):");
  add_field(OTPTABCONTROL1_PAGE1, left, F::SVSURE, "Milk production period (days):");
  add_field(OTPTABCONTROL1_PAGE1, left, F::LAKSA, "Number of lactations:");
  add_field(OTPTABCONTROL1_PAGE1, right, F::BLAMAYASI, "Calving age (months):");
  add_field(OTPTABCONTROL1_PAGE1, right, F::BLAMARALIGI, "Calving interval (months):");
  // The gain field, its model check box and the calf group start disabled; show_pages or
  // ATYPESELECTED enable them for the types that use them.
  add_field(OTPTABCONTROL1_PAGE1, right, F::ADG, "Desired weight gain (g/day):", false);
  ODCCB_ADG_MODEL = new QCheckBox(OTPTABCONTROL1_PAGE1);
  ODCCB_ADG_MODEL->setEnabled(false);
  right->addRow("Calculate target weight gain with the model:", ODCCB_ADG_MODEL);
  auto* calf = coloured_group("Calf data:", OTPTABCONTROL1_PAGE1, kPaleYellow);
  auto* calf_form = new QFormLayout(calf);
  add_field(calf, calf_form, F::BCA, "Live weight (kg):", false);
  add_field(calf, calf_form, F::BSICAKLIK, "Temperature (°C):", false);
  ODCCB_BSEKLI = item_list(calf, kFeedingSchedules);
  ODCCB_BSEKLI->setEnabled(false);
  calf_form->addRow("Feeding schedule:", ODCCB_BSEKLI);
  right->addRow(calf);
  connect(ODCCB_HAYTIPI, &QComboBox::activated, this, [this] { ATYPESELECTED(); });
  // Only ticking acts: it empties the typed gain, while unticking leaves the field as it is.
  connect(ODCCB_ADG_MODEL, &QCheckBox::clicked, this, [this](bool ticked) {
    if (ticked) field(F::ADG)->clear();
  });
}

void NRDCATLE2001::build_page2() {
  OTPTABCONTROL1_PAGE2 = new QWidget;
  auto [left, right] = two_columns(OTPTABCONTROL1_PAGE2);
  ODCCB_HIRKI = item_list(OTPTABCONTROL1_PAGE2, kBreeds);
  left->addRow("Animal breed:", ODCCB_HIRKI);
  add_field(OTPTABCONTROL1_PAGE2, left, F::ERGAG, "Adult weight (kg):");
  ODCCB_ERAGIRKORTHES = new QCheckBox(OTPTABCONTROL1_PAGE2);
  left->addRow("Calculate adult weight from breed average:", ODCCB_ERAGIRKORTHES);
  add_field(OTPTABCONTROL1_PAGE2, left, F::BDOGAG, "Calf birth weight (kg):");
  ODCCB_BDAG_ERAGHES = new QCheckBox(OTPTABCONTROL1_PAGE2);
  left->addRow("Calculate calf birth weight from adult weight:", ODCCB_BDAG_ERAGHES);
  add_field(OTPTABCONTROL1_PAGE2, right, F::SV, "Milk yield (kg/day):");
  add_field(OTPTABCONTROL1_PAGE2, right, F::SYAGI, "Milk fat (%):");
  auto* protein = coloured_group("Milk protein:", OTPTABCONTROL1_PAGE2, kPaleBlue);
  auto* protein_form = new QFormLayout(protein);
  OCCRADIOBUTTON1 = new QRadioButton("Crude protein (%):", protein);
  OCCRADIOBUTTON2 = new QRadioButton("Real protein (%):", protein);
  protein_form->addRow(OCCRADIOBUTTON1);
  protein_form->addRow(OCCRADIOBUTTON2);
  add_field(protein, protein_form, F::SPROTEINI, "");
  right->addRow(protein);
  add_field(OTPTABCONTROL1_PAGE2, right, F::LAKTOZ, "Lactose (%):");
  connect(ODCCB_HIRKI, &QComboBox::activated, this, [this] { HIRKISELECT(); });
  // Ticking fills the adult weight from the breed now shown in the list; HIRKISELECT runs the same
  // fill again whenever the breed changes while the box is ticked.
  connect(ODCCB_ERAGIRKORTHES, &QCheckBox::clicked, this, [this](bool ticked) {
    if (ticked) field(F::ERGAG)->setText(QString::fromStdString(mature_weight_text(ODCCB_HIRKI->currentText().toStdString())));
  });
  // The birth weight is derived from the adult weight text, so nothing is written while that field
  // is blank or holds only spaces.
  connect(ODCCB_BDAG_ERAGHES, &QCheckBox::clicked, this, [this](bool ticked) {
    if (ticked && !field(F::ERGAG)->text().trimmed().isEmpty()) {
      field(F::BDOGAG)->setText(QString::fromStdString(birth_weight_text(text_of(field(F::ERGAG)))));
    }
  });
  // Each protein button overwrites the single protein field with its own fixed value, so a typed
  // value is lost on a click.
  connect(OCCRADIOBUTTON1, &QRadioButton::clicked, this, [this] { field(F::SPROTEINI)->setText("3.40"); });
  connect(OCCRADIOBUTTON2, &QRadioButton::clicked, this, [this] { field(F::SPROTEINI)->setText("3.16"); });
}

void NRDCATLE2001::build_page3() {
  OTPTABCONTROL1_PAGE3 = new QWidget;
  auto [left, right] = two_columns(OTPTABCONTROL1_PAGE3);
  add_field(OTPTABCONTROL1_PAGE3, left, F::TEMP, "Temperature (°C):");
  add_field(OTPTABCONTROL1_PAGE3, left, F::PTEMP, "Previous temperature (°C):", false);
  add_field(OTPTABCONTROL1_PAGE3, left, F::WINSPEED, "Wind speed (km/h):", false);
  auto* graze = coloured_group("Does it graze in the pasture?", OTPTABCONTROL1_PAGE3, kPaleBlue);
  auto* graze_row = new QHBoxLayout(graze);
  OCCRB_OTLAMIYOR = new QRadioButton("Does not graze", graze);
  OCCRB_OTLUYOR = new QRadioButton("Grazing", graze);
  graze_row->addWidget(OCCRB_OTLAMIYOR);
  graze_row->addWidget(OCCRB_OTLUYOR);
  left->addRow(graze);
  auto* pasture = coloured_group("Pasture data:", OTPTABCONTROL1_PAGE3, kPaleGreen);
  auto* pasture_form = new QFormLayout(pasture);
  ODCCB_TPGRFY = item_list(pasture, kTopographies);
  ODCCB_TPGRFY->setEnabled(false);
  pasture_form->addRow("Topography:", ODCCB_TPGRFY);
  add_field(pasture, pasture_form, F::DISTANCE, "Distance between pasture and milking center (m):", false);
  // The label is taken after add_field has put the row into the form; ATYPESELECTED rewrites it
  // one way for the lactating cow and another way for the other types.
  distance_label = qobject_cast<QLabel*>(pasture_form->labelForField(field(F::DISTANCE)));
  add_field(pasture, pasture_form, F::OWTRIP, "One-way trip (number/day):", false);
  left->addRow(pasture);
  ODCCB_COATCON = item_list(OTPTABCONTROL1_PAGE3, kCoats);
  right->addRow("Condition of skin and hair:", ODCCB_COATCON);
  ODCCB_HSTRES = item_list(OTPTABCONTROL1_PAGE3, kHeatStress);
  right->addRow("Is there heat stress?", ODCCB_HSTRES);
  add_field(OTPTABCONTROL1_PAGE3, right, F::HDEPTH, "Bristle depth (cm):");
  auto* ration = coloured_group("Ration adjustment data:", OTPTABCONTROL1_PAGE3, kPaleRose);
  auto* ration_form = new QFormLayout(ration);
  // The TDN list is built editable (third argument), so a value can be typed as well as picked;
  // its line edit gets the filter and the normalising below.
  ODCCB_BTDN = item_list(ration, kTdnItems, true);
  ration_form->addRow("Ration TDN rate (%):", ODCCB_BTDN);
  ODCCB_KY_NDF = item_list(ration, kForageNdf);
  ration_form->addRow("Roughage NDF ratio (%):", ODCCB_KY_NDF);
  add_field(ration, ration_form, F::FAT, "Ration EE ratio (%):");
  right->addRow(ration);
  ODCCB_NCOOL = item_list(OTPTABCONTROL1_PAGE3, kNightCooling);
  right->addRow("Does it get cooler at night?", ODCCB_NCOOL);
  connect(OCCRB_OTLUYOR, &QRadioButton::clicked, this, [this] { grazing_changed(); });
  connect(OCCRB_OTLAMIYOR, &QRadioButton::clicked, this, [this] { grazing_changed(); });
  // The typed TDN is kept in a comma-separated array: typing keeps digits, points and commas, leaving
  // the box keeps one point.
  connect(ODCCB_BTDN->lineEdit(), &QLineEdit::textEdited, this, [this](const QString& typed) {
    const QString filtered = QString::fromStdString(filter_field(F::BTDN, typed.toStdString()));
    // textEdited fires only on user typing, not on setEditText, so replacing the text here does
    // not call the handler again; the text is replaced only when the filter removed something.
    if (filtered != typed) ODCCB_BTDN->setEditText(filtered);
  });
  connect(ODCCB_BTDN->lineEdit(), &QLineEdit::editingFinished, this, [this] {
    ODCCB_BTDN->setEditText(QString::fromStdString(normalise_field(F::BTDN, ODCCB_BTDN->currentText().toStdString())));
  });
}

void NRDCATLE2001::show_pages(const Nrc2001Pages& p) {
  // Stored choices are 1-based and list rows are 0-based: HAYTIPI 3 selects the third row, index
  // 2.
  ODCCB_HAYTIPI->setCurrentIndex(p.HAYTIPI - 1);
  for (const auto& [id, edit] : fields_) edit->setText(QString::fromStdString(p.text(id)));
  ODCCB_ADG_MODEL->setChecked(p.ADG_MODEL);
  // Only type 3 gets its gain field and model box enabled here; the rest of the type-dependent
  // enabling stays as built until the user activates a type in the list.
  if (p.HAYTIPI == 3) {
    field(F::ADG)->setEnabled(true);
    ODCCB_ADG_MODEL->setEnabled(true);
  }
  ODCCB_BSEKLI->setCurrentIndex(p.BSEKLI - 1);
  ODCCB_HIRKI->setCurrentIndex(p.HIRKI - 1);
  ODCCB_ERAGIRKORTHES->setChecked(p.ERAGIRKORTHES);
  ODCCB_BDAG_ERAGHES->setChecked(p.BDAG_ERAGHES);
  // One button of each radio pair is checked and the other cleared, so pages() can read each
  // choice from a single button.
  OCCRADIOBUTTON2->setChecked(p.real_protein);
  OCCRADIOBUTTON1->setChecked(!p.real_protein);
  OCCRB_OTLUYOR->setChecked(p.grazing);
  OCCRB_OTLAMIYOR->setChecked(!p.grazing);
  ODCCB_TPGRFY->setCurrentIndex(p.TPGRFY - 1);
  ODCCB_COATCON->setCurrentIndex(p.COATCON - 1);
  ODCCB_HSTRES->setCurrentIndex(p.HSTRES - 1);
  ODCCB_BTDN->setEditText(QString::fromStdString(p.BTDN));
  ODCCB_KY_NDF->setCurrentIndex(p.KY_NDF - 1);
  ODCCB_NCOOL->setCurrentIndex(p.NCOOL - 1);
  // Runs last so the pasture controls follow the grazing button and the type that were just set.
  grazing_changed();
}

// Reverse of show_pages: list rows become 1-based numbers again (row 0 gives 1), and each field's
// text is kept as it stands.
Nrc2001Pages NRDCATLE2001::pages() const {
  Nrc2001Pages p;
  p.HAYTIPI = ODCCB_HAYTIPI->currentIndex() + 1;
  for (const auto& [id, edit] : fields_) p.text(id) = text_of(edit);
  p.ADG_MODEL = ODCCB_ADG_MODEL->isChecked();
  p.BSEKLI = ODCCB_BSEKLI->currentIndex() + 1;
  p.HIRKI = ODCCB_HIRKI->currentIndex() + 1;
  p.ERAGIRKORTHES = ODCCB_ERAGIRKORTHES->isChecked();
  p.BDAG_ERAGHES = ODCCB_BDAG_ERAGHES->isChecked();
  p.real_protein = OCCRADIOBUTTON2->isChecked();
  p.grazing = OCCRB_OTLUYOR->isChecked();
  p.TPGRFY = ODCCB_TPGRFY->currentIndex() + 1;
  p.COATCON = ODCCB_COATCON->currentIndex() + 1;
  p.HSTRES = ODCCB_HSTRES->currentIndex() + 1;
  // The TDN is taken from the edit text, so a typed value is returned even when it is none of the
  // list rows.
  p.BTDN = ODCCB_BTDN->currentText().toStdString();
  p.KY_NDF = ODCCB_KY_NDF->currentIndex() + 1;
  p.NCOOL = ODCCB_NCOOL->currentIndex() + 1;
  return p;
}

// Works from the shown text of the type list, compared with the calf, lactating cow and breeding
// heifer texts; any other type enables the adult fields but none of the calf-only, lactation-only
// or heifer-only controls.
void NRDCATLE2001::ATYPESELECTED() {
  const std::string type = ODCCB_HAYTIPI->currentText().toStdString();
  const bool calf = type == kCalfText;
  const bool lactating = type == kLactatingCowText;
  const bool heifer = type == kBreedingHeiferText;
  for (F f : {F::BCA, F::BSICAKLIK}) field(f)->setEnabled(calf);
  ODCCB_BSEKLI->setEnabled(calf);
  field(F::ADG)->setEnabled(calf || heifer);
  // For a calf the focus goes straight to the gain field, which the line above has just enabled.
  if (calf) field(F::ADG)->setFocus();
  for (F f : {F::YAS, F::CA, F::KS, F::GEBSUR, F::BLAMAYASI, F::BLAMARALIGI}) field(f)->setEnabled(!calf);
  for (F f : {F::SVSURE, F::LAKSA}) field(f)->setEnabled(lactating);
  ODCCB_ADG_MODEL->setEnabled(heifer);
  // A calf disables the whole yield and environment pages, so the block below, which sets their
  // controls, is skipped in that case.
  OTPTABCONTROL1_PAGE2->setEnabled(!calf);
  OTPTABCONTROL1_PAGE3->setEnabled(!calf);
  if (!calf) {
    distance_label->setText(lactating ? "Otlak ve sağım merkezi arasındaki mesafe (m):"
                                      : "Her gün gidilen ortalama mesafe (m):");
    // The trip count changes here only while grazing; when not grazing, grazing_changed has
    // already disabled it.
    if (OCCRB_OTLUYOR->isChecked()) field(F::OWTRIP)->setEnabled(lactating);
    for (F f : {F::SV, F::SYAGI, F::SPROTEINI, F::LAKTOZ}) field(f)->setEnabled(lactating);
    OCCRADIOBUTTON1->setEnabled(lactating);
    OCCRADIOBUTTON2->setEnabled(lactating);
  }
  // Previous temperature and wind speed are set for every type, calf included, and are enabled
  // only for the breeding heifer.
  field(F::PTEMP)->setEnabled(heifer);
  field(F::WINSPEED)->setEnabled(heifer);
}

// The adult weight is refreshed first, so with both boxes ticked the birth weight is derived from
// the new breed's adult weight.
void NRDCATLE2001::HIRKISELECT() {
  if (ODCCB_ERAGIRKORTHES->isChecked()) {
    field(F::ERGAG)->setText(QString::fromStdString(mature_weight_text(ODCCB_HIRKI->currentText().toStdString())));
  }
  if (ODCCB_BDAG_ERAGHES->isChecked() && !field(F::ERGAG)->text().trimmed().isEmpty()) {
    field(F::BDOGAG)->setText(QString::fromStdString(birth_weight_text(text_of(field(F::ERGAG)))));
  }
}

void NRDCATLE2001::grazing_changed() {
  const bool grazing = OCCRB_OTLUYOR->isChecked();
  ODCCB_TPGRFY->setEnabled(grazing);
  field(F::DISTANCE)->setEnabled(grazing);
  // The trip count needs both grazing and the lactating cow type; distance and topography need
  // grazing alone.
  field(F::OWTRIP)->setEnabled(grazing && ODCCB_HAYTIPI->currentText() == kLactatingCowText);
}

void NRDCATLE2001::PBTAMAM() {
  // ok_check gives nothing when the pages pass; otherwise it gives the 1-based page, the control
  // and an optional message to stop on.
  const std::optional<OkStop> stop = ok_check(pages());
  if (!stop) {
    accept();
    return;
  }
  QWidget* const tabs[] = {OTPTABCONTROL1_PAGE1, OTPTABCONTROL1_PAGE2, OTPTABCONTROL1_PAGE3};
  // The 1-based page picks the tab at index page minus one, so page 2 shows the yield tab.
  ODCTABCONTROL1->setCurrentWidget(tabs[stop->page - 1]);
  // The TDN value lives in a list, not in fields_, so field() would return nullptr for it; the
  // list itself takes the focus instead.
  QWidget* target = stop->field == F::BTDN ? static_cast<QWidget*>(ODCCB_BTDN) : field(stop->field);
  // An empty message stops silently: the tab and the focus still move, but no box is shown.
  if (!stop->message.empty()) ERRMESS(window_handle(this), stop->message);
  target->setFocus();
}

namespace {

// The dialog keeps its last OK for the whole run; a problem loaded since brings its own inputs.
struct LastOk {
  // Pages of the last OK in this run; empty at start and after forget_last_nrc2001_ok.
  std::optional<Nrc2001Pages> pages;
  // The problem's three kept pages as they were when that OK was given, used to tell whether the
  // problem has changed since.
  KeptPages problem_then;
};

// The memory is a function-local static, created on first use and kept for the rest of the run.
LastOk& last_ok_memory() {
  static LastOk memory;
  return memory;
}

}  // namespace

// Replaces the memory with an empty one, so the next dialog starts from the active problem.
void forget_last_nrc2001_ok() { last_ok_memory() = LastOk{}; }

std::optional<Nrc2001Entry> run_nrc2001_dialog(WindowHandle owner, const QString& caption) {
  std::optional<Nrc2001Pages>& last_ok = last_ok_memory().pages;
  KeptPages& problem_at_last_ok = last_ok_memory().problem_then;
  const ActiveProblem& problem = active_problem();
  // The kept page arrays of the active problem now, compared page by page with those stored at the
  // last OK.
  const KeptPages in_problem{problem.ANRC01PAGE1, problem.ANRC01PAGE2, problem.ANRC01PAGE3};
  Nrc2001Pages start;
  const bool same_problem = in_problem.page1 == problem_at_last_ok.page1 &&
                            in_problem.page2 == problem_at_last_ok.page2 &&
                            in_problem.page3 == problem_at_last_ok.page3;
  // The last OK is reused only if one exists and all three kept pages match; otherwise start is
  // refilled from the problem's arrays, for example after another problem was loaded.
  if (last_ok && same_problem) {
    start = *last_ok;
  } else {
    refill(start, in_problem.page1, in_problem.page2, in_problem.page3);
  }
  NRDCATLE2001 dialog(owner_widget(owner), start);
  // An empty caption keeps the title set in the constructor.
  if (!caption.isEmpty()) dialog.setWindowTitle(caption);
  // Cancel or closing returns nothing and leaves the memory as it was.
  if (run_modal(dialog) != QDialog::Accepted) return std::nullopt;
  const Nrc2001Pages pages = dialog.pages();
  last_ok = pages;
  // Stores the problem's pages as they were read before the dialog ran, paired with the pages just
  // accepted.
  problem_at_last_ok = in_problem;
  const KeptPages kept = kept_arrays(pages);
  // The entry carries the inputs derived from the pages, the three kept arrays made from them, and
  // the pages themselves.
  return Nrc2001Entry{inputs_from_pages(pages), kept.page1, kept.page2, kept.page3, pages};
}

void install_nrc2001_model() {
  // The registered call passes only the owner, so the caption takes its declared default.
  register_nrc2001_model([](WindowHandle owner) { return run_nrc2001_dialog(owner); });
}

}  // namespace zelk::nrc
