/*
 * Runs the beef model's input in Qt dialogs: a type choice, a tabbed input dialog for that type,
 * and a live-weight estimate opened from its first page. run_beef_dialogs shows the type dialog
 * first. That dialog leaves its caption in CBCTYPENAME, which is turned back into a type to get
 * the starting BeefPages for the tab dialog. The tab dialog keys each number edit and typed combo
 * box by BeefField in fields_ and boxes_. show_pages fills them and pages() reads them back by
 * walking those same lists. On OK, ok_check either names the first field to stop at or lets the
 * dialog accept; the accepted pages are remembered and turned into a BeefEntry.
 */
#include "models/nrc/ui/beef_dialogs.h"

#include <QComboBox>
#include <algorithm>
#include <tuple>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "core/messages.h"
#include "core/number_cells.h"
#include "core/problem/active_problem.h"
#include "core/problem/problem_text.h"
#include "models/ui/model_fields.h"
#include "platform/gui/modal_runner.h"
#include "platform/gui/qt_user_channel.h"
#include "settings/ui/predefined_icon_buttons.h"
#include "settings/ui/resource_images.h"

namespace zelk::nrc {

namespace {

using F = BeefField;

// fromStdString reads the bytes as UTF-8, so captions and texts from the model keep any non-ASCII
// characters.
QString q(const std::string& text) { return QString::fromStdString(text); }
std::string text_of(const QLineEdit* edit) { return edit->text().toStdString(); }

// OK and Cancel of the model's dialogs; Enter moves between fields, so neither is reached by it.
std::pair<QPushButton*, QPushButton*> ok_cancel(QDialog* dialog) {
  QPushButton* ok = new OKPUSHBUTTON(dialog, 0, QStringLiteral("&Ok"));
  ok->setToolTip(QStringLiteral("Okey"));
  QPushButton* cancel = new CANCELPUSHBUTTON(dialog, 0, QStringLiteral("&Cancel"));
  cancel->setToolTip(QStringLiteral("Cancel"));
  // A focused QPushButton in a QDialog becomes the default button when autoDefault is on, so Enter
  // would press it. With it off, Enter in a field reaches the field's own returnPressed handler
  // instead.
  ok->setAutoDefault(false);
  cancel->setAutoDefault(false);
  // Only Cancel is wired here; each caller connects OK to its own check, because accepting depends
  // on that dialog's fields.
  QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
  return {ok, cancel};
}

// The small dialogs' OK (the default button) and Cancel, stacked at the right of `row`.
std::pair<QPushButton*, QPushButton*> button_column(QDialog* dialog, QHBoxLayout* row) {
  const auto buttons = ok_cancel(dialog);
  // setDefault makes Enter press OK in these small dialogs even though autoDefault is off.
  buttons.first->setDefault(true);
  auto* column = new QVBoxLayout;
  column->addWidget(buttons.first);
  column->addWidget(buttons.second);
  // The stretch keeps both buttons at the top of the column, whatever the height of the row.
  column->addStretch();
  row->addLayout(column);
  return buttons;
}

// BeefPages counts items from 1 while QComboBox indexes from 0: item 3 selects index 2. Item 0
// gives index -1, which leaves the box with no selection, and item_of then reads 0 back.
void select_item(QComboBox* box, int item) { box->setCurrentIndex(item - 1); }
int item_of(const QComboBox* box) { return box->currentIndex() + 1; }

}  // namespace

// A function-local static shared by every run. The type dialog clears it when built and sets it
// only on OK, so after Cancel it holds an empty string.
std::string& CBCTYPENAME() {
  static std::string caption;
  return caption;
}

// --- Animal type ---------------------------------------------------------------------------------

BC_HAYTIP_SEC::BC_HAYTIP_SEC(QWidget* owner, int last_type) : QDialog(owner) {
  setWindowTitle(QStringLiteral("Animal Type Selection"));
  setWindowIcon(resource_icon("COWCOW"));
  auto* row = new QHBoxLayout(this);
  auto* picture = new QLabel(this);
  // The program's cattle picture at the bitmap's size.
  picture->setPixmap(resource_pixmap("COWCOW", QSize(120, 100)));
  row->addWidget(picture);
  RBG_HAYTIP = coloured_group(QStringLiteral("Choose a type:"), this, kPaleBlue);
  auto* group = new QVBoxLayout(RBG_HAYTIP);
  RB_BGBESI = new QRadioButton(QStringLiteral("Young / Fattening"), RBG_HAYTIP);
  RB_SVINEK = new QRadioButton(QStringLiteral("Milking Cow"), RBG_HAYTIP);
  RB_KINEK = new QRadioButton(QStringLiteral("Dry Cow"), RBG_HAYTIP);
  RB_DDUVE = new QRadioButton(QStringLiteral("Breeding Heifer"), RBG_HAYTIP);
  RB_DBOGA = new QRadioButton(QStringLiteral("Breeding Bull"), RBG_HAYTIP);
  // The position in this list is the type number minus one (Young / Fattening is 1, Breeding Bull
  // is 5). The arrays below and kBeefTypeCaptions use the same order.
  for (QRadioButton* b : {RB_BGBESI, RB_SVINEK, RB_KINEK, RB_DDUVE, RB_DBOGA}) group->addWidget(b);
  row->addWidget(RBG_HAYTIP);
  std::tie(PBTAMAM, PBIPTAL) = button_column(this, row);
  connect(PBTAMAM, &QPushButton::clicked, this, [this] { PBTAMAM_clicked(); });

  // Cleared here, not in PBTAMAM_clicked, so that a Cancel leaves no caption from an earlier run.
  CBCTYPENAME().clear();
  // last_type 3 checks RB_KINEK; 0 or 7 falls back to RB_BGBESI, so one button is checked from the
  // start.
  QRadioButton* const types[] = {RB_BGBESI, RB_SVINEK, RB_KINEK, RB_DDUVE, RB_DBOGA};
  (last_type >= 1 && last_type <= 5 ? types[last_type - 1] : RB_BGBESI)->setChecked(true);
}

void BC_HAYTIP_SEC::PBTAMAM_clicked() {
  QRadioButton* const types[] = {RB_BGBESI, RB_SVINEK, RB_KINEK, RB_DDUVE, RB_DBOGA};
  // The first checked button gives the type as its position plus one and the caption at the same
  // position. With RB_KINEK checked, i is 2, so NHAYTIP becomes 3 and the caption is
  // kBeefTypeCaptions[2]. With none checked the dialog stays open.
  for (unsigned i = 0; i < 5; ++i) {
    if (types[i]->isChecked()) {
      NHAYTIP = i + 1;
      CBCTYPENAME() = kBeefTypeCaptions[i];
      accept();
      return;
    }
  }
}

// --- Live-weight estimate -------------------------------------------------------------------------

CA_TAHMIN_DWIN::CA_TAHMIN_DWIN(QWidget* owner) : QDialog(owner) {
  setWindowTitle(QStringLiteral("Live Weight Estimation"));
  setWindowIcon(resource_icon("COWCOW"));
  auto* row = new QHBoxLayout(this);
  auto* form = new QFormLayout;
  ODCSLE_BUZUN = new QLineEdit(this);
  ODCSLE_GCEVRE = new QLineEdit(this);
  form->addRow(QStringLiteral("Body Lenght (cm):"), ODCSLE_BUZUN);
  form->addRow(QStringLiteral("Chest circumference (cm):"), ODCSLE_GCEVRE);
  row->addLayout(form);
  std::tie(OCCPB_TAMAM, OCCPB_IPTAL) = button_column(this, row);
  // No typing filter here: the whole-centimetre texts stay as SDAYA writes them.
  for (QLineEdit* edit : {ODCSLE_BUZUN, ODCSLE_GCEVRE}) {
    // The rewrite runs on editingFinished, that is on Enter or when the edit loses focus, so the
    // caller reads the rewritten text.
    connect(edit, &QLineEdit::editingFinished, this,
            [edit] { edit->setText(q(SDAYA(edit->text().toStdString(), 0))); });
  }
  connect(OCCPB_TAMAM, &QPushButton::clicked, this, [this] { PB_TAMAM(); });
}

// Chest is checked before length, so with both empty the focus lands in the chest field. Only
// emptiness after trimming is tested here.
void CA_TAHMIN_DWIN::PB_TAMAM() {
  if (ODCSLE_GCEVRE->text().trimmed().isEmpty()) {
    ODCSLE_GCEVRE->setFocus();
    return;
  }
  if (ODCSLE_BUZUN->text().trimmed().isEmpty()) {
    ODCSLE_BUZUN->setFocus();
    return;
  }
  accept();
}

// --- Input tab dialog -----------------------------------------------------------------------------

BC_GROWFINISH_TAB::BC_GROWFINISH_TAB(QWidget* owner, const BeefPages& start) : QDialog(owner), type_(start.type) {
  // The clamp keeps the caption index in range: type 0 uses caption 0 and type 7 uses caption 4.
  // type_ itself keeps the value it was given.
  setWindowTitle(q(kBeefTypeCaptions[static_cast<std::size_t>(std::clamp(type_, 1, 5) - 1)]));
  setWindowIcon(resource_icon("COWCOW"));
  auto* layout = new QVBoxLayout(this);
  ODCBC_GROWFINISH_TAB = new QTabWidget(this);
  layout->addWidget(ODCBC_GROWFINISH_TAB);
  // Each page is built before any tab is added. The cow page is built only when
  // has_cow_page(type_) holds; otherwise its pointer stays null, and SETP4VALUES and the tab
  // insertion below test that pointer.
  build_page1();
  if (has_cow_page(type_)) build_page4();
  build_page2();
  build_page3();
  ODCBC_GROWFINISH_TAB->addTab(OTPBC_GROWFINISH_TAB_PAGE1, resource_icon("HAYBIL"), QStringLiteral("Animal defination"));
  // The cow page's tab sits between the animal and management tabs, so tab positions do not match
  // page numbers. PBTAMAM switches tabs by widget through page_widget, not by index.
  if (OTPBC_GROWFINISH_TAB_PAGE4) {
    ODCBC_GROWFINISH_TAB->addTab(OTPBC_GROWFINISH_TAB_PAGE4, QStringLiteral("Defination cont..."));
  }
  ODCBC_GROWFINISH_TAB->addTab(OTPBC_GROWFINISH_TAB_PAGE2, resource_icon("MENAJER"), QStringLiteral("Management"));
  ODCBC_GROWFINISH_TAB->addTab(OTPBC_GROWFINISH_TAB_PAGE3, resource_icon("WFORE"), QStringLiteral("Environment"));
  auto* buttons = new QHBoxLayout;
  // No default button is set here, so Enter never presses OK in this dialog; in a field it only
  // moves the focus.
  std::tie(OCCPBTAMAM, OCCPBIPTAL) = ok_cancel(this);
  buttons->addStretch();
  buttons->addWidget(OCCPBTAMAM);
  buttons->addWidget(OCCPBIPTAL);
  buttons->addStretch();
  layout->addLayout(buttons);
  connect(OCCPBTAMAM, &QPushButton::clicked, this, [this] { PBTAMAM(); });
  // A cow page kept from an earlier OK is copied so that SETP4VALUES can lay it over the breed
  // defaults once a breed is chosen.
  if (start.cow_page_kept) recalled_cow_page_ = start;
  // Filling comes after every page exists, because show_pages walks fields_ and boxes_ across all
  // pages.
  show_pages(start);
  ODCBC_GROWFINISH_TAB->setCurrentIndex(0);
}

QLineEdit* BC_GROWFINISH_TAB::add_field(QWidget* page, QFormLayout* form, BeefField f, const char* label) {
  // The lambdas capture f, so each edit is filtered while typing and normalised by the rules of
  // its own BeefField.
  QLineEdit* edit = add_number_field(
      page, form, QString::fromUtf8(label), [f](const std::string& t) { return filter_field(f, t); },
      [f](const std::string& t) { return normalise_field(f, t); });
  connect(edit, &QLineEdit::returnPressed, this, [this] { focusNextChild(); });
  // Registration order here is the order in which show_pages, pages() and SETP4VALUES walk the
  // fields. An edit added without this call is neither filled nor read back.
  fields_.emplace_back(f, edit);
  return edit;
}

QComboBox* BC_GROWFINISH_TAB::add_typed_box(QWidget* page, QFormLayout* form, BeefField f,
                                            const std::vector<std::string>& items, const char* label) {
  // The box must be editable, since its line edit is connected below.
  QComboBox* box = item_list(page, items, true);
  form->addRow(QString::fromUtf8(label), box);
  // A typed value is normalised when the box is left; a chosen item stays as it is.
  connect(box->lineEdit(), &QLineEdit::editingFinished, this,
          [box, f] { box->setEditText(q(normalise_field(f, box->currentText().toStdString()))); });
  // Registered in boxes_, so show_pages and pages() treat the box's text as the field's value.
  boxes_.emplace_back(f, box);
  return box;
}

// Linear search with the first match winning. It returns nullptr for a field that was not built,
// such as the cow-page fields of a type without page 4.
QLineEdit* BC_GROWFINISH_TAB::field(BeefField f) const {
  for (const auto& [id, edit] : fields_) {
    if (id == f) return edit;
  }
  return nullptr;
}

// Edits are searched before boxes, so a field present in both lists would resolve to its edit.
QWidget* BC_GROWFINISH_TAB::control(BeefField f) const {
  if (QLineEdit* edit = field(f)) return edit;
  for (const auto& [id, box] : boxes_) {
    if (id == f) return box;
  }
  return nullptr;
}

void BC_GROWFINISH_TAB::build_page1() {
  QWidget* page = OTPBC_GROWFINISH_TAB_PAGE1 = new QWidget;
  auto [left, right] = two_columns(page);
  add_field(page, left, F::YAS, "Age (month):");
  // Gender and target fatness are plain item lists, not fields; BeefPages stores them as item
  // numbers.
  ODCCB_CINSIYET = item_list(page, kGenders);
  left->addRow(QStringLiteral("Gender:"), ODCCB_CINSIYET);
  add_field(page, left, F::CANAG, "Live weight (kg):");
  add_field(page, left, F::KONSKOR, "Condition score (1-9):");
  add_field(page, left, F::BSAGIR, "Adult weight / End of fattening weight (kg):");
  add_field(page, left, F::ICAARTISI, "Desired LW gain (kg/day):");
  ODCCB_HEDYAGDUZ = item_list(page, kFatnessLevels);
  left->addRow(QStringLiteral("Target fatness level:"), ODCCB_HEDYAGDUZ);

  auto* system = coloured_group(QStringLiteral("Breeding system:"), page, kPaleBlue);
  auto* system_layout = new QVBoxLayout(system);
  OCCRB_SAFIRK = new QRadioButton(QStringLiteral("Pure breed"), system);
  OCCRB_IKILIMELEZ = new QRadioButton(QStringLiteral("Dual crossbreed"), system);
  OCCRB_UCLUMELEZ = new QRadioButton(QStringLiteral("Triple crossbreed"), system);
  for (QRadioButton* b : {OCCRB_SAFIRK, OCCRB_IKILIMELEZ, OCCRB_UCLUMELEZ}) {
    system_layout->addWidget(b);
    connect(b, &QRadioButton::clicked, this, [this] { breeding_system_clicked(); });
  }
  auto* breeds = new QHBoxLayout;
  const std::vector<std::string> names = breed_names();
  // All three boxes get the same breed list; the second and third hold the crossbreed partners.
  ODCCB_SIRK = item_list(system, names);
  ODCCB_IKILIMEL = item_list(system, names);
  ODCCB_UCLUMEL = item_list(system, names);
  breeds->addWidget(ODCCB_SIRK);
  breeds->addWidget(new QLabel(QStringLiteral("X"), system));
  breeds->addWidget(ODCCB_IKILIMEL);
  breeds->addWidget(new QLabel(QStringLiteral("X"), system));
  breeds->addWidget(ODCCB_UCLUMEL);
  system_layout->addLayout(breeds);
  right->addRow(system);
  OCCPB_CATAH = new QPushButton(QStringLiteral("Live weight estimate"), page);
  // With autoDefault off, Enter in a field of this page does not open the estimate.
  OCCPB_CATAH->setAutoDefault(false);
  right->addRow(OCCPB_CATAH);
  for (QComboBox* box : {ODCCB_SIRK, ODCCB_IKILIMEL, ODCCB_UCLUMEL}) {
    // activated fires only on a user choice, not on setCurrentIndex, so show_pages filling the
    // boxes does not run breed_selected.
    connect(box, &QComboBox::activated, this, [this, box] { breed_selected(box); });
  }
  connect(OCCPB_CATAH, &QPushButton::clicked, this, [this] { PB_CATAH(); });
  // The gain field was registered by add_field above, so field() finds it here.
  connect(field(F::ICAARTISI), &QLineEdit::editingFinished, this, [this] { gain_left(); });
}

void BC_GROWFINISH_TAB::build_page4() {
  QWidget* page = OTPBC_GROWFINISH_TAB_PAGE4 = new QWidget;
  auto [left, right] = two_columns(page);
  add_field(page, left, F::GEBELIKSURESI, "Pregnancy period (days):");
  add_field(page, left, F::SUTVERIMSURESI, "Milk prod. period (days):")->setToolTip(QStringLiteral("Buzağılamadan sonra geçen süre"));
  add_field(page, left, F::LAKSAYISI, "Number of lactations (years):");
  add_field(page, left, F::PIKSUTVERIMI, "Peak milk yield (kg/day):");
  add_field(page, left, F::PIKVERIMZAMANI, "Peak yield time (week):");
  add_field(page, left, F::LAKSURESI, "Lactation period (week):")->setToolTip(QStringLiteral("Toplam laktasyon süresi"));
  add_field(page, left, F::SUTYAGI, "Milk fat (%):");
  add_field(page, right, F::SUTPPROTEINI, "Milk protein (%):");
  add_field(page, right, F::SUTSNF, "Fat-free dry matter (%):");
  add_field(page, right, F::DKULYASI, "Breeding age (months):");
  add_field(page, right, F::BUZAGARALIGI, "Calving interval (months):");
  add_field(page, right, F::BEKBUZDOGAG, "Calf birth weight (kg):");
  // The loop walks every field, but page_of keeps only page-4 ones; cow_field_enabled decides each
  // one's state for this type.
  for (const auto& [id, edit] : fields_) {
    if (page_of(id) == 4) edit->setEnabled(cow_field_enabled(type_, id));
  }
}

void BC_GROWFINISH_TAB::build_page2() {
  QWidget* page = OTPBC_GROWFINISH_TAB_PAGE2 = new QWidget;
  auto [left, right] = two_columns(page);
  auto* graze = coloured_group(QStringLiteral("Does it graze in the pasture?"), page, kPaleBlue);
  auto* graze_row = new QHBoxLayout(graze);
  OCCRB_OMUYOR = new QRadioButton(QStringLiteral("Does not graze"), graze);
  OCCRB_OLUYOR = new QRadioButton(QStringLiteral("Grazing"), graze);
  graze_row->addWidget(OCCRB_OMUYOR);
  graze_row->addWidget(OCCRB_OLUYOR);
  left->addRow(graze);
  auto* pasture = coloured_group(QStringLiteral("Pasture information:"), page, kPaleGreen);
  auto* pasture_form = new QFormLayout(pasture);
  ODCCB_ARZDUR = item_list(pasture, kTerrains);
  pasture_form->addRow(QStringLiteral("Terrain condition:"), ODCCB_ARZDUR);
  add_field(pasture, pasture_form, F::GUSIZE, "Unit grassland area (ha):");
  add_field(pasture, pasture_form, F::IPM, "Grassland DM mass (kg/ha):");
  add_field(pasture, pasture_form, F::OTLAK_TDNMUH, "Grassland TDN rate (%):");
  add_field(pasture, pasture_form, F::OTSURE, "Grazing time (days):");
  add_field(pasture, pasture_form, F::NOANI, "Number of grazing animals:");
  left->addRow(pasture);
  ODCCB_ADDITIVE = item_list(page, kAdditives);
  right->addRow(QStringLiteral("Develop. supporting"), ODCCB_ADDITIVE);
  // Ration TDN, NEm and NEg rates and eNDF level are typed boxes: a value can be chosen from the
  // list or typed in.
  ODCCB_RTSBMO = add_typed_box(page, right, F::RTSBMO, kRationTdn, "Ration TDN rate, (%):");
  ODCCB_DNEY = add_typed_box(page, right, F::DNEY, kAdjustRates, "NEm adjustment rate, (%):");
  ODCCB_DNEV = add_typed_box(page, right, F::DNEV, kAdjustRates, "NEg adjustment rate, (%):");
  ODCCB_MVERIM = item_list(page, kMicrobialYields);
  ODCCB_MVERIM->setToolTip(QStringLiteral("If forage quality is low, microbial productivity also decreases."));
  right->addRow(QStringLiteral("Microbial yield, (%TDN):"), ODCCB_MVERIM);
  ODCCB_RTIPI = add_typed_box(page, right, F::RTIPI, kEndfLevels, "Ration eNDF level, (%DM):");
  ODCCB_RTIPI->setToolTip(QStringLiteral(
      "5-8%: Ph 5.7 (highly con.feed, min microbial yield), >=20%: Ph 6.2 (balanced roughage+con. feed, max "
      "microbial yield)."));
  // The eNDF box is enabled only for the young/fattening and breeding-bull types; for the others
  // it is still filled and read.
  ODCCB_RTIPI->setEnabled(type_ == kYoungFattening || type_ == kBreedingBull);
  // Both radios run the same handler, which reads the checked state of the Grazing button.
  connect(OCCRB_OLUYOR, &QRadioButton::clicked, this, [this] { grazing_clicked(); });
  connect(OCCRB_OMUYOR, &QRadioButton::clicked, this, [this] { grazing_clicked(); });
}

void BC_GROWFINISH_TAB::build_page3() {
  QWidget* page = OTPBC_GROWFINISH_TAB_PAGE3 = new QWidget;
  auto [left, right] = two_columns(page);
  add_field(page, left, F::RUZGHIZI, "Wind speed (km/h):");
  add_field(page, left, F::CEVSIC, "Ambient temp. (°C):");
  add_field(page, left, F::ONCEASO, "Average temperature of the previous month (°C):");
  ODCCB_SSIT = item_list(page, kHeatStressItems);
  left->addRow(QStringLiteral("Is there heat stress?"), ODCCB_SSIT);
  ODCCB_GECESERIN = item_list(page, kYesNo);
  left->addRow(QStringLiteral("Does it get cooler at night?"), ODCCB_GECESERIN);
  ODCCB_ZEMCAMMIK = item_list(page, kMudItems);
  left->addRow(QStringLiteral("Amount of mud on the ground:"), ODCCB_ZEMCAMMIK);
  ODCCB_DERIKILDUR = item_list(page, kCoatItems);
  left->addRow(QStringLiteral("Condition of skin and hair:"), ODCCB_DERIKILDUR);
  // Built directly rather than through add_typed_box, so the connect and the emplace_back below do
  // that helper's work by hand.
  ODCCB_EFEKKILUZ = item_list(page, kHairDepths, true);
  left->addRow(QStringLiteral("Effective bristle length (cm):"), ODCCB_EFEKKILUZ);
  // The hair depth is normalised whether it was typed or chosen.
  connect(ODCCB_EFEKKILUZ->lineEdit(), &QLineEdit::editingFinished, this, [this] {
    ODCCB_EFEKKILUZ->setEditText(q(normalise_field(F::EFEKKILUZ, ODCCB_EFEKKILUZ->currentText().toStdString())));
  });
  // Without this entry show_pages would not fill the hair depth and pages() would not read it.
  boxes_.emplace_back(F::EFEKKILUZ, ODCCB_EFEKKILUZ);
  ODCCB_DERKAL = item_list(page, kSkinItems);
  right->addRow(QStringLiteral("Skin thickness:"), ODCCB_DERKAL);
}

void BC_GROWFINISH_TAB::show_pages(const BeefPages& p) {
  for (const auto& [id, edit] : fields_) edit->setText(q(p.text(id)));
  // This first pass sets the text; the loop at the end selects the matching item and then sets the
  // text again.
  for (const auto& [id, box] : boxes_) box->setEditText(q(p.text(id)));
  select_item(ODCCB_CINSIYET, p.gender);
  select_item(ODCCB_HEDYAGDUZ, p.fatness);
  // Gender and fatness can be changed only for the young/fattening type; for the others they are
  // still shown and read back.
  ODCCB_CINSIYET->setEnabled(type_ == kYoungFattening);
  ODCCB_HEDYAGDUZ->setEnabled(type_ == kYoungFattening);
  (p.breeds.system == 3 ? OCCRB_UCLUMELEZ : p.breeds.system == 2 ? OCCRB_IKILIMELEZ : OCCRB_SAFIRK)->setChecked(true);
  // The line above maps system 3 to triple and 2 to dual, and anything else to pure breed. The
  // breed boxes get their items whatever the system.
  select_item(ODCCB_SIRK, p.breeds.first);
  select_item(ODCCB_IKILIMEL, p.breeds.second);
  select_item(ODCCB_UCLUMEL, p.breeds.third);
  // The cross boxes open disabled; a click on the breeding system enables them.
  ODCCB_IKILIMEL->setEnabled(false);
  ODCCB_UCLUMEL->setEnabled(false);
  select_item(ODCCB_ADDITIVE, p.additive);
  (p.grazing ? OCCRB_OLUYOR : OCCRB_OMUYOR)->setChecked(true);
  select_item(ODCCB_ARZDUR, p.terrain);
  // The pasture fields open disabled; a click on "Grazing" enables them.
  ODCCB_ARZDUR->setEnabled(false);
  // The pasture fields are disabled even when p.grazing is true; only a click on a grazing radio
  // changes that.
  for (F f : {F::GUSIZE, F::IPM, F::OTLAK_TDNMUH, F::OTSURE, F::NOANI}) field(f)->setEnabled(false);
  select_item(ODCCB_MVERIM, p.microbial);
  select_item(ODCCB_SSIT, p.heat_stress);
  select_item(ODCCB_GECESERIN, p.night_cooling);
  select_item(ODCCB_ZEMCAMMIK, p.mud);
  select_item(ODCCB_DERIKILDUR, p.coat);
  select_item(ODCCB_DERKAL, p.skin);
  // The typed boxes show their text, whether or not it is one of the items.
  for (const auto& [id, box] : boxes_) {
    // Each field picks its item list: EFEKKILUZ uses hair depths, RTSBMO ration TDN, RTIPI eNDF
    // levels, and DNEY and DNEV the adjustment rates. Setting the index replaces an editable box's
    // text, so the stored text is written back afterwards, and a value not in the list stays
    // shown.
    const int item = item_of_text(
        id == F::EFEKKILUZ ? kHairDepths : id == F::RTSBMO ? kRationTdn : id == F::RTIPI ? kEndfLevels : kAdjustRates,
        p.text(id));
    box->setCurrentIndex(item - 1);
    box->setEditText(q(p.text(id)));
  }
}

// Starts from a default BeefPages, so any field with no control, such as page-4 fields for types 1
// and 5, keeps its default text.
BeefPages BC_GROWFINISH_TAB::pages() const {
  BeefPages p;
  p.type = type_;
  for (const auto& [id, edit] : fields_) p.text(id) = text_of(edit);
  for (const auto& [id, box] : boxes_) p.text(id) = box->currentText().toStdString();
  p.gender = item_of(ODCCB_CINSIYET), p.fatness = item_of(ODCCB_HEDYAGDUZ);
  // Mirrors show_pages: triple gives 3, dual gives 2, and anything else gives 1.
  p.breeds.system = OCCRB_UCLUMELEZ->isChecked() ? 3 : OCCRB_IKILIMELEZ->isChecked() ? 2 : 1;
  p.breeds.first = item_of(ODCCB_SIRK), p.breeds.second = item_of(ODCCB_IKILIMEL);
  p.breeds.third = item_of(ODCCB_UCLUMEL);
  p.additive = item_of(ODCCB_ADDITIVE), p.grazing = OCCRB_OLUYOR->isChecked(), p.terrain = item_of(ODCCB_ARZDUR);
  p.microbial = item_of(ODCCB_MVERIM);
  p.heat_stress = item_of(ODCCB_SSIT), p.night_cooling = item_of(ODCCB_GECESERIN), p.mud = item_of(ODCCB_ZEMCAMMIK);
  p.coat = item_of(ODCCB_DERIKILDUR), p.skin = item_of(ODCCB_DERKAL);
  return p;
}

// Any click enables the first breed box. The second is enabled for dual or triple, the third only
// for triple.
void BC_GROWFINISH_TAB::breeding_system_clicked() {
  ODCCB_SIRK->setEnabled(true);
  ODCCB_IKILIMEL->setEnabled(!OCCRB_SAFIRK->isChecked());
  ODCCB_UCLUMEL->setEnabled(OCCRB_UCLUMELEZ->isChecked());
}

void BC_GROWFINISH_TAB::breed_selected(QComboBox* box) {
  // The choice goes into shared breed globals, where 0 means no breed chosen yet.
  BeefBreedGlobals& g = beef_breed_globals();
  if (box == ODCCB_SIRK) g.NBCSIRK = item_of(box);
  if (box == ODCCB_IKILIMEL) g.NBCIKILIMEL = item_of(box);
  if (box == ODCCB_UCLUMEL) g.NBCUCLUMEL = item_of(box);
  // For a dual cross with NBCSIRK 4 and NBCIKILIMEL 0 nothing happens. Once a second breed is
  // chosen the condition holds and page 4 is set up again.
  const bool ready = (OCCRB_SAFIRK->isChecked() && g.NBCSIRK > 0) ||
                     (OCCRB_IKILIMELEZ->isChecked() && g.NBCSIRK > 0 && g.NBCIKILIMEL > 0) ||
                     (OCCRB_UCLUMELEZ->isChecked() && g.NBCSIRK > 0 && g.NBCIKILIMEL > 0 && g.NBCUCLUMEL > 0);
  if (ready) SETP4VALUES();
}

// Page 4's set-up again: the type's defaults and the values of the breeds, then what was kept for it.
void BC_GROWFINISH_TAB::SETP4VALUES() {
  // Types without a cow page have nothing to set up.
  if (!OTPBC_GROWFINISH_TAB_PAGE4) return;
  // Defaults are applied to the pages as currently shown, so the other pages' values reach
  // set_cow_page_defaults unchanged.
  BeefPages p = pages();
  const BeefBreedGlobals& g = beef_breed_globals();
  set_cow_page_defaults(p, {p.breeds.system, g.NBCSIRK, g.NBCIKILIMEL, g.NBCUCLUMEL});
  // Each page-4 text from a kept cow page replaces the breed default.
  if (recalled_cow_page_) {
    for (const auto& [id, edit] : fields_) {
      if (page_of(id) == 4) p.text(id) = recalled_cow_page_->text(id);
    }
  }
  // Only page-4 edits are written; the other pages keep what the user typed.
  for (const auto& [id, edit] : fields_) {
    if (page_of(id) == 4) edit->setText(q(p.text(id)));
  }
}

void BC_GROWFINISH_TAB::grazing_clicked() {
  const bool grazing = OCCRB_OLUYOR->isChecked();
  ODCCB_ARZDUR->setEnabled(grazing);
  for (F f : {F::GUSIZE, F::IPM, F::OTLAK_TDNMUH, F::OTSURE, F::NOANI}) field(f)->setEnabled(grazing);
}

void BC_GROWFINISH_TAB::gain_left() {
  QLineEdit* gain = field(F::ICAARTISI);
  // The check uses gain_too_high on the raw text. When it is too high, a notice is shown, the
  // field is emptied and the focus goes back to it.
  if (!gain_too_high(text_of(gain))) return;
  notice_box(window_handle(this), kGainWarningCaption, kGainWarningText);
  gain->clear();
  gain->setFocus();
}

void BC_GROWFINISH_TAB::PB_CATAH() {
  // The estimate dialog lives on the stack with this dialog as parent, so it closes and is
  // destroyed within this call.
  CA_TAHMIN_DWIN estimate(this);
  QLineEdit* weight = field(F::CANAG);
  if (run_modal(estimate) == QDialog::Accepted) {
    const std::string length = text_of(estimate.ODCSLE_BUZUN);
    const std::string chest = text_of(estimate.ODCSLE_GCEVRE);
    // The weight is replaced only when both texts are non-blank after an OK; otherwise it keeps
    // its text.
    if (!problem_text::is_blank(length) && !problem_text::is_blank(chest)) weight->setText(q(live_weight_estimate(length, chest)));
  }
  weight->setFocus();
}

// Any number other than 1 to 3 gives the cow page, which is null for types without one.
QWidget* BC_GROWFINISH_TAB::page_widget(int page) const {
  switch (page) {
    case 1: return OTPBC_GROWFINISH_TAB_PAGE1;
    case 2: return OTPBC_GROWFINISH_TAB_PAGE2;
    case 3: return OTPBC_GROWFINISH_TAB_PAGE3;
    default: return OTPBC_GROWFINISH_TAB_PAGE4;
  }
}

void BC_GROWFINISH_TAB::PBTAMAM() {
  // ok_check returns nothing when every field passes, otherwise the first field to stop at, with
  // an optional message.
  const std::optional<BeefOkStop> stop = ok_check(pages());
  if (!stop) {
    accept();
    return;
  }
  // The tab is switched first so the focused control is visible. The message appears only when it
  // is non-empty, and the focus goes to the edit or box that holds the field.
  ODCBC_GROWFINISH_TAB->setCurrentWidget(page_widget(page_of(stop->field)));
  if (!stop->message.empty()) ERRMESS(window_handle(this), stop->message);
  control(stop->field)->setFocus();
}

// --- Run ------------------------------------------------------------------------------------------

std::optional<BeefEntry> run_beef_dialogs(WindowHandle owner) {
  QWidget* parent = owner_widget(owner);
  // The problem's last type is preselected.
  BC_HAYTIP_SEC type_dialog(parent, active_problem().NBCTYPE);
  if (run_modal(type_dialog) != QDialog::Accepted) return std::nullopt;
  // The caption is converted back to the type number, which picks the starting pages.
  const BeefPages start = start_pages(GETBCTYPE(CBCTYPENAME()));
  BC_GROWFINISH_TAB dialog(parent, start);
  if (run_modal(dialog) != QDialog::Accepted) return std::nullopt;
  const BeefPages pages = dialog.pages();
  // The accepted pages are remembered before being converted into inputs and kept arrays.
  remember_ok(pages);
  const BeefKeptPages kept = kept_arrays(pages);
  return BeefEntry{inputs_from_pages(pages), kept.page1, kept.page2, kept.page3, kept.page4};
}

void install_beef_model() {
  // The lambda only forwards to run_beef_dialogs with the owner handle the hand-over passes in.
  register_beef_model([](WindowHandle owner) { return run_beef_dialogs(owner); });
}

}  // namespace zelk::nrc
