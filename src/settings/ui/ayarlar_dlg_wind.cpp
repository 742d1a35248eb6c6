/*
 * Builds the settings dialog's controls at fixed dialog-unit positions, fills them from the
 * settings globals and writes them back on Save. The constructor runs build_controls,
 * connect_controls and POSTINIT in that order, because the connections and POSTINIT use the
 * pointers that build_controls sets. A user click on a check box or radio button, a list choice, a
 * typed capacity or Select/Deselect All sets LDEGISTI. PBTAMAM writes only when LDEGISTI is set,
 * and closeEvent asks through SONKONT before an unsaved change is lost. Typing sets
 * capacity_typed_, losing the focus reformats the capacity, and capacity_for_save decides what
 * Save checks and stores.
 */
#include "settings/ui/ayarlar_dlg_wind.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "core/messages.h"
#include "core/number_cells.h"
#include "core/turkish_text.h"
#include "platform/channel/user_channel.h"
#include "platform/gui/dialog_units.h"
#include "platform/gui/modal_runner.h"
#include "platform/gui/qt_user_channel.h"
#include "settings/word_processor.h"
#include "settings/settings_globals.h"
#include "settings/settings_record.h"
#include "settings/ui/resource_images.h"

namespace zelk {
namespace {

// Pale tints of the library's numbered colours, so the texts on them stay readable.
constexpr QRgb kColour2 = 0xC8E6C9;  // green: Formula Data Source
constexpr QRgb kColour3 = 0xB2EBF2;  // cyan: Report Viewer Tool, the note
constexpr QRgb kColour4 = 0xFFCDD2;  // red: When the Program Starts, Select All, Deselect All
constexpr QRgb kColour5 = 0xE1BEE7;  // magenta: Units
constexpr QRgb kColour6 = 0xFFF9C4;  // yellow: Window Dimensions, Set Report Format

// A drop-down list is drawn at its closed height; the resource height includes the open list.
constexpr int kComboHeight = 12;

// The order here is the list order; select_exact matches case-sensitively, so a stored kg leaves
// the weight list with no selection.
const char* const kWeightUnits[] = {"Kg", "Ton"};
const char* const kCurrencies[] = {"Krş", "TL", "Cent", "$"};

// Written with CR LF line ends; qt_text turns them into plain LF before the label shows them.
const char* const kNote =
    "\r\n  - If Data File is selected as Formula Data Source, a formula file\r\n"
    "    obtained externally can be entered to the solution.\r\n\r\n"
    "  - Changes need to be saved in order to take effect.";

QString qt_text(const std::string& text) {
  return QString::fromStdString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

std::string trimmed(const QString& text) { return text.trimmed().toStdString(); }

template <typename Control>
Control* make(QDialog& dialog, const char* member, const QString& text, const DialogUnitRect& at,
              const char* tip = nullptr) {
  // Parented to the dialog, so Qt deletes the control with the dialog.
  auto* control = new Control(text, &dialog);
  // The object name is the member name passed in, e.g. PBTAMAM for the Save button.
  control->setObjectName(QString::fromLatin1(member));
  if (tip != nullptr) control->setToolTip(QString::fromUtf8(tip));
  place_in_dialog_units(*control, at);
  return control;
}

QGroupBox* group_box(QDialog& dialog, const char* member, const char* text, const DialogUnitRect& at,
                     QRgb colour) {
  auto* box = make<QGroupBox>(dialog, member, QString::fromUtf8(text), at);
  // Every frame gets the same 9-point font; its background is filled with the given tint.
  box->setFont(resource_font("Microsoft Sans Serif", 9));
  QPalette pal = box->palette();
  pal.setColor(QPalette::Window, QColor::fromRgb(colour));
  box->setPalette(pal);
  // Without auto fill the Window colour set above is not painted.
  box->setAutoFillBackground(true);
  return box;
}

QLabel* fixed_text(QDialog& dialog, const char* member, const char* text, const DialogUnitRect& at) {
  auto* label = make<QLabel>(dialog, member, QString::fromUtf8(text), at);
  // Plain text, so characters in the note that look like markup are shown as typed.
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(true);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return label;
}

QComboBox* drop_down(QDialog& dialog, const char* member, const DialogUnitRect& at, const char* tip,
                     bool editable) {
  auto* box = new QComboBox(&dialog);
  box->setObjectName(QString::fromLatin1(member));
  box->setToolTip(QString::fromUtf8(tip));
  box->setEditable(editable);
  // The height is always kComboHeight, whatever at.cy says: {68, 132, 53, 41} is placed 12 units
  // high.
  place_in_dialog_units(*box, {at.x, at.y, at.cx, kComboHeight});
  return box;
}

void paint_button(QPushButton& button, QRgb colour) {
  QPalette pal = button.palette();
  pal.setColor(QPalette::Button, QColor::fromRgb(colour));
  button.setPalette(pal);
}

// Selects the entry that equals `value` exactly; none when no entry does.
void select_exact(QComboBox& box, const std::string& value) {
  box.setCurrentIndex(box.findText(QString::fromStdString(value), Qt::MatchExactly | Qt::MatchCaseSensitive));
}

}  // namespace

AYARLAR_DLG_WIND::AYARLAR_DLG_WIND(QWidget* owner)
    : QDialog(owner, kDialogFrameFlags) {
  setModal(true);
  // The dialog is 301 by 387 dialog units; all positions below are in the same units.
  size_dialog_in_dialog_units(*this, 301, 387);
  build_controls();
  connect_controls();
  setWindowTitle(QStringLiteral("Settings Dialog"));
  setWindowIcon(resource_icon("ZEKTOD"));
  POSTINIT();
}

void AYARLAR_DLG_WIND::build_controls() {
  QDialog& d = *this;
  save_ = make<QPushButton>(d, "PBTAMAM", QStringLiteral("Save"), {248, 336, 44, 18}, "Kaydet");
  cancel_ = make<QPushButton>(d, "PBIPTAL", QStringLiteral("Cancel"), {248, 358, 44, 18}, "İptal");
  // With autoDefault off, focusing a button does not make it react to Enter.
  for (QPushButton* button : {save_, cancel_}) {
    button->setFont(resource_font("Microsoft Sans Serif", 8, true));
    button->setAutoDefault(false);
  }
  GBVKAYN = group_box(d, "GBVKAYN", "Formula Data Source:", {8, 51, 144, 56}, kColour2);
  CB_RMATRIS = make<QCheckBox>(d, "CB_RMATRIS", QStringLiteral("Ready Matrix"), {20, 70, 68, 11},
                               "Retrieve the data, including the price, from the ready-to-use matrix");
  CB_VDOSYASI = make<QCheckBox>(d, "CB_VDOSYASI", QStringLiteral("Data File"), {20, 84, 56, 13},
                                "Get the formula data from the open data file");
  GB_BRIMLER = group_box(d, "GB_BRIMLER", "Units:", {8, 114, 144, 89}, kColour5);
  CB_AGRBIR = drop_down(d, "CB_AGRBIR", {68, 132, 53, 41}, "Ağırlık birimi", false);
  CB_PARABIR = drop_down(d, "CB_PARABIR", {68, 155, 53, 51}, "Para birimi", false);
  CBE_MIXCAPA = drop_down(d, "CBE_MIXCAPA", {68, 177, 64, 65}, "Mikser kapasitesi", true);
  FT_AGRBIR = fixed_text(d, "FT_AGRBIR", "Weight Unit:", {20, 132, 44, 14});
  FT_PARA_BIRIMI = fixed_text(d, "FT_PARA_BIRIMI", "Currency:", {20, 155, 36, 14});
  FT_MIXKAPA = fixed_text(d, "FT_MIXKAPA", "Mixer Capacity:", {20, 173, 40, 22});
  GBUPENBOY = group_box(d, "GBUPENBOY", "Window Dimensions on Exit:", {160, 7, 132, 55}, kColour6);
  CBSAKLA = make<QCheckBox>(d, "CBSAKLA", QStringLiteral("Save"), {176, 25, 64, 11}, "Save the window size on exit");
  CBSAKMA = make<QCheckBox>(d, "CBSAKMA", QStringLiteral("Don't Save"), {176, 40, 56, 11},
                            "Don't ave the window size on exit");
  GB_VIEWER = group_box(d, "GB_VIEWER", "Report Viewer Tool:", {160, 70, 132, 133}, kColour3);
  RB_ZEDITOR = make<QRadioButton>(d, "RB_ZEDITOR", QStringLiteral("ZELK Editor"), {172, 92, 80, 11});
  RB_WNOTEPAD = make<QRadioButton>(d, "RB_WNOTEPAD", QStringLiteral("Windows NotePad"), {172, 107, 80, 11});
  RB_WWORDPAD = make<QRadioButton>(d, "RB_WWORDPAD", QStringLiteral("Windows WordPad"), {172, 121, 80, 11});
  // Created empty; POSTINIT sets the note text.
  FT_ACIKLAMA = fixed_text(d, "FT_ACIKLAMA", "", {8, 317, 232, 59});
  // The viewer buttons are created in another order than their numbers; viewer_buttons, not
  // creation order, gives each its viewer number.
  RB_EXCEL = make<QRadioButton>(d, "RB_EXCEL", QStringLiteral("Excel"), {172, 166, 80, 11});
  RB_PDF = make<QRadioButton>(d, "RB_PDF", QStringLiteral("PDF"), {172, 151, 80, 11});
  RB_HTML = make<QRadioButton>(d, "RB_HTML", QStringLiteral("Html"), {172, 136, 80, 11});
  GB_RAPFORMBELIRLE = group_box(d, "GB_RAPFORMBELIRLE", "Set Report Format:", {8, 210, 284, 100}, kColour6);
  CB_CGIRYM = make<QCheckBox>(d, "CB_CGIRYM", QStringLiteral("Feed Ingredients in the Solution"), {24, 228, 136, 12});
  CB_GMEYENYM =
      make<QCheckBox>(d, "CB_GMEYENYM", QStringLiteral("Feed Ingredients not in the solution"), {24, 243, 136, 11});
  CB_CBMAD = make<QCheckBox>(d, "CB_CBMAD", QStringLiteral("Nutrient Limitations"), {24, 258, 124, 11});
  CB_BMADOR = make<QCheckBox>(d, "CB_BMADOR", QStringLiteral("Nutrient Ratios"), {24, 273, 122, 11});
  CB_YMSINIR = make<QCheckBox>(d, "CB_YMSINIR", QStringLiteral("Feed Ingredient Limitations"), {24, 288, 116, 11});
  CB_YMGRUP = make<QCheckBox>(d, "CB_YMGRUP", QStringLiteral("Feed Ingredient Groups"), {168, 228, 116, 12});
  select_all_ = make<QPushButton>(d, "PB_HSEC", QStringLiteral("Select All"), {156, 258, 80, 16},
                                  "Tüm rapor unsurlarını seç.");
  deselect_all_ = make<QPushButton>(d, "PB_HKALDIR", QStringLiteral("Deselect All"), {156, 280, 80, 16},
                                    "Tüm rapor unsurlarında seçimi kaldır.");
  for (QPushButton* button : {select_all_, deselect_all_}) button->setAutoDefault(false);
  GB_BASLARKEN = group_box(d, "GB_BASLARKEN", "When the Program Starts:", {6, 8, 146, 36}, kColour4);
  CB_GUNCELLE = make<QCheckBox>(d, "CB_GUNCELLE", QStringLiteral("Update"), {16, 25, 44, 11},
                                "Download the latest setup file from the internet.");
  CB_GUNCELLEME = make<QCheckBox>(d, "CB_GUNCELLEME", QStringLiteral("Don't Update"), {72, 25, 60, 13},
                                  "Pause downloading the current setup file.");

  // The frames lie under the controls they hold, whatever their creation order.
  for (QGroupBox* box : findChildren<QGroupBox*>()) box->lower();

  // The note is tinted like the viewer frame.
  QPalette note = FT_ACIKLAMA->palette();
  note.setColor(QPalette::Window, QColor::fromRgb(kColour3));
  FT_ACIKLAMA->setPalette(note);
  FT_ACIKLAMA->setAutoFillBackground(true);

  // Typed capacities are normalised when the box is left, never completed or added to the list.
  CBE_MIXCAPA->setInsertPolicy(QComboBox::NoInsert);
  CBE_MIXCAPA->setCompleter(nullptr);
  // The edit accepts at most 11 characters; Save still checks the stored width.
  CBE_MIXCAPA->lineEdit()->setMaxLength(11);
}

void AYARLAR_DLG_WIND::connect_controls() {
  connect(save_, &QPushButton::clicked, this, [this] { PBTAMAM(); });
  connect(cancel_, &QPushButton::clicked, this, [this] { PBIPTAL(); });
  connect(select_all_, &QPushButton::clicked, this, [this] { PB_HSEC(); });
  connect(deselect_all_, &QPushButton::clicked, this, [this] { PB_HKALDIR(); });
  // Each check box and radio button, report-section boxes included, goes to BUTTONCLICK; clicked
  // fires only for user clicks, so setChecked in POSTINIT does not set LDEGISTI.
  for (QAbstractButton* button : findChildren<QAbstractButton*>()) {
    if (qobject_cast<QCheckBox*>(button) == nullptr && qobject_cast<QRadioButton*>(button) == nullptr) continue;
    connect(button, &QAbstractButton::clicked, this, [this, button] { BUTTONCLICK(button); });
  }
  for (QComboBox* box : {CB_AGRBIR, CB_PARABIR, CBE_MIXCAPA}) {
    // activated fires only for a user choice, so the list filling in POSTINIT counts as no change.
    connect(box, &QComboBox::activated, this, [this, box] { LISTBOXSELECT(box); });
  }
  // Typing a capacity is a change: Save keeps what was typed.
  connect(CBE_MIXCAPA->lineEdit(), &QLineEdit::textEdited, this, [this] {
    capacity_typed_ = true;
    LDEGISTI = true;
  });
  // Both the box and its line edit are filtered, so a focus loss on either reaches eventFilter.
  CBE_MIXCAPA->installEventFilter(this);
  CBE_MIXCAPA->lineEdit()->installEventFilter(this);
}

std::array<QCheckBox*, 6> AYARLAR_DLG_WIND::section_boxes() const {
  // The order matters: index i here matches index i of report_section_flags and of the ticked
  // flags RFORMATKONTROL builds.
  return {CB_CGIRYM, CB_GMEYENYM, CB_CBMAD, CB_BMADOR, CB_YMSINIR, CB_YMGRUP};
}

std::array<QRadioButton*, 6> AYARLAR_DLG_WIND::viewer_buttons() const {
  // The viewer number is the index plus one, so RB_HTML is viewer 4.
  return {RB_ZEDITOR, RB_WNOTEPAD, RB_WWORDPAD, RB_HTML, RB_PDF, RB_EXCEL};
}

void AYARLAR_DLG_WIND::POSTINIT() {
  // Each pair is set from one global, so exactly one box of each pair starts ticked.
  CB_GUNCELLE->setChecked(LPRGUPD);
  CB_GUNCELLEME->setChecked(!LPRGUPD);
  CB_RMATRIS->setChecked(LRMATRIS);
  CB_VDOSYASI->setChecked(!LRMATRIS);
  CBSAKLA->setChecked(LEBSAKLA);
  CBSAKMA->setChecked(!LEBSAKLA);

  // The lists are cleared before filling, so running POSTINIT again leaves no duplicate entries.
  CB_AGRBIR->clear();
  for (const char* unit : kWeightUnits) CB_AGRBIR->addItem(QString::fromUtf8(unit));
  select_exact(*CB_AGRBIR, CAGRBIR);
  CB_PARABIR->clear();
  for (const char* unit : kCurrencies) CB_PARABIR->addItem(QString::fromUtf8(unit));
  select_exact(*CB_PARABIR, CPARABIR);
  CBE_MIXCAPA->clear();
  // Offers ten capacities, 1000.00 to 10000.00.
  for (int capacity = 1000; capacity <= 10000; capacity += 1000) {
    CBE_MIXCAPA->addItem(QString::number(capacity) + QStringLiteral(".00"));
  }
  select_exact(*CBE_MIXCAPA, CMIXCAPA);
  // A stored capacity outside the list stays in view, so that Save keeps it.
  CBE_MIXCAPA->setEditText(QString::fromStdString(CMIXCAPA));

  // Same order as viewer_buttons; buttons are only checked here, so with no flag set no viewer
  // starts checked.
  const bool viewer_flags[] = {LVIEWPAD, LVIEWNOTEPAD, LVIEWWORDPAD, LVIEWHTML, LVIEWPDF, LVIEWEXCEL};
  const auto viewers = viewer_buttons();
  for (std::size_t i = 0; i < viewers.size(); ++i) {
    if (viewer_flags[i]) viewers[i]->setChecked(true);
  }
  const auto sections = report_section_flags();
  const auto boxes = section_boxes();
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    // Boxes are only ticked, never unticked, so a box starts unticked unless its flag is set.
    if (sections[i]) boxes[i]->setChecked(true);
  }
  paint_button(*select_all_, kColour4);
  paint_button(*deselect_all_, kColour4);
  FT_ACIKLAMA->setText(qt_text(kNote));
}

void AYARLAR_DLG_WIND::BUTTONCLICK(QAbstractButton* control) {
  const std::pair<QCheckBox*, QCheckBox*> pairs[] = {
      {CB_RMATRIS, CB_VDOSYASI}, {CBSAKLA, CBSAKMA}, {CB_GUNCELLE, CB_GUNCELLEME}};
  if (auto* box = qobject_cast<QCheckBox*>(control)) {
    for (const auto& [first, second] : pairs) {
      // Clicking the ticked box of a pair first unticks it; it is ticked again here, so a pair
      // never ends up with neither box ticked.
      if (box == first || box == second) {
        box->setChecked(true);
        (box == first ? second : first)->setChecked(false);
      }
    }
    // The report-section boxes toggle by themselves.
    LDEGISTI = true;
    return;
  }
  auto* radio = qobject_cast<QRadioButton*>(control);
  if (radio == nullptr) return;
  QRadioButton* chosen = radio;
  // Choosing WordPad where HASWORDPAD is false shows a message and checks the ZELK Editor instead.
  if (radio == RB_WWORDPAD && !HASWORDPAD()) {
    MESS("WordPad is not on your system!\nLet's select the ZELK Editor instead of him....");
    chosen = RB_ZEDITOR;
  }
  // Checks chosen by hand, since it may differ from the button that was clicked.
  for (QRadioButton* viewer : viewer_buttons()) viewer->setChecked(viewer == chosen);
  LDEGISTI = true;
}

void AYARLAR_DLG_WIND::LISTBOXSELECT(QComboBox* control) {
  if (control == CBE_MIXCAPA || control == CB_AGRBIR || control == CB_PARABIR) LDEGISTI = true;
}

void AYARLAR_DLG_WIND::EDITFOCUSCHANGE(QWidget* control, bool gained) {
  if (gained) return;
  // Focus can leave from the box or its line edit; both count.
  if (control != CBE_MIXCAPA && control != CBE_MIXCAPA->lineEdit()) return;
  // The text is replaced by SDAYA's result for it with 2, whether or not the user typed anything.
  CBE_MIXCAPA->setEditText(QString::fromStdString(SDAYA(CBE_MIXCAPA->currentText().toStdString(), 2)));
}

bool AYARLAR_DLG_WIND::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusOut) {
    // Opening the box's own list takes the focus only for a moment.
    if (static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason) {
      // A focus loss caused by a popup, such as the box's own list opening, does not reformat the
      // text.
      EDITFOCUSCHANGE(qobject_cast<QWidget*>(watched), false);
    }
  }
  // The event is always passed on, never consumed.
  return QDialog::eventFilter(watched, event);
}

