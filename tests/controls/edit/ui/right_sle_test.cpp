/*
 * Tests the edits built on RIGHTSLE: a right-aligned number field set by FIELDSPEC, and DATESLE,
 * SEARCHSLE and PBFILESLE, each with a side WMBITMAPBUTTON. Modal dialogs these edits open are
 * handled by modal_script, which runs the queued callbacks one per dialog, in order. Counting
 * subclasses replace SIDEBUTTONCLICK, so tests can see whether the button asked its edit, apart
 * from whether it emitted clicked. SearchOwner is reached only by method name.
 */
#include "controls/edit/ui/right_sle.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QFileDialog>
#include <QMenu>
#include <QPushButton>
#include <filesystem>

#include "controls/calendar/ui/dlg_pe_calendar.h"
#include "controls/edit/ui/bitmap_button.h"
#include "support/gui_keys.h"
#include "support/gui_modal_script.h"
#include "support/recording_channel.h"
#include "support/row_name.h"
#include "support/test_env.h"
#include "support/zone_away_from_utc.h"

namespace zelk {
namespace {

// Counts the emissions of a signal.
struct Count {
  template <class Sender, class Signal>
  Count(Sender* sender, Signal signal) {
    // The lambda captures this, so a Count must stay in place and outlive every emission it
    // counts.
    QObject::connect(sender, signal, [this] { ++n; });
  }
  int count() const { return n; }
  int n = 0;
};

using namespace std::chrono;
using test::modal_script;

// Expected texts come from the same date_text formatter the edit uses, so the tests do not depend
// on its format.
QString shown(const EditDate& date) { return QString::fromStdString(date_text(date)); }
EditDate day(int y, unsigned m, unsigned d) { return sys_days(year(y) / m / d); }

class NumericEdit : public ::testing::Test {
 protected:
  NumericEdit() {
    // Ten characters with two decimals, right-aligned, so an empty value shows as "      0.00".
    edit.FIELDSPEC(FieldSpec{'N', 10, 2});
    edit.setFocus();
  }
  QDialog owner;
  RIGHTSLE edit{&owner, 1, QRect(10, 10, 120, 22)};
};

TEST_F(NumericEdit, TypesLikeACalculator) {
  EXPECT_EQ(edit.text(), QStringLiteral("      0.00"));
  test::type_keys(&edit, QStringLiteral("123.45"));
  EXPECT_EQ(edit.text(), QStringLiteral("    123.45"));
  EXPECT_DOUBLE_EQ(edit.number_value(), 123.45);
  // In "    123.45" position 7 is the point, so Backspace removes the 3. The text shifts right to
  // "     12.45" and the caret stays at 7.
  edit.setCursorPosition(7);
  test::press_key(&edit, Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\b"));
  EXPECT_EQ(edit.text(), QStringLiteral("     12.45"));
  EXPECT_EQ(edit.cursorPosition(), 7);
  EXPECT_TRUE(edit.isModified());
}

// The double-click marks a new entry, so the next digit replaces 77 instead of being appended.
TEST_F(NumericEdit, DoubleClickStartsANewNumber) {
  test::type_keys(&edit, QStringLiteral("77"));
  test::double_click(&edit);
  EXPECT_TRUE(edit.new_entry());
  test::type_keys(&edit, QStringLiteral("5"));
  EXPECT_EQ(edit.text(), QStringLiteral("      5.00"));
}

TEST_F(NumericEdit, FullFieldBeeps) {
  Count beeps(&edit, &RIGHTSLE::beeped);
  // The eighth integer digit does not fit the seven places, so it is dropped with a single beep.
  test::type_keys(&edit, QStringLiteral("12345678"));
  EXPECT_EQ(edit.text(), QStringLiteral("1234567.00"));
  EXPECT_EQ(beeps.count(), 1);
}

TEST_F(NumericEdit, ReadOnlyIgnoresTypingButMovesTheCaret) {
  test::type_keys(&edit, QStringLiteral("42"));
  edit.setReadOnly(true);
  const QString before = edit.text();
  test::type_keys(&edit, QStringLiteral("9\b"));
  test::press_key(&edit, Qt::Key_Delete);
  EXPECT_EQ(edit.text(), before);
  test::press_key(&edit, Qt::Key_Home);
  EXPECT_EQ(edit.cursorPosition(), 0);
}

TEST(RightSle, SetfieldAndZeropadUseThePicture) {
  QDialog owner;
  RIGHTSLE edit(&owner);
  edit.FIELDSPEC(FieldSpec{'N', 10, 2});
  // SETFIELD drops the group separator and pads to the picture. A second argument of -1 makes the
  // value negative.
  EXPECT_EQ(edit.SETFIELD("1,234.5"), "   1234.50");
  EXPECT_EQ(edit.SETFIELD("10", -1), "    -10.00");
  edit.set_number_value(12.5);
  // ZEROPAD fills the same ten places with leading zeros in place of blanks.
  EXPECT_EQ(edit.ZEROPAD(), "0000012.50");
}

class DateEdit : public ::testing::Test {
 protected:
  QDialog owner;
  DATESLE edit{&owner, 1, QRect(10, 10, 130, 22)};
};

TEST_F(DateEdit, KeypadStepsTheDateAndTypedSignsNeverShow) {
  Count beeps(&edit, &RIGHTSLE::beeped);
  edit.set_date_value(day(2024, 12, 31));
  // Keypad plus steps one day, here across the year end. Keypad minus below steps back into the
  // leap February.
  test::press_key(&edit, Qt::Key_Plus, Qt::KeypadModifier, QStringLiteral("+"));
  EXPECT_EQ(edit.text(), shown(day(2025, 1, 1)));
  edit.set_date_value(day(2024, 3, 1));
  test::press_key(&edit, Qt::Key_Minus, Qt::KeypadModifier, QStringLiteral("-"));
  EXPECT_EQ(edit.text(), shown(day(2024, 2, 29)));
  // Plus and minus typed without the keypad modifier neither step the date nor show.
  test::type_keys(&edit, QStringLiteral("+-"));
  EXPECT_EQ(edit.text(), shown(day(2024, 2, 29)));
  EXPECT_EQ(beeps.count(), 0);
  edit.setText(QStringLiteral("31/02/2024"));
  // On text that is no date, the two plus presses together give exactly one beep and leave the
  // text unchanged.
  test::type_keys(&edit, QStringLiteral("+"));
  test::press_key(&edit, Qt::Key_Plus, Qt::KeypadModifier, QStringLiteral("+"));
  EXPECT_EQ(edit.text(), QStringLiteral("31/02/2024"));
  EXPECT_EQ(beeps.count(), 1);
}

// The calendar opens on the edit's day with Sunday first; a key moves the day and Enter hands it back.
TEST_F(DateEdit, DoubleClickOpensTheCalendarAndEnterChooses) {
  edit.set_date_value(day(2024, 6, 15));
  // The callback runs once the calendar dialog opens, and "calendar" labels that step of the
  // script.
  modal_script().then(
      [](QDialog& shown_dialog) {
        auto& dialog = dynamic_cast<DLGPECALENDAR&>(shown_dialog);
        PECALENDAR* calendar = dialog.OCALENDAR();
        EXPECT_EQ(EditDate(calendar->CURRENTDATE()), day(2024, 6, 15));
        EXPECT_EQ(calendar->FIRSTDAYOFWEEK(), 1);
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Calendar"));
        // Right moves to the 16th, and Return accepts it back into the edit.
        test::press_key(calendar, Qt::Key_Right);
        test::press_key(calendar, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
      },
      "calendar");
  test::double_click(&edit);
  EXPECT_EQ(edit.text(), shown(day(2024, 6, 16)));
}

TEST_F(DateEdit, ButtonOpensTheCalendarAndEscapeKeepsTheDate) {
  edit.set_date_value(day(2024, 6, 15));
  modal_script().then([](QDialog& shown_dialog) {
    auto& dialog = dynamic_cast<DLGPECALENDAR&>(shown_dialog);
    // The day moved by Down is discarded by Escape.
    test::press_key(dialog.OCALENDAR(), Qt::Key_Down);
    test::press_key(dialog.OCALENDAR(), Qt::Key_Escape);
  }, "calendar");
  test::click(edit.OSIDEBUTTON());
  EXPECT_EQ(edit.text(), shown(day(2024, 6, 15)));
}

TEST_F(DateEdit, CalendarMenuItemAndADoubleClickOnADay) {
  edit.setText(QStringLiteral("no date"));
  test::ZoneAwayFromUtc zone;
  modal_script().then([&zone](QDialog& shown_dialog) {
    auto& dialog = dynamic_cast<DLGPECALENDAR&>(shown_dialog);
    PECALENDAR* calendar = dialog.OCALENDAR();
    EXPECT_EQ(EditDate(calendar->CURRENTDATE()), zone.local_date());  // no date: the local today
    calendar->CURRENTDATE(sys_days(2024y / 6 / 12));
    // June 2024 under Sunday first: the 13th is a Thursday, column 5 of row 3.
    const CalendarRect cell = calendar->layout().cell(3, 5);
    test::double_click(calendar, QPoint(cell.left + 3, cell.top + 3));
  }, "calendar");
  // The context menu holds just Today and Calendar... Triggering the second one opens the scripted
  // dialog.
  const QList<QAction*> items = edit.context_menu()->actions();
  ASSERT_EQ(items.size(), 2);
  EXPECT_EQ(items[0]->text(), QStringLiteral("&Today"));
  EXPECT_EQ(items[1]->text(), QStringLiteral("&Calendar..."));
  items[1]->trigger();
  EXPECT_EQ(edit.text(), shown(day(2024, 6, 13)));
}

// While read-only, the double-click and the Calendar item open nothing and the button emits
// clicked once. Today still fills in the local date.
TEST_F(DateEdit, ReadOnlyOpensNoCalendarButTakesToday) {
  edit.setReadOnly(true);
  Count clicks(edit.OSIDEBUTTON(), &QPushButton::clicked);
  test::double_click(&edit);
  test::click(edit.OSIDEBUTTON());
  edit.context_menu()->actions()[1]->trigger();
  EXPECT_EQ(edit.text(), QString());
  EXPECT_EQ(clicks.count(), 1);
  test::ZoneAwayFromUtc zone;
  edit.context_menu()->actions()[0]->trigger();
  EXPECT_EQ(edit.text(), shown(zone.local_date()));
}

TEST_F(DateEdit, RightDoubleClickOpensNothing) {
  test::double_click(&edit, {-1, -1}, Qt::RightButton);
  EXPECT_EQ(modal_script().pending(), 0U);
}

TEST(SideButtonLayout, ButtonAtTheRightEdgeAndTheEditNarrower) {
  QDialog owner;
  SEARCHSLE edit(&owner, 1, QRect(10, 20, 200, 22));
  // The button takes 30 pixels from the edit and starts 2 pixels past the edit's new right edge
  // (10 + 170 + 2 = 182). It is one pixel taller than the edit.
  EXPECT_EQ(edit.geometry(), QRect(10, 20, 170, 22));
  EXPECT_EQ(edit.OSIDEBUTTON()->geometry(), QRect(182, 20, 30, 23));
  EXPECT_EQ(edit.OSIDEBUTTON()->id(), 10103);
  EXPECT_EQ(edit.OSIDEBUTTON()->HBITMAPUP.size(), QSize(22, 21));
}

// Counts what the side button asks of its edit.
template <class Edit>
class Counting : public Edit {
 public:
  using Edit::Edit;
  // Counts the request in place of the edit's own action, so no dialog or search runs.
  void SIDEBUTTONCLICK() override { ++asked; }
  int asked = 0;
};

struct ButtonRuleCase {
  const char* name;
  // The kind is used as an index into the edit and counter arrays in ReleaseOverTheButton.
  int kind;  // 0 browse, 1 calendar, 2 search
  bool read_only;
  int asked;
  int clicked;
};

// Browse and calendar ask their edit without emitting clicked, while search does both. Read-only
// stops every request, yet calendar and search still emit clicked.
const ButtonRuleCase kButtonRules[] = {
    {"BrowseAsksAndReportsNothing", 0, false, 1, 0},
    {"BrowseReadOnlyDoesNothing", 0, true, 0, 0},
    {"CalendarAsksWithoutClick", 1, false, 1, 0},
    {"CalendarReadOnlyOnlyClicks", 1, true, 0, 1},
    {"SearchAsksThenClicks", 2, false, 1, 1},
    {"SearchReadOnlyOnlyClicks", 2, true, 0, 1},
};

class SideButtonRules : public ::testing::TestWithParam<ButtonRuleCase> {};

TEST_P(SideButtonRules, ReleaseOverTheButton) {
  const ButtonRuleCase& c = GetParam();
  QDialog owner;
  Counting<PBFILESLE> browse(&owner, 1, QRect(0, 0, 100, 20));
  Counting<DATESLE> calendar(&owner, 2, QRect(0, 30, 100, 20));
  Counting<SEARCHSLE> search(&owner, 3, QRect(0, 60, 100, 20));
  RIGHTSLE* edits[] = {&browse, &calendar, &search};
  int* asked[] = {&browse.asked, &calendar.asked, &search.asked};
  RIGHTSLE* edit = edits[c.kind];
  edit->setReadOnly(c.read_only);
  Count clicks(edit->OSIDEBUTTON(), &QPushButton::clicked);
  test::click(edit->OSIDEBUTTON());
  EXPECT_EQ(*asked[c.kind], c.asked);
  EXPECT_EQ(clicks.count(), c.clicked);
  // After release the button must not stay drawn down.
  EXPECT_FALSE(edit->OSIDEBUTTON()->drawn_down());
}

INSTANTIATE_TEST_SUITE_P(Cases, SideButtonRules, ::testing::ValuesIn(kButtonRules), test::RowName());

TEST(SideButton, DraggedOffBeforeReleaseDoesNothing) {
  QDialog owner;
  Counting<SEARCHSLE> search(&owner, 3, QRect(0, 60, 100, 20));
  Count clicks(search.OSIDEBUTTON(), &QPushButton::clicked);
  WMBITMAPBUTTON* button = search.OSIDEBUTTON();
  // Pressing draws the button down and dragging off draws it up. A release away from it then
  // neither asks nor clicks.
  test::mouse_press(button, {5, 5});
  EXPECT_TRUE(button->drawn_down());
  test::mouse_move(button, {100, 100});
  EXPECT_FALSE(button->drawn_down());
  test::mouse_release(button, {100, 100});
  EXPECT_EQ(search.asked, 0);
  EXPECT_EQ(clicks.count(), 0);
}

TEST(SideButton, EnterGoesToTheDialogsDefaultButton) {
  QDialog owner;
  Counting<PBFILESLE> browse(&owner, 1, QRect(0, 0, 100, 20));
  auto* ok = new QPushButton(QStringLiteral("OK"), &owner);
  ok->setDefault(true);
  Count accepted(ok, &QPushButton::clicked);
  owner.show();
  browse.OSIDEBUTTON()->setFocus();
  // Return on the focused side button goes to the dialog's default button instead of the edit's
  // side action.
  test::press_key(browse.OSIDEBUTTON(), Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
  EXPECT_EQ(browse.asked, 0);
  EXPECT_EQ(accepted.count(), 1);
}

TEST(BitmapButton, ToggleStaysDownUntilTheNextClick) {
  QDialog owner;
  WMBITMAPBUTTON button(&owner, 5, QRect(0, 0, 30, 22));
  test::mouse_press(&button, {5, 5});
  EXPECT_TRUE(button.LDOWN);
  test::mouse_release(&button, {5, 5});
  EXPECT_FALSE(button.LDOWN);
  // In two-state mode each full click flips LDOWN, instead of LDOWN following the mouse press.
  button.LTWOSTATE = true;
  test::click(&button, {5, 5});
  EXPECT_TRUE(button.LDOWN);
  test::click(&button, {5, 5});
  EXPECT_FALSE(button.LDOWN);
}

// An owner with the search method, found whatever its letter case.
class SearchOwner : public QDialog {
  Q_OBJECT

 public:
  // Q_INVOKABLE lets SEARCHSLE call this by name. The edit passes itself, which edits records.
  Q_INVOKABLE void SLESEARCH(QObject* edit, const QString& text) {
    edits.push_back(edit);
    texts.push_back(text);
  }
  std::vector<QObject*> edits;
  QStringList texts;
};

// Four triggers give three calls: the double-clicks with "hay" and with read-only "ro", and the
// button with empty text. The button is silent while read-only.
TEST(SearchEdit, HandsItsTextToTheOwnersSearch) {
  SearchOwner owner;
  SEARCHSLE edit(&owner, 1, QRect(0, 0, 120, 22));
  test::type_keys(&edit, QStringLiteral("hay"));
  test::double_click(&edit);
  edit.clear();
  test::click(edit.OSIDEBUTTON());
  edit.setText(QStringLiteral("ro"));
  edit.setReadOnly(true);
  test::double_click(&edit);
  test::click(edit.OSIDEBUTTON());
  EXPECT_EQ(owner.texts, (QStringList{QStringLiteral("hay"), QString(), QStringLiteral("ro")}));
  EXPECT_EQ(owner.edits.front(), &edit);
}

// The owner lacks the method the edit names: the double click and the button call nothing else and tell
// nothing; named again after the owner's method, in any case, the search runs.
TEST(SearchEdit, OwnerWithoutTheMethodIsNoError) {
  SearchOwner owner;
  SEARCHSLE edit(&owner, 1, QRect(0, 0, 120, 22));
  // With no owner method of this name, neither trigger calls anything, shows a message box or
  // changes the text.
  edit.SYMMETHOD = QStringLiteral("nothingByThisName");
  test::type_keys(&edit, QStringLiteral("hay"));
  const std::size_t boxes = test::recorder().boxes().size();
  test::double_click(&edit);
  test::click(edit.OSIDEBUTTON());
  EXPECT_TRUE(owner.texts.isEmpty());
  EXPECT_EQ(test::recorder().boxes().size(), boxes);
  EXPECT_EQ(edit.text(), QStringLiteral("hay"));
  // The lower-case name still reaches SLESEARCH.
  edit.SYMMETHOD = QStringLiteral("slesearch");
  test::double_click(&edit);
  EXPECT_EQ(owner.texts, QStringList{QStringLiteral("hay")});
}

class FileEdit : public ::testing::Test {
 protected:
  QDialog owner;
  PBFILESLE edit{&owner, 100, QRect(0, 0, 200, 22)};
  // The folder name holds non-ASCII characters, so the path must survive the conversions to
  // QString.
  std::filesystem::path folder = test::home_dir() / "Yedek ığş";
};

TEST_F(FileEdit, FolderChoiceAddsTheFileName) {
  std::filesystem::create_directories(folder);
  // Dialog type 2 chooses a folder. Once SDBFNAME is set, a chosen folder gets that file name
  // appended.
  edit.NDIALOGTYPE = 2;
  edit.SFDIALOGCAPTION = QStringLiteral("Pick");
  const QString chosen = QString::fromStdString(folder.string());
  const auto pick = [chosen](QDialog& dialog) {
    auto& files = dynamic_cast<QFileDialog&>(dialog);
    EXPECT_EQ(files.windowTitle(), QStringLiteral("Pick"));
    files.selectFile(chosen);
    QMetaObject::invokeMethod(&files, "accept", Qt::DirectConnection);
  };
  // Three dialogs are expected in order: two choices accepted, then one cancelled, which must
  // leave the text as it was.
  modal_script().then(pick, "folder").then(pick, "folder").then([](QDialog& d) { d.reject(); }, "cancelled");
  test::click(edit.OSIDEBUTTON());
  EXPECT_EQ(edit.text(), chosen);
  edit.SDBFNAME = QStringLiteral("X.DBF");
  test::double_click(&edit);
  EXPECT_EQ(edit.text(), chosen + QStringLiteral("/X.DBF"));
  test::double_click(&edit);
  EXPECT_EQ(edit.text(), chosen + QStringLiteral("/X.DBF"));
}

TEST_F(FileEdit, OpenAndSaveDialogsOfferAllFilesWithoutAFilter) {
  // Type 1 opens a file and types 0 and 3 save one. Without XFILTER, each gets a single all-files
  // filter.
  for (int type : {1, 0, 3}) {
    edit.NDIALOGTYPE = type;
    modal_script().then([type](QDialog& dialog) {
      auto& files = dynamic_cast<QFileDialog&>(dialog);
      EXPECT_EQ(files.nameFilters(), QStringList{QStringLiteral("All FIles (*.*)")});
      EXPECT_EQ(files.acceptMode(), type == 1 ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
      dialog.reject();
    }, "file dialog");
    test::double_click(&edit);
  }
  // XFILTERDESC has fewer entries than XFILTER, so only the first pattern gets a description and
  // the second is shown bare.
  edit.XFILTER = QStringList{QStringLiteral("*.DBF"), QStringLiteral("*.*")};
  edit.XFILTERDESC = QStringList{QStringLiteral("Tables")};
  modal_script().then([](QDialog& dialog) {
    EXPECT_EQ(dynamic_cast<QFileDialog&>(dialog).nameFilters(),
              (QStringList{QStringLiteral("Tables (*.DBF)"), QStringLiteral("*.*")}));
    dialog.reject();
  }, "file dialog");
  test::double_click(&edit);
  // Every dialog was rejected, so the text stays empty.
  EXPECT_EQ(edit.text(), QString());
}

}  // namespace
}  // namespace zelk

#include "right_sle_test.moc"
