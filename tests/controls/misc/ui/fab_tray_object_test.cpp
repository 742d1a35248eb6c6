/*
 * Tests FABTRAYOBJECT through a recording TrayBackend that stands in for the installed one while a
 * test runs. The first SHOW adds the icon and a later SHOW modifies it. HIDE deletes it once.
 * Changes made to a shown icon reach the backend at once. A click posts a user event carrying the
 * icon's message number to its window, and after DESTROY no further backend call or post happens.
 */
#include "controls/misc/ui/fab_tray_object.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>

namespace zelk {
namespace {

// Records what the notification area is told.
class RecordingTray final : public TrayBackend {
 public:
  // install_tray_backend returns the backend it replaces, and the destructor restores it.
  RecordingTray() : previous_(install_tray_backend(this)) {}
  ~RecordingTray() override { install_tray_backend(previous_); }
  void add(const TrayRecord& r) override { calls.push_back("add " + r.tip.toStdString()); }
  void modify(const TrayRecord& r) override {
    calls.push_back("modify " + r.tip.toStdString() + (r.has_icon ? "" : " no icon"));
  }
  void remove(const TrayRecord& r) override { calls.push_back(std::string("delete") + (r.window ? "" : " no window")); }
  std::vector<std::string> calls;

 private:
  TrayBackend* previous_;
};

class Window : public QDialog {
 public:
  bool event(QEvent* e) override {
    // Only event types at or above QEvent::User are kept, so the posted click message is recorded
    // and the dialog's own events are not.
    if (e->type() >= QEvent::User) messages.push_back(e->type());
    return QDialog::event(e);
  }
  std::vector<int> messages;
};

TEST(FabTrayObject, ShowTwiceAddsThenModifies) {
  RecordingTray tray;
  Window window;
  window.setWindowTitle(QStringLiteral("ZELK"));
  FABTRAYOBJECT icon(&window);
  // With no tip given, the tooltip comes from the window title.
  EXPECT_EQ(icon.TOOLTIP(), QStringLiteral("ZELK"));
  EXPECT_EQ(icon.MESSAGE(), 32770);
  icon.SHOW();
  icon.SHOW();
  icon.HIDE();
  icon.HIDE();
  EXPECT_EQ(tray.calls, (std::vector<std::string>{"add ZELK", "modify ZELK", "delete"}));
}

TEST(FabTrayObject, ChangesReachAShownIconAtOnce) {
  RecordingTray tray;
  Window window;
  FABTRAYOBJECT icon(&window, QIcon(), QStringLiteral("tip"));
  // A tip of 100 characters is cut to 63.
  icon.TOOLTIP(QString(100, u'x'));
  EXPECT_EQ(icon.TOOLTIP().size(), 63);
  icon.SHOW();
  // Both changes reach the backend. The first is a modify with no icon. The second is a delete
  // that still carries the old window, since the record shows no "no window", and it ends
  // visibility.
  icon.ICON(std::nullopt);
  icon.WINDOW(nullptr);
  EXPECT_FALSE(icon.ISVISIBLE());
  ASSERT_EQ(tray.calls.size(), 3U);
  EXPECT_EQ(tray.calls[1], "modify " + std::string(63, 'x') + " no icon");
  EXPECT_EQ(tray.calls[2], "delete");
}

TEST(FabTrayObject, ClickPostsTheMessageAndDestroyEndsIt) {
  RecordingTray tray;
  Window window;
  FABTRAYOBJECT icon(&window, QIcon(), QStringLiteral("tip"), 40000);
  icon.SHOW();
  icon.clicked();
  // The message is posted, so it arrives only once the event loop runs.
  QApplication::processEvents();
  EXPECT_EQ(window.messages, std::vector<int>{40000});
  icon.DESTROY();
  // After DESTROY, SHOW, TOOLTIP and clicked reach neither the backend nor the window.
  icon.SHOW();
  icon.TOOLTIP(QStringLiteral("after"));
  icon.clicked();
  QApplication::processEvents();
  EXPECT_EQ(tray.calls, (std::vector<std::string>{"add tip", "delete"}));
  EXPECT_EQ(window.messages.size(), 1U);
}

}  // namespace
}  // namespace zelk
