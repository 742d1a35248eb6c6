/*
 * Implements the month calendar widget from a MonthGrid (current day and first weekday) and a
 * CalendarLayout rebuilt on each resize. Moves of the current day go through CURRENTDATE,
 * MOVEMONTHS or MOVEYEARS, which re-measure the header rects because the month name and year
 * change width; those rects then serve both painting and calendar_hit. Mouse and key events become
 * those moves, and choose hands the day to a CalendarOwner parent and closes it. The year spin box
 * is a child made on demand and applied when the calendar is clicked or takes the focus back.
 */
#include "controls/calendar/ui/pe_calendar.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPainter>
#include <QSpinBox>

#include "controls/edit/ui/right_sle.h"
#include "platform/sys/local_date.h"

namespace zelk {

using namespace std::chrono;

namespace {

int year_of(CalendarDay day) { return static_cast<int>(year_month_day(day).year()); }
int month_of(CalendarDay day) { return static_cast<int>(static_cast<unsigned>(year_month_day(day).month())); }
int day_of(CalendarDay day) { return static_cast<int>(static_cast<unsigned>(year_month_day(day).day())); }

// The QRect covers left..right-1 and top..bottom-1, so a CalendarRect {0, 0, 10, 10} becomes a 10
// by 10 QRect.
QRect to_qrect(const CalendarRect& r) { return QRect(QPoint(r.left, r.top), QPoint(r.right - 1, r.bottom - 1)); }

QString header_text(CalendarDay day) {
  // The year is right-aligned in a field of four characters, padded with spaces.
  return QLocale().standaloneMonthName(month_of(day)) + u' ' + QStringLiteral("%1").arg(year_of(day), 4);
}

}  // namespace

PECALENDAR::PECALENDAR(QWidget* owner, QRect geometry) : QWidget(owner) {
  setFocusPolicy(Qt::StrongFocus);
  grid_.current = local_today();
  grid_.first_day_of_week = locale_first_day_of_week();
  // An empty geometry keeps the widget's present size; the layout is built from whatever size it
  // has.
  if (!geometry.isEmpty()) setGeometry(geometry);
  layout_ = CalendarLayout::for_size(width(), height());
  // Needs grid_.current set first, since the header text comes from the current day.
  measure_header();
}

QStringList PECALENDAR::month_names() {
  QStringList names;
  for (int m = 1; m <= 12; ++m) names << QLocale().standaloneMonthName(m);
  return names;
}

void PECALENDAR::resizeEvent(QResizeEvent*) {
  layout_ = CalendarLayout::for_size(width(), height());
  measure_header();
}

// The month name and the year are measured in the font that draws them, centred in the header band.
void PECALENDAR::measure_header() {
  // The month rect spans the name plus its trailing space and the year rect starts where it ends;
  // both reach down to the band's bottom. Example: width 330 and a text advance of 100 give x =
  // 165 - 50 = 115.
  const QFontMetrics metrics(font());
  const QString text = header_text(grid_.current);
  const int band_height = kCalendarHeaderHeight - 2;
  const int x = width() / 2 - metrics.horizontalAdvance(text) / 2;
  const int y = band_height / 2 - metrics.height() / 2;
  const int month_width = metrics.horizontalAdvance(QLocale().standaloneMonthName(month_of(grid_.current)) + u' ');
  const int year_width = metrics.horizontalAdvance(QStringLiteral("%1").arg(year_of(grid_.current), 4));
  month_rect_ = {x, y, x + month_width, band_height};
  year_rect_ = {month_rect_.right, y, month_rect_.right + year_width, band_height};
}

void PECALENDAR::CURRENTDATE(CalendarDay day) {
  // An unchanged day neither re-measures nor repaints.
  if (day == grid_.current) return;
  grid_.current = day;
  measure_header();
  update();
}

// Goes through CURRENTDATE, so it is not held to kCalendarFirstYear..kCalendarLastYear.
void PECALENDAR::MOVEDAYS(int count) { CURRENTDATE(grid_.current + days(count)); }

// Always re-measures and repaints, and checks no year limits.
void PECALENDAR::MOVEMONTHS(int months) {
  grid_.current = zelk::MOVEMONTHS(grid_.current, months);
  measure_header();
  update();
}

void PECALENDAR::MOVEYEARS(int years) {
  const CalendarDay moved = zelk::MOVEYEARS(grid_.current, years);
  const int y = year_of(moved);
  // A move landing outside 1752..2999 is dropped whole and the day stays as it was.
  if (y < kCalendarFirstYear || y > kCalendarLastYear) return;
  grid_.current = moved;
  measure_header();
  update();
}

void PECALENDAR::COMMAND(int command) {
  // Commands outside 3001..3012 give a month outside 1..12 and are ignored. The move is the
  // difference: in March, 3007 moves by +4 to July.
  const int month = GETMONTH(command);
  if (month < 1 || month > 12) return;
  MOVEMONTHS(month - month_of(grid_.current));
}

void PECALENDAR::EDITMONTH() {
  QMenu menu(this);
  const QStringList names = month_names();
  for (int m = 1; m <= 12; ++m) {
    // Matches GETMONTH's numbering, 3001 January ... 3012 December.
    const int command = 3000 + m;
    menu.addAction(names[m - 1], this, [this, command] { COMMAND(command); });
  }
  // exec blocks until a name is picked or the menu closes; it opens under the month name's left
  // edge.
  menu.exec(mapToGlobal(QPoint(month_rect_.left, month_rect_.bottom)));
}

void PECALENDAR::EDITYEAR() {
  // A spin box still open is applied and removed first, so only one exists at a time.
  if (year_edit_ != nullptr) apply_year();
  auto* spin = new QSpinBox(this);
  spin->setObjectName(QStringLiteral("OYEARSLE"));
  spin->setRange(kCalendarFirstYear, kCalendarLastYear);
  spin->setValue(year_of(grid_.current));
  spin->setGroupSeparatorShown(false);
  const int w = year_rect_.right - year_rect_.left;
  const int h = year_rect_.bottom - year_rect_.top;
  // Twenty pixels wider than the year text and at least twenty pixels high.
  spin->setGeometry(year_rect_.left, year_rect_.top, w + 20, std::max(h, 20));
  year_edit_ = spin;
  spin->show();
  spin->setFocus();
  spin->selectAll();
}

// A typed year that is no number, or lies outside the spin box's years, keeps the date.
void PECALENDAR::apply_year() {
  // year_edit_ is cleared first, so any nested call reached while this one runs finds no spin box;
  // the QPointer is null if the spin box is already gone.
  QPointer<QSpinBox> spin = year_edit_;
  year_edit_ = nullptr;
  if (spin == nullptr) return;
  bool ok = false;
  const int year = spin->text().trimmed().toInt(&ok);
  spin->hide();
  spin->deleteLater();
  // The move is the difference of years: on a day in 2024, typing 1999 moves by -25.
  if (ok && year >= kCalendarFirstYear && year <= kCalendarLastYear) MOVEYEARS(year - year_of(grid_.current));
}

void PECALENDAR::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  // Focus coming back to the calendar, for example out of the spin box, commits the typed year.
  apply_year();
}

