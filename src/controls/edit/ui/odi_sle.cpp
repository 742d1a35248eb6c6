/*
 * Sends each key of a number ("N") or date ("D") edit through the shared typing rules, together
 * with the text and the selected range, then writes back the text and caret they return. Other
 * types, and the keys those rules do not take, go to QLineEdit unchanged.
 */
#include "controls/edit/ui/odi_sle.h"

#include <QKeyEvent>

#include "platform/sys/local_date.h"

namespace zelk {

ODI_SLE::ODI_SLE(QWidget* owner, int id, QRect geometry, const QString& type) : QLineEdit(owner), type_(type) {
  if (id != 0) setProperty("id", id);
  if (!geometry.isEmpty()) setGeometry(geometry);
}

bool ODI_SLE::SETLEN(int length, int decimals) {
  limits_ = zelk::SETLEN(length, decimals);
  return true;
}

void ODI_SLE::keyPressEvent(QKeyEvent* event) {
  const bool number = type_ == QStringLiteral("N");
  const bool date = type_ == QStringLiteral("D");
  if (!number && !date) {
    QLineEdit::keyPressEvent(event);
    return;
  }
  OdiKey key;
  if (event->key() == Qt::Key_Delete) {
    // Delete goes to the typing rules as a special key rather than as a character.
    key = {46, true};
  } else if (!event->text().isEmpty() && event->text()[0].unicode() != 0x1b && event->text()[0] != u'\t' &&
             event->text()[0] != u'\r') {
    const char16_t c = event->text()[0].unicode();
    // Characters beyond ASCII reach the rules as '?', so the rules only ever see 7-bit codes.
    key = {c < 128 ? static_cast<int>(c) : '?', false};
  } else {
    QLineEdit::keyPressEvent(event);
    return;
  }
  // With no selection both ends are the caret, so the rules get an empty range.
  const int start = hasSelectedText() ? selectionStart() : cursorPosition();
  const int finish = hasSelectedText() ? selectionEnd() : cursorPosition();
  const OdiEdit now{text().toStdString(), start, finish};
  const OdiEdit next = number ? odi_number_key(limits_, now, key) : odi_date_key(now, key, local_today());
  const QString shown = QString::fromStdString(next.text);
  // plain_ keeps the number without its grouping: "1,234.5" is stored as "1234.5".
  if (number) plain_ = QString(shown).remove(u',');
  if (shown != text()) setText(shown);
  // The caret is placed after setText, because setText puts it at the end.
  setCursorPosition(next.start);
}

}  // namespace zelk
