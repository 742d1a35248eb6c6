/*
 * Builds the modal dialog that holds a PECALENDAR under a date edit, and the edit's two-item
 * context menu. The constructor sizes the dialog in dialog units, creates the calendar inside it,
 * then POSTINIT seeds the calendar from the edit and places the dialog before focus goes to the
 * calendar. The menu's actions call the edit's COMMAND with kCommandToday or kCommandCalendar.
 */
#include "controls/calendar/ui/dlg_pe_calendar.h"

#include <QGuiApplication>
#include <algorithm>
#include <QScreen>

#include "controls/edit/ui/right_sle.h"
#include "platform/gui/dialog_units.h"
#include "platform/sys/local_date.h"

namespace zelk {

DLGPECALENDAR::DLGPECALENDAR(QWidget* owner, RIGHTSLE& edit) : QDialog(owner, kDialogFrameFlags) {
  setModal(true);
  setObjectName(QStringLiteral("DLGPECALENDAR"));
  setWindowTitle(QStringLiteral("Calendar"));
  size_dialog_in_dialog_units(*this, 171, 91);
  calendar_ = new PECALENDAR(this, dialog_units_to_pixels({2, 2, 165, 86}, font()));
  calendar_->setObjectName(QStringLiteral("CALENDAR"));
  // Runs only once the dialog is sized and the calendar exists, since POSTINIT reads the dialog's
  // size to keep it on the screen.
  POSTINIT(edit);
  calendar_->setFocus();
}

void DLGPECALENDAR::POSTINIT(RIGHTSLE& edit) {
  const EditDate date = edit.date_value();
  calendar_->CURRENTDATE(date ? *date : local_today());
  calendar_->FIRSTDAYOFTHEWEEK(edit.FIRSTDAYOFTHEWEEK);
  // Directly under the edit, kept on the screen that shows the edit.
  const int x = edit.LALIGNCALENDARLEFT ? 0 : edit.width();
  QPoint origin = edit.mapToGlobal(QPoint(x, edit.height()));
  // With no screen under the edit's top-left corner, the origin is used unclamped.
  if (const QScreen* screen = QGuiApplication::screenAt(edit.mapToGlobal(QPoint(0, 0)))) {
    const QRect room = screen->availableGeometry();
    const QSize size = frameSize().expandedTo(this->size());
    // The std::max keeps clamp's upper bound from falling below its lower one when the dialog is
    // wider than the room; then it sits at the left edge. Example: room 0..1919, width 300, origin
    // 1800 gives 1619.
    origin.setX(std::clamp(origin.x(), room.left(), std::max(room.left(), room.right() - size.width())));
    origin.setY(std::clamp(origin.y(), room.top(), std::max(room.top(), room.bottom() - size.height())));
  }
  move(origin);
}

PEDATESLECONTEXTMENU::PEDATESLECONTEXTMENU(RIGHTSLE* owner) : QMenu(owner) {
  setObjectName(QStringLiteral("PEDATESLECONTEXTMENU"));
  addAction(QStringLiteral("&Today"), owner, [owner] { owner->COMMAND(kCommandToday); });
  addAction(QStringLiteral("&Calendar..."), owner, [owner] { owner->COMMAND(kCommandCalendar); });
}

}  // namespace zelk
