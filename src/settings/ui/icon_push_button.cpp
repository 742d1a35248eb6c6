/*
 * Paints a QPushButton subclass entirely by itself. paintEvent hands its painter through EXPOSE to
 * DRAWTHEBUTTON, which draws the frame, face, state icon, caption and focus rectangle from Qt's
 * down, focus and enabled state and the stored icons and colours. Icon setters, ENABLE/DISABLE,
 * the face brush and focus events all go through ask_repaint, which counts the request and
 * schedules update(). not_yet_painted_ is cleared by the first paint and holds back icon-change
 * repaints until then; disabled_flag_ remembers the last ENABLE/DISABLE so only a real change
 * repaints.
 */
#include "settings/ui/icon_push_button.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>

namespace zelk {

ICONPUSHBUTTON::ICONPUSHBUTTON(QWidget* owner, int id, QPoint origin, QSize size, const QString& text)
    : QPushButton(text, owner), id_(id) {
  // A size with zero or negative width or height keeps the widget's geometry untouched, origin
  // included.
  if (!size.isEmpty()) setGeometry(QRect(origin, size));
}

void ICONPUSHBUTTON::ask_repaint() {
  // The count rises on every call, even though Qt merges pending update() calls into one paint.
  ++repaint_requests_;
  update();
}

const QIcon& ICONPUSHBUTTON::ICONUP(const QIcon& icon) {
  up_ = icon;
  // A kind without a down icon thus shows its up icon when pressed.
  if (down_.isNull()) down_ = icon;
  // Only the icon that is on screen now warrants a repaint: painted before, not pressed, and not
  // disabled through DISABLE.
  if (!not_yet_painted_ && !isDown() && !disabled_flag_) ask_repaint();
  return up_;
}

const QIcon& ICONPUSHBUTTON::ICONDOWN(const QIcon& icon) {
  down_ = icon;
  if (up_.isNull()) up_ = icon;
  if (!not_yet_painted_ && isDown() && !disabled_flag_) ask_repaint();
  return down_;
}

const QIcon& ICONPUSHBUTTON::ICONDISABLED(const QIcon& icon) {
  disabled_ = icon;
  if (!not_yet_painted_ && disabled_flag_) ask_repaint();
  return disabled_;
}

void ICONPUSHBUTTON::set_face_brush(const QColor& colour) {
  face_brush_ = colour;
  ask_repaint();
}

void ICONPUSHBUTTON::ENABLE() {
  // disabled_flag_ tracks only ENABLE/DISABLE, so a repeated call does not repaint, while
  // setEnabled below still runs every time.
  if (disabled_flag_) {
    disabled_flag_ = false;
    ask_repaint();
  }
  setEnabled(true);
}

void ICONPUSHBUTTON::DISABLE() {
  if (!disabled_flag_) {
    disabled_flag_ = true;
    ask_repaint();
  }
  setEnabled(false);
}

// The argument is not read; hasFocus() is consulted at paint time.
void ICONPUSHBUTTON::FOCUSCHANGE(bool) { ask_repaint(); }

void ICONPUSHBUTTON::focusInEvent(QFocusEvent* event) {
  // The base handler runs first so hasFocus() already reflects the new state when the repaint is
  // queued.
  QPushButton::focusInEvent(event);
  FOCUSCHANGE(true);
}

void ICONPUSHBUTTON::focusOutEvent(QFocusEvent* event) {
  QPushButton::focusOutEvent(event);
  FOCUSCHANGE(false);
}

const QIcon& ICONPUSHBUTTON::state_icon() const {
  // Pressed wins over disabled; a disabled button without a disabled icon falls back to the up
  // icon.
  if (drawn_as_pressed()) return down_;
  if (!isEnabled() && !disabled_.isNull()) return disabled_;
  return up_;
}

QRect ICONPUSHBUTTON::icon_rect() const {
  // An empty rectangle means no icon is drawn, and text_rect then gives the caption the full
  // width.
  if (up_.isNull()) return {};
  const int side = height() - 4;
  return QRect(static_cast<int>(left_border_), 2, side, side);
}

QRect ICONPUSHBUTTON::text_rect() const {
  // With no up icon the caption starts at the left frame; with one, it starts after the icon
  // square.
  const int side = up_.isNull() ? 0 : height() - 4;
  // The frame box in Windows terms (right and bottom exclusive) and the caption box inside it.
  int left = 0, top = 0, right = width(), bottom = height();
  if (framed_as_focused()) {
    left = 1;
    top = 1;
  } else {
    right += 1;
    bottom += 1;
  }
  // QRect(point, point) is inclusive, hence the extra -1. Worked example with width 100, height
  // 24, no icon and unfocused: right 101 and bottom 25 give (4,2) to (96,21); when focused or
  // pressed, (5,3) to (95,20).
  return QRect(QPoint(left + side + 4, top + 2), QPoint(right - 4 - 1, bottom - 3 - 1));
}

void ICONPUSHBUTTON::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  EXPOSE(painter);
}

