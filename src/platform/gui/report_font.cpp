/*
 * Builds the report font from a fixed family, asking for a typewriter face and fixed pitch so that
 * a substituted face keeps columns aligned too.
 */
#include "platform/gui/report_font.h"

#include "platform/gui/dialog_units.h"

namespace zelk {

QFont CREATEFONT(int width, int height) {
  (void)width;
  register_font_substitutions();
  QFont font(QStringLiteral("Courier New"));
  font.setStyleHint(QFont::TypeWriter, QFont::PreferMatch);
  font.setFixedPitch(true);
  font.setPixelSize(height);
  font.setWeight(QFont::Normal);
  return font;
}

}  // namespace zelk