void AYARLAR_DLG_WIND::PB_HSEC() {
  for (QCheckBox* box : section_boxes()) box->setChecked(true);
  LDEGISTI = true;
}

void AYARLAR_DLG_WIND::PB_HKALDIR() {
  for (QCheckBox* box : section_boxes()) box->setChecked(false);
  LDEGISTI = true;
}

std::string AYARLAR_DLG_WIND::capacity_for_save() const {
  const std::string shown = CBE_MIXCAPA->currentText().toStdString();
  // A typed capacity goes through mixer_capacity_text; a listed one is only trimmed.
  return capacity_typed_ ? mixer_capacity_text(shown) : trimmed(CBE_MIXCAPA->currentText());
}

void AYARLAR_DLG_WIND::PBTAMAM() {
  // Cleared first, so only a refusal in this call keeps the dialog open.
  save_refused_ = false;
  // With nothing changed the dialog closes without writing anything.
  if (!LDEGISTI) {
    accept();
    return;
  }
  // Checked before anything is written, so a refused Save leaves the record as it was.
  if (utf8_length(capacity_for_save()) > kMixCapaWidth) {
    UYARI(window_handle(this), "Mixer Capacity can have at most 8 characters..!");
    CBE_MIXCAPA->setFocus();
    // closeEvent reads this flag to keep the dialog open.
    save_refused_ = true;
    return;
  }
  // The else-if branches write nothing when neither box of a pair is ticked.
  if (CB_RMATRIS->isChecked()) {
    ACTMATKAYCONT(true);
  } else if (CB_VDOSYASI->isChecked()) {
    ACTMATKAYCONT(false);
  }
  if (CBSAKLA->isChecked()) {
    CIKISEBSAKLA(true);
  } else if (CBSAKMA->isChecked()) {
    CIKISEBSAKLA(false);
  }
  const auto viewers = viewer_buttons();
  for (std::size_t i = 0; i < viewers.size(); ++i) {
    if (!viewers[i]->isChecked()) continue;
    // The first checked button decides the viewer; RB_PDF at index 4 gives viewer 5.
    int viewer = static_cast<int>(i) + 1;
    // A WordPad that is no longer installed is saved as viewer 1.
    if (viewers[i] == RB_WWORDPAD && !HASWORDPAD()) viewer = 1;
    SETREPORTVIEWER(viewer);
    set_viewer_flags(viewer);
    break;
  }
  // RFORMATKONTROL must run first, because it builds the CRAPFORMAT that RAPFORMATKAYDET writes.
  RFORMATKONTROL();
  RAPFORMATKAYDET();
  UNITSSAKLA();
  GUNCELLESAKLA();
  accept();
}

