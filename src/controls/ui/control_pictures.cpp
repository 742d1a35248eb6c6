/*
 * Turns a name into a pixmap, first looking in a fixed table of 16 x 16 character grids and
 * otherwise asking platform_picture. pixel_image maps each grid character to a colour. Rows with a
 * raised or sunken face get that image unscaled in the middle of a bevelled button surface, drawn
 * by on_face. Rows without a face are stretched to the requested size. An empty requested size
 * means the row's own size, or 32 x 32 for a picture from platform_picture.
 */
#include "controls/ui/control_pictures.h"

#include <QImage>
#include <QPainter>
#include <cstring>
#include <string_view>

#include "platform/gui/picture_provider.h"

namespace zelk {

namespace {

// None means the picture is stretched to fill the pixmap and has no button face; Raised and Sunken
// choose the bevel colours and the one-pixel offset in on_face.
enum class Face { None, Raised, Sunken };

struct DrawnPicture {
  const char* name;
  QSize size;
  Face face;
  QRgb colour;
  // pixel_image reads index y * 16 + x without a bounds check, so each string must hold at least
  // 256 characters.
  std::string_view pixels;  // 16 rows of 16: '#' shape, 's' shadow, '.' ground
};

constexpr std::string_view kMagnifier =
    "................"
    "....#####......."
    "...##...##......"
    "..##.....##....."
    "..#..ss...#....."
    "..#.s.....#....."
    "..#.......#....."
    "..##.....##....."
    "...##...###....."
    "....#####.##...."
    "..........###..."
    "...........###.."
    "............###."
    ".............##."
    "..............s."
    "................";

constexpr std::string_view kCalendarSheet =
    "................"
    "...#...#...#...."
    ".#############.."
    ".#############.."
    ".#...........#s."
    ".#.#.#.#.#.#.#s."
    ".#...........#s."
    ".#.#.#.#.#.#.#s."
    ".#...........#s."
    ".#.#.#.#.#.#.#s."
    ".#...........#s."
    ".#.#.#.#.....#s."
    ".#############s."
    "..ssssssssssssss"
    "................"
    "................";

constexpr std::string_view kLightBulb =
    "................"
    "......####......"
    "....##....##...."
    "...#........#..."
    "...#..#..#..#s.."
    "..#...#..#...#s."
    "..#....##....#s."
    "...#...##...#s.."
    "...#...##...#s.."
    "....#..##..#s..."
    ".....######s...."
    ".....#....#s...."
    ".....######s...."
    ".....#....#s...."
    "......####s....."
    ".......ss.......";

// Up and down rows share one grid and differ only in face; control_picture scans this table in
// order with strcmp, so the first row with a matching name wins.
const DrawnPicture kDrawn[] = {
    {"IBM_MAGNIFUP", {22, 21}, Face::Raised, qRgb(0, 0, 128), kMagnifier},
    {"IBM_MAGNIFDN", {22, 21}, Face::Sunken, qRgb(0, 0, 128), kMagnifier},
    {"IBM_CALUP", {26, 21}, Face::Raised, qRgb(128, 0, 0), kCalendarSheet},
    {"IBM_CALDN", {26, 21}, Face::Sunken, qRgb(128, 0, 0), kCalendarSheet},
    {"LIGHTBULB", {48, 48}, Face::None, qRgb(249, 168, 37), kLightBulb},
};

QImage pixel_image(const DrawnPicture& row) {
  QImage image(16, 16, QImage::Format_RGB32);
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 16; ++x) {
      const char c = row.pixels[static_cast<std::size_t>(y * 16 + x)];
      // Any character other than '#' or 's' gets 192,192,192, the same grey on_face fills the face
      // with, so the ground blends into the button.
      image.setPixel(x, y, c == '#' ? row.colour : c == 's' ? qRgb(128, 128, 128) : qRgb(192, 192, 192));
    }
  }
  return image;
}

// The picture unscaled in the middle of its face (a pixel lower and to the right when sunken), with
// light and dark edges swapped between raised and sunken.
QPixmap on_face(const DrawnPicture& row, QSize size) {
  QPixmap pixmap(size);
  pixmap.fill(QColor(192, 192, 192));
  QPainter painter(&pixmap);
  const bool sunken = row.face == Face::Sunken;
  const int shift = sunken ? 1 : 0;
  // Integer division centres the picture: on a 22 x 21 face it lands at (3, 2), or at (4, 3) when
  // sunken.
  painter.drawImage((size.width() - 16) / 2 + shift, (size.height() - 16) / 2 + shift, pixel_image(row));
  const int r = size.width() - 1;
  const int b = size.height() - 1;
  painter.setPen(sunken ? QColor(0, 0, 0) : QColor(255, 255, 255));
  // The first pair of edges stops one pixel short, so the second pair drawn after it owns the
  // bottom-left and top-right corners.
  painter.drawLine(0, 0, r - 1, 0);
  painter.drawLine(0, 0, 0, b - 1);
  painter.setPen(sunken ? QColor(255, 255, 255) : QColor(0, 0, 0));
  painter.drawLine(0, b, r, b);
  painter.drawLine(r, 0, r, b);
  painter.setPen(QColor(128, 128, 128));
  // The grey inner line sits just inside the dark edge: along the top and left when sunken, along
  // the bottom and right when raised.
  if (sunken) {
    painter.drawLine(1, 1, r - 1, 1);
    painter.drawLine(1, 1, 1, b - 1);
  } else {
    painter.drawLine(1, b - 1, r - 1, b - 1);
    painter.drawLine(r - 1, 1, r - 1, b - 1);
  }
  return pixmap;
}

}  // namespace

QPixmap control_picture(const char* name, QSize size) {
  for (const DrawnPicture& row : kDrawn) {
    if (std::strcmp(row.name, name) != 0) continue;
    const QSize wanted = size.isEmpty() ? row.size : size;
    if (row.face != Face::None) return on_face(row, wanted);
    // FastTransformation scales by nearest neighbour, so the 16 x 16 bulb becomes 48 x 48 as 3 x 3
    // blocks with no blur.
    return QPixmap::fromImage(pixel_image(row).scaled(wanted, Qt::IgnoreAspectRatio, Qt::FastTransformation));
  }
  // Names not in the table come from platform_picture, at 32 x 32 when no size is asked for.
  return platform_picture(name).pixmap(size.isEmpty() ? QSize(32, 32) : size);
}

}  // namespace zelk
