/*
 * Maps two resource names to icons by exact, case-sensitive comparison; any other name gives a
 * null icon.
 */
#include "platform/gui/placeholder_icons.h"

#include <QApplication>
#include <QStyle>
#include <cstring>

namespace zelk {

QIcon placeholder_icon(const char* resource_name) {
  if (std::strcmp(resource_name, "RUNSTOP") == 0) {
    return QApplication::style()->standardIcon(QStyle::SP_BrowserStop);
  }
  if (std::strcmp(resource_name, "ZEKMAIN") == 0) return QApplication::windowIcon();
  return {};
}

}  // namespace zelk
