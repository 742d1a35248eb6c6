/*
 * Holds two small input dialogs and the grid commands that run them. YZDE_GRUP_GIR turns a rate,
 * picked or typed as a percentage, into a group limit using the problem's DMI. It reports the
 * column the limit belongs in: 2 fixed, 3 lower, 4 upper. YZDEGRPGIR runs that dialog over the
 * current row of a group grid and writes the value into that column. KMTEMNIYET_DLG takes a DMI
 * safety margin. dmi_safety_margin_command gets an answer from dmi_margin_dialog and passes its
 * margin, with the requirement rows, to KMTEMNIPAYS.
 */
#include "formulation/ui/limit_dialogs.h"

#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "core/messages.h"
#include "core/number_cells.h"
#include "core/problem/problem_text.h"
#include "formulation/ui/dmi_margin_dialog.h"
#include "platform/gui/dialog_units.h"
#include "platform/gui/grid/bbrowser.h"
#include "platform/gui/modal_runner.h"
#include "platform/gui/qt_user_channel.h"
#include "settings/ui/ok_cancel_buttons.h"
#include "settings/ui/resource_images.h"

namespace zelk {
namespace {

using problem_text::is_blank;
using problem_text::str_num;
using problem_text::trim;

// The rates offered run from 10 to 80 in steps of 5; any other rate can be typed.
const char* const kRates[] = {"10.00", "15.00", "20.00", "25.00", "30.00", "35.00", "40.00", "45.00",
                              "50.00", "55.00", "60.00", "65.00", "70.00", "75.00", "80.00"};
const char* const kMargins[] = {"05", "10", "15", "20"};

QLabel* label(QWidget* parent, const char* name, const QString& text, const DialogUnitRect& rect) {
  auto* l = new QLabel(text, parent);
  l->setObjectName(QString::fromUtf8(name));
  l->setTextFormat(Qt::PlainText);
  place_in_dialog_units(*l, rect);
  return l;
}

QComboBox* editable_list(QWidget* parent, const char* name, const DialogUnitRect& rect) {
  auto* box = new QComboBox(parent);
  box->setObjectName(QString::fromUtf8(name));
  box->setEditable(true);
  box->setInsertPolicy(QComboBox::NoInsert);
  // The height is fixed at 12 units, so rect.cy plays no part.
  place_in_dialog_units(*box, {rect.x, rect.y, rect.cx, 12});
  return box;
}

}  // namespace

// --- group limit as a percentage of the DMI --------------------------------------------------------

YZDE_GRUP_GIR::YZDE_GRUP_GIR(QWidget* owner, std::optional<int> initial_kind) : QDialog(owner) {
  setModal(true);
  size_dialog_in_dialog_units(*this, 260, 121);
  setWindowTitle(QStringLiteral("Enter Percentage Group"));
  setWindowIcon(resource_icon("ZEKTOD"));
  FT_KM_IHT = label(this, "FT_KM_IHT", QStringLiteral("Dry Matter Intake (kg): "), {8, 7, 244, 13});
  RBG_STIPI = new QGroupBox(QStringLiteral("Limit Type:"), this);
  RBG_STIPI->setObjectName(QStringLiteral("RBG_STIPI"));
  place_in_dialog_units(*RBG_STIPI, {8, 25, 76, 63});
  RB_FIX = new QRadioButton(QStringLiteral("Fix"), this);
  place_in_dialog_units(*RB_FIX, {16, 40, 60, 11});
  RB_LLIMIT = new QRadioButton(QStringLiteral("Lower Limit"), this);
  place_in_dialog_units(*RB_LLIMIT, {16, 55, 52, 11});
  RB_ULIMIT = new QRadioButton(QStringLiteral("Upper Limit"), this);
  place_in_dialog_units(*RB_ULIMIT, {16, 70, 52, 11});
  // The radio buttons take focus only by click; choosing one returns the focus to the rate and
  // rechecks OK.
  for (QRadioButton* rb : {RB_FIX, RB_LLIMIT, RB_ULIMIT}) {
    rb->setFocusPolicy(Qt::ClickFocus);
    connect(rb, &QRadioButton::clicked, this, [this] {
      CB_OYZDE->setFocus();
      update_ok();
    });
  }
  FT_ISTYORAN = label(this, "FT_ISTYORAN", QStringLiteral("Select/enter desired rate (%):"), {92, 25, 96, 15});
  CB_OYZDE = editable_list(this, "CB_OYZDE", {92, 40, 55, 52});
  FT_HSP_KMM = label(this, "FT_HSP_KMM", QStringLiteral("Calculated value (kg/kg):"), {8, 99, 162, 14});
  const auto buttons = add_ok_cancel_buttons(*this, {"PBTAMAM", 0, {208, 59, 45, 14}}, {"PBIPTAL", 0, {208, 77, 45, 15}},
                                             [this] { PBTAMAM(); }, [this] { PBIPTAL(); });
  PBTAMAM_BUTTON = buttons.ok;
  PBIPTAL_BUTTON = buttons.cancel;
  // ready_ is false when DMI is missing or zero; the dialog is still built, but the caller must
  // not run it.
  ready_ = POSTINIT(initial_kind);
}

bool YZDE_GRUP_GIR::POSTINIT(std::optional<int> initial_kind) {
  PBTAMAM_BUTTON->setEnabled(false);
  // The kind is a grid column: 2 fixed, 3 lower, 4 upper. No kind gives fixed; any other number
  // checks no button, and OK stays off until one is chosen.
  const int kind = initial_kind.value_or(2);
  if (kind == 2) RB_FIX->setChecked(true);
  if (kind == 3) RB_LLIMIT->setChecked(true);
  if (kind == 4) RB_ULIMIT->setChecked(true);
  for (const char* rate : kRates) CB_OYZDE->addItem(QString::fromUtf8(rate));
  CB_OYZDE->setCurrentIndex(-1);
  CB_OYZDE->setEditText(QString());
  const auto& names = active_problem().AAKTBMADI;
  // A requirement named DMI must exist, matched after trimming; without one the dialog reports an
  // error and is not ready.
  if (std::none_of(names.begin(), names.end(), [](const std::string& n) { return trim(n) == "DMI"; })) {
    ERRMESS(window_handle(this), "DMI not entered/calculated!");
    return false;
  }
  const double dmi = ACTKMTDEGERI();
  if (dmi == 0.0) {
    notice_box(window_handle(this), "Warning...",
               "No DMI value...\r\n\r\nMake a new nutrient requirement estimate or \r\ntry after a solution that gives "
               "a reasonable DMI!\t");
    return false;
  }
  // The DMI is kept as text (width 11, 4 decimals); compute passes it to group_percent_value
  // together with the rate.
  dmi_text_ = str_num(dmi, 11, 4);
  FT_KM_IHT->setText(QString::fromStdString("Dry Matter Intake Requirement (kg): " + dmi_text_));
  // Typing is checked at every change; the value is computed on a list choice and when the field is left.
  connect(CB_OYZDE, &QComboBox::editTextChanged, this, [this] { update_ok(); });
  connect(CB_OYZDE, &QComboBox::activated, this, [this] {
    if (!is_blank(SDAYA(CB_OYZDE->currentText().toStdString(), 2))) compute();
    update_ok();
  });
  // The filter goes on the combo box's inner edit, because that is where the focus actually goes.
  CB_OYZDE->lineEdit()->installEventFilter(this);
  CB_OYZDE->setFocus();
  return true;
}

// Maps the checked button back to its column number, or nullopt when none is checked.
std::optional<int> YZDE_GRUP_GIR::SINTYPE() const {
  if (RB_FIX->isChecked()) return 2;
  if (RB_LLIMIT->isChecked()) return 3;
  if (RB_ULIMIT->isChecked()) return 4;
  return std::nullopt;
}

void YZDE_GRUP_GIR::update_ok() {
  // OK needs a kind to write and a rate to compute from.
  PBTAMAM_BUTTON->setEnabled(SINTYPE().has_value() && !is_blank(SDAYA(CB_OYZDE->currentText().toStdString(), 2)));
}

// A negative result changes nothing and returns false. Otherwise the text is replaced by the rate
// group_percent_value returns, with signals blocked so that update_ok is not run again. The value
// is then kept for CALCVAL and shown.
bool YZDE_GRUP_GIR::compute() {
  const GroupPercentValue v = group_percent_value(CB_OYZDE->currentText().toStdString(), dmi_text_);
  if (v.negative) return false;
  {
    QSignalBlocker block(CB_OYZDE);
    CB_OYZDE->setEditText(QString::fromStdString(v.rate));
  }
  calcval_ = v.value;
  FT_HSP_KMM->setText(QString::fromStdString("Calculated value (kg/kg): " + trim(v.value)));
  return true;
}

// Leaving the field computes only when it is not blank; a negative rate is passed over here and
// caught again at OK.
bool YZDE_GRUP_GIR::eventFilter(QObject* watched, QEvent* event) {
  if (watched == CB_OYZDE->lineEdit() && event->type() == QEvent::FocusOut &&
      !is_blank(CB_OYZDE->currentText().toStdString())) {
    compute();
  }
  return QDialog::eventFilter(watched, event);
}

// Kind and rate are checked again. Computing afresh makes the value written match the text as it
// stands, since typing alone never computes.
void YZDE_GRUP_GIR::PBTAMAM() {
  if (!SINTYPE() || is_blank(SDAYA(CB_OYZDE->currentText().toStdString(), 2))) return;
  if (!compute()) {
    notice_box(window_handle(this), "Warning...", kNegativeRateText);
    CB_OYZDE->setFocus();
    return;
  }
  done(1);
}

void YZDE_GRUP_GIR::PBIPTAL() { done(0); }

// --- DMI safety margin -----------------------------------------------------------------------------

KMTEMNIYET_DLG::KMTEMNIYET_DLG(QWidget* owner) : QDialog(owner) {
  setModal(true);
  size_dialog_in_dialog_units(*this, 248, 104);
  setWindowTitle(QStringLiteral("DMI Safety Margins Dialogue"));
  setWindowIcon(resource_icon("ZEKTOD"));
  FT_KMTPAYS = label(this, "FT_KMTPAYS", QStringLiteral("Enter/select ± safety margin for DMI (%):"), {8, 11, 96, 22});
  FT_KMTPAYS->setFont(resource_font("Microsoft Sans Serif", 9));
  FT_KMTPAYS->setWordWrap(true);
  CB_EMNIPAY = editable_list(this, "CB_EMNIPAY", {112, 14, 53, 67});
  const auto buttons = add_ok_cancel_buttons(*this, {"PB_TAMAM", 0, {188, 62, 52, 15}},
                                             {"PB_IPTAL", 0, {188, 81, 52, 15}}, [this] { PB_TAMAM(); },
                                             [this] { PB_IPTAL(); });
  PB_TAMAM_BUTTON = buttons.ok;
  PB_IPTAL_BUTTON = buttons.cancel;
  for (QPushButton* b : {PB_TAMAM_BUTTON, PB_IPTAL_BUTTON}) b->setFont(resource_font("Microsoft Sans Serif", 8, true));
  FT_ACIKLAMA = label(this, "FT_ACIKLAMA", QString(), {8, 36, 172, 60});
  FT_ACIKLAMA->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  FT_ACIKLAMA->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // Set-up.
  FT_ACIKLAMA->setText(box_text("\r\n  In case of fixed input, the DMI value is calculated as Lower\r\n  and Upper Limit "
                                "according to the selected/entered % value and\r\n  written to the relevant input." +
                                std::string(32, ' ')));
  // The free fonts run a little wider than the dialog font the box was sized for: a long line wraps
  // rather than being cut.
  FT_ACIKLAMA->setWordWrap(true);
  // The first margin is preselected, and the filter on the inner edit captures the field as the
  // focus enters or leaves it.
  for (const char* margin : kMargins) CB_EMNIPAY->addItem(QString::fromUtf8(margin));
  CB_EMNIPAY->setCurrentIndex(0);
  CB_EMNIPAY->lineEdit()->installEventFilter(this);
  CB_EMNIPAY->setFocus();
}

void KMTEMNIYET_DLG::capture() { evalue_ = SDAYA(CB_EMNIPAY->currentText().toStdString(), 3); }

// Capturing on focus-in as well as focus-out means evalue_ holds the preselected margin even if
// the user never edits it.
bool KMTEMNIYET_DLG::eventFilter(QObject* watched, QEvent* event) {
  if (watched == CB_EMNIPAY->lineEdit() && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
    capture();
  }
  return QDialog::eventFilter(watched, event);
}

void KMTEMNIYET_DLG::PB_TAMAM() {
  // The field as it stands at OK, so a margin typed last is never lost.
  capture();
  done(1);
}

void KMTEMNIYET_DLG::PB_IPTAL() { done(0); }

// --- the commands of the grids ---------------------------------------------------------------------

bool YZDEGRPGIR(QWidget* owner, BBrowser& grid) {
  // Nothing is asked for a grid with no server or no rows.
  ArrayServer* server = grid.SERVER();
  if (!server || server->RECCOUNT() == 0) {
    notice_box(window_handle(owner), "Warning...", "No groups added yet!");
    return false;
  }
  // Column 1 is taken as the fixed column 2; the current column otherwise picks the kind the
  // dialog opens with.
  int column = grid.CURRENTCOLUMN();
  if (column == 1) column = 2;
  YZDE_GRUP_GIR dialog(owner, column);
  // Nothing is written if the dialog was not ready or was cancelled, or if it left no kind or no
  // value.
  if (!dialog.ready() || run_modal(dialog) != 1 || !dialog.SINTYPE() || !dialog.CALCVAL()) return false;
  grid.suspend_update();
  server->suspend_notification();
  // The value goes into the chosen kind's column of the current record, which may not be the
  // cursor's column. The notice names that field; fields() counts from 0, so kind 3 names
  // fields()[2].
  server->FIELDPUT(*dialog.SINTYPE(), QString::fromStdString(*dialog.CALCVAL()));
  server->resume_notification();
  server->notify(GridNotice::FieldChange, server->fields()[static_cast<std::size_t>(*dialog.SINTYPE() - 1)].name);
  // The cursor returns to its starting column, except that a cursor on column 1 lands on column 2.
  grid.CURRENTCOLUMN(column);
  grid.resume_update();
  grid.refresh();
  grid.setFocus();
  return true;
}

// With no requirement rows no dialog is shown. Only an answer with RESULT 1 passes EVALUE on, and
// KMTEMNIPAYS's result is returned.
bool dmi_safety_margin_command(QWidget* owner, RowList& rows, const std::vector<std::string>& names,
                               int requirement_system, DmiMissingWording wording, int* dmi_row) {
  if (rows.empty()) return false;
  const MarginAnswer answer = dmi_margin_dialog()(owner);
  if (answer.RESULT != 1) return false;
  return KMTEMNIPAYS(window_handle(owner), rows, names, answer.EVALUE, requirement_system, wording, dmi_row);
}

}  // namespace zelk
