/*
 * Drives a PECALENDAR placed in a dialog owner with simulated clicks, double clicks and key
 * presses. After each step it checks the calendar's current date, the owner's DSELECTED and the
 * dialog's result. The fixture sets the week start and the date to 12 June 2024 before the owner
 * is shown, and every cell coordinate and expected date below is traced from that month. The month
 * menu and the year spin box are reached through the active popup and through OYEARSLE.
 */
#include "controls/calendar/ui/pe_calendar.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QSpinBox>
#include <QTimer>

#include "support/gui_keys.h"
#include "support/zone_away_from_utc.h"

namespace zelk {
namespace {

using namespace std::chrono;

// The owner is a dialog, so show() and result() are there, and also a CalendarOwner, whose
// DSELECTED records the day a user chooses.
class Owner : public QDialog, public CalendarOwner {};

class Calendar : public ::testing::Test {
 protected:
  Calendar() {
    owner.resize(300, 200);
    // The week start and the date are set before show(), so the grid that in_cell reads is the
    // June 2024 grid the tests click into.
    calendar->FIRSTDAYOFTHEWEEK(1);
    calendar->CURRENTDATE(sys_days(2024y / 6 / 12));
    owner.show();
    QApplication::setActiveWindow(&owner);
  }
  // Gives a point 3 pixels inside the top-left corner of a grid cell, so a click lands inside the
  // cell and not on its edge.
  QPoint in_cell(int row, int column) const {
    const CalendarRect cell = calendar->layout().cell(row, column);
    return {cell.left + 3, cell.top + 3};
  }
  Owner owner;
  // Declared after owner, so the owner is already built when it is passed as this widget's parent.
  PECALENDAR* calendar = new PECALENDAR(&owner, QRect(2, 2, 250, 150));
};

TEST(CalendarToday, ANewCalendarMarksTheLocalToday) {
  // The zone guard lasts for the whole test, and the expected today comes from its local_date(),
  // not from a UTC clock.
  test::ZoneAwayFromUtc zone;
  Owner owner;
  PECALENDAR calendar(&owner, QRect(2, 2, 250, 150));
  EXPECT_EQ(calendar.CURRENTDATE(), zone.local_date());
}

TEST_F(Calendar, HeaderArrowsStepTheMonth) {
  // A click at x 5 in the header steps back one month and keeps the day: 12 June becomes 12 May.
  // Two clicks near the grid's right edge then step forward twice, to 12 July.
  test::click(calendar, {5, 10});
  EXPECT_EQ(calendar->CURRENTDATE(), sys_days(2024y / 5 / 12));
  test::click(calendar, {calendar->layout().grid.right - 5, 10});
  test::click(calendar, {calendar->layout().grid.right - 5, 10});
  EXPECT_EQ(calendar->CURRENTDATE(), sys_days(2024y / 7 / 12));
}

TEST_F(Calendar, ClicksOutsideTheMonthChangeNothing) {
  // No point here holds a day of June. Each gets a click and a double click, and the date must
  // stay put with nothing chosen.
  for (QPoint p : {in_cell(0, 3), in_cell(1, 1), in_cell(6, 2), QPoint(248, 100)}) {
    test::click(calendar, p);
    test::double_click(calendar, p);
  }
  EXPECT_EQ(calendar->CURRENTDATE(), sys_days(2024y / 6 / 12));
  EXPECT_FALSE(owner.DSELECTED.has_value());
  // Row 6, column 1 holds 30 June in this grid, so a single click on it moves the date, which
  // shows the rows are counted as the points above assumed.
  test::click(calendar, in_cell(6, 1));
  EXPECT_EQ(calendar->CURRENTDATE(), sys_days(2024y / 6 / 30));
}

struct KeyStep {
  int key;
  sys_days from;
  sys_days to;
};

TEST_F(Calendar, KeysMoveTheDay) {
  // Each step starts from its own date to test an edge: Right crosses into July, Up goes seven
  // days back to 27 May, PageDown from 31 January clamps to 29 February of leap 2024, PageUp
  // crosses into 2023, and Tab leaves the date alone.
  const KeyStep steps[] = {
      {Qt::Key_Right, sys_days(2024y / 6 / 30), sys_days(2024y / 7 / 1)},
      {Qt::Key_Left, sys_days(2024y / 6 / 1), sys_days(2024y / 5 / 31)},
      {Qt::Key_Down, sys_days(2024y / 6 / 28), sys_days(2024y / 7 / 5)},
      {Qt::Key_Up, sys_days(2024y / 6 / 3), sys_days(2024y / 5 / 27)},
      {Qt::Key_PageDown, sys_days(2024y / 1 / 31), sys_days(2024y / 2 / 29)},
      {Qt::Key_PageUp, sys_days(2024y / 1 / 15), sys_days(2023y / 12 / 15)},
      {Qt::Key_Home, sys_days(2024y / 6 / 12), sys_days(2024y / 6 / 1)},
      {Qt::Key_End, sys_days(2024y / 6 / 12), sys_days(2024y / 6 / 30)},
      {Qt::Key_Tab, sys_days(2024y / 6 / 12), sys_days(2024y / 6 / 12)},
  };
  for (const KeyStep& step : steps) {
    calendar->CURRENTDATE(step.from);
    test::press_key(calendar, step.key);
    // Streaming the key code names the failing step.
    EXPECT_EQ(calendar->CURRENTDATE(), step.to) << step.key;
  }
}

TEST_F(Calendar, EnterChoosesAndEscapeDoesNot) {
  test::press_key(calendar, Qt::Key_Escape);
  EXPECT_FALSE(owner.DSELECTED.has_value());
  owner.show();
  // Return is sent with its "\r" text. It chooses the current date into DSELECTED and accepts the
  // dialog, which Escape did neither of.
  test::press_key(calendar, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
  EXPECT_EQ(owner.DSELECTED, sys_days(2024y / 6 / 12));
  EXPECT_EQ(owner.result(), QDialog::Accepted);
}

TEST_F(Calendar, DoubleClickOnADayChoosesIt) {
  // In this grid row 3, column 5 is 13 June.
  test::double_click(calendar, in_cell(3, 5));
  EXPECT_EQ(owner.DSELECTED, sys_days(2024y / 6 / 13));
}

TEST_F(Calendar, MonthMenuOffersTheTwelveMonths) {
  // Starting on 30 May makes the choice of a short month visible: the second entry is February,
  // and day 30 clamps to 29 in 2024.
  calendar->CURRENTDATE(sys_days(2024y / 5 / 30));
  QStringList offered;
  // Queued before EDITMONTH, so it runs from the event loop while the menu is open. It records
  // every entry, triggers the second and closes the menu, and only then does EDITMONTH return.
  QTimer::singleShot(0, [&] {
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    // ASSERT_NE here only leaves the lambda, so the checks after EDITMONTH still run and fail on
    // an empty list.
    ASSERT_NE(menu, nullptr);
    for (QAction* item : menu->actions()) offered << item->text();
    menu->actions()[1]->trigger();
    menu->close();
  });
  calendar->EDITMONTH();
  EXPECT_EQ(offered, PECALENDAR::month_names());
  EXPECT_EQ(offered.size(), 12);
  EXPECT_EQ(calendar->CURRENTDATE(), sys_days(2024y / 2 / 29));
}

struct YearCase {
  const char* typed;
  sys_days result;
};

TEST_F(Calendar, TypedYearTakesEffectWhenTheCalendarIsClicked) {
  // A valid year takes effect. Text that is not a number, and 1700, which is below the spin box's
  // minimum of 1752, both leave the year at 2024.
  const YearCase cases[] = {{"2030", sys_days(2030y / 6 / 12)},
                            {"abc", sys_days(2024y / 6 / 12)},
                            {"1700", sys_days(2024y / 6 / 12)}};
  for (const YearCase& c : cases) {
    calendar->CURRENTDATE(sys_days(2024y / 6 / 12));
    calendar->update();
    calendar->EDITYEAR();
    QSpinBox* year = calendar->OYEARSLE();
    ASSERT_NE(year, nullptr);
    EXPECT_EQ(year->minimum(), 1752);
    EXPECT_EQ(year->maximum(), 2999);
    EXPECT_EQ(year->value(), 2024);
    year->findChild<QLineEdit*>()->setText(QString::fromLatin1(c.typed));
    // Clicking into the calendar commits the typed text and removes the spin box, so OYEARSLE is
    // null again before the next case.
    test::click(calendar, in_cell(0, 4));
    EXPECT_EQ(calendar->CURRENTDATE(), c.result) << c.typed;
    EXPECT_EQ(calendar->OYEARSLE(), nullptr);
  }
}

}  // namespace
}  // namespace zelk