// Returning false keeps Tab from moving the focus out of the calendar.
bool PECALENDAR::focusNextPrevChild(bool) { return false; }

// The calendar takes every key, Tab, Enter and Escape among them, before its dialog does.
bool PECALENDAR::event(QEvent* event) {
  // Accepting ShortcutOverride makes keys bound as shortcuts arrive here as key presses.
  if (event->type() == QEvent::ShortcutOverride) {
    event->accept();
    return true;
  }
  if (event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    // QWidget::event would turn Tab into focus navigation; sent straight to keyPressEvent, which
    // has no case for it, the key is swallowed.
    if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
      keyPressEvent(key);
      return true;
    }
  }
  return QWidget::event(event);
}

void PECALENDAR::mousePressEvent(QMouseEvent* event) {
  // The year is applied before the hit test, since applying it can change the year rect and the
  // month that the click is read against.
  setFocus(Qt::MouseFocusReason);
  apply_year();
  const QPoint p = event->position().toPoint();
  const CalendarPoint hit = calendar_hit(layout_, grid_, month_rect_, year_rect_, p.x(), p.y());
  switch (hit.hit) {
    case CalendarHit::PreviousMonth: MOVEMONTHS(-1); break;
    case CalendarHit::NextMonth: MOVEMONTHS(1); break;
    case CalendarHit::MonthName: EDITMONTH(); break;
    case CalendarHit::Year: EDITYEAR(); break;
    case CalendarHit::Day: CURRENTDATE(hit.day); break;
    case CalendarHit::Nothing: break;
  }
}

