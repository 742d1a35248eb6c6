/*
 * Shows a modal choice between two report bases as two coloured check boxes beside OK and Cancel,
 * all placed in dialog units. The boxes do not toggle themselves: each click goes to BUTTONCLICK,
 * which turns the clicked box over and, when it ends up ticked, clears the other, so at most one
 * box is ticked. The constructor ticks the first box through POSTINIT. OK maps the ticked box to
 * ISTYPE 1 or 2 and closes with 1; Cancel sets ISTYPE to 0 and closes with 0.
 */
#include "library/ui/rm_rsel_dlg.h"

#include <QCheckBox>

#include "platform/gui/dialog_units.h"
#include "settings/ui/ok_cancel_buttons.h"
#include "settings/ui/predefined_icon_buttons.h"
#include "settings/ui/resource_images.h"

namespace zelk {
namespace {

// The boxes change only when the dialog says so: a plain click would toggle them on its own.
class SetByDialogBox final : public QCheckBox {
 public:
  using QCheckBox::QCheckBox;

 protected:
  // Empty, so a click leaves the state as it was and the clicked signal reaches BUTTONCLICK before
  // anything has changed.
  void nextCheckState() override {}
};

QCheckBox* make_box(QWidget* owner, const char* member, const char* text, const QColor& colour,
                    const DialogUnitRect& at) {
  auto* box = new SetByDialogBox(QString::fromLatin1(text), owner);
  box->setObjectName(QString::fromLatin1(member));
  // The colour reaches the box through a style sheet, written as its "#rrggbb" name.
  box->setStyleSheet(QStringLiteral("QCheckBox { background-color: %1; }").arg(colour.name()));
  place_in_dialog_units(*box, at);
  return box;
}

}  // namespace

RM_RSEL_DLG::RM_RSEL_DLG(QWidget* owner)
    : QDialog(owner, kDialogFrameFlags) {
  setModal(true);
  setObjectName(QStringLiteral("RM_RSEL_DLG"));
  size_dialog_in_dialog_units(*this, 144, 48);
  setWindowTitle(QStringLiteral("Selection of Matrix"));
  setWindowIcon(resource_icon("HALICO"));
  CB_HKM_REPORT = make_box(this, "CB_HKM_REPORT", "Air Dry Based", QColor(200, 236, 236), {8, 7, 76, 15});
  CB_KMM_REPORT = make_box(this, "CB_KMM_REPORT", "Dry Matter Based", QColor(240, 214, 240), {8, 25, 76, 15});
  const OkCancelButtons buttons = add_ok_cancel_buttons(*this, {"PB_TAMAM", 102, {92, 7, 44, 15}},
                                                        {"PB_IPTAL", 103, {92, 25, 44, 15}}, [this] { PB_TAMAM(); },
                                                        [this] { PB_IPTAL(); });
  // Cancel does not become the default button when it takes focus.
  buttons.cancel->setAutoDefault(false);
  PB_TAMAM_button = buttons.ok;
  PB_IPTAL_button = buttons.cancel;
  connect(CB_HKM_REPORT, &QCheckBox::clicked, this, [this] { BUTTONCLICK(CB_HKM_REPORT); });
  connect(CB_KMM_REPORT, &QCheckBox::clicked, this, [this] { BUTTONCLICK(CB_KMM_REPORT); });
  POSTINIT();
}

void RM_RSEL_DLG::POSTINIT() { CB_HKM_REPORT->setChecked(true); }

void RM_RSEL_DLG::BUTTONCLICK(QCheckBox* box) {
  // The turn-over is done here because the box does not turn itself over. Clicking the ticked
  // first box clears it and leaves both boxes clear.
  box->setChecked(!box->isChecked());
  if (box->isChecked()) (box == CB_HKM_REPORT ? CB_KMM_REPORT : CB_HKM_REPORT)->setChecked(false);
}

void RM_RSEL_DLG::PB_TAMAM() {
  // With neither box ticked, ISTYPE keeps its start value of 0.
  if (CB_HKM_REPORT->isChecked()) ISTYPE = 1;
  else if (CB_KMM_REPORT->isChecked()) ISTYPE = 2;
  done(1);
}

void RM_RSEL_DLG::PB_IPTAL() {
  ISTYPE = 0;
  done(0);
}

}  // namespace zelk
