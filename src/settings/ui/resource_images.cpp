/*
 * Turns named picture resources into QIcons and QPixmaps. Each lookup finds the row in the table
 * and hands it to ResourceIconEngine, which renders on demand at the asked size. It uses the row's
 * 16x16 pixel map if it has one; otherwise a theme icon from a theme chosen once per process;
 * otherwise a QStyle standard icon; otherwise a drawn rounded square. Rows marked Down or Disabled
 * are then darkened or greyed. resource_pixmap renders one size through a temporary engine, and
 * install_program_pictures registers resource_icon as the platform's picture lookup.
 */
#include "settings/ui/resource_images.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <mutex>

#include "platform/gui/picture_provider.h"

namespace zelk {

static_assert(std::size(kResourceImages) == 143, "137 icons and 6 bitmaps");
// standard_icon casts row.standard straight to QStyle::StandardPixmap, so these constants must
// equal Qt's enum values.
static_assert(kSpArrowUp == QStyle::SP_ArrowUp && kSpArrowDown == QStyle::SP_ArrowDown);
static_assert(kSpDialogOk == QStyle::SP_DialogOkButton && kSpDialogCancel == QStyle::SP_DialogCancelButton);
static_assert(kSpDialogHelp == QStyle::SP_DialogHelpButton && kSpDialogSave == QStyle::SP_DialogSaveButton);
static_assert(kSpDialogClose == QStyle::SP_DialogCloseButton && kSpDialogNo == QStyle::SP_DialogNoButton);
static_assert(kSpTrash == QStyle::SP_TrashIcon && kSpBrowserStop == QStyle::SP_BrowserStop);
static_assert(kSpMediaPlay == QStyle::SP_MediaPlay);

namespace {

// The icon folders of the XDG data directories; some platforms (offscreen among them) give Qt none.
QStringList xdg_icon_folders() {
  QStringList folders;
  const QByteArray data_dirs = qgetenv("XDG_DATA_DIRS");
  // An unset or empty variable falls back to the XDG default pair. Each entry gets "/icons"
  // appended: "/opt/a:/usr/share" gives "/opt/a/icons" and "/usr/share/icons".
  const QString dirs = data_dirs.isEmpty() ? QStringLiteral("/usr/local/share:/usr/share")
                                           : QString::fromLocal8Bit(data_dirs);
  for (const QString& dir : dirs.split(u':', Qt::SkipEmptyParts)) folders << dir + QStringLiteral("/icons");
  return folders;
}

// The program's pictures come from one theme whatever the desktop uses, so every machine shows the
// same icons; Breeze first, Papirus when only that is installed.
void use_program_theme() {
  static std::once_flag once;
  // Search paths and theme name are process-wide in QIcon; call_once sets them a single time even
  // if two threads ask first. Qt's own paths are kept and the XDG folders are appended only when
  // missing.
  std::call_once(once, [] {
    QStringList paths = QIcon::themeSearchPaths();
    for (const QString& folder : xdg_icon_folders()) {
      if (!paths.contains(folder)) paths << folder;
    }
    QIcon::setThemeSearchPaths(paths);
    // Every folder is checked for breeze before Papirus is tried. If neither has an index.theme,
    // the theme name is left as it was.
    for (const char* theme : {"breeze", "Papirus"}) {
      for (const QString& dir : QIcon::themeSearchPaths()) {
        if (QFileInfo::exists(dir + "/" + theme + "/index.theme")) {
          QIcon::setThemeName(QString::fromLatin1(theme));
          return;
        }
      }
    }
  });
}

QIcon themed_icon(const ResourceImageDesc& row) {
  use_program_theme();
  // row.theme may list several names separated by '|', tried in order; "a|b" returns b only when
  // the theme lacks a. Empty pieces are skipped.
  const QStringList names = QString::fromLatin1(row.theme.data(), static_cast<int>(row.theme.size()))
                                .split(u'|', Qt::SkipEmptyParts);
  for (const QString& name : names) {
    if (QIcon::hasThemeIcon(name)) return QIcon::fromTheme(name);
  }
  return {};
}

QIcon standard_icon(const ResourceImageDesc& row) {
  // With no QApplication there is no style to ask, so no standard icon is returned.
  if (row.standard == kNoStandard || qApp == nullptr) return {};
  return QApplication::style()->standardIcon(static_cast<QStyle::StandardPixmap>(row.standard));
}

// The stand-in: a rounded square in the row's colour with its initials in white.
QPixmap drawn_picture(const ResourceImageDesc& row, QSize size) {
  QPixmap pixmap(size);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  // The half-pixel inset keeps the 1-pixel outline inside the pixmap. The corner radius is a fifth
  // of the shorter side, for example 3.2 at 16x16.
  const QRectF box = QRectF(QPointF(0, 0), QSizeF(size)).adjusted(0.5, 0.5, -0.5, -0.5);
  const qreal radius = std::min(size.width(), size.height()) / 5.0;
  const QColor colour = QColor::fromRgb(row.colour);
  painter.setPen(QPen(colour.darker(140), 1));
  painter.setBrush(colour);
  painter.drawRoundedRect(box, radius, radius);
  if (!row.initials.empty()) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setBold(true);
    const int letters = static_cast<int>(row.initials.size());
    // Font height is 70% of the picture height for one letter, 50% for two and 40% for three or
    // more, never below 6 pixels; at 20 pixels high, two letters get 10 pixels.
    font.setPixelSize(std::max(6, size.height() * (letters > 2 ? 4 : letters > 1 ? 5 : 7) / 10));
    painter.setFont(font);
    // Light fills get black letters, so the initials stay readable.
    painter.setPen(colour.lightness() > 160 ? QColor(Qt::black) : QColor(Qt::white));
    painter.drawText(box, Qt::AlignCenter,
                     QString::fromLatin1(row.initials.data(), static_cast<int>(row.initials.size())));
  }
  return pixmap;
}

// A picture given pixel by pixel, scaled to the size without smoothing so its edges stay crisp.
QPixmap pixel_picture(const ResourceImageDesc& row, QSize size) {
  QImage image(16, 16, QImage::Format_RGB32);
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 16; ++x) {
      // The 256 characters run row by row: '#' takes the row's colour, 's' a mid grey, and any
      // other character a light grey.
      const char c = row.pixels[static_cast<std::size_t>(y * 16 + x)];
      image.setPixel(x, y, c == '#' ? QColor::fromRgb(row.colour).rgb() : c == 's' ? qRgb(128, 128, 128) : qRgb(192, 192, 192));
    }
  }
  // FastTransformation scales by nearest neighbour, so the pixels stay square blocks at any size.
  return QPixmap::fromImage(image.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation));
}

