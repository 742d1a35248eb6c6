/*
 * Gives a fresh ICONPUSHBUTTON its kind's pictures. The up picture is always set; down and
 * disabled are set only when the table row names them, so ICONUP's fill-in covers a missing down
 * picture.
 */
#include "settings/ui/predefined_icon_buttons.h"

#include "settings/ui/resource_images.h"

namespace zelk {

PredefinedIconPushButton::PredefinedIconPushButton(const IconButtonKind& kind, QWidget* owner, int id,
                                                   const QString& text)
    : ICONPUSHBUTTON(owner, id, {}, {}, text), kind_(kind) {
  ICONUP(resource_icon(kind.up));
  if (!kind.down.empty()) ICONDOWN(resource_icon(kind.down));
  if (!kind.disabled.empty()) ICONDISABLED(resource_icon(kind.disabled));
}

}  // namespace zelk
