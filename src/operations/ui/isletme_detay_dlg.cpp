/*
 * Builds and runs the operation-details dialog: nine single-line edits placed from kEdits in
 * table-row order, with OK and Cancel. In base mode the constructor fills the edits from the
 * stored base operation and locks the code. Otherwise the code is passed through TRENDIRECT2 when
 * focus leaves its edit and again on OK, then checked with check_new_operation_code before the
 * nine members are copied out. The caller reads those members after a result of 1; Cancel empties
 * them all and ends with 0.
 */
#include "operations/ui/isletme_detay_dlg.h"
#include "core/messages.h"

#include <QEvent>
#include <QLineEdit>

#include "core/turkish_text.h"
#include "operations/new_operation.h"
#include "operations/ops_text.h"
#include "operations/ui/ops_dialog_parts.h"
#include "platform/gui/qt_user_channel.h"
#include "settings/ui/ok_cancel_buttons.h"
#include "settings/ui/resource_images.h"

namespace zelk {
namespace {

// Object name and dialog-unit rectangle of one edit; index i in kEdits is also index i in edits
// and in the member list, which ties each edit to one member.
struct EditPlace {
  const char* name;
  DialogUnitRect at;
};
constexpr EditPlace kEdits[9] = {
    {"SLE_ISL_KODU", {72, 22, 68, 11}}, {"SLE_ADSOYAD", {72, 40, 104, 11}}, {"SLE_ADRES1", {72, 59, 104, 11}},
    {"SLE_ADRES2", {72, 77, 104, 11}},  {"SLE_ADRES3", {72, 96, 104, 11}},  {"SLE_PKODU", {268, 22, 62, 11}},
    {"SLE_TELEFON", {268, 40, 88, 11}}, {"SLE_FAX", {268, 59, 88, 11}},     {"SLE_EMAIL", {268, 77, 88, 11}}};

void info_box(QWidget* owner, const char* caption, const std::string& text) {
  notice_box(window_handle(owner), caption, text);
}

// True when the edit holds nothing but whitespace, so a code of three spaces counts as missing.
bool blank(const QLineEdit& edit) { return edit.text().trimmed().isEmpty(); }

}  // namespace

ISLETME_DETAY_DLG::ISLETME_DETAY_DLG(QWidget* owner, bool base_mode)
    : QDialog(owner, kDialogFrameFlags),
      base_mode_(base_mode) {
  setModal(true);
  setWindowTitle(QStringLiteral("Open a New Operation"));
  setWindowIcon(resource_icon("ZEKTOD"));
  size_dialog_in_dialog_units(*this, 376, 125);
  ops_group_box(*this, "GROUPBOX1", QString(), {8, 7, 180, 111});
  ops_group_box(*this, "GROUPBOX2", QString(), {196, 7, 172, 92});
  ops_fixed_text(*this, "FT_ISLKOD", QStringLiteral("Operation code:"), {20, 18, 48, 15});
  ops_fixed_text(*this, "FT_AD_SOYAD", QStringLiteral("Producer:"), {20, 40, 48, 15});
  ops_fixed_text(*this, "FT_ADRES", QStringLiteral("Adress:"), {20, 59, 44, 14});
  ops_fixed_text(*this, "FT_PKODU", QStringLiteral("Postal code:"), {208, 22, 53, 12});
  ops_fixed_text(*this, "FT_TELEFON", QStringLiteral("GSM:"), {208, 40, 56, 12});
  ops_fixed_text(*this, "FT_FAX", QStringLiteral("Fax:"), {208, 59, 56, 13});
  ops_fixed_text(*this, "FT_MAIL", QStringLiteral("E-Mail:"), {208, 77, 56, 12});
  // Index 0 is the code and index 1 the producer, the two fields PBTAMAM insists on.
  for (std::size_t i = 0; i < edits.size(); ++i) edits[i] = ops_edit(*this, kEdits[i].name, kEdits[i].at);
  // The code names the operation's folder and fills OPERCODE: no more than the column holds.
  edits[0]->setMaxLength(kOperationCodeWidth);
  // The dialog watches the code edit so eventFilter can rewrite its text when focus leaves it.
  edits[0]->installEventFilter(this);
  add_ok_cancel_buttons(*this, {"PBTAMAM", 115, {280, 103, 45, 15}}, {"PBIPTAL", 116, {328, 103, 40, 15}},
                        [this] { PBTAMAM(); }, [this] { PBIPTAL(); });
  edits[0]->setFocus();
  // Done last, once every edit exists, because show_base_operation writes into all nine.
  if (base_mode_) show_base_operation();
}

void ISLETME_DETAY_DLG::show_base_operation() {
  const auto row = read_base_operation();
  // When no base operation row can be read, the dialog stays empty and keeps the new-operation
  // title.
  if (!row) return;
  setWindowTitle(QStringLiteral("Base Operation Information"));
  // Entry i of the row goes to edit i, trimmed on the right first.
  for (std::size_t i = 0; i < edits.size(); ++i) edits[i]->setText(QString::fromStdString(ops_rtrim((*row)[i])));
  // The base operation's code stays fixed, so focus starts on the producer instead.
  edits[0]->setReadOnly(true);
  edits[1]->setFocus();
}

OperationRow ISLETME_DETAY_DLG::members() const {
  return {SISL_KODU, SADSOYAD, SADRES1, SADRES2, SADRES3, SPKODU, STELEFON, SFAX, SEMAIL};
}

void ISLETME_DETAY_DLG::PBTAMAM() {
  // The first of code and producer that is blank gets the focus and the dialog stays open.
  if (blank(*edits[0])) {
    edits[0]->setFocus();
    return;
  }
  if (blank(*edits[1])) {
    edits[1]->setFocus();
    return;
  }
  // OK pressed by keyboard never left the code edit: the plain letters are taken here as well.
  if (!edits[0]->isReadOnly()) edits[0]->setText(QString::fromStdString(TRENDIRECT2(ops_text_of(*edits[0]))));
  if (!base_mode_) {
    // Only a new operation's code is checked; a taken or unusable code shows a notice and keeps
    // the dialog open, and a failed table read returns with no notice of its own here.
    switch (check_new_operation_code(ops_text_of(*edits[0]))) {
      case OperationCodeCheck::Free:
        break;
      case OperationCodeCheck::Taken:
        info_box(this, "Waning...", "The entered operation code is available!");
        edits[0]->setFocus();
        return;
      case OperationCodeCheck::Unusable:
        info_box(this, "Waning...", "The operation code cannot be used as a folder name!");
        edits[0]->setFocus();
        return;
      case OperationCodeCheck::TableFailed:
        return;
    }
  }
  std::array<std::string*, 9> out = {&SISL_KODU, &SADSOYAD, &SADRES1, &SADRES2, &SADRES3,
                                     &SPKODU,    &STELEFON, &SFAX,    &SEMAIL};
  // Each edit i is right-trimmed into the member at position i, so "ABC  " is stored as "ABC"
  // before done(1) ends the modal run.
  for (std::size_t i = 0; i < edits.size(); ++i) *out[i] = ops_rtrim(ops_text_of(*edits[i]));
  done(1);
}

void ISLETME_DETAY_DLG::PBIPTAL() {
  // All nine members are emptied so a caller reading them after Cancel gets no partial entry.
  for (std::string* member : {&SISL_KODU, &SADSOYAD, &SADRES1, &SADRES2, &SADRES3, &SPKODU, &STELEFON, &SFAX, &SEMAIL}) {
    member->clear();
  }
  done(0);
}

bool ISLETME_DETAY_DLG::eventFilter(QObject* watched, QEvent* event) {
  // Only an editable, non-empty code is rewritten, so the read-only base code and an empty field
  // stay as they are; the event is always passed on.
  if (watched == edits[0] && event->type() == QEvent::FocusOut && !edits[0]->isReadOnly() &&
      !edits[0]->text().isEmpty()) {
    edits[0]->setText(QString::fromStdString(TRENDIRECT2(ops_text_of(*edits[0]))));
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace zelk
