#include "app/shell/acf_mdi_area.h"

#include <QEvent>
#include <QFontMetrics>
#include <QMdiSubWindow>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "platform/gui/dialog_units.h"

namespace zelk {

namespace {

constexpr double kScreenDpi = 96.0;

void draw_gradient(QPainter& p, QSize size, const MdiBackground& b) {
  // One row at a time, each in its own interpolated colour.
  for (int y = 0; y < size.height(); ++y)
    p.fillRect(0, y, size.width(), 1, gradient_row_colour(b.COLORINI, b.COLOREND, size.height(), y));
}

void draw_tiled(QPainter& p, QSize size, const QPixmap& bitmap) {
  const int bw = bitmap.width(), bh = bitmap.height();
  if (bw <= 0 || bh <= 0) return;
  // Counting to width / bw inclusive draws the partial tile at the edge: width 250 with bw 100
  // places tiles at 0, 100 and 200.
  for (int i = 0; i <= size.width() / bw; ++i)
    for (int j = 0; j <= size.height() / bh; ++j) p.drawPixmap(bw * i, bh * j, bitmap);
}

void draw_placed(QPainter& p, QSize size, const MdiBackground& b) {
  const QPixmap& bitmap = b.bitmap;
  const int w = size.width(), h = size.height(), bw = bitmap.width(), bh = bitmap.height();
  const unsigned style = b.BITMAPSTYLE;
  bool stretch = style == 3;
  int x = 0, y = 0;
  if (style != 3) {
    if (w > bw) x = style == 2 ? (w - bw) / 2 : (b.BITMAPPOSITION ? b.BITMAPPOSITION->x() : 0);
    else if (style == 2 && w < bw) stretch = true;
    // Other styles measure y from the bottom: h 600, bh 100 and position y 0 put the bitmap's top
    // at 500. When the area is no larger, x or y stays 0.
    if (h > bh) y = style == 2 ? (h - bh) / 2 : h - (b.BITMAPPOSITION ? b.BITMAPPOSITION->y() : 0) - bh;
    else if (style == 2 && h < bh) stretch = true;
  }
  if (stretch) p.drawPixmap(QRect(0, 0, w, h), bitmap);
  else p.drawPixmap(x, y, bitmap, 0, 0, w, h);
}

QFont title_font(double divisor, int area_height) {
  QFont font = resource_font("Times New Roman", 12, true);
  font.setItalic(true);
  const double size = std::round(area_height / divisor * 100.0) / 100.0;
  // 96 × 24 / 72 makes pixels 32 × size: area height 501 over divisor 250 rounds to 2.0, giving 64
  // px.
  font.setPixelSize(std::max(1, static_cast<int>(kScreenDpi * 24.0 * size / 72.0)));
  return font;
}

void draw_title(QPainter& p, QSize size, const MdiBackground& b) {
  QRect r(QPoint(0, 0), size);
  // An offset moves the rectangle's top-left, shrinking it.
  if (b.TITLEOFFSET) r.setTopLeft(r.topLeft() + *b.TITLEOFFSET);
  const int max_width = (r.width() + 1) * 3 / 4;
  const int area_height = r.height() + 1;
  QFont font = title_font(250.0, area_height);
  int flags = Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop;
  if (!b.TITLEOFFSET) {
    // The largest of seven sizes whose text fits in three quarters of the width.
    double divisor = 250.0;
    for (int tries = 0; tries < 7; ++tries) {
      font = title_font(divisor, area_height);
      if (QFontMetrics(font).boundingRect(r, Qt::AlignCenter, b.TITLE).width() <= max_width) break;
      // Each try shrinks the font by 1.25; after seven the smallest, at divisor about 954, is used
      // even if too wide.
      divisor *= 1.25;
    }
    // Without an offset the title is centred; with one it wraps from the top-left at the first
    // size.
    flags = Qt::AlignCenter;
  }
  p.setFont(font);
  // The shadow goes 3 px down-right first so the text covers it.
  p.setPen(b.TITLESHADOWCOLOR);
  p.drawText(r.translated(3, 3), flags, b.TITLE);
  p.setPen(b.TITLETEXTCOLOR);
  p.drawText(r, flags, b.TITLE);
}

void draw_copy_text(QPainter& p, QSize size, const MdiBackground& b) {
  const QFont font = resource_font("Arial", 8);
  p.setFont(font);
  p.setPen(b.COPYTEXTCOLOR);
  const QFontMetrics metrics(font);
  const auto draw = [&](const QString& text, int align) {
    if (text.isEmpty()) return;
    // Height is measured wrapped into 395 px, then the text is placed so its block ends 3 px above
    // the bottom.
    const int h = metrics.boundingRect(QRect(5, 0, 395, 0), Qt::TextWordWrap | align, text).height();
    const QRect r(QPoint(5, size.height() - 2 - h), QPoint(size.width() - 6, size.height() - 3));
    p.drawText(r, Qt::TextWordWrap | align, text);
  };
  // Windows line ends in the texts count as one break.
  draw(QString(b.COPYRIGHT1).replace("\r\n", "\n"), Qt::AlignLeft);
  draw(QString(b.COPYRIGHT2).replace("\r\n", "\n"), Qt::AlignRight);
}

}  // namespace

void MdiBackground::set_BITMAP(const QPixmap& picture) {
  bitmap = picture;
  // An explicitly chosen style is kept; style 0 becomes centred.
  if (BITMAPSTYLE == 0) BITMAPSTYLE = 2;
}

bool MdiBackground::set_BITMAP(const QString& file) {
  QPixmap loaded;
  // A failed load returns false with bitmap and style unchanged; a good one always forces centred.
  if (!loaded.load(file)) return false;
  bitmap = loaded;
  BITMAPSTYLE = 2;
  return true;
}

void MdiBackground::set_BITMAPPOSITION(QPoint position) {
  BITMAPSTYLE = 4;
  BITMAPPOSITION = position;
}

void MdiBackground::set_BITMAPTOLOWERLEFT(bool lower_left) {
  // False does nothing; it does not undo an earlier placement.
  if (!lower_left) return;
  BITMAPSTYLE = 4;
  BITMAPPOSITION = QPoint(0, 0);
}

QColor gradient_row_colour(const QColor& top, const QColor& bottom, int height, int y) {
  if (height <= 0) return top;
  const auto component = [&](int c1, int c2) {
    const double step = c1 == c2 ? 0.0 : static_cast<double>(c1 - c2) / height;
    // Row y moves y + 1 steps from top: red 255 to 0 over 100 rows steps 2.55, so row 0 is 253 and
    // row 99 is 0.
    return std::clamp(c1 - static_cast<int>(std::trunc(step * (y + 1))), 0, 255);
  };
  return QColor(component(top.red(), bottom.red()), component(top.green(), bottom.green()),
                component(top.blue(), bottom.blue()));
}

void paint_mdi_background(QPainter& p, QSize size, const MdiBackground& b) {
  if (b.BITMAPSTYLE != 1 && b.BITMAPSTYLE != 3) draw_gradient(p, size, b);
  if (!b.bitmap.isNull()) {
    if (b.BITMAPSTYLE == 1) draw_tiled(p, size, b.bitmap);
    else if (b.BITMAPSTYLE > 0) draw_placed(p, size, b);
  }
  if (!b.TITLE.isEmpty()) draw_title(p, size, b);
  if (!b.COPYRIGHT1.isEmpty() || !b.COPYRIGHT2.isEmpty()) draw_copy_text(p, size, b);
}

void keep_in_view(QMdiSubWindow& window, QSize area) {
  if (window.isMaximized() || window.isMinimized()) return;
  const QRect frame = window.geometry();
  // The left and top limit of 0 wins over the right and bottom one: a 1000 px window at x = -50 in
  // an 800 px area goes to 0.
  const int x = std::max(0, std::min(frame.x(), area.width() - frame.width()));
  const int y = std::max(0, std::min(frame.y(), area.height() - frame.height()));
  if (x != frame.x() || y != frame.y()) window.move(x, y);
}

AcfMdiArea::AcfMdiArea(QWidget* parent) : QMdiArea(parent) {
  // Scroll bars appear only when windows reach beyond the viewport.
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

void AcfMdiArea::showEvent(QShowEvent* event) {
  // Windows added while the area was hidden are placed as it shows.
  QMdiArea::showEvent(event);
  for (QMdiSubWindow* window : subWindowList()) {
    if (window->isVisible()) keep_in_view(*window, viewport()->size());
  }
}

void AcfMdiArea::scrollContentsBy(int dx, int dy) {
  QMdiArea::scrollContentsBy(dx, dy);
  // The windows move, the background stays: the moved pixels of its texts are painted over.
  viewport()->update();
}

bool AcfMdiArea::eventFilter(QObject* watched, QEvent* event) {
  // The base filter runs first and its result is returned unchanged.
  const bool handled = QMdiArea::eventFilter(watched, event);
  // The area's own placement avoids the windows already open and may put a large window partly
  // outside, even left of the area, where it cannot be scrolled to.
  if (event->type() == QEvent::Show) {
    auto* window = qobject_cast<QMdiSubWindow*>(watched);
    // Only subwindows of this area's viewport are clamped.
    if (window != nullptr && window->parentWidget() == viewport()) keep_in_view(*window, viewport()->size());
  }
  return handled;
}

void AcfMdiArea::paintEvent(QPaintEvent*) {
  QPainter p(viewport());
  paint_mdi_background(p, viewport()->size(), background_);
}

}  // namespace zelk
