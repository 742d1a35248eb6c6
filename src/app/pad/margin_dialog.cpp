/*
 * Builds the modal "Page Margin" dialog of a pad, with two number fields and OK and Cancel buttons
 * laid out in dialog units. On OK it writes both fields into the owning pad as whole inches turned
 * into twips, then closes with 1. Cancel closes with 0.
 */
#include "app/pad/margin_dialog.h"

#include <QLabel>
#include <QLineEdit>
#include <cmath>

#include "app/pad/padwin.h"
#include "platform/gui/dialog_units.h"
#include "settings/ui/ok_cancel_buttons.h"
#include "settings/ui/resource_images.h"

namespace zelk {

MARGINDIALOG::MARGINDIALOG(PADWIN* owner)
    : QDialog(owner, kDialogFrameFlags),
      owner_(owner) {
  setObjectName(QStringLiteral("MarginDialog"));
  setModal(true);
  setWindowTitle(QStringLiteral("Page Margin"));
  setWindowIcon(resource_icon("IDI_COCPADICON"));
  size_dialog_in_dialog_units(*this, 161, 48);
  auto* left_label = new QLabel(QStringLiteral("Left margin:"), this);
  place_in_dialog_units(*left_label, {8, 7, 48, 12});
  auto* right_label = new QLabel(QStringLiteral("Right margin:"), this);
  place_in_dialog_units(*right_label, {8, 25, 48, 11});
  SLELM = new QLineEdit(this);
  SLELM->setObjectName(QStringLiteral("SLELM"));
  place_in_dialog_units(*SLELM, {60, 7, 36, 11});
  SLERM = new QLineEdit(this);
  SLERM->setObjectName(QStringLiteral("SLERM"));
  place_in_dialog_units(*SLERM, {60, 25, 36, 11});
  const auto buttons = add_ok_cancel_buttons(*this, {"PBOK", 104, {104, 6, 48, 16}}, {"PBCANCEL", 105, {104, 25, 48, 16}},
                                             [this] { ok(); }, [this] { done(0); });
  PBOK = buttons.ok;
  PBCANCEL = buttons.cancel;
  SLELM->setText(QStringLiteral("0"));
  // The starting values: no left margin, and the right margin at 7 inches.
  SLERM->setText(QStringLiteral("7"));
}

int MARGINDIALOG::whole_inches(const QLineEdit& field) {
  bool ok = false;
  // A comma is read as the decimal point and any fraction is cut off toward zero: "2,9" gives 2
  // and "-1.5" gives -1.
  const double value = field.text().trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
  return ok ? static_cast<int>(std::trunc(value)) : 0;
}

void MARGINDIALOG::ok() {
  if (owner_ != nullptr) {
    // 1440 twips to the inch, so a field of 2 stores 2880.
    owner_->NLEFTMARGIN = whole_inches(*SLELM) * 1440;
    owner_->NRIGHTMARGIN = whole_inches(*SLERM) * 1440;
  }
  done(1);
}

}  // namespace zelk
