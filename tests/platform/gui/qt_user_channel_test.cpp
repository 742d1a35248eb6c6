/*
 * Tests QtUserChannel, installed for each test by ScopedUserChannel, both through the message
 * helpers and through its own methods. Every message box is answered by a modal_script handler
 * that records its caption, icon, owner, text, buttons and modality in a ShownBox and then presses
 * a button. The parameterised suite checks the caption, icon and owner that each helper gives; the
 * other tests cover question answers, how text is handled, progress and notice windows, and
 * running waiting events.
 */
#include "platform/gui/qt_user_channel.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>

#include "core/messages.h"
#include "support/gui_modal_script.h"
#include "support/row_name.h"

namespace zelk {
namespace {

using test::modal_script;
using test::ShownBox;

// Member order matters: channel is built before installed, which holds it, and is destroyed after
// it, so the channel is uninstalled before it goes away.
class QtUserChannelTest : public ::testing::Test {
 protected:
  QtUserChannel channel;
  ScopedUserChannel installed{channel};
  QWidget owner;
};

// One row per helper: owned says whether the helper takes the window handle, so that the box's
// parent should be owner rather than null.
struct BoxCase {
  const char* name;
  std::function<void(WindowHandle)> show;
  const char* caption;
  QMessageBox::Icon icon;
  bool owned;
};

class StatementBoxes : public QtUserChannelTest, public ::testing::WithParamInterface<BoxCase> {};

TEST_P(StatementBoxes, ShowCaptionIconAndOwner) {
  const BoxCase& row = GetParam();
  ShownBox box;
  modal_script().then(test::read_box_and_press(box), row.name);
  row.show(window_handle(&owner));
  EXPECT_EQ(box.caption.toStdString(), row.caption);
  EXPECT_EQ(box.icon, row.icon);
  EXPECT_EQ(box.owner, row.owned ? &owner : nullptr);
  // kText's CRLF pairs come out as plain newlines: "\r\n\r\n" becomes "\n\n".
  EXPECT_EQ(box.text, "first\n\nsecond");
  EXPECT_EQ(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
  EXPECT_TRUE(box.modal);
}

// Shared by every row so that all helpers are checked on the same line-break conversion.
constexpr const char* kText = "first\r\n\r\nsecond";

INSTANTIATE_TEST_SUITE_P(
    QtUserChannel, StatementBoxes,
    ::testing::Values(
        BoxCase{"ErrmessDefault", [](WindowHandle w) { ERRMESS(w, kText); }, "Hata...",
                QMessageBox::Critical, true},
        BoxCase{"ErrmessCaption", [](WindowHandle w) { ERRMESS(w, "Sistem Ayarı", kText); },
                "Sistem Ayarı", QMessageBox::Critical, true},
        BoxCase{"ErrmessEmptyCaption", [](WindowHandle w) { ERRMESS(w, "", kText); }, "",
                QMessageBox::Critical, true},
        BoxCase{"Mess2", [](WindowHandle) { MESS2(kText); }, "Hata...", QMessageBox::Critical, false},
        BoxCase{"Mess", [](WindowHandle) { MESS(kText); }, "Mesaj...", QMessageBox::Information,
                false},
        BoxCase{"UyariDefault", [](WindowHandle w) { UYARI(w, kText); }, "Warning...",
                QMessageBox::Warning, true},
        BoxCase{"UyariCaption", [](WindowHandle w) { UYARI(w, "Info...", kText); }, "Info...",
                QMessageBox::Warning, true},
        BoxCase{"Uyari2", [](WindowHandle) { UYARI2(kText); }, "Uyarı...", QMessageBox::Warning,
                false}),
    test::RowName());

// Each pass queues a fresh handler that presses a different button; message maps the pressed
// QMessageBox button back to the matching BoxAnswer.
TEST_F(QtUserChannelTest, QuestionReturnsTheButtonPressed) {
  for (auto [press, expected] : {std::pair{QMessageBox::Yes, BoxAnswer::Yes},
                                 std::pair{QMessageBox::No, BoxAnswer::No},
                                 std::pair{QMessageBox::Cancel, BoxAnswer::Cancel}}) {
    ShownBox box;
    modal_script().then(test::read_box_and_press(box, press));
    MessageBoxSpec request;
    request.owner = window_handle(&owner);
    request.caption = "Soru...";
    request.text = "Save changes?";
    request.icon = BoxIcon::Question;
    request.buttons = BoxButtons::YesNoCancel;
    request.default_answer = BoxAnswer::Yes;
    EXPECT_EQ(channel.message(request), expected);
    EXPECT_EQ(box.icon, QMessageBox::Question);
  }
}

// The recorded text is exactly the text that was given, tags and ampersand included.
TEST_F(QtUserChannelTest, MarkupInTextIsShownAsWritten) {
  ShownBox box;
  modal_script().then(test::read_box_and_press(box));
  MESS("<b>C:/data/a&b.DBF</b> file not found..!");
  EXPECT_EQ(box.text, "<b>C:/data/a&b.DBF</b> file not found..!");
}

// A lone CR becomes a newline, just as a CRLF pair does.
TEST_F(QtUserChannelTest, SingleCarriageReturnBreaksTheLine) {
  EXPECT_EQ(box_text("Kontrol Paneli'nin\rBölgesel"), "Kontrol Paneli'nin\nBölgesel");
}

TEST_F(QtUserChannelTest, ProgressWindowOutlivedByItsJobWhenTheOwnerCloses) {
  auto doomed = std::make_unique<QWidget>();
  doomed->show();
  // The progress window is opened as a child of doomed, so destroying doomed destroys the Qt
  // window while the ProgressWindow object lives on.
  std::unique_ptr<ProgressWindow> progress = channel.open_progress(window_handle(doomed.get()));
  progress->show();
  progress->counter();
  doomed.reset();  // the owner takes its child windows with it
  progress->counter();
  // Counting still works once the window is gone: two counter calls give a count of 2 and the line
  // "iteration: 2".
  EXPECT_EQ(progress->count(), 2u);
  EXPECT_EQ(progress->line(), "iteration: 2");
  EXPECT_FALSE(progress->stop_requested());
  progress->hide();
  progress.reset();  // must not delete the window a second time
}

TEST_F(QtUserChannelTest, NoticeWindowWithAndWithoutOwner) {
  // Runs once with no owner and once owned by owner; the default text is the same either way.
  for (QWidget* parent : {static_cast<QWidget*>(nullptr), &owner}) {
    std::unique_ptr<NoticeWindow> notice = channel.open_notice(window_handle(parent));
    EXPECT_EQ(notice->text(), "Calculations are being done... Please wait!");
    notice->set_text("Prices are being saved...");
    notice->show();
    EXPECT_EQ(notice->text(), "Prices are being saved...");
    notice->hide();
  }
}

// The notice callers' pause and single event pass both let waiting events (painting, clicks) run.
TEST_F(QtUserChannelTest, PauseAndEventPassRunWaitingEvents) {
  int ran = 0;
  QTimer::singleShot(0, &owner, [&ran] { ++ran; });
  // A single event pass is enough for a zero-delay timer that is already due.
  channel.process_events();
  EXPECT_EQ(ran, 1);
  QTimer::singleShot(0, &owner, [&ran] { ++ran; });
  // pause_ms dispatches events while it waits, so the second timer has fired by the time it
  // returns.
  channel.pause_ms(20);
  EXPECT_EQ(ran, 2);
}

}  // namespace
}  // namespace zelk