// The pressed picture is the raised one a little darker, so a press shows even where the frame is flat.
QPixmap pressed_variant(const QPixmap& source) {
  QPixmap out = source;
  QPainter painter(&out);
  // SourceAtop darkens only the pixels already drawn, so transparent corners stay transparent.
  painter.setCompositionMode(QPainter::CompositionMode_SourceAtop);
  painter.fillRect(out.rect(), QColor(0, 0, 0, 60));
  return out;
}

// The disabled picture: grey, half faded.
QPixmap disabled_variant(const QPixmap& source) {
  QImage image = source.toImage().convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      const int grey = qGray(line[x]);
      // Alpha is halved on top of the grey, so already transparent pixels stay transparent.
      line[x] = qRgba(grey, grey, grey, qAlpha(line[x]) / 2);
    }
  }
  return QPixmap::fromImage(image);
}

// Draws a row's picture at any size, in the row's own state and in the mode Qt asks for, so an icon
// drawn at a button's height stays sharp.
class ResourceIconEngine final : public QIconEngine {
 public:
  explicit ResourceIconEngine(const ResourceImageDesc& row) : row_(row) {}

  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override {
    // An empty size yields a null pixmap and no rendering.
    if (size.isEmpty()) return {};
    QPixmap base = render_base(size);
    // The row's own state comes first: a Down row is always darker. A Disabled row is greyed in
    // every mode, and any row is greyed when Qt asks for Disabled mode.
    if (row_.state == ImageState::Down) base = pressed_variant(base);
    if (row_.state == ImageState::Disabled || mode == QIcon::Disabled) base = disabled_variant(base);
    return base;
  }

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
  }

  // Any size is reported as available because render_base draws at whatever size is asked.
  QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size; }
  QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return {QSize(row_.size, row_.size)}; }
  QString iconName() override { return QString::fromLatin1(row_.name.data(), static_cast<int>(row_.name.size())); }
  QIconEngine* clone() const override { return new ResourceIconEngine(row_); }
  QString key() const override { return QStringLiteral("zelk-resource"); }

 private:
  QPixmap render_base(const QSize& size) {
    // Only a pixel string of exactly 256 characters counts as a pixel map; otherwise the row goes
    // through the themed, standard and drawn sources.
    if (row_.pixels.size() == 256) return pixel_picture(row_, size);
    // The source is looked up once per engine and cached, even when nothing is found, so later
    // paints skip the theme search. A clone starts unchecked.
    if (!source_checked_) {
      source_ = themed_icon(row_);
      if (source_.isNull()) source_ = standard_icon(row_);
      source_checked_ = true;
    }
    if (!source_.isNull()) {
      // A themed icon may come smaller than asked (a fixed-size theme folder): centre it on the size.
      const QPixmap got = source_.pixmap(size);
      // Worked example: asked 32x24, a 16x16 theme pixmap scales to 24x24 and is drawn at (4,0) on
      // a transparent 32x24.
      if (got.size() == size) return got;
      QPixmap framed(size);
      framed.fill(Qt::transparent);
      QPainter painter(&framed);
      const QPixmap scaled = got.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
      painter.drawPixmap((size.width() - scaled.width()) / 2, (size.height() - scaled.height()) / 2, scaled);
      return framed;
    }
    return drawn_picture(row_, size);
  }

  // A reference to the table row: the engine stores no copy and reads the row on every render.
  const ResourceImageDesc& row_;
  QIcon source_;
  bool source_checked_ = false;
};

}  // namespace

