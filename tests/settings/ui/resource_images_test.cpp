/*
 * Tests for looking up named pictures in the resource image table, and for the picture classes
 * built on it. Each table row is run as its own case: its name must give a visible bitmap and icon
 * of the row's size, and rows in the disabled state must be grey. Table-wide tests cover the icon
 * and bitmap counts, unique names, case-blind lookup, and unknown names, which give empty results
 * and no recorded boxes. The remaining tests cover the drawn navigation arrows, disabled-mode
 * greying, scaling, each class's default and explicit sizes, and loading a bitmap from a file.
 */
#include "settings/ui/resource_images.h"

#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>

#include "settings/ui/resource_image_classes.h"
#include "support/recording_channel.h"
#include "support/row_name.h"
#include "support/test_env.h"

namespace zelk {
namespace {

// Share of pixels that are not transparent: a picture that shows nothing has none.
double covered(const QPixmap& pixmap) {
  // Pixels with alpha above 32 count as visible, so faint anti-aliased edges are not enough on
  // their own.
  const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
  int seen = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) seen += qAlpha(image.pixel(x, y)) > 32 ? 1 : 0;
  }
  // A null image would divide zero by zero, so it is reported as 0 directly.
  return image.isNull() ? 0.0 : static_cast<double>(seen) / (image.width() * image.height());
}

bool all_grey(const QPixmap& pixmap) {
  const QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QRgb p = image.pixel(x, y);
      // Fully transparent pixels are skipped; any visible pixel whose red, green and blue differ
      // makes the picture not grey.
      if (qAlpha(p) > 0 && (qRed(p) != qGreen(p) || qGreen(p) != qBlue(p))) return false;
    }
  }
  return true;
}

class ResourceImages : public ::testing::TestWithParam<ResourceImageDesc> {};

TEST_P(ResourceImages, NameGivesAVisiblePictureOfItsSize) {
  const ResourceImageDesc& row = GetParam();
  const QSize size(row.size, row.size);
  EXPECT_EQ(resource_size(row.name), size);
  const QPixmap bitmap = resource_bitmap(row.name);
  ASSERT_FALSE(bitmap.isNull());
  EXPECT_EQ(bitmap.size(), size);
  EXPECT_GT(covered(bitmap), 0.01) << "picture shows next to nothing";
  const QIcon icon = resource_icon(row.name);
  ASSERT_FALSE(icon.isNull());
  // The icon must give a pixmap at its natural size, not a scaled one.
  EXPECT_EQ(icon.pixmap(size).size(), size);
  EXPECT_EQ(icon.name().toStdString(), row.name);
  if (row.state == ImageState::Disabled) {
    EXPECT_TRUE(all_grey(bitmap));
  }
  EXPECT_NE(resource_image_source(row.name), ImageSource::None);
}

INSTANTIATE_TEST_SUITE_P(Table, ResourceImages, ::testing::ValuesIn(kResourceImages),
                         test::RowName());

TEST(ResourceImagesTable, HoldsEveryPictureOnce) {
  int icons = 0;
  int bitmaps = 0;
  for (const ResourceImageDesc& row : kResourceImages) {
    (row.kind == ImageKind::Icon ? icons : bitmaps) += 1;
    // The lookup must return this very row; if a name appeared twice, one of its rows would
    // resolve to the other's address.
    EXPECT_EQ(find_resource_image(row.name), &row) << row.name << " appears twice";
    // Every row must have one of the four sizes 16, 32, 48 or 74.
    EXPECT_TRUE(row.size == 16 || row.size == 32 || row.size == 48 || row.size == 74) << row.name;
  }
  // 137 icons and 6 bitmaps: 143 rows in all.
  EXPECT_EQ(icons, 137);
  EXPECT_EQ(bitmaps, 6);
}

