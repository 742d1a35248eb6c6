/*
 * Checks ShellHost's child-window registry, its command dispatch and the global shell_host slot.
 * Windows are registered with ADDCHILD, looked up by object name with GETDATAWINDOW and removed
 * with DELETECHILD, which FakeChild calls from its own close event when it has a host. SEND and
 * SEND_ID run a handler installed by ScopedShellCommand or else record the item as not available.
 * ScopedShellCommand and ScopedShellHost each put back what was installed before when they go out
 * of scope.
 */
#include "shell_api/ui/shell_host.h"

#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QMdiSubWindow>

#include "shell_api/empty_shell_menu.h"
#include "support/gui_recording_shell_host.h"
#include "support/recording_channel.h"

namespace zelk {
namespace {

using test::RecordingShellHost;

// A registered window that records its write-back and may refuse to close.
class FakeChild : public QWidget, public ShellChildWindow {
 public:
  // The symbol becomes the object name, which is what GETDATAWINDOW matches.
  explicit FakeChild(const char* symbol, ShellHost* host = nullptr) : host_(host) { setObjectName(symbol); }
  // Counts write-backs so a test can see that WHOCHANGES called each taking part window once.
  void SONKONT2() override { ++writebacks; }
  bool refuse_close = false;
  int writebacks = 0;

 protected:
  // Ignoring the event keeps the window open; otherwise the window unregisters from its host, if
  // it has one, before the normal close.
  void closeEvent(QCloseEvent* event) override {
    if (refuse_close) {
      event->ignore();
      return;
    }
    if (host_ != nullptr) host_->DELETECHILD(this);
    QWidget::closeEvent(event);
  }

