// The MDI client with a painted background: a vertical colour gradient, optionally a bitmap (tiled,
// centred, stretched or placed), a large title with a drop shadow, and two small texts in the lower
// corners. The shell uses the grey gradient with its notice on the left and the version lines on the
// right. A window opens with its frame inside the visible area; one larger than the area can be scrolled
// to.
#pragma once

#include <QColor>
#include <QMdiArea>
#include <QPixmap>
#include <QPoint>
#include <QString>
#include <optional>

class QMdiSubWindow;
class QPainter;

namespace zelk {

// What the background shows. Bitmap styles: 0 gradient only; 1 bitmap tiled (no gradient);
// 2 gradient, bitmap centred (stretched over the area when the area is narrower or lower); 3 bitmap
// stretched (no gradient); 4 and above gradient, bitmap placed: x from the left by the position's x,
// its bottom edge the position's y above the area's bottom (the lower left corner without a position).
struct MdiBackground {
  QString TITLE;
  QString COPYRIGHT1;
  QString COPYRIGHT2;
  QColor COLORINI{0, 255, 255};
  QColor COLOREND{0, 0, 0};
  QColor TITLETEXTCOLOR{255, 255, 255};
  QColor TITLESHADOWCOLOR{0, 0, 0};
  QColor COPYTEXTCOLOR{220, 220, 192};
  unsigned BITMAPSTYLE = 0;
  QPixmap bitmap;
  std::optional<QPoint> BITMAPPOSITION;
  std::optional<QPoint> TITLEOFFSET;

  // A bitmap given as a picture keeps the style unless none was set (then 2).
  void set_BITMAP(const QPixmap& picture);
  // A bitmap loaded from a file: the style becomes 2; a file that does not load changes nothing.
  bool set_BITMAP(const QString& file);
  void set_BITMAPPOSITION(QPoint position);
  void set_BITMAPTOLOWERLEFT(bool lower_left);
};

// The colour of pixel row y (0-based) of a gradient `height` rows high: the top colour less
// trunc(step * (y + 1)) per component, step = (top - bottom) / height.
QColor gradient_row_colour(const QColor& top, const QColor& bottom, int height, int y);

// Paints the whole background into an area of `size`.
void paint_mdi_background(QPainter& p, QSize size, const MdiBackground& background);

// Moves a window's frame into an area of `area` pixels: its top-left corner no further left or up
// than the area's, and, where the window fits, its far edges no further right or down than the
// area's. A maximised or minimised window stays.
void keep_in_view(QMdiSubWindow& window, QSize area);

class AcfMdiArea : public QMdiArea {
  Q_OBJECT
 public:
  explicit AcfMdiArea(QWidget* parent = nullptr);
  MdiBackground& background() { return background_; }
  const MdiBackground& background() const { return background_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  MdiBackground background_;
};

}  // namespace zelk
