/*
 * Paints an owner-drawn bitmap button and turns input into its pressed, hot and focused state. The
 * base class's paint hands a painter to DRAW, which fills the background and then draws the face,
 * image, caption and focus. The image and caption places come from layout(), which recomputes them
 * from the content area, the font metrics and the current state on every call. Mouse, key, focus
 * and enable events only change the state flags and request a repaint; a click calls the owner's
 * method named by objectName(). The drop-down button reuses all of this with its own face and a
 * narrower content area.
 */
#include "controls/ownerdrawn/ui/fab_bitmap_button.h"

#include <QEnterEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <qdrawutil.h>

#include "platform/gui/owner_call.h"

namespace zelk {

namespace {

// ButtonRect's right and bottom are exclusive while QRect's corners are inclusive, so {2, 3, 12,
// 13} becomes a 10 × 10 QRect.
QRect to_qrect(const ButtonRect& r) { return QRect(QPoint(r.left, r.top), QPoint(r.right - 1, r.bottom - 1)); }

}  // namespace

FABBITMAPBUTTON::FABBITMAPBUTTON(QWidget* owner, int id, QRect geometry) : FABCUSTOMTEXTCNTRL(owner, id, geometry) {
  // Strong focus lets Enter and Space reach keyPressEvent. Mouse tracking delivers moves with no
  // button held, and those moves set the hot state.
  setFocusPolicy(Qt::StrongFocus);
  setMouseTracking(true);
}

void FABBITMAPBUTTON::CAPTIONPOS(std::string_view name) {
  if (const std::optional<CaptionPos> pos = caption_pos_named(name)) caption_pos_ = *pos;
}

void FABBITMAPBUTTON::IMAGELIST(std::optional<ImageList> images) {
  images_ = std::move(images);
  UPDATE();
}

void FABBITMAPBUTTON::USEXPTHEME(bool use) {
  use_theme_ = use;
  UPDATE();
}

// Looks up the owner's method by the button's objectName() through call_owner_method.
void FABBITMAPBUTTON::call_owner() { call_owner_method(parentWidget(), objectName().toStdString()); }

void FABBITMAPBUTTON::click() { call_owner(); }

ButtonLayout FABBITMAPBUTTON::layout() const {
  const QRect content = _GETCLIENTRECT();
  const QFontMetrics metrics(FONT());
  const QRect text = metrics.boundingRect(content, Qt::TextShowMnemonic, CAPTION());
  ButtonLayoutInput in;
  in.width = content.width();
  in.height = content.height();
  if (images_) {
    in.image_width = images_->size.width();
    in.image_height = images_->size.height();
  }
  in.text_width = text.width();
  in.text_height = text.height();
  in.empty_caption = CAPTION().isEmpty();
  in.shifted = LPUSHED || !isEnabled();
  in.pos = caption_pos_;
  return bitmap_button_layout(in);
}

void FABBITMAPBUTTON::DRAW(QPainter& painter) {
  const QBrush background = __SETCOLORS(painter);
  painter.fillRect(rect(), background);
  _DRAWCONTROL(painter);
  _DRAWIMAGE(painter);
  _DRAWTEXT(painter);
  if (LFOCUSED) _DRAWFOCUS(painter);
}

void FABBITMAPBUTTON::_DRAWCONTROL(QPainter& painter) {
  if (use_theme_) {
    QStyleOptionButton option;
    option.initFrom(this);
    option.rect = rect();
    option.state |= LPUSHED ? QStyle::State_Sunken : QStyle::State_Raised;
    if (LHOT) option.state |= QStyle::State_MouseOver;
    if (LFOCUSED) option.features |= QStyleOptionButton::DefaultButton;
    style()->drawControl(QStyle::CE_PushButtonBevel, &option, &painter, this);
    return;
  }
  // When focused, the classic face shrinks by a pixel on each side to leave room for the black
  // frame that _DRAWFOCUS draws at the edge.
  const QRect face = LFOCUSED ? rect().adjusted(1, 1, -1, -1) : rect();
  qDrawWinButton(&painter, face, palette(), LPUSHED);
}

// One picture shows in every state a list lacks; disabled, image 3 of four or image 0 greyed.
void FABBITMAPBUTTON::_DRAWIMAGE(QPainter& painter) {
  // Nothing is drawn without images; with at least one image, button_image_index returns an index
  // inside the list.
  if (!images_ || images_->count() == 0) return;
  const QPoint corner = to_qrect(layout().image).topLeft();
  const int n = images_->count();
  if (!isEnabled()) {
    if (n >= 4) {
      painter.drawPixmap(corner, images_->images[3]);
    } else {
      const QIcon icon(images_->images[0]);
      painter.drawPixmap(corner, icon.pixmap(images_->size, QIcon::Disabled));
    }
    return;
  }
  painter.drawPixmap(corner, images_->images[static_cast<std::size_t>(button_image_index(n, LPUSHED, LHOT))]);
}

void FABBITMAPBUTTON::_DRAWTEXT(QPainter& painter) {
  // The painter is saved and restored because the font and a disabled pen would otherwise carry
  // over into the focus drawing.
  painter.save();
  painter.setFont(FONT());
  const QRect box = to_qrect(layout().caption);
  if (!isEnabled()) painter.setPen(palette().color(QPalette::Disabled, QPalette::WindowText));
  if (use_theme_) {
    style()->drawItemText(&painter, box, Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic, palette(), isEnabled(),
                          CAPTION(), QPalette::NoRole);
  } else {
    painter.drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic, CAPTION());
  }
  painter.restore();
}