// The record-navigation arrows are drawn from their pixel description: a maroon shape with a grey
// shadow on light grey; the right-pointing pair is the mirror image of the left-pointing pair.
TEST(ResourceImagesTable, NavigationArrowsAreDrawnFromTheirDescription) {
  auto shape = [](std::string_view name, bool mirrored) {
    const QImage image = resource_bitmap(name).toImage();
    std::string mask;
    for (int y = 0; y < 16; ++y) {
      // A mask of 256 characters marks each maroon pixel with '#'; in mirrored mode each row is
      // read from column 15 down to 0, so a left arrow's mask equals its right twin's mirrored
      // mask.
      for (int x = 0; x < 16; ++x) mask += image.pixelColor(mirrored ? 15 - x : x, y) == QColor(128, 0, 0) ? '#' : '.';
    }
    return mask;
  };
  for (const char* name : {"SOLBAS", "SOLAKAY", "SAGAKAY", "SAGBAS"}) {
    SCOPED_TRACE(name);
    const QImage image = resource_bitmap(name).toImage();
    ASSERT_EQ(image.size(), QSize(16, 16));
    // The corner pixel is the light grey background.
    EXPECT_EQ(image.pixelColor(0, 0), QColor(192, 192, 192));
    bool shadow = false;
    for (int y = 0; y < 16; ++y) {
      for (int x = 0; x < 16; ++x) shadow = shadow || image.pixelColor(x, y) == QColor(128, 128, 128);
    }
    EXPECT_TRUE(shadow);
    EXPECT_EQ(resource_image_source(name), ImageSource::Drawn);
  }
  EXPECT_EQ(shape("SOLAKAY", false), shape("SAGAKAY", true));
  EXPECT_EQ(shape("SOLBAS", false), shape("SAGBAS", true));
  // The two left-pointing arrows must differ in shape, so the mirror checks cannot pass by all
  // four being drawn alike.
  EXPECT_NE(shape("SOLBAS", false), shape("SOLAKAY", false));
  EXPECT_EQ(SOLBAS().size(), QSize(16, 16));
  // Giving an explicit 32 by 32 size scales the 16-pixel arrow.
  EXPECT_EQ(SAGBAS(std::nullopt, 32, 32).size(), QSize(32, 32));
}

TEST(ResourceImagesTable, NamesAreFoundWithoutRegardToCase) {
  EXPECT_EQ(find_resource_image("YukOk"), find_resource_image("YUKOK"));
  EXPECT_EQ(find_resource_image("bmpBack"), find_resource_image("BMPBACK"));
  EXPECT_EQ(resource_size("ymbm2"), QSize(32, 32));
  EXPECT_EQ(resource_bitmap("zekIcon").size(), QSize(48, 48));
}

TEST(ResourceImagesTable, UnknownNameGivesNothingAndNoMessage) {
  EXPECT_TRUE(resource_icon("NOSUCHICON").isNull());
  EXPECT_TRUE(resource_bitmap("NOSUCHICON").isNull());
  // An empty name gives an empty size rather than a default one.
  EXPECT_TRUE(resource_size("").isEmpty());
  EXPECT_EQ(resource_image_source("NOSUCHICON"), ImageSource::None);
  // Lookup failures must record no boxes on the test channel.
  EXPECT_TRUE(test::recorder().boxes().empty());
}

TEST(ResourceImagesTable, PressedAndDisabledPicturesDifferFromTheRaisedOne) {
  const QImage up = resource_bitmap("ICOOKUP").toImage();
  EXPECT_NE(resource_bitmap("ICOOKDOWN").toImage(), up);
  EXPECT_NE(resource_bitmap("ICOOKDISABLED").toImage(), up);
  EXPECT_FALSE(all_grey(resource_bitmap("ICOOKUP")));
  // Any picture asked for in the disabled mode comes grey, so a plain icon on a disabled control fades.
  EXPECT_TRUE(all_grey(resource_icon("RUNSTOP").pixmap(QSize(32, 32), QIcon::Disabled)));
}

