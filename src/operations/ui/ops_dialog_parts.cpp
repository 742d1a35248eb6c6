/*
 * Creates the controls of the operation, user and registry dialogs. Each control is parented to
 * the dialog, named by the given member name and placed by place_in_dialog_units at a rectangle in
 * dialog units. Helpers also supply lock pictures from the icon theme, tooltip hints under edit
 * fields, and live upper-casing of typed text.
 */
#include "operations/ui/ops_dialog_parts.h"

#include <QComboBox>
#include <QGroupBox>
#include <QIcon>
#include <QStyle>
#include <QToolTip>

#include "core/turkish_text.h"

namespace zelk {

QLabel* ops_fixed_text(QWidget& dialog, const char* name, const QString& text, const DialogUnitRect& at) {
  auto* label = new QLabel(text, &dialog);
  label->setObjectName(QString::fromLatin1(name));
  // Plain text, so a caption is never read as rich text. Word wrap lets a caption break across
  // two-line rectangles, such as the 73 by 19 units used for the current-password caption.
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(true);
  place_in_dialog_units(*label, at);
  return label;
}

namespace {

template <class Edit>
Edit* placed_edit(QWidget& dialog, const char* name, const DialogUnitRect& at) {
  auto* edit = new Edit(&dialog);
  edit->setObjectName(QString::fromLatin1(name));
  place_in_dialog_units(*edit, at);
  return edit;
}

}  // namespace

QLineEdit* ops_edit(QWidget& dialog, const char* name, const DialogUnitRect& at) {
  return placed_edit<QLineEdit>(dialog, name, at);
}

QVSLE* ops_sle(QWidget& dialog, const char* name, const DialogUnitRect& at) {
  return placed_edit<QVSLE>(dialog, name, at);
}

QComboBox* ops_drop_down_list(QWidget& dialog, const char* name, const DialogUnitRect& at) {
  auto* box = new QComboBox(&dialog);
  box->setObjectName(QString::fromLatin1(name));
  box->setEditable(false);
  // The resource height includes the dropped list; the closed box takes one line.
  DialogUnitRect closed = at;
  // For example, a rectangle given with height 60 is placed with height 12.
  closed.cy = 12;
  place_in_dialog_units(*box, closed);
  return box;
}

QGroupBox* ops_group_box(QWidget& dialog, const char* name, const QString& title, const DialogUnitRect& at) {
  auto* box = new QGroupBox(title, &dialog);
  box->setObjectName(QString::fromLatin1(name));
  place_in_dialog_units(*box, at);
  // Lowered under its siblings, so the controls placed over it stay visible and clickable whatever
  // order they were created in.
  box->lower();
  return box;
}

void ops_place_button(QPushButton& button, const char* name, const QString& tooltip, const DialogUnitRect& at) {
  button.setObjectName(QString::fromLatin1(name));
  if (!tooltip.isEmpty()) button.setToolTip(tooltip);
  place_in_dialog_units(button, at);
}

QLabel* ops_lock_picture(QWidget& dialog, const char* name, bool open, const DialogUnitRect& at) {
  auto* label = new QLabel(&dialog);
  label->setObjectName(QString::fromLatin1(name));
  place_in_dialog_units(*label, at);
  const QIcon fallback = dialog.style()->standardIcon(open ? QStyle::SP_DialogOpenButton : QStyle::SP_DialogCloseButton);
  const QIcon icon = QIcon::fromTheme(open ? "object-unlocked" : "object-locked", fallback);
  // Read after placement, so the pixmap is a square whose side is the smaller of the placed width
  // and height.
  const int side = std::min(label->width(), label->height());
  label->setPixmap(icon.pixmap(side, side));
  label->setAlignment(Qt::AlignCenter);
  return label;
}

void ops_balloon(QLineEdit& edit, const QString& text) {
  // Hints requested before the dialog is shown, such as by focus set in a constructor, are
  // dropped.
  if (!edit.isVisible()) return;
  QToolTip::showText(edit.mapToGlobal(QPoint(0, edit.height())), text, &edit);
}

void ops_upper_case_typing(QLineEdit& edit) {
  // textEdited fires only on user edits and not on setText, so the rewrite below does not call
  // this handler again. The connection ends together with the edit.
  QObject::connect(&edit, &QLineEdit::textEdited, &edit, [&edit](const QString& text) {
    const QString upper = QString::fromStdString(TRUPPERQV(text.toStdString()));
    if (upper == text) return;
    const int caret = edit.cursorPosition();
    edit.setText(upper);
    // The caret returns to where it was, so typing in the middle of the text does not jump to the
    // end.
    edit.setCursorPosition(caret);
  });
}

std::string ops_text_of(const QLineEdit& edit) { return edit.text().toStdString(); }

}  // namespace zelk
