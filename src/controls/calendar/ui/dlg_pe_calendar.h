// The calendar that drops down under a date edit, and the date edit's context menu. The dialog opens on
// the edit's date (today when the edit holds none), directly under the edit, its left edge under the
// edit's left or right edge, kept on the screen; DSELECTED holds the chosen day, empty when none was.
#pragma once

#include <QDialog>
#include <QMenu>

#include "controls/calendar/ui/pe_calendar.h"
#include "controls/edit/field_spec.h"

namespace zelk {

class RIGHTSLE;

class DLGPECALENDAR : public QDialog, public CalendarOwner {
  Q_OBJECT

 public:
  DLGPECALENDAR(QWidget* owner, RIGHTSLE& edit);
  PECALENDAR* OCALENDAR() const { return calendar_; }
  // The chosen day as the edits hold dates.
  EditDate chosen() const { return DSELECTED ? EditDate(*DSELECTED) : EditDate(); }

 private:
  void POSTINIT(RIGHTSLE& edit);
  PECALENDAR* calendar_;
};

class PEDATESLECONTEXTMENU : public QMenu {
  Q_OBJECT

 public:
  explicit PEDATESLECONTEXTMENU(RIGHTSLE* owner);
};

}  // namespace zelk
