// The edit controls for review: a gallery of every control, and the calendar dropped under a date edit.
#include <QDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include "controls/calendar/ui/pe_calendar.h"
#include "controls/edit/ui/bitmap_list_box.h"
#include "controls/edit/ui/fixed_text_hyperlink.h"
#include "controls/edit/ui/odi_sle.h"
#include "controls/edit/ui/right_sle.h"
#include "controls/edit/ui/small_edits.h"
#include "platform/gui/dialog_units.h"
#include "platform/gui/picture_provider.h"
#include "render_sample.h"

namespace zelk::render {
namespace {

using namespace std::chrono;

// One row: a caption and the control at its left edge, in a fixed box so the side buttons have room.
QWidget* framed(QWidget* parent, const QString& caption, int height, QFormLayout& form) {
  // The box is the control's parent. It is fixed at 240 px wide, so a control placed at x 0 with a
  // width of at most 230 leaves room at the right. Single-line rows use a height of 24, and the
  // list row uses 90.
  auto* box = new QWidget(parent);
  box->setFixedSize(240, height);
  form.addRow(caption, box);
  return box;
}

std::unique_ptr<QWidget> gallery() {
  auto dialog = std::make_unique<QDialog>();
  dialog->setWindowTitle(QStringLiteral("Edit controls"));
  // The dialog font is set on the dialog, and child widgets inherit it.
  dialog->setFont(dialog_font());
  auto* form = new QFormLayout(dialog.get());

  // Each control gets its own id, 100 to 108. The QRect is its geometry inside its box.
  auto* file = new PBFILESLE(framed(dialog.get(), QStringLiteral("File name"), 24, *form), 100, QRect(0, 0, 230, 21));
  file->setText(QStringLiteral("/home/user/Documents/Yedek"));
  auto* date = new DATESLE(framed(dialog.get(), QStringLiteral("Date"), 24, *form), 101, QRect(0, 0, 130, 21));
  // The date is built from chrono calendar literals, so the edit shows the same day on every
  // render.
  date->set_date_value(sys_days(2026y / 12 / 13));
  auto* search = new SEARCHSLE(framed(dialog.get(), QStringLiteral("Search"), 24, *form), 102, QRect(0, 0, 180, 21));
  search->setText(QStringLiteral("barley"));
  auto* number = new RIGHTSLE(framed(dialog.get(), QStringLiteral("Number"), 24, *form), 103, QRect(0, 0, 120, 21));
  // The field spec is set before the value, so 1234.5 is shown under that spec.
  number->FIELDSPEC(FieldSpec{'N', 10, 2});
  number->set_number_value(1234.5);
  auto* stopwatch = new TIMERSLE(framed(dialog.get(), QStringLiteral("Stopwatch"), 24, *form), 104, QRect(0, 0, 80, 21));
  stopwatch->STYLE(0);
  // Both clocks are fixed lambdas, so the stopwatch reading does not depend on when the sample is
  // rendered.
  stopwatch->set_clocks([] { return Stopwatch::Clock::time_point{}; }, [] { return 13h + 5min + 9s; });
  // TIMER runs only after the fixed clocks are in place.
  stopwatch->TIMER();
  auto* smart = new SMARTSLE(framed(dialog.get(), QStringLiteral("Moves on at Enter"), 24, *form), 105, QRect(0, 0, 120, 21));
  smart->setText(QStringLiteral("12.50"));
  auto* odi = new ODI_SLE(framed(dialog.get(), QStringLiteral("Formatted number"), 24, *form), 106, QRect(0, 0, 120, 21));
  odi->setText(QStringLiteral("-1,234,567.25"));
  // The trailing "D" is the only difference from the number edit above.
  auto* odi_date = new ODI_SLE(framed(dialog.get(), QStringLiteral("Formatted date"), 24, *form), 107, QRect(0, 0, 120, 21),
                               QStringLiteral("D"));
  odi_date->setText(QStringLiteral("13.12.2026"));
  // The blinking text and the link are added to the form directly, without a fixed box.
  auto* blinking = new BLINKINGFIXEDTEXT(dialog.get(), QStringLiteral("Blinking text"));
  blinking->BLINKING();
  form->addRow(QStringLiteral("Blinking"), blinking);
  auto* link = new FIXEDTEXTHYPERLINK(dialog.get(), 108, {}, QStringLiteral("https://example.org/feeds"));
  form->addRow(QStringLiteral("Link"), link);

  // The list is 88 px tall inside a 90 px box. MULTILINE and the bitmap height are set before any
  // node is added. Two nodes carry a 20×16 pixmap. The icon node passes an empty pixmap and gives
  // its picture as the last argument.
  auto* list = new BITMAPLISTBOX(framed(dialog.get(), QStringLiteral("Bitmap list"), 90, *form), QRect(0, 0, 230, 88));
  list->MULTILINE = true;
  list->NBITMAPHEIGHT = 28;
  list->ADDNODE(QStringLiteral("Barley;ground"), 1, NodeImage::Bitmap, platform_picture("SEARCH").pixmap(20, 16));
  list->ADDNODE(QStringLiteral("Maize silage"), 2, NodeImage::Icon, {}, platform_picture("ZEKMAIN"));
  list->ADDNODE(QStringLiteral("Soybean meal"), 3, NodeImage::Bitmap, platform_picture("COWCOW").pixmap(20, 16));
  // Row 1 is the second node, "Maize silage".
  list->setCurrentRow(1);

  auto* tabs = new XTABCONTROL(dialog.get());
  // Each tab uses its name as both of its texts and as the text of its page label.
  for (const char* name : {"Animal", "Feeds", "Locked"}) {
    tabs->APPENDTAB(QString::fromLatin1(name), QString::fromLatin1(name), new QLabel(QString::fromLatin1(name)));
  }
  // Index 2 is the third tab, "Locked".
  tabs->PREVENTSELECTION(2);
  tabs->setFixedSize(240, 60);
  form->addRow(QStringLiteral("Tabs"), tabs);
  return dialog;
}

// The calendar as it drops down under a date edit.
std::unique_ptr<QWidget> calendar_under_edit() {
  auto window = std::make_unique<QWidget>();
  window->setFont(dialog_font());
  window->setWindowTitle(QStringLiteral("Calendar"));
  // The calendar's size comes from dialog units, so it follows the font. The window is at least
  // 220 px wide, with 20 px of margin. The extra 50 px of height hold the date edit and the group
  // box title.
  const QSize calendar_size = dialog_size_to_pixels(171, 91);
  window->resize(std::max(calendar_size.width() + 20, 220), calendar_size.height() + 50);
  auto* date = new DATESLE(window.get(), 101, QRect(10, 10, 150, 21));
  date->set_date_value(sys_days(2026y / 12 / 13));
  auto* frame = new QGroupBox(QStringLiteral("Calendar"), window.get());
  // Placed at y 32, just below the date edit, which ends at 10 + 21 = 31.
  frame->setGeometry(10, 32, calendar_size.width(), calendar_size.height());
  // The calendar rectangle is given in dialog units of the window font and moved 12 px down to
  // clear the group box title.
  auto* calendar = new PECALENDAR(frame, dialog_units_to_pixels({2, 2, 165, 86}, window->font()).translated(0, 12));
  // Copying the date edit's first weekday keeps the calendar's columns the same as the edit's.
  calendar->FIRSTDAYOFTHEWEEK(date->FIRSTDAYOFTHEWEEK);
  calendar->CURRENTDATE(sys_days(2026y / 12 / 13));
  return window;
}

}  // namespace
}  // namespace zelk::render

ZELK_RENDER_SAMPLE("edit_controls_gallery", [] { return zelk::render::gallery(); });
ZELK_RENDER_SAMPLE("calendar_under_date_edit", [] { return zelk::render::calendar_under_edit(); });