void AYARLAR_DLG_WIND::PBIPTAL() { done(0); }

void AYARLAR_DLG_WIND::SONKONT() {
  if (!LDEGISTI) return;
  if (ask(window_handle(this), "Warning...", "The selection has been made..!\n\nDo you want to save?") ==
      BoxAnswer::Yes) {
    // PBTAMAM may refuse the capacity and set save_refused_, which closeEvent checks next.
    PBTAMAM();
  }
}

void AYARLAR_DLG_WIND::RFORMATKONTROL() {
  std::array<bool, 6> ticked{};
  const auto boxes = section_boxes();
  // ticked[i] follows the section order of section_boxes.
  for (std::size_t i = 0; i < boxes.size(); ++i) ticked[i] = boxes[i]->isChecked();
  CRAPFORMAT = report_format_string(ticked);
  set_report_section_flags(ticked);
}

// Writes only the format string; it reflects the boxes only after RFORMATKONTROL has run.
void AYARLAR_DLG_WIND::RAPFORMATKAYDET() { write_settings({{"ZRapFor", CRAPFORMAT}}); }

void AYARLAR_DLG_WIND::UNITSSAKLA() {
  // A list with nothing selected holds a stored unit it does not offer: that unit stays.
  const std::string currency = CB_PARABIR->currentIndex() >= 0 ? trimmed(CB_PARABIR->currentText()) : CPARABIR;
  const std::string weight = CB_AGRBIR->currentIndex() >= 0 ? trimmed(CB_AGRBIR->currentText()) : CAGRBIR;
  const std::string capacity = capacity_for_save();
  // The globals change only when the record write succeeds, so a failed write leaves them matching
  // the record.
  if (!write_settings({{"ZParBir", currency}, {"ZAgrBir", weight}, {"ZMixCapa", capacity}})) return;
  CPARABIR = currency;
  CAGRBIR = weight;
  CMIXCAPA = capacity;
}

void AYARLAR_DLG_WIND::GUNCELLESAKLA() {
  if (CB_GUNCELLE->isChecked()) {
    // Each global is set only after its write succeeds; with neither box ticked nothing is
    // written.
    if (write_settings({{"ZPrgUpd", "1"}})) LPRGUPD = true;
  } else if (CB_GUNCELLEME->isChecked()) {
    if (write_settings({{"ZPrgUpd", "0"}})) LPRGUPD = false;
  }
}

void AYARLAR_DLG_WIND::closeEvent(QCloseEvent* event) {
  // A close with unsaved changes first asks whether to save.
  SONKONT();
  // A Save the user asked for but that was refused keeps the dialog open with what was typed.
  if (save_refused_ && isVisible()) {
    // Cleared so the next close attempt starts afresh.
    save_refused_ = false;
    event->ignore();
    return;
  }
  QDialog::closeEvent(event);
}

void show_settings_dialog(QWidget* owner) {
  // The dialog lives on the stack; run_modal returns after it closes, and the dialog is destroyed
  // when this function ends.
  AYARLAR_DLG_WIND dialog(owner);
  run_modal(dialog);
}

}  // namespace zelk