void PECALENDAR::mouseDoubleClickEvent(QMouseEvent* event) {
  const QPoint p = event->position().toPoint();
  const CalendarPoint hit = calendar_hit(layout_, grid_, month_rect_, year_rect_, p.x(), p.y());
  // Only day cells below the row of weekday names count; a double click anywhere else does
  // nothing.
  if (hit.hit != CalendarHit::Day || p.y() <= kCalendarHeaderHeight + layout_.row_height) return;
  CURRENTDATE(hit.day);
  choose();
}

void PECALENDAR::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Right: MOVEDAYS(1); break;
    case Qt::Key_Left: MOVEDAYS(-1); break;
    case Qt::Key_Up: MOVEDAYS(-7); break;
    case Qt::Key_Down: MOVEDAYS(7); break;
    case Qt::Key_PageUp: MOVEMONTHS(-1); break;
    case Qt::Key_PageDown: MOVEMONTHS(1); break;
    case Qt::Key_Home: CURRENTDATE(FIRSTDAYOFMONTH(grid_.current)); break;
    case Qt::Key_End: CURRENTDATE(LASTDAYOFMONTH(grid_.current)); break;
    case Qt::Key_Escape: close_owner(); break;
    default: break;
  }
  // Every key is accepted, handled or not, so none reaches the dialog.
  event->accept();
}

// Enter is taken when it is let go, so the key does not reach the edit the calendar returns to.
void PECALENDAR::keyReleaseEvent(QKeyEvent* event) {
  // Auto-repeated releases are ignored, so a held Enter chooses once.
  if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !event->isAutoRepeat()) {
    choose();
    return;
  }
  QWidget::keyReleaseEvent(event);
}

void PECALENDAR::choose() {
  // Only a CalendarOwner parent, such as DLGPECALENDAR, receives the day; a QDialog parent is then
  // accepted, any other parent closed.
  if (auto* owner = dynamic_cast<CalendarOwner*>(parentWidget())) owner->DSELECTED = grid_.current;
  if (auto* dialog = qobject_cast<QDialog*>(parentWidget())) {
    dialog->accept();
  } else if (parentWidget() != nullptr) {
    parentWidget()->close();
  }
}

void PECALENDAR::close_owner() {
  // DSELECTED is left as it was, so Escape reports no new day.
  if (parentWidget() != nullptr) parentWidget()->close();
}

void PECALENDAR::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // Order matters: background, raised header box, grid lines, header text and day numbers, arrows,
  // and last the highlighted current day over its plain number.
  painter.fillRect(rect(), palette().button());
  draw_raised_box(painter, 0, 0, layout_.grid.right, layout_.grid.top - 1);
  draw_outline(painter);
  draw_days(painter);
  draw_arrows(painter);
  draw_current(painter);
}

// White top and left edges and grey bottom and right edges give the raised look.
void PECALENDAR::draw_raised_box(QPainter& painter, int x1, int y1, int x2, int y2) {
  painter.setPen(Qt::white);
  painter.drawLine(x1, y2, x1, y1);
  painter.drawLine(x1, y1, x2, y1);
  painter.setPen(QColor(128, 128, 128));
  painter.drawLine(x2, y1, x2, y2);
  painter.drawLine(x2, y2, x1, y2);
}

