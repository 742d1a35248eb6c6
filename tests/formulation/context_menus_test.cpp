/*
 * Checks each context-menu table: every item with a nonzero id must lie above the popup id and be
 * found by its own id. The first three ids after the popup must be cut, copy and paste. The grayed
 * and undescribed ids must match the expected lists in table order. A second test pins captions,
 * descriptions, commands and accelerator keys whose exact text must not change.
 */
#include "formulation/context_menus.h"
#include "support/row_name.h"

#include <gtest/gtest.h>

#include <string>

namespace zelk {
namespace {

struct MenuCase {
  const char* name;
  const ContextMenuTable* table;
  int commands;                    // items that run a command
  std::vector<int> grayed;         // ids disabled when the menu is made
  std::vector<int> undescribed;    // ids without a status-bar description
};

class ContextMenus : public ::testing::TestWithParam<MenuCase> {};

TEST_P(ContextMenus, ItemsFollowTheirPopupAndCarryTheirDescriptions) {
  const MenuCase& c = GetParam();
  const ContextMenuTable& t = *c.table;
  int commands = 0;
  std::vector<int> grayed, undescribed;
  for (const ContextMenuItem& item : t.items) {
    // Items with id 0 run no command; they are not counted, and find never returns them.
    if (item.id == 0) continue;
    ++commands;
    EXPECT_GT(item.id, t.popup_id) << item.caption;
    // Find must return this very item, so a repeated id would fail on its second item.
    EXPECT_EQ(t.find(item.id), &item);
    if (item.grayed) grayed.push_back(item.id);
    if (std::string(item.description).empty()) undescribed.push_back(item.id);
  }
  // The clipboard items come first, at popup id + 1, + 2 and + 3.
  EXPECT_STREQ(t.find(t.popup_id + 1)->command, "CUT");
  EXPECT_STREQ(t.find(t.popup_id + 2)->command, "COPY");
  EXPECT_STREQ(t.find(t.popup_id + 3)->command, "PASTE");
  EXPECT_EQ(commands, c.commands);
  EXPECT_EQ(grayed, c.grayed);
  EXPECT_EQ(undescribed, c.undescribed);
  // Id 0 is never found, even though the tables hold items with that id.
  EXPECT_EQ(t.find(0), nullptr);
}

// Expected lists are in table order; for the largest menu, 11 commands, four grayed and three
// without a description.
INSTANTIATE_TEST_SUITE_P(
    Menus, ContextMenus,
    ::testing::Values(MenuCase{"YM_CONT_MENU", &YM_CONT_MENU, 8, {28797}, {}},
                      MenuCase{"AM_CONT_MENU", &AM_CONT_MENU, 4, {}, {}},
                      MenuCase{"BMO_CONT_MENU", &BMO_CONT_MENU, 5, {}, {}},
                      MenuCase{"BM_CON_MENU", &BM_CON_MENU, 11, {28853, 28858, 28859, 28860}, {28855, 28856, 28860}},
                      MenuCase{"YMG_CONT_MENU", &YMG_CONT_MENU, 7, {30803}, {}},
                      MenuCase{"MAN_CON_MENU", &MAN_CON_MENU, 5, {}, {}},
                      MenuCase{"SCR_CON_MENU", &SCR_CON_MENU, 3, {}, {}}),
    test::RowName());

TEST(ContextMenus, WordingsThatMustStayAsTheyAre) {
  EXPECT_STREQ(BM_CON_MENU.find(28851)->caption, "&Delete Nutrient ");
  // Two items run the same command.
  EXPECT_STREQ(BM_CON_MENU.find(28855)->command, BM_CON_MENU.find(28856)->command);
  EXPECT_STREQ(BMO_CONT_MENU.find(28832)->caption, "&Add Ratio ");
  EXPECT_STREQ(MAN_CON_MENU.find(1657)->description, "Mark in stock (Y/N)  the selected feed ingredient...");
  EXPECT_STREQ(MAN_CON_MENU.find(1659)->command, "MAN_HESAP");
  EXPECT_STREQ(YMG_CONT_MENU.find(30801)->caption, "&Delete Group ");
  EXPECT_STREQ(YMG_CONT_MENU.find(30803)->description, " Calculate/enter group %DMI amount");
  ASSERT_EQ(SCR_CON_MENU.accelerators.size(), 3u);
  EXPECT_STREQ(SCR_CON_MENU.accelerators[1].key, "Ctrl+C");
  EXPECT_EQ(SCR_CON_MENU.accelerators[1].id, 2244);
}

}  // namespace
}  // namespace zelk
