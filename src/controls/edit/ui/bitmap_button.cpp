/*
 * Implements the picture push button and the edits' side buttons. Every change of the pressed
 * state goes through set_state, which sets LDOWN and repaints. paintEvent then draws the picture
 * that matches LDOWN. The mouse and Space handlers let the base QPushButton track the press first,
 * then copy its down state. A left release over the button asks released_over whether the base may
 * finish the click. A SideButton takes its pictures, focus policy and release rule from its row.
 */
#include "controls/edit/ui/bitmap_button.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "controls/edit/ui/right_sle.h"
#include "controls/ui/control_pictures.h"

namespace zelk {

WMBITMAPBUTTON::WMBITMAPBUTTON(QWidget* owner, int id, QRect geometry, const QString& text)
    : QPushButton(text, owner), id_(id) {
  // Neither default flag is set, so Enter never presses this button.
  setAutoDefault(false);
  setDefault(false);
  if (!geometry.isEmpty()) setGeometry(geometry);
}

// In toggle mode the first press sets both LDOWN and LINSTATE, and that press's release only
// clears LINSTATE, so the button stays drawn down. The next press changes nothing, and its release
// finally lets the button up. Without toggle mode, the drawn state simply follows the press.
void WMBITMAPBUTTON::set_state(bool pressed) {
  if (LTWOSTATE) {
    if (pressed && !LDOWN) {
      LINSTATE = true;
      LDOWN = true;
    } else if (!pressed && LINSTATE) {
      LINSTATE = false;
    } else if (!pressed) {
      LDOWN = false;
    }
  } else {
    LDOWN = pressed;
  }
  update();
}

void WMBITMAPBUTTON::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().button());
  const QPixmap& picture = LDOWN ? HBITMAPDOWN : HBITMAPUP;
  if (!picture.isNull()) painter.drawPixmap(0, 0, picture);
}

void WMBITMAPBUTTON::mousePressEvent(QMouseEvent* event) {
  QPushButton::mousePressEvent(event);
  if (event->button() == Qt::LeftButton && isDown()) set_state(true);
}

void WMBITMAPBUTTON::mouseMoveEvent(QMouseEvent* event) {
  const bool was = isDown();
  QPushButton::mouseMoveEvent(event);
  // Leaving the button while held lets it up, coming back presses it again.
  if (!LTWOSTATE && was != isDown()) set_state(isDown());
}

void WMBITMAPBUTTON::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    QPushButton::mouseReleaseEvent(event);
    return;
  }
  // Only a release that ends a press and lands on the button counts as over it; any other release
  // just ends the press.
  const bool over = isDown() && hitButton(event->position().toPoint());
  if (!over) {
    QPushButton::mouseReleaseEvent(event);
    set_state(false);
    return;
  }
  // A release the base button does not take still ends its press, without a click.
  if (!released_over()) setDown(false);
  QPushButton::mouseReleaseEvent(event);
  set_state(false);
}

void WMBITMAPBUTTON::keyPressEvent(QKeyEvent* event) {
  QPushButton::keyPressEvent(event);
  if (event->key() == Qt::Key_Space && !event->isAutoRepeat() && isDown()) set_state(true);
}

void WMBITMAPBUTTON::keyReleaseEvent(QKeyEvent* event) {
  const bool was = isDown();
  QPushButton::keyReleaseEvent(event);
  if (event->key() == Qt::Key_Space && !event->isAutoRepeat() && was) set_state(false);
}

void WMBITMAPBUTTON::focusInEvent(QFocusEvent* event) { QPushButton::focusInEvent(event); }

// The object name is the up picture's name. A row with tab_stop can take the focus by keyboard;
// otherwise it takes focus only by click.
SideButton::SideButton(QWidget* owner, const SideButtonRow& row, QRect geometry, RIGHTSLE* edit)
    : WMBITMAPBUTTON(owner, row.id, geometry), row_(row), edit_(edit) {
  setObjectName(QString::fromLatin1(row.up));
  setFocusPolicy(row.tab_stop ? Qt::StrongFocus : Qt::ClickFocus);
  HBITMAPUP = control_picture(row.up, QSize(row.width, row.height));
  HBITMAPDOWN = control_picture(row.down, QSize(row.width, row.height));
}

// The read-only state is read before the edit's click handler runs, and the WhenReadOnly rule uses
// that value.
bool SideButton::released_over() {
  const bool read_only = edit_->isReadOnly();
  if (!read_only) edit_->SIDEBUTTONCLICK();
  switch (row_.pass_on) {
    case ReleasePassOn::Never: return false;
    case ReleasePassOn::WhenReadOnly: return read_only;
    case ReleasePassOn::Always: return true;
  }
  return true;
}

}  // namespace zelk
