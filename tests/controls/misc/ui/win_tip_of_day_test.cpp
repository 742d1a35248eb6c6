/*
 * Tests the WINTIPOFDAY dialog, fed either from a vector of Tip values or from an open DbfTable
 * whose record number is the tip's number. SHOW blocks while the dialog is open, so each test
 * first queues a test::modal_script callback. That callback reads the widgets and presses buttons,
 * and LASTTIP, SHOWONSTARTUP and the table's state are checked after SHOW returns. The last test
 * checks how FABTREEVIEW places its items.
 */
#include "controls/misc/ui/win_tip_of_day.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "controls/misc/ui/fab_tree_view.h"
#include "platform/dbf/dbf_table.h"
#include "support/gui_modal_script.h"
#include "support/test_env.h"

namespace zelk {
namespace {

std::vector<Tip> three_tips() {
  // The third field decides whether the More button is offered for that tip, so the middle tip
  // hides it.
  return {{"Bir", "Birinci tüyo", true}, {"İki", "İkinci tüyo", false}, {"Üç", "Üçüncü tüyo", true}};
}

// Shows the dialog and reads what it shows, then presses a button.
struct Shown {
  QString heading;
  QString text;
  bool previous = false;
  bool next = false;
  bool more = false;
};

// More is read as not hidden rather than as visible, so the value holds whether or not the window
// itself is shown.
Shown read(WINTIPOFDAY& d) {
  return {d.ODCTIPHEADING->text(), d.ODCTIPTEXT->toPlainText(), d.OCCPBPREVIOUS->isEnabled(), d.OCCPBNEXT->isEnabled(),
          !d.OCCPBMORE->isHidden()};
}

TEST(WinTipOfDay, ArrayTipsStepAndWrap) {
  WINTIPOFDAY dialog(nullptr);
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Günün Tüyosu"));
  dialog.set_tips(three_tips());
  Shown first;
  // Steps to the last tip, where Next is off and More is on, ticks the start-up box, then closes.
  test::modal_script().then([&](QDialog&) {
    first = read(dialog);
    dialog.OCCPBNEXT->click();
    EXPECT_FALSE(read(dialog).more);
    dialog.OCCPBNEXT->click();
    EXPECT_FALSE(read(dialog).next);
    EXPECT_TRUE(read(dialog).more);
    dialog.ODCSHOWONSTARTUP->setChecked(true);
    dialog.OCCPBCLOSE->click();
  }, "tips");
  dialog.SHOW();
  EXPECT_EQ(first.heading, QStringLiteral("Bir"));
  EXPECT_EQ(first.text, QStringLiteral("Birinci tüyo"));
  EXPECT_FALSE(first.previous);
  EXPECT_TRUE(first.next);
  EXPECT_TRUE(first.more);
  // The last tip shown, 3, is kept after the dialog closes, counting from 1.
  EXPECT_EQ(dialog.LASTTIP(), 3U);
  EXPECT_TRUE(dialog.SHOWONSTARTUP());
  // Next wraps past the last tip, but Previous on tip 1 stays there instead of wrapping back.
  dialog.NEXTTIP();  // wraps
  EXPECT_EQ(dialog.LASTTIP(), 1U);
  dialog.PREVIOUSTIP();
  EXPECT_EQ(dialog.LASTTIP(), 1U);
}

TEST(WinTipOfDay, NoTipsKeepBothStepsOff) {
  WINTIPOFDAY dialog(nullptr);
  // With no tips, both steps do nothing, LASTTIP stays 0 and the heading keeps its default text.
  dialog.set_tips(std::vector<Tip>{});
  dialog.PREVIOUSTIP();
  dialog.NEXTTIP();
  EXPECT_EQ(dialog.LASTTIP(), 0U);
  EXPECT_FALSE(dialog.OCCPBNEXT->isEnabled());
  EXPECT_FALSE(dialog.OCCPBPREVIOUS->isEnabled());
  EXPECT_EQ(dialog.ODCTIPHEADING->text(), QStringLiteral("Biliyor muydunuz?"));
  // A single tip also leaves both step buttons disabled.
  dialog.set_tips(std::vector<Tip>{{"Tek", "Tek tüyo", false}});
  dialog.NEXTTIP();
  EXPECT_FALSE(dialog.OCCPBNEXT->isEnabled());
  EXPECT_FALSE(dialog.OCCPBPREVIOUS->isEnabled());
}

// Five tips in a table; the record number is the tip's number.
std::string five_tip_table() {
  const std::string path = (test::home_dir() / "TÜYO.DBF").string();
  EXPECT_FALSE(DbfTable::create(path, {{"HEADING", 'C', 40, 0}, {"TIPTEXT", 'C', 200, 0}, {"SHOWMORE", 'L', 1, 0}}));
  DbfTable table;
  EXPECT_TRUE(table.open(path, {.shared = false, .read_only = false}));
  for (int i = 1; i <= 5; ++i) {
    table.append();
    table.put("HEADING", "Başlık " + std::to_string(i));
    table.put("TIPTEXT", "Tüyo " + std::to_string(i));
    // Even records get SHOWMORE true and odd records get false.
    table.put("SHOWMORE", i % 2 == 0);
  }
  table.commit();
  table.close();
  return path;
}

TEST(WinTipOfDay, TableTipsFollowTheRecords) {
  const std::string path = five_tip_table();
  struct Row {
    std::uint32_t last;
    std::uint32_t shown;
  };
  // A saved LASTTIP of 5, the last record, shows tip 1. A saved 2 shows 3, and a saved 0 shows 1.
  // The dialog opens on the tip after the saved one and wraps past the end.
  for (const Row& r : {Row{5, 1}, Row{2, 3}, Row{0, 1}}) {
    DbfTable table;
    ASSERT_TRUE(table.open(path));
    WINTIPOFDAY dialog(nullptr);
    dialog.set_tips(table);
    dialog.LASTTIP(r.last);
    test::modal_script().then([&](QDialog&) { dialog.OCCPBCLOSE->click(); }, "tips");
    dialog.SHOW();
    EXPECT_EQ(dialog.LASTTIP(), r.shown);
    EXPECT_EQ(dialog.ODCTIPHEADING->text(), QString::fromStdString("Başlık " + std::to_string(r.shown)));
    // By default, closing the dialog closes the table it read from.
    EXPECT_FALSE(table.is_open());
  }
}

TEST(WinTipOfDay, CloseServerFalseLeavesTheTableOpen) {
  const std::string path = five_tip_table();
  DbfTable table;
  ASSERT_TRUE(table.open(path));
  WINTIPOFDAY dialog(nullptr);
  dialog.set_tips(table);
  dialog.CLOSESERVER = false;
  test::modal_script().then([&](QDialog&) {
    // The dialog starts on tip 1. Previous leaves it there, and two presses of Next reach tip 3.
    dialog.OCCPBPREVIOUS->click();
    dialog.OCCPBNEXT->click();
    dialog.OCCPBNEXT->click();
    EXPECT_FALSE(read(dialog).more);  // only the even tips offer more
    dialog.OCCPBCLOSE->click();
  }, "tips");
  dialog.SHOW();
  EXPECT_TRUE(table.is_open());
  EXPECT_EQ(dialog.LASTTIP(), 3U);
}

TEST(FabTreeView, IndicatorBeforeChildrenAndChildrenInCallOrder) {
  FABTREEVIEW tree(nullptr);
  // The trailing true gives FEEDS an expand indicator before it has any children.
  EXPECT_TRUE(tree.ADDITEM({}, QStringLiteral("FEEDS"), QStringLiteral("Feeds"), true));
  EXPECT_TRUE(tree.ADDITEM({}, QStringLiteral("PLAIN"), QStringLiteral("Plain")));
  QTreeWidgetItem* feeds = tree.item_named(QStringLiteral("FEEDS"));
  EXPECT_EQ(feeds->childIndicatorPolicy(), QTreeWidgetItem::ShowIndicator);
  EXPECT_EQ(feeds->childCount(), 0);
  EXPECT_NE(tree.item_named(QStringLiteral("PLAIN"))->childIndicatorPolicy(), QTreeWidgetItem::ShowIndicator);
  for (const char* name : {"A", "B", "C"}) {
    EXPECT_TRUE(tree.ADDITEM(QStringLiteral("FEEDS"), QString::fromLatin1(name), QString::fromLatin1(name)));
  }
  // INSERTITEM puts AB directly after A under FEEDS, while ADDITEM appends in call order.
  EXPECT_TRUE(tree.INSERTITEM(QStringLiteral("FEEDS"), QStringLiteral("A"), QStringLiteral("AB"), QStringLiteral("AB")));
  QStringList order;
  for (int i = 0; i < feeds->childCount(); ++i) order << feeds->child(i)->text(0);
  EXPECT_EQ(order, (QStringList{"A", "AB", "B", "C"}));
  // Adding under a parent that does not exist fails. A name already used by a child is also
  // refused at the top level.
  EXPECT_FALSE(tree.ADDITEM(QStringLiteral("MISSING"), QStringLiteral("X"), QStringLiteral("X")));
  EXPECT_FALSE(tree.ADDITEM({}, QStringLiteral("A"), QStringLiteral("again")));
}

}  // namespace
}  // namespace zelk
