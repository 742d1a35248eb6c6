/*
 * Looks up menu rows and turns captions into plain text and popup paths. Every lookup scans the
 * rows in table order, so the first matching row wins.
 */
#include "shell_api/menu_table.h"

#include <algorithm>
#include <vector>

namespace zelk {

const MenuItemDesc* MenuTable::find(int id) const {
  // Separators carry id 0, so asking for 0 gives null rather than the first separator.
  if (id == 0) return nullptr;
  for (const MenuItemDesc& item : items)
    if (item.id == id) return &item;
  return nullptr;
}

const MenuItemDesc* MenuTable::find(std::string_view command) const {
  if (command.empty()) return nullptr;
  // Only command rows match, so the command names of popups are never found.
  for (const MenuItemDesc& item : items)
    if (item.kind == MenuRowKind::Command && command == item.command) return &item;
  return nullptr;
}

std::string menu_item_text(const MenuItemDesc& item) {
  std::string text;
  const std::string_view caption = item.caption;
  for (std::size_t i = 0; i < caption.size(); ++i) {
    // "&&" is a literal ampersand; a single "&" only marks the mnemonic.
    if (caption[i] == '&') {
      if (i + 1 < caption.size() && caption[i + 1] == '&') text += caption[++i];
      continue;
    }
    text += caption[i];
  }
  while (!text.empty() && text.back() == '.') text.pop_back();
  return text;
}

std::string menu_path(const MenuTable& table, int id, int depth) {
  std::vector<std::string> popups;  // the popup open at each depth above the row
  for (const MenuItemDesc& item : table.items) {
    if (item.kind == MenuRowKind::Separator) continue;
    // A row at depth d closes every popup opened at depth d or deeper; separators are skipped
    // before this and close nothing. After the depth-2 INRA-2018 row, the depth-1 Matrix
    // Operations row cuts the list down to Reference Matrices alone.
    popups.resize(std::min(popups.size(), static_cast<std::size_t>(item.depth)));
    if (id != 0 && item.id == id) {
      std::string path;
      // Skips the first `depth` popups; a negative depth counts as 0. A depth equal to or past the
      // nesting leaves only the item's own text.
      for (std::size_t d = static_cast<std::size_t>(std::max(depth, 0)); d < popups.size(); ++d) {
        path += popups[d] + " > ";
      }
      return path + menu_item_text(item);
    }
    if (item.kind == MenuRowKind::Popup) popups.push_back(menu_item_text(item));
  }
  return {};
}

}  // namespace zelk
