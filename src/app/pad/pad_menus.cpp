/*
 * Holds the report pad's menu rows, tool bar and keys, and the pad text's context menu rows and
 * keys, as constant tables. Each set is handed out as one MenuTable that is built on first call
 * and kept. The fourth string of each row is the command name the item sends. PadServices
 * registers commands under these same spellings (RE_FILENEW, RTFSAVE, CUT and so on), so a row's
 * id only links it to its tool button and key within these tables.
 */
#include "app/pad/pad_menus.h"

#include <array>

namespace zelk {
namespace {

using namespace menu_rows;

// Rows go in menu order. The first field is 0 for each top-level title, 1 for the rows under it,
// and 2 for the three rows that follow "&Arrange".
constexpr std::array kPadItems = {
    MenuItemDesc{0, P, 28649, "&File", "", "FILE", ""},
    MenuItemDesc{1, C, 28650, "&New...", "", "RE_FILENEW", "Create a new file"},
    SEP(1),
    MenuItemDesc{1, C, 28652, "&Open", "", "RE_FILEOPEN", "Open a file"},
    MenuItemDesc{1, C, 28653, "&Close", "", "CLOSE", "Close open file"},
    MenuItemDesc{1, C, 28654, "&Close &All", "", "CLOSEALL", "Close all child windows"},
    SEP(1),
    MenuItemDesc{1, C, 28656, "&Save", "", "RTFSAVE", "Save changes in the open file", G},
    MenuItemDesc{1, C, 28657, "&Save As", "", "RTFSAVEAS", "Invoke the save as dialog"},
    SEP(1),
    MenuItemDesc{1, C, 28659, "&Print", "", "FILEPRINT", "Print text in the editor"},
    MenuItemDesc{1, C, 28660, "Printer &Settings", "", "FILEPRINTERSETUP", "Invoke printer settings dialog"},
    MenuItemDesc{0, P, 28661, "&Edit", "", "EDIT", "Yazım işlemleri"},
    MenuItemDesc{1, C, 28662, "&Cut...", "Ctrl+X", "CUT", "Copy to clipboard and delete"},
    MenuItemDesc{1, C, 28663, "Co&py", "Ctrl+C", "COPY", "Copt to clipboard"},
    MenuItemDesc{1, C, 28664, "&Paste", "Ctrl+V", "PASTE", "Paste from clipboard"},
    SEP(1),
    MenuItemDesc{1, C, 28666, "&Font", "", "SETFONT", "Invoke font dialog"},
    MenuItemDesc{1, C, 28667, "&Margins", "", "SETMARGINS", "Call the page margin setting dialog"},
    SEP(1),
    MenuItemDesc{1, P, 28669, "&Arrange", "", "EDIT_ARRANGE", ""},
    MenuItemDesc{2, C, 28670, "&Left", "", "EDIT_ARRANGE_LEFT", ""},
    MenuItemDesc{2, C, 28671, "&Center", "", "EDIT_ARRANGE_CENTER", "Center"},
    MenuItemDesc{2, C, 28672, "&Right", "", "EDIT_ARRANGE_RIGHT", "Right justify"},
    SEP(1),
    MenuItemDesc{1, C, 28674, "&Select All", "", "SELECTALL", "Select all text in report editor..."},
    MenuItemDesc{0, P, 28675, "&Window", "", "WINDOW", "Alt pencereleri düzenle"},
    MenuItemDesc{1, C, 28676, "&Cascade", "", "WINDOWCASCADE", "Arrange sub window as cascade"},
    SEP(1),
    MenuItemDesc{1, C, 28678, "&Tiled...", "", "WINDOWTILE", "Arrange sub window as tiled"},
    MenuItemDesc{0, P, 28679, "&Tools", "", "_TOOLS", ""},
    MenuItemDesc{1, C, 28680, "&Calculator", "", "WIN_HESMAK", "Call windows calculator"},
    MenuItemDesc{0, P, 28681, "&Help", "", "HELP", ""},
    MenuItemDesc{1, C, 28682, "&Index", "F1", "HELPINDEX", "Help index"},
    MenuItemDesc{1, C, 28683, "&Help Contents", "F2", "HELPCONTENTS", "Contents list"},
    MenuItemDesc{1, C, 28684, "&Context Help", "F3", "RE_CONTEXTHELP", "Related help"},
    SEP(1),
    MenuItemDesc{1, C, 28686, "&About...", "F4", "ZHAKKINDA", "About ZELK_Did 2.7I program"},
};

// Each button's second number is the id of a row in kPadItems, e.g. 28650 is "&New..." and 28680
// is "&Calculator". The value-initialised entries stand between groups of buttons.
constexpr std::array kPadToolBar = {
    ToolButtonDesc{100, 28650, "Open new file", "document-new"},
    ToolButtonDesc{2, 28652, "Open a file", "document-open"},
    ToolButtonDesc{3, 28653, "Close", "document-close"},
    ToolButtonDesc{4, 28656, "Save", "document-save"},
    ToolButtonDesc{5, 28659, "Print text in the editor", "document-print"},
    ToolButtonDesc{},
    ToolButtonDesc{12, 28666, "Invoke font dialog", "preferences-desktop-font"},
    ToolButtonDesc{101, 28662, "Kes", "edit-cut"},
    ToolButtonDesc{31, 28663, "Copy to clipboard", "edit-copy"},
    ToolButtonDesc{102, 28664, "Paste from clipboard", "edit-paste"},
    ToolButtonDesc{},
    ToolButtonDesc{21, 28670, "Left justify", "format-justify-left"},
    ToolButtonDesc{22, 28671, "Cnter", "format-justify-center"},
    ToolButtonDesc{23, 28672, "Right justify", "format-justify-right"},
    ToolButtonDesc{},
    ToolButtonDesc{48, 28680, "Call windows calculator", "accessories-calculator"},
    ToolButtonDesc{},
    ToolButtonDesc{120, 28682, "Help index", "help-contents"},
};

// Each key is paired with an id from kPadItems, e.g. F1 with 28682, "&Index", and Ctrl+V with
// 28664, "&Paste".
constexpr std::array kPadKeys = {
    AcceleratorDesc{"Ctrl+X", 28662}, AcceleratorDesc{"Ctrl+C", 28663}, AcceleratorDesc{"Ctrl+V", 28664},
    AcceleratorDesc{"F1", 28682},     AcceleratorDesc{"F2", 28683},     AcceleratorDesc{"F3", 28684},
    AcceleratorDesc{"F4", 28686},
};

// Its ids start again from 28654 and so overlap kPadItems with other meanings: 28656 is "Co&py"
// here but "&Save" there. Only the command strings agree between the two tables.
constexpr std::array kContextItems = {
    MenuItemDesc{0, P, 28654, "&Edit", "", "EDIT", "Yazım "},
    MenuItemDesc{1, C, 28655, "&Cut...", "Ctrl+X", "CUT", "Copy to clipboard and delete"},
    MenuItemDesc{1, C, 28656, "Co&py", "Ctrl+C", "COPY", "Copy to clipboard"},
    MenuItemDesc{1, C, 28657, "&Paste", "Ctrl+V", "PASTE", "Paste from clipboard"},
    SEP(1),
    MenuItemDesc{1, C, 28659, "&Font...", "", "SETFONT", "Invoke font dialog"},
    MenuItemDesc{1, C, 28660, "&Margins", "", "SETMARGINS", "Call up the page margins setting dialog"},
    SEP(1),
    MenuItemDesc{1, P, 28662, "&Arrange", "", "EDIT_ARRANGE", ""},
    MenuItemDesc{2, C, 28663, "&Left", "", "EDIT_ARRANGE_LEFT", "Justify left"},
    MenuItemDesc{2, C, 28664, "&Center", "", "EDIT_ARRANGE_CENTER", "Center"},
    MenuItemDesc{2, C, 28665, "&Right", "", "EDIT_ARRANGE_RIGHT", "Justify right"},
    SEP(1),
    MenuItemDesc{1, C, 28667, "&Select All", "", "SELECTALL", "Select the entire text in the report editor..."},
};

// These ids are the context rows' own: Ctrl+X goes to 28655, which is "&Cut..." in this table and
// appears nowhere in kPadItems.
constexpr std::array kContextKeys = {
    AcceleratorDesc{"Ctrl+X", 28655},
    AcceleratorDesc{"Ctrl+C", 28656},
    AcceleratorDesc{"Ctrl+V", 28657},
};

}  // namespace

// Built once, on first call, from the three pad tables; every caller then gets the same object.
const MenuTable& STANDARDPADMENU() {
  static const MenuTable table{"StandardPadMenu", kPadItems, kPadToolBar, kPadKeys};
  return table;
}

const MenuTable& ED_CONT_MENU() {
  // The context menu has no tool bar, so an empty one is passed, and its only keys are the three
  // clipboard keys.
  static const MenuTable table{"ED_Cont_Menu", kContextItems, {}, kContextKeys};
  return table;
}

}  // namespace zelk
