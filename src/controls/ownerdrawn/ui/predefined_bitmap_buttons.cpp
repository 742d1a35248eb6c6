/*
 * Gives each ready-made kind its picture, in a one-image list of the table's size, with the
 * caption at the right; the plain kinds keep the defaults.
 */
#include "controls/ownerdrawn/ui/predefined_bitmap_buttons.h"

#include "platform/gui/picture_provider.h"

namespace zelk {

PredefinedBitmapButton::PredefinedBitmapButton(const BitmapButtonKind& kind, QWidget* owner, int id, QRect geometry)
    : FABBITMAPBUTTON(owner, id, geometry), kind_(kind) {
  if (kind.icon.empty()) return;
  CAPTIONPOS(CaptionPos::RIGHT);
  const QSize size(kind.list_size, kind.list_size);
  const std::string name(kind.icon);
  IMAGELIST(ImageList{size, {platform_picture(name.c_str()).pixmap(size)}});
}

}  // namespace zelk