 private:
  ShellHost* host_;
};

TEST(ChildWindowRegistry, AddsOnceFindsBySymbolAndDropsTheLast) {
  RecordingShellHost host;
  FakeChild feeds("YM_GIR_WIN"), nutrients("BM_GIR_WIN");
  host.ADDCHILD(&feeds);
  // Adding the same window twice leaves one entry, so the count below is 2.
  host.ADDCHILD(&feeds);
  host.ADDCHILD(&nutrients);
  EXPECT_EQ(host.GETDATAWINDOWS().size(), 2u);
  EXPECT_EQ(host.GETDATAWINDOW("BM_GIR_WIN"), &nutrients);
  // Lookup is case sensitive: the lowercase symbol finds nothing.
  EXPECT_EQ(host.GETDATAWINDOW("bm_gir_win"), nullptr);
  host.DELETECHILD(&feeds);
  host.DELETECHILD(&nutrients);
  EXPECT_TRUE(host.GETDATAWINDOWS().empty());
}

TEST(ChildWindowRegistry, SkipsAWindowDestroyedBehindItsBack) {
  RecordingShellHost host;
  auto* gone = new FakeChild("YM_GIR_WIN");
  FakeChild kept("YM_GIR_WIN");
  host.ADDCHILD(gone);
  host.ADDCHILD(&kept);
  // The deleted window was never unregistered; the lookup must pass over it and return the live
  // window with the same symbol.
  delete gone;
  EXPECT_EQ(host.GETDATAWINDOW("YM_GIR_WIN"), &kept);
}

TEST(ChildWindowRegistry, CloseWindowsExistClosesMdiChildrenEvenWhenTheyForgetToUnregister) {
  RecordingShellHost host;
  host.widget()->show();
  auto* polite = new FakeChild("YM_GIR_WIN", &host);
  // Has no host, so closing it never calls DELETECHILD; CLOSEWINDOWSEXIST must still leave the
  // registry empty.
  auto* forgetful = new FakeChild("BM_GIR_WIN");
  for (QWidget* w : {static_cast<QWidget*>(polite), static_cast<QWidget*>(forgetful)}) {
    // WA_DeleteOnClose makes each sub-window delete itself once closed.
    host.mdi_area()->addSubWindow(w)->setAttribute(Qt::WA_DeleteOnClose);
    w->show();
    host.ADDCHILD(w);
  }
  EXPECT_TRUE(host.CLOSEWINDOWSEXIST());
  EXPECT_TRUE(host.GETDATAWINDOWS().empty());
}

TEST(ChildWindowRegistry, AWindowThatRefusesStaysHiddenAndRegistered) {
  RecordingShellHost host;
  FakeChild stubborn("YM_GIR_WIN", &host);
  stubborn.refuse_close = true;
  stubborn.show();
  host.ADDCHILD(&stubborn);
  // A window that refuses to close ends hidden by CLOSECHILDREN but stays registered.
  host.CLOSECHILDREN();
  EXPECT_FALSE(stubborn.isVisible());
  EXPECT_EQ(host.GETDATAWINDOW("YM_GIR_WIN"), &stubborn);
}

TEST(ChildWindowRegistry, WhoChangesAsksEveryWindowThatTakesPart) {
  RecordingShellHost host;
  FakeChild feeds("YM_GIR_WIN"), nutrients("BM_GIR_WIN");
  QWidget plain;
  host.ADDCHILD(&feeds);
  // A plain QWidget is not a ShellChildWindow, so WHOCHANGES has no write-back to call on it.
  host.ADDCHILD(&plain);
  host.ADDCHILD(&nutrients);
  host.WHOCHANGES();
  EXPECT_EQ(feeds.writebacks, 1);
  EXPECT_EQ(nutrients.writebacks, 1);
}

TEST(ShellCommands, RegisteredHandlerRunsElseTheItemIsNotAvailable) {
  RecordingShellHost host;
  int runs = 0;
  {
    ScopedShellCommand filled("AMATREPORT", [&](ShellHost& h) {
      EXPECT_EQ(&h, &host);
      ++runs;
    });
    // The menu id reaches the handler registered under the command name "AMATREPORT".
    host.SEND_ID(shell_menu::kActiveMatrixReport);
    EXPECT_EQ(runs, 1);
  }
  // With the scoped command gone, the id, an unregistered command and an unknown string each add
  // one entry: the first two their menu labels, the last its own text.
  host.SEND_ID(shell_menu::kActiveMatrixReport);
  host.SEND("NRCSAMPLEFEED");
  host.SEND("SOME_WINDOW_COMMAND");
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(host.not_available_items,
            (std::vector<std::string>{"Active Matrix", "NRC-2001 Dairy", "SOME_WINDOW_COMMAND"}));
}

TEST(ShellCommands, ScopedCommandPutsBackWhatWasThere) {
  RecordingShellHost host;
  std::string last;
  ScopedShellCommand outer("COZUM", [&](ShellHost&) { last = "outer"; });
  {
    ScopedShellCommand inner("COZUM", [&](ShellHost&) { last = "inner"; });
    host.SEND("COZUM");
    EXPECT_EQ(last, "inner");
  }
  host.SEND("COZUM");
  EXPECT_EQ(last, "outer");
}

TEST(ShellCommands, NotAvailableBoxQuotesTheItem) {
  test::recorder().expect("NASEM-2021 Dairy is not available in this version yet.");
  show_not_available(nullptr, "NASEM-2021 Dairy");
  ASSERT_EQ(test::recorder().boxes().size(), 1u);
  EXPECT_EQ(test::recorder().boxes()[0].caption, "Warning...");
}

TEST(ShellHostSlot, ScopedInstallRestoresThePrevious) {
  // The slot starts empty, and each ScopedShellHost puts back the host before it, down to nullptr.
  EXPECT_EQ(shell_host(), nullptr);
  RecordingShellHost a, b;
  {
    ScopedShellHost outer(a);
    {
      ScopedShellHost inner(b);
      EXPECT_EQ(shell_host(), &b);
    }
    EXPECT_EQ(shell_host(), &a);
  }
  EXPECT_EQ(shell_host(), nullptr);
}

}  // namespace
}  // namespace zelk
