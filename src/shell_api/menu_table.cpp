#include "shell_api/menu_table.h"

namespace zelk {

const MenuItemDesc* MenuTable::find(int id) const {
  if (id == 0) return nullptr;
  for (const MenuItemDesc& item : items)
    if (item.id == id) return &item;
  return nullptr;
}

const MenuItemDesc* MenuTable::find(std::string_view command) const {
  if (command.empty()) return nullptr;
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

}  // namespace zelk
