// The month calendar: a header with the month, the year and two arrows, a row of weekday names and six
// week rows. The mouse and the keys move the current day; the month comes from a menu of names and the
// year from a spin box opened over the year, applied when the calendar takes the focus back. Enter or a
// double click on a day hands the day to the owner and closes it; Escape closes it without a day.
#pragma once

#include <QPointer>
#include <QSpinBox>
#include <QWidget>
#include <optional>

#include "controls/calendar/month_grid.h"

namespace zelk {

// What the calendar's owner offers: the day it was given.
class CalendarOwner {
 public:
  virtual ~CalendarOwner() = default;
  std::optional<CalendarDay> DSELECTED;
};

class PECALENDAR : public QWidget {
  Q_OBJECT

 public:
  PECALENDAR(QWidget* owner, QRect geometry = {});

  CalendarDay CURRENTDATE() const { return grid_.current; }
  void CURRENTDATE(CalendarDay day);
  int FIRSTDAYOFWEEK() const { return grid_.first_day_of_week; }
  void FIRSTDAYOFTHEWEEK(int first) { grid_.first_day_of_week = first; }
  int CURRENTROWNUMBER() const { return grid_.CURRENTROWNUMBER(); }
  int CURRENTCOLUMNNUMBER() const { return grid_.CURRENTCOLUMNNUMBER(); }

  void MOVEDAYS(int days);
  void MOVEMONTHS(int months);
  void MOVEYEARS(int years);
  void EDITYEAR();
  void EDITMONTH();
  // The month menu's command: 3001 January ... 3012 December.
  void COMMAND(int command);

  // Where the header shows the month name and the year (after a paint).
  CalendarRect RCMONTH() const { return month_rect_; }
  CalendarRect RCYEAR() const { return year_rect_; }
  QSpinBox* OYEARSLE() const { return year_edit_; }
  const CalendarLayout& layout() const { return layout_; }
  // The twelve names of the month menu.
  static QStringList month_names();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  bool focusNextPrevChild(bool next) override;
  bool event(QEvent* event) override;

 private:
  void measure_header();
  void choose();
  void close_owner();
  void apply_year();
  void draw_raised_box(QPainter& painter, int x1, int y1, int x2, int y2);
  void draw_outline(QPainter& painter);
  void draw_days(QPainter& painter);
  void draw_arrows(QPainter& painter);
  void draw_current(QPainter& painter);

  MonthGrid grid_;
  CalendarLayout layout_;
  CalendarRect month_rect_;
  CalendarRect year_rect_;
  QPointer<QSpinBox> year_edit_;
};

}  // namespace zelk
