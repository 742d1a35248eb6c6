// The picture classes: one class per picture resource, named like it, as windows create them
// (`ZEKMAIN()` for a title-bar icon, `YUKOK(std::nullopt, 16, 16)` for a grid marker). Each is a thin
// shell over the one table of resource_images.h; a class whose name the table lacks fails to compile.
//
// Plain-form classes take no arguments. The others pass an optional load option, width and height
// through; an absent size means the picture's own size.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <optional>
#include <string>
#include <string_view>

#include "settings/ui/resource_images.h"

namespace zelk {

// Throws during constant evaluation, which is a compile error, when a class has no row of its form.
consteval const ResourceImageDesc& image_row(std::string_view name, ImageKind kind, bool plain) {
  // resource_image_index maps a name to its table position, or kNoImage when the table has no such
  // name.
  const std::size_t index = resource_image_index(name);
  // A throw while a consteval function is evaluating cannot be a constant expression, so the build
  // fails at the class that names a missing picture.
  if (index == kNoImage) throw "picture class without its table row";
  const ResourceImageDesc& row = kResourceImages[index];
  // The class's form must match the row: an icon macro used on a bitmap row, or a plain macro on a
  // sized row, also fails to compile.
  if (row.kind != kind || row.plain != plain) throw "picture class of another form than its table row";
  return row;
}

// A QIcon built by resource_icon from the row's name, plus the size it was asked for. A width or
// height that is absent or not above zero falls back to the row's square size: YUKOK(std::nullopt,
// 16, 16) gives 16x16, while YUKOK() gives row.size by row.size.
class ResourceIcon : public QIcon {
 public:
  // The row reference comes from image_row, so only rows of icon kind reach here through the
  // macros.
  explicit ResourceIcon(const ResourceImageDesc& row, std::optional<int> load_option = std::nullopt,
                        std::optional<int> width = std::nullopt, std::optional<int> height = std::nullopt);
  // The size the picture was asked for: the given width and height, else the resource's own size.
  QSize loaded_size() const { return size_; }
  // The picture at that size.
  QPixmap picture() const { return pixmap(size_); }
  // The name comes from the table row, not from the C++ class name, though the macros make the two
  // equal.
  std::string_view resource_name() const { return row_->name; }

 private:
  // Points at the row passed to the constructor; the object keeps no copy of its fields.
  const ResourceImageDesc* row_;
  // Set once in the constructor and never changed afterwards.
  QSize size_;
};

// Unlike ResourceIcon, the picture is rendered once at construction, at the asked size, through
// resource_pixmap; a bitmap keeps no engine and does not rescale sharply later.
class ResourceBitmap : public QPixmap {
 public:
  // Width and height follow the same rule as ResourceIcon: absent or not above zero means the
  // row's own size. If that size is empty, resource_pixmap returns a null pixmap.
  explicit ResourceBitmap(const ResourceImageDesc& row, std::optional<int> load_option = std::nullopt,
                          std::optional<int> width = std::nullopt, std::optional<int> height = std::nullopt);
  // Read from the stored row, as in ResourceIcon.
  std::string_view resource_name() const { return row_->name; }