void ICONPUSHBUTTON::EXPOSE(QPainter& painter) { DRAWTHEBUTTON(painter); }

void ICONPUSHBUTTON::DRAWTHEBUTTON(QPainter& painter) {
  // From now on icon setters repaint the visible state.
  not_yet_painted_ = false;
  const QPalette& pal = palette();

  // Frame: a focused or pressed button has a dark line along its top and left and its frame one pixel in.
  QStyleOptionButton frame;
  frame.initFrom(this);
  // features None drops the style's default-button look, and clearing HasFocus stops the style
  // from drawing its own focus; the focus rectangle is drawn around the caption at the end.
  frame.features = QStyleOptionButton::None;
  frame.state |= drawn_as_pressed() ? QStyle::State_Sunken : QStyle::State_Raised;
  frame.state &= ~QStyle::State_HasFocus;
  if (framed_as_focused()) {
    // Moving the panel one pixel right and down leaves row 0 and column 0 free for the dark lines
    // drawn next.
    frame.rect = rect().adjusted(1, 1, 0, 0);
    style()->drawPrimitive(QStyle::PE_PanelButtonCommand, &frame, &painter, this);
    painter.setPen(pal.color(QPalette::ButtonText));
    painter.drawLine(0, 0, width() - 1, 0);
    painter.drawLine(0, 0, 0, height() - 1);
  } else {
    frame.rect = rect();
    style()->drawPrimitive(QStyle::PE_PanelButtonCommand, &frame, &painter, this);
  }
  // The face inside the two-pixel frame.
  if (face_brush_.isValid()) painter.fillRect(frame.rect.adjusted(2, 2, -2, -2), face_brush_);

  // Icon: it does not move when the button is pressed.
  const QRect icon_box = icon_rect();
  // icon_rect does not depend on the press, so the icon stays put while the caption shifts.
  if (!icon_box.isEmpty()) state_icon().paint(&painter, icon_box);

  // Caption.
  QRect box = text_rect();
  const int flags = Qt::AlignCenter | Qt::TextSingleLine | Qt::TextShowMnemonic;
  if (isEnabled()) {
    QColor colour = pal.color(QPalette::ButtonText);
    // text_colour_ is 0x00BBGGRR, with red in the low byte: 0x0000FF gives QColor(255,0,0). The
    // value 0 keeps the palette colour.
    if (text_colour_ > 0) {
      colour = QColor(text_colour_ & 0xFF, (text_colour_ >> 8) & 0xFF, (text_colour_ >> 16) & 0xFF);
    }
    // Pressed captions shift one pixel right and down; the focus rectangle below follows the
    // shifted box.
    if (drawn_as_pressed()) box.adjust(1, 1, 0, 0);
    painter.setPen(colour);
    painter.drawText(box, flags, text());
  } else {
    // Engraved: a light copy one pixel down and right under the shadow-coloured text.
    painter.setPen(pal.color(QPalette::Light));
    // The disabled caption is not shifted, because a disabled button is never drawn pressed.
    painter.drawText(box.translated(1, 1), flags, text());
    painter.setPen(pal.color(QPalette::Dark));
    painter.drawText(box, flags, text());
  }

  if (hasFocus()) {
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    // The focus rectangle hugs the caption box, not the whole button.
    focus.rect = box;
    focus.backgroundColor = pal.color(QPalette::Button);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
  }
}

}  // namespace zelk
