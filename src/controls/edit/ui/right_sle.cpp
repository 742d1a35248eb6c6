/*
 * Implements the side-button edit family. RIGHTSLE picks its behaviour from the field spec's type:
 * a numeric field sends keys through PROCESSNUM, a date field steps dates or opens the calendar
 * dialog, and any other type acts as a plain QLineEdit. Subclasses add their side button in their
 * constructors and override MOUSEBUTTONDOUBLECLICK, which is reached both by a double click and by
 * SIDEBUTTONCLICK. A numeric edit carries its typing state (new entry, negative) between keys in
 * two flags.
 */
#include "controls/edit/ui/right_sle.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLocale>
#include <QMenu>

#include "controls/calendar/ui/dlg_pe_calendar.h"
#include "controls/edit/numeric_typing.h"
#include "controls/edit/ui/bitmap_button.h"
#include "platform/gui/modal_runner.h"
#include "platform/gui/owner_call.h"
#include "platform/sys/local_date.h"

namespace zelk {

namespace {

constexpr int kSideButtonWidth = 30;

}  // namespace

// Turns the locale's first weekday into the code FIRSTDAYOFTHEWEEK holds; a locale whose week
// starts on Saturday gives 0.
int locale_first_day_of_week() {
  switch (QLocale::system().firstDayOfWeek()) {
    case Qt::Monday: return 2;
    case Qt::Sunday: return 1;
    default: return 0;
  }
}

RIGHTSLE::RIGHTSLE(QWidget* owner, int id, QRect geometry)
    : QLineEdit(owner), FIRSTDAYOFTHEWEEK(locale_first_day_of_week()), id_(id) {
  // An empty rectangle leaves the widget at Qt's default geometry.
  if (!geometry.isEmpty()) setGeometry(geometry);
}

void RIGHTSLE::FIELDSPEC(std::optional<FieldSpec> spec) {
  spec_ = spec;
  if (numeric_mode()) {
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Reformats the present text in the new picture: VAL reads the number and set_number_value
    // writes it back through TRANSFORM.
    set_number_value(number_value());
    // A fresh number starts left of the point, as when the whole field is selected.
    setCursorPosition(0);
  }
}

void RIGHTSLE::set_number_value(double value) {
  // With no spec set, the number is formatted as a default 'N' field.
  setText(QString::fromStdString(TRANSFORM(spec_.value_or(FieldSpec{'N'}), value)));
}

void RIGHTSLE::set_date_value(const EditDate& date) { setText(QString::fromStdString(date_text(date))); }

std::string RIGHTSLE::SETFIELD(std::string_view text, double factor) const {
  return zelk::SETFIELD(spec_.value_or(FieldSpec{'N'}), text, factor);
}

std::string RIGHTSLE::ZEROPAD() const {
  FieldSpec spec = spec_.value_or(FieldSpec{'N'});
  // The pad length is the length of the text already shown, not the spec's length, so padding
  // fills the width on screen.
  spec.length = static_cast<int>(text().size());
  return zelk::ZEROPAD(spec, number_value());
}

void RIGHTSLE::INVALIDACTION() {
  QApplication::beep();
  // Sounds the system beep and emits beeped, so an owner can react to rejected input.
  emit beeped();
}

void RIGHTSLE::add_side_button(const SideButtonRow& row) {
  // The button is created under the edit's parent, not under the edit, so it can stand beside it;
  // place then splits the edit's present rectangle between the two.
  side_ = new SideButton(parentWidget(), row, {}, this);
  place(geometry());
  side_->show();
}

void RIGHTSLE::place(QRect whole) {
  if (side_ == nullptr) {
    setGeometry(whole);
    return;
  }
  // For x 100 and width 200, the button spans 272 to 302 and is one pixel taller, while the edit
  // spans 100 to 270; max keeps the edit's width from going below zero when the rectangle is
  // narrower than 30.
  side_->setGeometry(whole.x() + whole.width() - (kSideButtonWidth - 2), whole.y(), kSideButtonWidth,
                     whole.height() + 1);
  setGeometry(whole.x(), whole.y(), std::max(whole.width() - kSideButtonWidth, 0), whole.height());
}

void RIGHTSLE::COMMAND(int command) {
  // Commands act only on date fields. Today is set even on a read-only edit, because only the
  // calendar command checks isReadOnly.
  if (!date_mode()) return;
  if (command == kCommandCalendar) {
    if (!isReadOnly()) SHOWCALENDAR();
  } else if (command == kCommandToday) {
    set_date_value(local_today());
  }
}

void RIGHTSLE::CALKEYDOWN(bool forward) {
  if (!date_mode()) return;
  const EditDate date = date_value();
  // Text that reads as no date is left as it is.
  if (!date) return;
  set_date_value(*date + std::chrono::days(forward ? 1 : -1));
}

void RIGHTSLE::SHOWCALENDAR() {
  if (!date_mode()) return;
  // The dialog gets the edit itself, and run_modal blocks until it closes.
  DLGPECALENDAR dialog(parentWidget(), *this);
  run_modal(dialog);
  // The text changes only when DSELECTED holds a date; focus returns to the edit in either case.
  if (dialog.DSELECTED) set_date_value(dialog.DSELECTED);
  setFocus();
}

void RIGHTSLE::MOUSEBUTTONDOUBLECLICK() {
  if (date_mode() && !isReadOnly()) SHOWCALENDAR();
}

void RIGHTSLE::mouseDoubleClickEvent(QMouseEvent* event) {
  // A numeric double click selects everything and raises LNEWENTRY, so PROCESSNUM treats the next
  // key as the start of a new number.
  if (numeric_mode()) {
    setFocus();
    selectAll();
    LNEWENTRY = true;
    return;
  }
  if (date_mode()) {
    // The handler returns for any button, so QLineEdit's word selection never runs in date mode.
    if (event->button() == Qt::LeftButton) MOUSEBUTTONDOUBLECLICK();
    return;
  }
  QLineEdit::mouseDoubleClickEvent(event);
}

void RIGHTSLE::contextMenuEvent(QContextMenuEvent* event) {
  // Without a menu of its own, the edit shows Qt's standard menu; DATESLE sets its own menu.
  if (CONTEXTMENU == nullptr) {
    QLineEdit::contextMenuEvent(event);
    return;
  }
  CONTEXTMENU->exec(event->globalPos());
}

void RIGHTSLE::keyPressEvent(QKeyEvent* event) {
  // Date keys are checked before numeric keys; a key that neither handler consumes reaches
  // QLineEdit.
  if (date_mode() && date_key(event)) return;
  if (numeric_mode() && numeric_key(event)) return;
  QLineEdit::keyPressEvent(event);
}

// The keypad's + and - step the date; typed "+" and "-" never show and beep on a text that is no date.
bool RIGHTSLE::date_key(QKeyEvent* event) {
  const bool sign = event->key() == Qt::Key_Plus || event->key() == Qt::Key_Minus;
  // Keypad signs are consumed even on a read-only edit, which only skips the step.
  if (sign && (event->modifiers() & Qt::KeypadModifier)) {
    if (!isReadOnly()) CALKEYDOWN(event->key() == Qt::Key_Plus);
    return true;
  }
  if (event->text() == QStringLiteral("+") || event->text() == QStringLiteral("-")) {
    if (!date_value()) INVALIDACTION();
    return true;
  }
  return false;
}

bool RIGHTSLE::numeric_key(QKeyEvent* event) {
  const bool read_only = isReadOnly();
  switch (event->key()) {
    case Qt::Key_Backspace:
      if (!read_only) {
        // Backspace goes to the typing rules twice, first as a key and then as a character, and
        // the second pass starts from the state the first one left.
        process_number(kKeyBackspace, false);
        process_number(kKeyBackspace, true);
      }
      return true;
    case Qt::Key_Delete:
      if (!read_only) process_number(kKeyDelete, false);
      return true;
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Left:
    case Qt::Key_Right: {
      const int code = event->key() == Qt::Key_Home  ? kKeyHome
                       : event->key() == Qt::Key_End ? kKeyEnd
                       : event->key() == Qt::Key_Left ? kKeyLeft
                                                      : kKeyRight;
      if (!read_only) process_number(code, false);
      return false;  // the edit moves the caret from where the typing put it
    }
    default:
      break;
  }
  const QString typed = event->text();
  // Tab, Return and Escape go back to QLineEdit so focus and editing keys keep working; keys
  // without text, such as F1, do the same.
  if (typed.isEmpty() || typed[0] == u'\t' || typed[0] == u'\r' || typed[0] == u'\x1b') return false;
  // Shortcuts such as Ctrl+C are left to QLineEdit.
  if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
  if (!read_only) {
    // Each character of the typed text goes through on its own. The key is consumed even when the
    // edit is read-only, so nothing is typed.
    for (const QChar c : typed) process_number(c.unicode() < 128 ? c.unicode() : '?', true);
  }
  return true;
}

void RIGHTSLE::process_number(int code, bool is_char) {
  const int start = hasSelectedText() ? selectionStart() : cursorPosition();
  const int finish = hasSelectedText() ? selectionEnd() : cursorPosition();
  const NumericResult r =
      PROCESSNUM(*spec_, {text().toStdString(), start, finish, LNEWENTRY, LNEGATIVE}, {code, is_char});
  LNEWENTRY = r.new_entry;
  LNEGATIVE = r.negative;
  // setText clears the modified flag, so it is saved first and restored afterwards, combined with
  // what the typing rules report.
  const bool was_modified = isModified();
  setText(QString::fromStdString(r.text));
  setModified(was_modified || r.modified);
  setCursorPosition(r.caret);
  if (r.beep) INVALIDACTION();
}

// The double click ignores the field modes and always opens a chooser.
void FILESLE::mouseDoubleClickEvent(QMouseEvent*) { MOUSEBUTTONDOUBLECLICK(); }

void FILESLE::MOUSEBUTTONDOUBLECLICK() {
  // With a folder chooser, SDBFNAME is appended after a slash: folder "/data" with SDBFNAME
  // "names" gives "/data/names".
  if (NDIALOGTYPE == 2) {
    QFileDialog chooser(this, SFDIALOGCAPTION, text());
    chooser.setFileMode(QFileDialog::Directory);
    chooser.setOption(QFileDialog::ShowDirsOnly, true);
    if (run_modal(chooser) != QDialog::Accepted || chooser.selectedFiles().isEmpty()) return;
    QString folder = chooser.selectedFiles().front();
    if (folder.isEmpty()) return;
    if (!SDBFNAME.isEmpty()) {
      if (!folder.endsWith(u'/')) folder += u'/';
      folder += SDBFNAME;
    }
    setText(folder);
    return;
  }
  // The dialog starts at the present text; type 1 asks for an existing file and any other type
  // opens a save dialog.
  QFileDialog chooser(parentWidget(), QString(), text());
  if (NDIALOGTYPE == 1) {
    chooser.setAcceptMode(QFileDialog::AcceptOpen);
    chooser.setFileMode(QFileDialog::ExistingFile);
  } else {
    chooser.setAcceptMode(QFileDialog::AcceptSave);
    chooser.setFileMode(QFileDialog::AnyFile);
  }
  QStringList filters;
  if (XFILTER.isEmpty()) {
    filters << QStringLiteral("All FIles (*.*)");
  } else {
    for (qsizetype i = 0; i < XFILTER.size(); ++i) {
      // A description and its pattern combine as "Text (*.txt)"; a pattern without a matching
      // description is used bare.
      filters << (i < XFILTERDESC.size() ? XFILTERDESC[i] + QStringLiteral(" (") + XFILTER[i] + u')' : XFILTER[i]);
    }
  }
  chooser.setNameFilters(filters);
  if (run_modal(chooser) != QDialog::Accepted || chooser.selectedFiles().isEmpty()) return;
  const QString chosen = chooser.selectedFiles().front();
  // An empty choice leaves the text unchanged.
  if (!chosen.isEmpty()) setText(chosen);
}

PBFILESLE::PBFILESLE(QWidget* owner, int id, QRect geometry) : FILESLE(owner, id, geometry) {
  add_side_button(kFilePbRow);
}

// The date edit's context menu: "&Today" and "&Calendar..." send their commands to the edit.
DATESLE::DATESLE(QWidget* owner, int id, QRect geometry) : RIGHTSLE(owner, id, geometry) {
  // The side button is added before the spec is set, and the empty date then writes date_text's
  // form for no date into the text.
  add_side_button(kDatePbRow);
  FIELDSPEC(FieldSpec{'D', 10, 0});
  CONTEXTMENU = new PEDATESLECONTEXTMENU(this);
  set_date_value(std::nullopt);
  // Overrides the locale's week start for every date edit.
  FIRSTDAYOFTHEWEEK = 1;
}

SEARCHSLE::SEARCHSLE(QWidget* owner, int id, QRect geometry) : RIGHTSLE(owner, id, geometry) {
  add_side_button(kSearchPbRow);
}

void SEARCHSLE::mouseDoubleClickEvent(QMouseEvent*) { MOUSEBUTTONDOUBLECLICK(); }

void SEARCHSLE::MOUSEBUTTONDOUBLECLICK() {
  // The owner gets this edit and its present text.
  call_owner_method(parentWidget(), SYMMETHOD.toStdString(), this, text());
}

}  // namespace zelk