 private:
  // Points at the row passed to the constructor.
  const ResourceImageDesc* row_;
};

// A bitmap read from a file; a missing or unreadable file gives a null bitmap and no message.
class VOBITMAPFROMDISK : public QPixmap {
 public:
  // The path is converted with QString::fromStdString, which reads it as UTF-8, and loaded by
  // QPixmap's file constructor.
  VOBITMAPFROMDISK(int unused, const std::string& path);
};

// #NAME turns the class name into the lookup key, so a class name must match its resource name
// character for character. image_row is consteval, so even this call inside a constructor is
// checked while compiling.
#define ZELK_PLAIN_ICON(NAME)                                                              \
  class NAME final : public ResourceIcon {                                                 \
   public:                                                                                 \
    NAME() : ResourceIcon(image_row(#NAME, ImageKind::Icon, true)) {}                      \
  };
// All three arguments default, so NAME() gives the picture at its own size.
#define ZELK_SIZED_ICON(NAME)                                                              \
  class NAME final : public ResourceIcon {                                                 \
   public:                                                                                 \
    explicit NAME(std::optional<int> load_option = std::nullopt,                           \
                  std::optional<int> width = std::nullopt,                                 \
                  std::optional<int> height = std::nullopt)                                \
        : ResourceIcon(image_row(#NAME, ImageKind::Icon, false), load_option, width, height) {} \
  };
// The bitmap counterpart of ZELK_PLAIN_ICON: it requires a bitmap row marked plain.
#define ZELK_PLAIN_BITMAP(NAME)                                                            \
  class NAME final : public ResourceBitmap {                                               \
   public:                                                                                 \
    NAME() : ResourceBitmap(image_row(#NAME, ImageKind::Bitmap, true)) {}                  \
  };
// The bitmap counterpart of ZELK_SIZED_ICON: it requires a bitmap row that is not plain.
#define ZELK_SIZED_BITMAP(NAME)                                                            \
  class NAME final : public ResourceBitmap {                                               \
   public:                                                                                 \
    explicit NAME(std::optional<int> load_option = std::nullopt,                           \
                  std::optional<int> width = std::nullopt,                                 \
                  std::optional<int> height = std::nullopt)                                \
        : ResourceBitmap(image_row(#NAME, ImageKind::Bitmap, false), load_option, width, height) {} \
  };

// In the order of the table.
ZELK_SIZED_ICON(ZEKMAIN)
ZELK_SIZED_ICON(ZELKMAIN2)
ZELK_SIZED_ICON(ZEKTOD)
ZELK_SIZED_ICON(ZEKPRG)
ZELK_PLAIN_ICON(ZEKICON)
ZELK_PLAIN_ICON(PSWICO)
ZELK_SIZED_ICON(COWCOW)
ZELK_SIZED_ICON(COWCOWDOWN)
ZELK_SIZED_ICON(COWCOWDISABLE)
ZELK_PLAIN_ICON(HAYBIL)
ZELK_PLAIN_ICON(MENAJER)
ZELK_PLAIN_ICON(WFORE)
ZELK_SIZED_ICON(HAVUCH)
ZELK_SIZED_ICON(HALICO)
ZELK_PLAIN_ICON(ICON_DEPENSE)
ZELK_PLAIN_ICON(ICON_COMPTES)
ZELK_PLAIN_ICON(ICON_AA)
ZELK_PLAIN_ICON(ICON_RECETTE)
ZELK_PLAIN_ICON(ICON_NEW)
ZELK_SIZED_ICON(YMBM)
ZELK_SIZED_ICON(BMBMO)
ZELK_SIZED_ICON(YMYMG)
ZELK_SIZED_ICON(BMMUHT)
ZELK_SIZED_ICON(BMMUHTDOWN)
ZELK_SIZED_ICON(YMBM2)
ZELK_SIZED_ICON(BMBMO2)
ZELK_SIZED_ICON(YMYMG2)
ZELK_SIZED_ICON(RUNMODE)
ZELK_SIZED_ICON(RUNMODE2)
ZELK_SIZED_ICON(RUNMODE3)
ZELK_SIZED_ICON(RUNMODE4)
ZELK_SIZED_ICON(RUNMODE5)
ZELK_SIZED_ICON(RUNMODE6)
ZELK_SIZED_ICON(RUNMODE7)
ZELK_SIZED_ICON(DORTLUP)
ZELK_SIZED_ICON(REPORT1)
ZELK_SIZED_ICON(REPORT2)
ZELK_SIZED_ICON(REPORT3)
ZELK_SIZED_ICON(ASOK)
ZELK_SIZED_ICON(YUKOK)
ZELK_SIZED_ICON(SPOROLOG)
ZELK_SIZED_ICON(OKCVAR)
ZELK_SIZED_ICON(EXIS)
ZELK_SIZED_ICON(RSEARCH)
ZELK_SIZED_ICON(RUNSTOP)
ZELK_PLAIN_BITMAP(BMPBACK)
ZELK_SIZED_BITMAP(RSEARCH2)
// The record-navigation arrows: first, previous, next and last record.
ZELK_SIZED_BITMAP(SOLBAS)
ZELK_SIZED_BITMAP(SOLAKAY)
ZELK_SIZED_BITMAP(SAGAKAY)
ZELK_SIZED_BITMAP(SAGBAS)
ZELK_PLAIN_ICON(ICOOKUP)
ZELK_PLAIN_ICON(ICOOKDOWN)
ZELK_PLAIN_ICON(ICOOKDISABLED)
ZELK_PLAIN_ICON(ICOCANCELUP)
ZELK_PLAIN_ICON(ICOCANCELDOWN)
ZELK_PLAIN_ICON(ICOCANCELDISABLED)
ZELK_PLAIN_ICON(ICONOUP)
ZELK_PLAIN_ICON(ICONODOWN)
ZELK_PLAIN_ICON(ICONODISABLED)
ZELK_PLAIN_ICON(ICOHELPUP)
ZELK_PLAIN_ICON(ICOHELPDOWN)
ZELK_PLAIN_ICON(ICOHELPDISABLED)
ZELK_SIZED_ICON(RUNRUN)
ZELK_SIZED_ICON(RUNRUNDOWN)
ZELK_SIZED_ICON(RUNRUNDISABLE)
ZELK_SIZED_ICON(GREENNOTEPAD)
ZELK_SIZED_ICON(GREENNOTEPADDOWN)
ZELK_SIZED_ICON(GREENNOTEPADDISABLE)
ZELK_SIZED_ICON(HEPSECUP)
ZELK_SIZED_ICON(HEPSECDOWN)
ZELK_SIZED_ICON(HEPSECDISABLE)
ZELK_SIZED_ICON(HEPKALUP)
ZELK_SIZED_ICON(HEPKALDOWN)
ZELK_SIZED_ICON(HEPKALDISABLE)
ZELK_SIZED_ICON(MEKOANAL)
ZELK_SIZED_ICON(MEKOANALDOWN)
ZELK_SIZED_ICON(BENZHMOUP)
ZELK_SIZED_ICON(BENZHMODOWN)
ZELK_SIZED_ICON(RAPORALUP)
ZELK_SIZED_ICON(RAPORALDOWN)
ZELK_SIZED_ICON(AMDONUP)
ZELK_SIZED_ICON(AMDONDOWN)
ZELK_SIZED_ICON(ATLAUP)
ZELK_SIZED_ICON(ATLADOWN)
ZELK_SIZED_ICON(ATLADISABLE)
ZELK_SIZED_ICON(GRUPBELIRUP)
ZELK_SIZED_ICON(GRUPBELIRDOWN)
ZELK_SIZED_ICON(DISKUP)
ZELK_SIZED_ICON(DISKDOWN)
ZELK_SIZED_ICON(DISKDISABLED)
ZELK_SIZED_ICON(YMEKLE)
ZELK_SIZED_ICON(YMEKLEDOWN)
ZELK_SIZED_ICON(YMEKLEDISABLE)
ZELK_SIZED_ICON(URTDETAY)
ZELK_SIZED_ICON(URTDETAYDOWN)
ZELK_SIZED_ICON(COPKUTUBMP)
ZELK_SIZED_ICON(COPKUTUUP)
ZELK_SIZED_ICON(COPKUTUDOWN)
ZELK_SIZED_ICON(COPKUTUDISABLE)
ZELK_SIZED_ICON(CKATILIM)
ZELK_SIZED_ICON(CKATILIMDOWN)
ZELK_SIZED_ICON(CKATILIMDISABLE)
ZELK_SIZED_ICON(STKUP)
ZELK_SIZED_ICON(STKDOWN)
ZELK_SIZED_ICON(HTANIUP)
ZELK_SIZED_ICON(HTANIDOWN)
ZELK_SIZED_ICON(HTANIDISABLE)
ZELK_SIZED_ICON(FORMUP)
ZELK_SIZED_ICON(FORMDOWN)
ZELK_SIZED_ICON(COARITMEUP)
ZELK_SIZED_ICON(COARITMEDOWN)
ZELK_SIZED_ICON(COARITMEDISABLE)
ZELK_SIZED_ICON(INTERPOLUP)
ZELK_SIZED_ICON(INTERPOLDOWN)
ZELK_SIZED_ICON(INTERPOLDISABLED)
ZELK_SIZED_ICON(ARGIRUP)
ZELK_SIZED_ICON(ARGIRDOWN)
ZELK_SIZED_ICON(ARGIRDISABLED)
ZELK_SIZED_ICON(KAPIUP)
ZELK_SIZED_ICON(KAPIDOWN)
ZELK_SIZED_ICON(PRINTERUP)
ZELK_SIZED_ICON(PRINTERDOWN)
ZELK_SIZED_ICON(PRINTERDISABLE)
ZELK_SIZED_ICON(HESMAK)
ZELK_SIZED_ICON(HESMAKDOWN)
ZELK_SIZED_ICON(SEARCH)
ZELK_SIZED_ICON(PYPYDUP)
ZELK_SIZED_ICON(PYPYDDOWN)
ZELK_SIZED_ICON(GRPUP)
ZELK_SIZED_ICON(GRPDOWN)
ZELK_SIZED_ICON(GRPYZDUP)
ZELK_SIZED_ICON(GRPYZDDOWN)
ZELK_SIZED_ICON(GRPYZDISABLED)
ZELK_PLAIN_ICON(ICOEYES)
ZELK_SIZED_ICON(FILTER)
ZELK_SIZED_ICON(MAYMUNCUK)
ZELK_SIZED_ICON(SPREDIT)
ZELK_PLAIN_ICON(A1_FORUMLIB)
ZELK_SIZED_ICON(COPKUTUX)
ZELK_SIZED_ICON(BMOUP)
ZELK_SIZED_ICON(BMODOWN)
ZELK_SIZED_ICON(GRPUPDOWN)

#undef ZELK_PLAIN_ICON
#undef ZELK_SIZED_ICON
#undef ZELK_PLAIN_BITMAP
#undef ZELK_SIZED_BITMAP

}  // namespace zelk
