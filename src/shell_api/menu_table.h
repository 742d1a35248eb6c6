// A menu as data: the rows of the menu bar, the tool-bar buttons and the accelerator keys. The shell
// builds its QMenuBar, tool bar and shortcuts from one table and can swap in another (the report pad
// brings its own). Items are addressed by their command id; choosing one sends its command name.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace zelk {

enum class MenuRowKind { Popup, Command, Separator };

struct MenuItemDesc {
  // 0: a popup of the menu bar; 1: an item or sub-popup inside it; 2: inside a sub-popup.
  int depth = 0;
  MenuRowKind kind = MenuRowKind::Command;
  int id = 0;                       // command id; 0 for a separator
  const char* caption = "";         // with its "&" mnemonic, without the key text
  const char* key = "";             // key text shown after a tab ("Ctrl+Y"); "" for none
  const char* command = "";         // the command name the item sends
  const char* description = "";     // the status-bar line while the item is highlighted
  bool grayed = false;              // disabled when the menu is built
};

struct ToolButtonDesc {
  int picture = 0;         // number in the standard tool-bar picture strip; 0 with id 0: separator
  int id = 0;              // command id of the menu item the button stands for
  const char* tip = "";
  const char* icon = "";   // picture name for resource_icon()
};

struct AcceleratorDesc {
  const char* key = "";    // QKeySequence text, "Ctrl+Y"
  int id = 0;
};

struct MenuTable {
  const char* name = "";   // "EmptyShellMenu"
  std::span<const MenuItemDesc> items;
  std::span<const ToolButtonDesc> tool_bar;
  // In order; the first entry of a key wins (a later entry with the same key is dead).
  std::span<const AcceleratorDesc> accelerators;

  const MenuItemDesc* find(int id) const;
  const MenuItemDesc* find(std::string_view command) const;
};

// Short spellings for menu tables written one row a line.
namespace menu_rows {
inline constexpr MenuRowKind P = MenuRowKind::Popup;
inline constexpr MenuRowKind C = MenuRowKind::Command;
inline constexpr bool G = true;  // grayed when the menu is built
constexpr MenuItemDesc SEP(int depth) { return {depth, MenuRowKind::Separator}; }
}  // namespace menu_rows

// "&Feed Ingredient Data" -> "Feed Ingredient Data": the item's text as a sentence can quote it.
std::string menu_item_text(const MenuItemDesc& item);
// The way to item `id` as a sentence can give it, its popups first: "Reference Matrices > Select a
// Matrix > INRA-2018"; from `depth` 1 on, "Select a Matrix > INRA-2018" (a sentence that has named the
// menu-bar popup already). Empty when the table has no such item.
std::string menu_path(const MenuTable& table, int id, int depth = 0);

}  // namespace zelk