void FABBITMAPBUTTON::_DRAWFOCUS(QPainter& painter) {
  const QRect content = _GETCLIENTRECT();
  QRect focus;
  // The focus frame hugs the caption 2 pixels out only when there are both a caption and images;
  // otherwise it is the content area inset by 4.
  if (CAPTION().isEmpty()) {
    focus = content.adjusted(4, 4, -4, -4);
  } else if (images_) {
    focus = to_qrect(layout().caption).adjusted(-2, -2, 2, 2);
  } else {
    focus = content.adjusted(4, 4, -4, -4);
  }
  if (!use_theme_) {
    painter.setPen(Qt::black);
    painter.drawRect(content.adjusted(0, 0, -1, -1));
  }
  QStyleOptionFocusRect option;
  option.initFrom(this);
  option.rect = focus;
  style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
}

void FABBITMAPBUTTON::mousePressEvent(QMouseEvent* event) {
  LPUSHED = true;
  // Pressing clears hot so that the pressed image and face show.
  LHOT = false;
  setFocus(Qt::MouseFocusReason);
  UPDATE();
  event->accept();
}

void FABBITMAPBUTTON::mouseMoveEvent(QMouseEvent* event) {
  const bool inside = rect().contains(event->position().toPoint());
  // While a button is held, pushed follows whether the pointer is inside, so dragging off drops
  // the pressed look; otherwise a move only updates hot.
  if (event->buttons() != Qt::NoButton) {
    LPUSHED = inside;
  } else {
    LHOT = inside;
  }
  UPDATE();
}

// The click is decided on the pressed state before the release: dragged off, the release calls nothing.
void FABBITMAPBUTTON::mouseReleaseEvent(QMouseEvent* event) {
  const bool click_now = event->button() == Qt::LeftButton && LPUSHED;
  if (click_now) {
    call_owner();
    setFocus(Qt::MouseFocusReason);
  }
  LPUSHED = false;
  UPDATE();
}

void FABBITMAPBUTTON::keyPressEvent(QKeyEvent* event) {
  // Auto-repeat is ignored so a held key clicks only once; other keys go to the base class.
  if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space) &&
      !event->isAutoRepeat()) {
    call_owner();
    return;
  }
  FABCUSTOMTEXTCNTRL::keyPressEvent(event);
}

void FABBITMAPBUTTON::enterEvent(QEnterEvent*) {
  LHOT = true;
  UPDATE();
}

void FABBITMAPBUTTON::leaveEvent(QEvent*) {
  LHOT = false;
  UPDATE();
}

void FABBITMAPBUTTON::focusInEvent(QFocusEvent*) {
  LFOCUSED = true;
  UPDATE();
}

void FABBITMAPBUTTON::focusOutEvent(QFocusEvent*) {
  LFOCUSED = false;
  UPDATE();
}

void FABBITMAPBUTTON::changeEvent(QEvent* event) {
  // Enabling or disabling changes the greyed image, the text colour and the 2-pixel shift, so the
  // button repaints.
  if (event->type() == QEvent::EnabledChange) UPDATE();
  FABCUSTOMTEXTCNTRL::changeEvent(event);
}

// The arrow area: a downward triangle of 5, 3 and 1 pixels and a light and a dark separator line,
// the arrow a pixel left when focused and a pixel lower when pressed.
void FABDROPDOWNBITMAPBUTTON::_DRAWCONTROL(QPainter& painter) {
  FABBITMAPBUTTON::_DRAWCONTROL(painter);
  const int w = width();
  const int h = height();
  // Unfocused and unpressed, a width of 80 and a height of 24 put the arrow rows at y 10, 11 and
  // 12, covering x 69–73, 70–72 and 71.
  const int x0 = w - 11 - (LFOCUSED ? 1 : 0);
  const int xr = w - (LFOCUSED ? 1 : 0);
  const int y0 = (h >> 1) - 2 + (LPUSHED ? 1 : 0);
  painter.setPen(Qt::black);
  for (int i = 0; i < 3; ++i) painter.drawLine(x0 + i, y0 + i, xr - 7 - i, y0 + i);
  const int xs = w - (LFOCUSED ? 1 : 0);
  painter.setPen(Qt::white);
  // The separators sit 14 and 15 pixels from the right edge and run from y 4 to h − 5.
  painter.drawLine(xs - 14, 4, xs - 14, h - 5);
  painter.setPen(palette().color(QPalette::Dark));
  painter.drawLine(xs - 15, 4, xs - 15, h - 5);
}

}  // namespace zelk
