/*
 * Runs every row of the window-opener table through the shell's commands. SetUp gives each row's
 * symbol a plain_window factory, so every opener has a window to make. The tests check that a
 * command opens its window once and brings it forward on a repeat, that opening one window closes
 * another, that the opener puts a factory's widget into the MDI area, and that a command with no
 * factory shows the not-available box.
 */
#include "shell_api/ui/window_openers.h"

#include <QApplication>
#include <QEvent>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "shell_commands_fixture.h"

namespace zelk::test {
namespace {

class WindowOpeners : public ShellCommands, public ::testing::WithParamInterface<WindowOpenerRow> {
 protected:
  void SetUp() override {
    ShellCommands::SetUp();
    for (const WindowOpenerRow& row : window_openers()) child_window_factories()[row.symbol] = plain_window;
  }
};

TEST_P(WindowOpeners, OpenOnceThenBringTheOpenWindowForward) {
  const WindowOpenerRow& row = GetParam();
  host_.widget()->show();
  host_.SEND(row.command);
  QWidget* window = host_.GETDATAWINDOW(row.symbol);
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(window->objectName(), QString::fromLatin1(row.symbol));
  EXPECT_EQ(host_.left_pane, !row.hides_pane);
  if (row.fills_canvas) {
    EXPECT_EQ(window->parentWidget()->geometry(), QRect(QPoint(0, 0), host_.mdi_area()->viewport()->size()));
  }

  host_.SEND(row.command);
  // Only the repeated send, which finds the window already open, is expected to bump acik_calls.
  EXPECT_EQ(host_.acik_calls, 1) << "It's still open!";
  EXPECT_EQ(host_.GETDATAWINDOW(row.symbol), window);
  EXPECT_EQ(host_.GETDATAWINDOWS().size(), 1u);
}

TEST_P(WindowOpeners, AnotherWindowIsClosedFirst) {
  const WindowOpenerRow& row = GetParam();
  // The other row is the table's first row, or its second when this row is the first, so the two
  // always differ. This needs at least two rows.
  const WindowOpenerRow& other = window_openers()[row.command == window_openers()[0].command ? 1 : 0];
  host_.SEND(other.command);
  QPointer<QWidget> first = host_.GETDATAWINDOW(other.symbol);
  ASSERT_TRUE(first);
  host_.SEND(row.command);
  // WA_DeleteOnClose deletes a window through a deferred delete, so the QPointer only becomes null
  // once these posted events are run.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(first.isNull()) << "closed and deleted";
  EXPECT_EQ(host_.GETDATAWINDOW(other.symbol), nullptr);
  EXPECT_NE(host_.GETDATAWINDOW(row.symbol), nullptr);
  EXPECT_EQ(host_.acik_calls, 0);
}

INSTANTIATE_TEST_SUITE_P(Family, WindowOpeners, ::testing::ValuesIn(window_openers().begin(), window_openers().end()),
                         [](const auto& info) { return std::string(info.param.command); });

// A factory makes a plain child of the shell; the opener puts it into the MDI area.
TEST_F(ShellCommands, OpenedWindowLivesInTheMdiArea) {
  // Unlike plain_window, this factory does not add its widget to the MDI area, so the single
  // subwindow must come from the opener.
  child_window_factories()["BBM_GIR_WIN"] = [](QWidget* shell) -> QWidget* { return new QWidget(shell); };
  host_.SEND("BM_GIRIS");
  QWidget* window = host_.GETDATAWINDOW("BBM_GIR_WIN");
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(host_.mdi_area()->subWindowList().size(), 1);
  EXPECT_EQ(host_.mdi_area()->subWindowList().front()->widget(), window);
}

// A window whose code is not in the program yet: the not-available box, and the open window stays.
TEST_F(ShellCommands, OpenerWithoutItsWindowShowsTheNotAvailableBoxAndClosesNothing) {
  child_window_factories()["BBM_GIR_WIN"] = plain_window;
  host_.SEND("BM_GIRIS");
  // YM_YMG_GIR has no factory in this test, so its menu text lands in not_available_items and the
  // open window is left alone.
  host_.SEND("YM_YMG_GIR");
  EXPECT_EQ(host_.not_available_items, std::vector<std::string>{"Feed Ingredient + FI Groups"});
  EXPECT_NE(host_.GETDATAWINDOW("BBM_GIR_WIN"), nullptr);
}

}  // namespace
}  // namespace zelk::test
