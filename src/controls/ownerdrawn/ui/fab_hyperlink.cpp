/*
 * Draws the caption as a link and, on a left release, opens or calls what the link points to.
 */
#include "controls/ownerdrawn/ui/fab_hyperlink.h"

#include <QMouseEvent>
#include <QPainter>

#include "platform/gui/owner_call.h"
#include "platform/sys/link_target.h"

namespace zelk {

FABHYPERLINK::FABHYPERLINK(QWidget* owner, int id, QRect geometry) : FABCUSTOMTEXTCNTRL(owner, id, geometry) {
  QFont underlined = FONT();
  underlined.setUnderline(true);
  // Underlines a copy of the font and stores it as the link's own font.
  FONT(underlined);
  TEXTCOLOR(QColor(0, 0, 255));
  setCursor(Qt::PointingHandCursor);
  // Not opaque, since TRANSPARENT leaves the parent showing through.
  setAttribute(Qt::WA_OpaquePaintEvent, false);
}

void FABHYPERLINK::TRANSPARENT(bool on) {
  transparent_ = on;
  UPDATE();
}

void FABHYPERLINK::DRAW(QPainter& painter) {
  painter.setFont(FONT());
  const QFontMetrics metrics(FONT());
  if (AUTOSIZE) {
    const QSize extent(metrics.horizontalAdvance(CAPTION()), metrics.height());
    // Autosize fits the widget to the caption's advance and line height; the text is drawn on a
    // baseline at the ascent.
    if (size() != extent) resize(extent);
  }
  const QBrush background = __SETCOLORS(painter);
  if (!transparent_) painter.fillRect(rect(), background);
  painter.drawText(QPoint(0, metrics.ascent()), CAPTION());
}

void FABHYPERLINK::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  if (!ACTION.trimmed().isEmpty()) {
    open_link_target(ACTION.toStdString());
    return;
  }
  // When the owner has no method of that name, the caption itself is opened.
  if (call_owner_method(parentWidget(), objectName().toStdString()).called) return;
  open_link_target(CAPTION().toStdString());
}

}  // namespace zelk
