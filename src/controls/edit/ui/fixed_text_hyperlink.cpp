/*
 * Shows the caption in the palette's link colour with a pointing-hand cursor, and on a left press
 * hands LINK, or the caption when LINK is empty, to open_link_target.
 */
#include "controls/edit/ui/fixed_text_hyperlink.h"

#include <QMouseEvent>

#include "platform/sys/link_target.h"

namespace zelk {

FIXEDTEXTHYPERLINK::FIXEDTEXTHYPERLINK(QWidget* owner, int id, QRect geometry, const QString& text)
    : QLabel(text, owner) {
  if (id != 0) setProperty("id", id);
  if (!geometry.isEmpty()) setGeometry(geometry);
  QPalette colours = palette();
  // The text role takes the palette's Link colour, so plain text looks like a link without
  // rich-text markup.
  colours.setColor(QPalette::WindowText, colours.color(QPalette::Link));
  setPalette(colours);
  setCursor(Qt::PointingHandCursor);
}

void FIXEDTEXTHYPERLINK::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) open_link_target((LINK.isEmpty() ? text() : LINK).toStdString());
  // The press goes on to QLabel for every button, the left one included, so the label's usual
  // mouse handling stays.
  QLabel::mousePressEvent(event);
}

}  // namespace zelk