TEST(ResourceImagesTable, IconsDrawSharpAtOtherSizes) {
  // 19 and 26 are not sizes in the table, so these pixmaps must be scaled and still show
  // something.
  for (int side : {16, 19, 26, 64}) {
    const QPixmap pixmap = resource_icon("ZEKMAIN").pixmap(QSize(side, side));
    EXPECT_EQ(pixmap.size(), QSize(side, side));
    EXPECT_GT(covered(pixmap), 0.01);
  }
}

TEST(ResourceImagesTable, DrawnStandInIsUsedWithoutAThemeIcon) {
  EXPECT_EQ(resource_image_source("BMPBACK"), ImageSource::Drawn);
  EXPECT_GT(covered(resource_bitmap("BMPBACK")), 0.9);
}

TEST(ResourceImageClasses, GridMarkersAreAskedForAt16) {
  // An explicit 16 by 16 overrides YUKOK's default size of 32.
  const YUKOK up(std::nullopt, 16, 16);
  const ASOK down(std::nullopt, 16, 16);
  EXPECT_EQ(up.loaded_size(), QSize(16, 16));
  EXPECT_EQ(up.picture().size(), QSize(16, 16));
  EXPECT_EQ(down.picture().size(), QSize(16, 16));
  EXPECT_EQ(YUKOK().loaded_size(), QSize(32, 32));
  EXPECT_EQ(up.resource_name(), "YUKOK");
}

TEST(ResourceImageClasses, EveryFormGivesItsOwnSize) {
  EXPECT_EQ(ZEKMAIN().picture().size(), QSize(32, 32));
  EXPECT_EQ(COWCOW().picture().size(), QSize(16, 16));
  EXPECT_EQ(ZEKICON().picture().size(), QSize(48, 48));
  EXPECT_EQ(ICOOKUP().picture().size(), QSize(32, 32));
  EXPECT_EQ(BMPBACK().size(), QSize(74, 74));
  EXPECT_EQ(RSEARCH2().size(), QSize(16, 16));
  // Width 24 with height 0 gives 24 by 16: the zero height keeps the natural 16.
  EXPECT_EQ(RSEARCH2(std::nullopt, 24, 0).size(), QSize(24, 16));
  // A window's large and small icons are two objects of one class, drawing the same picture.
  EXPECT_EQ(ZEKMAIN().picture().toImage(), ZEKMAIN().picture().toImage());
}

TEST(ResourceImageClasses, NavigationBarPicturesAreAll32) {
  const std::vector<ResourceIcon> bar{ICON_DEPENSE(), ICON_COMPTES(), HALICO(),   ICON_AA(),  ICON_RECETTE(),
                                      YMBM2(),        BMBMO2(),       YMYMG2(),   RUNMODE(),  RUNMODE2(),
                                      RUNMODE3(),     RUNMODE4(),     RUNMODE5(), RUNMODE6(), RUNMODE7(),
                                      DORTLUP(),      REPORT1(),      REPORT2(),  REPORT3()};
  ASSERT_EQ(bar.size(), 19u);
  for (const ResourceIcon& icon : bar) {
    EXPECT_EQ(icon.picture().size(), QSize(32, 32)) << icon.resource_name();
    EXPECT_GT(covered(icon.picture()), 0.01) << icon.resource_name();
  }
}

TEST(ResourceImageClasses, BitmapFromDiskLoadsAFileAndIsEmptyWithoutOne) {
  // The file name holds a space and a non-ASCII letter, so loading has to carry such paths intact.
  const std::filesystem::path file = test::home_dir() / "Arka plan ş.png";
  ASSERT_TRUE(resource_bitmap("BMPBACK").save(QString::fromStdString(file.string())));
  EXPECT_EQ(VOBITMAPFROMDISK(0, file.string()).size(), QSize(74, 74));
  // A missing file gives a null bitmap, and, as checked below, records no boxes.
  EXPECT_TRUE(VOBITMAPFROMDISK(0, (test::home_dir() / "none.bmp").string()).isNull());
  EXPECT_TRUE(test::recorder().boxes().empty());
}

}  // namespace
}  // namespace zelk
