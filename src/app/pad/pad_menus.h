// The report pad's menu (with its tool bar and keys), which the shell shows while a pad is open, and the
// context menu of the pad's text. The two share ids with different meanings (28656 is "&Save" in the one
// and "Co&py" in the other): items are told apart by the command they send, never by id.
#pragma once

#include "shell_api/menu_table.h"

namespace zelk {

namespace pad_menu {
inline constexpr int kSave = 28656;  // "&Save": grayed until the pad's first edit
}  // namespace pad_menu

const MenuTable& STANDARDPADMENU();
const MenuTable& ED_CONT_MENU();

}  // namespace zelk