void PECALENDAR::draw_outline(QPainter& painter) {
  const CalendarRect& g = layout_.grid;
  // Six lines each way split seven rows and seven columns; each line is doubled, white then grey
  // one pixel lower or to the right.
  for (int i = 1; i <= 6; ++i) {
    const int y = g.top + i * layout_.row_height;
    painter.setPen(Qt::white);
    painter.drawLine(g.left, y, g.right, y);
    painter.setPen(QColor(128, 128, 128));
    painter.drawLine(g.left, y + 1, g.right, y + 1);
  }
  for (int i = 1; i <= 6; ++i) {
    const int x = g.left + i * layout_.column_width;
    painter.setPen(Qt::white);
    painter.drawLine(x, g.top, x, g.bottom);
    painter.setPen(QColor(128, 128, 128));
    painter.drawLine(x + 1, g.top, x + 1, g.bottom);
  }
}

void PECALENDAR::draw_days(QPainter& painter) {
  const QRect band(0, 0, width(), kCalendarHeaderHeight - 1);
  painter.fillRect(band, palette().button());
  painter.setPen(palette().color(QPalette::WindowText));
  painter.drawText(QRect(month_rect_.left, month_rect_.top, year_rect_.right - month_rect_.left,
                         month_rect_.bottom - month_rect_.top),
                   Qt::AlignLeft | Qt::AlignTop, header_text(grid_.current));
  // The weekday row from the first day of the week; the first and last columns in red.
  const CalendarDay sunday = sys_days(1996y / 10 / 20);
  for (int i = 0; i < 7; ++i) {
    const CalendarDay day = sunday + days(grid_.first_day_of_week - 1 + i);
    // Turns 1 Sunday ... 7 Saturday into QLocale's 1 Monday ... 7 Sunday: Sunday 1 gives 7, Monday
    // 2 gives 1.
    const int weekday = day_of_week(day) == 1 ? 7 : day_of_week(day) - 1;
    const QRect cell = to_qrect(layout_.cell(0, i + 1)).adjusted(0, 1, 0, 1);
    painter.setPen(i == 0 || i == 6 ? QColor(255, 0, 0) : QColor(0, 0, 0));
    painter.drawText(cell, Qt::AlignHCenter | Qt::AlignTop, QLocale().dayName(weekday).left(3));
  }
  painter.setPen(Qt::black);
  const CalendarDay first = FIRSTDAYOFMONTH(grid_.current);
  const CalendarDay last = LASTDAYOFMONTH(grid_.current);
  for (CalendarDay d = first; d <= last; d += days(1)) {
    // A MonthGrid per day reuses the row and column arithmetic to place each day number.
    const MonthGrid at{d, grid_.first_day_of_week};
    const QRect cell = to_qrect(layout_.cell(at.CURRENTROWNUMBER(), at.CURRENTCOLUMNNUMBER())).adjusted(0, 2, 0, 2);
    painter.drawText(cell, Qt::AlignHCenter | Qt::AlignTop, QStringLiteral("%1").arg(day_of(d), 2));
  }
}

void PECALENDAR::draw_arrows(QPainter& painter) {
  painter.setPen(Qt::black);
  painter.setBrush(Qt::black);
  const int r = layout_.grid.right;
  // Both triangles point outward; the right one mirrors the left from the grid's right edge.
  const QPoint left[] = {{10, 13}, {14, 9}, {14, 17}};
  const QPoint right[] = {{r - 10, 13}, {r - 14, 9}, {r - 14, 17}};
  painter.drawPolygon(left, 3);
  painter.drawPolygon(right, 3);
  painter.setBrush(Qt::NoBrush);
}

void PECALENDAR::draw_current(QPainter& painter) {
  const QRect cell = to_qrect(layout_.cell(grid_.CURRENTROWNUMBER(), grid_.CURRENTCOLUMNNUMBER()));
  // Inset by one pixel so the grid lines around the cell stay visible.
  painter.fillRect(cell.adjusted(1, 1, -1, -1), palette().highlight());
  painter.setPen(palette().color(QPalette::HighlightedText));
  painter.drawText(cell.adjusted(0, 2, 0, 2), Qt::AlignHCenter | Qt::AlignTop,
                   QStringLiteral("%1").arg(day_of(grid_.current), 2));
}

}  // namespace zelk
