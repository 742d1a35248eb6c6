/*
 * Holds every menu as constant data: static item arrays that each ContextMenuTable refers to
 * through spans, so the tables stay valid for the whole run. Item ids count on from the table's
 * popup id, and each separator uses up one number although it is stored with id 0. Command names
 * such as CUT and PBSIL recur across menus under different ids, so an id identifies an item only
 * within its table. SCR_CON_MENU is the only table with accelerators.
 */
#include "formulation/context_menus.h"

namespace zelk {
namespace {

// Id 0 with empty texts; find never returns it.
constexpr ContextMenuItem kSeparator{};

constexpr ContextMenuItem kYmItems[] = {
    {28788, "CUT", "&Cut...", "Copy to clipboard and delete"},
    {28789, "COPY", "Co&py", "Copy to clipboard"},
    {28790, "PASTE", "&Paste", "Paste from clipboard"},
    kSeparator,
    {28792, "PBYMEKLE", "&Add Feed Ingredient", "Add feed ingredient(s) from reference matrix"},
    {28793, "PBSIL", "&Delete Feed Ingredient", "Delete selected feed item"},
    kSeparator,
    {28795, "YMSTOKKONT", "&In Stock (Y/N)", "In/out of stock status of the selected feed material..."},
    kSeparator,
    {28797, "YMFIAKAYDISOR", "Save &Price Changes", "Save price changes in base matrix", true},
    kSeparator,
    {28799, "YMBMMUHTGOR", "&See Nutrient Content", "See the nutrient content of the selected feedstuff"},
};

constexpr ContextMenuItem kAmItems[] = {
    {28812, "CUT", "&Cut...", "Copy to clipboard and delete"},
    {28813, "COPY", "Co&py", "Copy to clipboard"},
    {28814, "PASTE", "&Paste", "Paste from clipboard"},
    kSeparator,
    {28816, "BMBAGLA", "&Interpolate", "Optain new nutrient content with interpolation"},
};

constexpr ContextMenuItem kBmoItems[] = {
    {28828, "CUT", "&Cut...", "Copy to clipboard and delete"},
    {28829, "COPY", "Co&py", "Copy to clipboard"},
    {28830, "PASTE", "&Paste", "Paste from clipboard"},
    kSeparator,
    {28832, "PBEKLE", "&Add Ratio ", "Add new ratio"},
    {28833, "PBSIL", "&Delete Ratio ", "Delete selected ratio"},
};

// The grayed items here (ids 28853 and 28858 to 28860) are among those listed in menu_id for the
// windows to switch on.
constexpr ContextMenuItem kBmItems[] = {
    {28846, "CUT", "&Cut...", "Copy to clipboard and delete"},
    {28847, "COPY", "Co&py", "Copy to clipboard"},
    {28848, "PASTE", "&Paste", "Paste from clipboard"},
    kSeparator,
    {28850, "BESMADEKLE", "&Add Nutrient", "Referans matristen besin maddesi ekle"},
    {28851, "PBSIL", "&Delete Nutrient ", "Delete selected nutrient row"},
    kSeparator,
    {28853, "KMTEMNIPAYS", "DMI Safety &Margins", "Provide safety margins for Dry Matter Consumption", true},
    kSeparator,
    {28855, "PBBM_REQ_CALC", "&NRC-NRQ Estimate", ""},
    {28856, "PBBM_REQ_CALC", "&INRA-NRQ Estimate", ""},
    kSeparator,
    {28858, "HTANSHOW", "&Animal Definations", "See animal description data", true},
    {28859, "RSVERILER", "&Ration Adjustment Data", "See post-solution ration TDN, EE and forage NDF rates", true},
    {28860, "HYMADKATILIYOR", "Feed Ing. Contribution &Rates", "", true},
};

constexpr ContextMenuItem kYmgItems[] = {
    {30795, "CUT", "&Cut...", "Copy to clipboard and delete"},
    {30796, "COPY", "Co&py", "Copy to clipboard"},
    {30797, "PASTE", "&Paste", "Paste from clipboard"},
    kSeparator,
    {30799, "PBEKLE", "&Add New Group", "Add new group"},
    {30800, "GRPBELIRLE", "Group Feed &Ingredients", "Identify/view group feed items"},
    {30801, "PBSIL", "&Delete Group ", "Delete selected feedstuff group"},
    kSeparator,
    {30803, "YZDEGRPGIR", "Group %DMI Amount", " Calculate/enter group %DMI amount", true},
};

constexpr ContextMenuItem kManItems[] = {
    {1653, "CUT", "&Cut...", "Copy to clipboard and delete"},
    {1654, "COPY", "Co&py", "Copy to clipboard"},
    {1655, "PASTE", "&Paste", "Paste from clipboard"},
    kSeparator,
    {1657, "YMSTOKKONT", "&In Stock (Y/N)", "Mark in stock (Y/N)  the selected feed ingredient..."},
    kSeparator,
    {1659, "MAN_HESAP", "&Calculate", "Run calculation"},
};

// Only these captions carry the shortcut after a tab, matching kScrAccelerators.
constexpr ContextMenuItem kScrItems[] = {
    {2243, "CUT", "&Cut...\tCtrl+X", "Copy to clipboard and delete"},
    {2244, "COPY", "Co&py\tCtrl+C", "Copy to clipboard"},
    {2245, "PASTE", "&Paste\tCtrl+V", "Paste from clipboard"},
};

constexpr ContextMenuItem kAkmmItems[] = {
    {3381, "PBHESAP", "&Calculate", "Calculate the Current solution on DM based with taking into account the units"},
    kSeparator,
    {3383, "WIN_HESMAK", "&Calculator", "Call Windows calculator"},
    kSeparator,
    {3385, "PBEKLE", "&Add...", "Add calculation results  to the DM based Matrix"},
};

// Each key maps to the id of the item above it, so a shortcut resolves through find to that item.
constexpr ContextMenuAccelerator kScrAccelerators[] = {{"Ctrl+X", 2243}, {"Ctrl+C", 2244}, {"Ctrl+V", 2245}};

}  // namespace

const ContextMenuItem* ContextMenuTable::find(int id) const {
  for (const ContextMenuItem& item : items) {
    // The first matching item wins; a lookup of 0 fails instead of returning a separator.
    if (item.id == id && id != 0) return &item;
  }
  return nullptr;
}

// The {} gives an empty accelerator span for every table but SCR_CON_MENU.
const ContextMenuTable YM_CONT_MENU{"YM_CONT_MENU", 28787, "Yem maddesi veri giriş penceresi içerik menüsü", kYmItems, {}};
const ContextMenuTable AM_CONT_MENU{"AM_CONT_MENU", 28811, "Active matrix writing operations", kAmItems, {}};
const ContextMenuTable BMO_CONT_MENU{"BMO_CONT_MENU", 28827, "Edit information", kBmoItems, {}};
const ContextMenuTable BM_CON_MENU{"BM_CON_MENU", 28845, "Besin maddesi verileri yazımı", kBmItems, {}};
const ContextMenuTable YMG_CONT_MENU{"YMG_CONT_MENU", 30794, "Yazım", kYmgItems, {}};
const ContextMenuTable MAN_CON_MENU{"MAN_CON_MENU", 1652, "", kManItems, {}};
const ContextMenuTable SCR_CON_MENU{"SCR_CON_MENU", 2242, "Writing tools", kScrItems, kScrAccelerators};
const ContextMenuTable AKMM_CON_MENU{"AKMM_CON_MENU", 3380, "", kAkmmItems, {}};

}  // namespace zelk
