/*
 * Builds the nutrient-properties form, fills it from the four given texts and gathers the edited
 * values into `exported` for the caller. Typing sets LADEG for the abbreviation or LBDEG for any
 * other field. A field the focus leaves is normalised by EDITFOCUSCHANGE, and PB_OK runs that step
 * again before it checks the decimals and copies the texts. OK with neither flag set acts as
 * Cancel, which clears `exported` and ends with 0.
 */
#include "library/ui/bm_ekle_dlg.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/messages.h"
#include "library/definition_tables.h"
#include "library/library_rows.h"
#include "platform/gui/dialog_units.h"
#include "platform/gui/qt_user_channel.h"
#include "settings/ui/predefined_icon_buttons.h"
#include "settings/ui/resource_images.h"

namespace zelk {
namespace {

QLineEdit* edit_at(QWidget* owner, const char* name, const DialogUnitRect& at) {
  auto* edit = new QLineEdit(owner);
  edit->setObjectName(QString::fromLatin1(name));
  place_in_dialog_units(*edit, at);
  return edit;
}

void label_at(QWidget* owner, const char* text, const DialogUnitRect& at) {
  auto* label = new QLabel(QString::fromUtf8(text), owner);
  label->setWordWrap(true);
  place_in_dialog_units(*label, at);
}

}  // namespace

BM_EKLE_DLG::BM_EKLE_DLG(QWidget* owner, const std::array<std::string, 4>& values)
    : QDialog(owner, kDialogFrameFlags) {
  setModal(true);
  setObjectName(QStringLiteral("BM_EKLE_DLG"));
  size_dialog_in_dialog_units(*this, 244, 88);
  setWindowTitle(QStringLiteral("Nutrient Properties Writing"));
  setWindowIcon(resource_icon("ZEKMAIN"));
  label_at(this, "Nutrient name:", {8, 7, 64, 11});
  label_at(this, "Abbreviation:", {8, 25, 52, 11});
  label_at(this, "Unit:", {8, 44, 28, 11});
  label_at(this, "Number of decimal digits:", {8, 59, 56, 18});
  SLE_BMADI = edit_at(this, "SLE_BMADI", {76, 7, 120, 11});
  SLE_KISALTMA = edit_at(this, "SLE_KISALTMA", {76, 25, 80, 11});
  SLE_BRIM = edit_at(this, "SLE_BRIM", {76, 44, 52, 11});
  SLE_DESIM = edit_at(this, "SLE_DESIM", {76, 62, 53, 11});
  SLE_DESIM->setAlignment(Qt::AlignRight);
  PB_OK_BUTTON = new OKPUSHBUTTON(this, 108, QStringLiteral("&Ok"));
  PB_OK_BUTTON->setObjectName(QStringLiteral("PB_OK"));
  PB_OK_BUTTON->setToolTip(QStringLiteral("Okey"));
  place_in_dialog_units(*PB_OK_BUTTON, {192, 40, 44, 15});
  PB_IPTAL_BUTTON = new CANCELPUSHBUTTON(this, 109, QStringLiteral("&Cancel"));
  PB_IPTAL_BUTTON->setObjectName(QStringLiteral("PB_IPTAL"));
  PB_IPTAL_BUTTON->setToolTip(QStringLiteral("Cancel"));
  place_in_dialog_units(*PB_IPTAL_BUTTON, {192, 59, 44, 14});
  connect(PB_OK_BUTTON, &QPushButton::clicked, this, [this] { PB_OK(); });
  connect(PB_IPTAL_BUTTON, &QPushButton::clicked, this, [this] { PB_IPTAL(); });
  // The filter sends each field's focus-out to eventFilter, and so to EDITFOCUSCHANGE.
  for (QLineEdit* edit : {SLE_BMADI, SLE_KISALTMA, SLE_BRIM, SLE_DESIM}) {
    edit->installEventFilter(this);
    // Once set, a flag stays set until Cancel.
    connect(edit, &QLineEdit::textEdited, this, [this, edit](const QString& text) {
      // The abbreviation counts only when it holds non-blank text, so typing and then clearing it
      // leaves LADEG false if it was false before; any edit of the other three fields sets LBDEG.
      if (edit == SLE_KISALTMA) exported.LADEG = exported.LADEG || !text.trimmed().isEmpty();
      else exported.LBDEG = true;
    });
  }
  // Filled after the connections: setText does not emit textEdited, so the preset values set no
  // flag.
  POSTINIT(values);
}

void BM_EKLE_DLG::POSTINIT(const std::array<std::string, 4>& values) {
  const auto given = [](const std::string& v) { return !trim_blanks(v).empty(); };
  // Name and unit lose only trailing blanks; abbreviation and decimals are trimmed on both sides.
  if (given(values[0])) SLE_BMADI->setText(QString::fromStdString(trim_right_blanks(values[0])));
  if (given(values[1])) {
    SLE_KISALTMA->setText(QString::fromStdString(trim_blanks(values[1])));
    // A given abbreviation is locked, so LADEG can never be set for it and EDITFOCUSCHANGE leaves
    // it alone.
    SLE_KISALTMA->setEnabled(false);
  } else {
    // The abbreviation names a library column: at most the 10 characters of a DBF field name.
    SLE_KISALTMA->setMaxLength(10);
  }
  if (given(values[2])) SLE_BRIM->setText(QString::fromStdString(trim_right_blanks(values[2])));
  if (given(values[3])) SLE_DESIM->setText(QString::fromStdString(trim_blanks(values[3])));
}

void BM_EKLE_DLG::EDITFOCUSCHANGE(QLineEdit* edit) {
  if (edit == SLE_DESIM) {
    // Only a text that decimals_from_text accepts is rewritten: a blank one is cleared, any other
    // is shown as the parsed number. A rejected text stays as typed, for PB_OK to warn about.
    if (const auto d = decimals_from_text(SLE_DESIM->text().toStdString())) {
      SLE_DESIM->setText(trim_blanks(SLE_DESIM->text().toStdString()).empty() ? QString() : QString::number(*d));
    }
  } else if (edit == SLE_KISALTMA && SLE_KISALTMA->isEnabled()) {
    SLE_KISALTMA->setText(QString::fromStdString(normalise_abbreviation(SLE_KISALTMA->text().toStdString())));
  }
}

void BM_EKLE_DLG::PB_OK() {
  // Run again here, so the texts read below are in their normalised form whatever the focus did
  // last.
  EDITFOCUSCHANGE(SLE_KISALTMA);
  EDITFOCUSCHANGE(SLE_DESIM);
  // Name, unit and decimals are taken together, so a bad decimals text stops all three; the dialog
  // stays open with the focus on that field.
  if (exported.LBDEG) {
    const auto decimals = decimals_from_text(SLE_DESIM->text().toStdString());
    if (!decimals) {
      notice_box(window_handle(this), "Warning...", "The number of decimal digits must be a whole number from 0 to 9!");
      SLE_DESIM->setFocus();
      return;
    }
    exported.SBMADI = trim_blanks(SLE_BMADI->text().toStdString());
    exported.SBRIM = trim_blanks(SLE_BRIM->text().toStdString());
    exported.SDESIM = std::to_string(*decimals);
  }
  if (exported.LADEG) exported.SKISALTMA = trim_blanks(SLE_KISALTMA->text().toStdString());
  // Nothing was edited: leave as Cancel does, with result 0 and `exported` cleared.
  if (!exported.LADEG && !exported.LBDEG) {
    PB_IPTAL();
    return;
  }
  done(1);
}

void BM_EKLE_DLG::PB_IPTAL() {
  // The reset also clears both flags, so the caller sees no change.
  exported = NutrientProperties{};
  done(0);
}

bool BM_EKLE_DLG::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusOut) {
    if (auto* edit = qobject_cast<QLineEdit*>(watched)) EDITFOCUSCHANGE(edit);
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace zelk
