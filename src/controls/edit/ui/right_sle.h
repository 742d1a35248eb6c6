// The edit with a side button and its family. By its field format a RIGHTSLE is a date edit
// (the keypad's + and - step the date, a double click or the calendar command opens the calendar, the
// today command sets today), a numeric edit (it takes over all typing and keeps the number right-aligned
// in its picture), or a plain edit. FILESLE/PBFILESLE choose a file or folder, DATESLE is the ready-made
// date edit and SEARCHSLE hands its text to the owner's search method; the side button stands at the
// edit's right edge, 30 pixels wide and a pixel taller, the edit 30 pixels narrower.
#pragma once

#include <QLineEdit>
#include <QStringList>
#include <optional>

#include "controls/edit/field_spec.h"

class QMenu;

namespace zelk {

class SideButton;
struct SideButtonRow;

inline constexpr int kCommandToday = 7754;
inline constexpr int kCommandCalendar = 7755;

// 2 when the system's week starts on Monday, 1 on Sunday, else 0.
int locale_first_day_of_week();

class RIGHTSLE : public QLineEdit {
  Q_OBJECT

 public:
  RIGHTSLE(QWidget* owner, int id = 0, QRect geometry = {});

  int id() const { return id_; }
  const std::optional<FieldSpec>& FIELDSPEC() const { return spec_; }
  // A numeric field shows its value in the picture at once.
  void FIELDSPEC(std::optional<FieldSpec> spec);

  // The value as a number (numeric field) or date (date field).
  double number_value() const { return VAL(text().toStdString()); }
  void set_number_value(double value);
  EditDate date_value() const { return read_date(text().toStdString()); }
  void set_date_value(const EditDate& date);

  // The owner's commands: 7754 today, 7755 the calendar.
  void COMMAND(int command);
  void CALKEYDOWN(bool forward);
  void SHOWCALENDAR();
  virtual void MOUSEBUTTONDOUBLECLICK();
  // What the side button's release asks of the edit.
  virtual void SIDEBUTTONCLICK() { MOUSEBUTTONDOUBLECLICK(); }
  std::string SETFIELD(std::string_view text, double factor = 1.0) const;
  std::string ZEROPAD() const;
  void INVALIDACTION();
  void ENABLE() { setReadOnly(false); setEnabled(true); }
  void DISABLE() { setReadOnly(true); setEnabled(false); }

  // The side-button layout over the whole rectangle the edit was given.
  void place(QRect whole);
  SideButton* OSIDEBUTTON() const { return side_; }
  bool new_entry() const { return LNEWENTRY; }

  int FIRSTDAYOFTHEWEEK;
  bool LALIGNCALENDARLEFT = true;

 signals:
  void beeped();

 protected:
  void add_side_button(const SideButtonRow& row);
  void keyPressEvent(QKeyEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  bool date_mode() const { return spec_ && spec_->type == 'D'; }
  bool numeric_mode() const { return spec_ && spec_->type == 'N'; }
  QMenu* CONTEXTMENU = nullptr;

 private:
  bool date_key(QKeyEvent* event);
  bool numeric_key(QKeyEvent* event);
  void process_number(int code, bool is_char);

  int id_;
  std::optional<FieldSpec> spec_;
  SideButton* side_ = nullptr;
  bool LNEGATIVE = false;
  bool LNEWENTRY = true;
};

class FILESLE : public RIGHTSLE {
  Q_OBJECT

 public:
  FILESLE(QWidget* owner, int id = 0, QRect geometry = {}) : RIGHTSLE(owner, id, geometry) {}
  void MOUSEBUTTONDOUBLECLICK() override;

  // 1 the open dialog, 2 the folder chooser, anything else the save-as dialog.
  int NDIALOGTYPE = 1;
  QString SFDIALOGCAPTION;
  QString SDBFNAME;
  QStringList XFILTER;
  QStringList XFILTERDESC;

 protected:
  void mouseDoubleClickEvent(QMouseEvent* event) override;
};

class PBFILESLE : public FILESLE {
  Q_OBJECT

 public:
  PBFILESLE(QWidget* owner, int id = 0, QRect geometry = {});
};

class DATESLE : public RIGHTSLE {
  Q_OBJECT

 public:
  DATESLE(QWidget* owner, int id = 0, QRect geometry = {});
  void SIDEBUTTONCLICK() override { COMMAND(kCommandCalendar); }
  QMenu* context_menu() const { return CONTEXTMENU; }
};

class SEARCHSLE : public RIGHTSLE {
  Q_OBJECT

 public:
  SEARCHSLE(QWidget* owner, int id = 0, QRect geometry = {});
  // Calls the owner's method named SYMMETHOD with the edit and its text, when the owner has one.
  void MOUSEBUTTONDOUBLECLICK() override;

  QString SYMMETHOD = QStringLiteral("sleSearch");

 protected:
  void mouseDoubleClickEvent(QMouseEvent* event) override;
};

}  // namespace zelk