QSize resource_size(std::string_view name) {
  const ResourceImageDesc* row = find_resource_image(name);
  // An unknown name gives an invalid QSize.
  return row == nullptr ? QSize() : QSize(row->size, row->size);
}

QIcon resource_icon(std::string_view name) {
  const ResourceImageDesc* row = find_resource_image(name);
  if (row == nullptr) return {};
  // QIcon takes ownership of the engine and deletes it with the icon's last copy.
  return QIcon(new ResourceIconEngine(*row));
}

QPixmap resource_pixmap(std::string_view name, QSize size) {
  const ResourceImageDesc* row = find_resource_image(name);
  if (row == nullptr || size.isEmpty()) return {};
  // A stack engine renders once; its cached source is discarded on return.
  ResourceIconEngine engine(*row);
  return engine.pixmap(size, QIcon::Normal, QIcon::Off);
}

// The row's own square size; an unknown name gives an empty size and therefore a null pixmap.
QPixmap resource_bitmap(std::string_view name) { return resource_pixmap(name, resource_size(name)); }

ImageSource resource_image_source(std::string_view name) {
  const ResourceImageDesc* row = find_resource_image(name);
  if (row == nullptr) return ImageSource::None;
  // Tries theme, then standard, in the same order the engine falls back through, and reports Drawn
  // when neither exists.
  if (!themed_icon(*row).isNull()) return ImageSource::Theme;
  if (!standard_icon(*row).isNull()) return ImageSource::Standard;
  return ImageSource::Drawn;
}

void install_program_pictures() {
  // The lookup receives C strings, which convert to the string_view that resource_icon expects.
  install_picture_lookup([](const char* name) { return resource_icon(name); });
}

}  // namespace zelk
