/*
 * Base for captioned owner-drawn controls: it stores the caption, an own font and a text colour,
 * and its paint event hands a painter to the subclass's DRAW, which typically starts with
 * __SETCOLORS.
 */
#include "controls/ownerdrawn/ui/fab_custom_text_cntrl.h"

#include <QApplication>
#include <QPainter>

namespace zelk {

FABCUSTOMTEXTCNTRL::FABCUSTOMTEXTCNTRL(QWidget* owner, int id, QRect geometry) : QWidget(owner) {
  // An id of 0 sets no property, and an empty geometry leaves the widget's own geometry.
  if (id != 0) setProperty("id", id);
  if (!geometry.isEmpty()) setGeometry(geometry);
  // Opaque painting tells Qt the control paints its whole area, so DRAW must fill its background.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void FABCUSTOMTEXTCNTRL::CAPTION(const QString& caption) {
  caption_ = caption;
  setAccessibleName(caption);
  caption_changed();
  update();
}

QFont FABCUSTOMTEXTCNTRL::FONT() const {
  if (font_) return *font_;
  if (parentWidget() != nullptr) return parentWidget()->font();
  return QApplication::font();
}

std::optional<QFont> FABCUSTOMTEXTCNTRL::FONT(std::optional<QFont> font) {
  std::optional<QFont> previous = font_;
  font_ = std::move(font);
  // The widget's Qt font follows the resolved font, and caption_changed lets subclasses react to
  // the new metrics.
  setFont(FONT());
  caption_changed();
  update();
  return previous;
}

void FABCUSTOMTEXTCNTRL::TEXTCOLOR(const QColor& colour) {
  if (!colour.isValid()) return;
  text_colour_ = colour;
  repaint();
}

QBrush FABCUSTOMTEXTCNTRL::__SETCOLORS(QPainter& painter) const {
  painter.setPen(text_colour_.value_or(palette().color(QPalette::WindowText)));
  const QBrush background = palette().button();
  painter.setBackground(background);
  return background;
}

void FABCUSTOMTEXTCNTRL::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  DRAW(painter);
}

}  // namespace zelk
