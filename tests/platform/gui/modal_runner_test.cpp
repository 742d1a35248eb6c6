/*
 * Tests run_modal together with the modal script from the test support. A test queues handlers
 * with modal_script().then(...), code under test opens a dialog through run_modal, and each dialog
 * or box that opens is handed to the next queued handler, which fills it in and closes it. A box
 * shown while a scripted dialog is still open takes the following handler. A dialog with no
 * handler, or one that its handler leaves open, is reported as a nonfatal test failure and does
 * not come back Accepted, so the test ends instead of hanging. With install_modal_driver(nullptr),
 * run_modal falls back to the plain modal loop and returns whatever code done() set.
 */
#include "platform/gui/modal_runner.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <optional>

#include "core/messages.h"
#include "platform/gui/qt_user_channel.h"
#include "support/gui_modal_script.h"

namespace zelk {
namespace {

using test::modal_script;

// Stands for window code that asks the user for a name in a dialog of its own.
class NameDialog : public QDialog {
 public:
  // The accepted and rejected signals end the modal loop with Accepted or Rejected; one test below
  // swaps the accepted connection to keep OK from closing the dialog.
  NameDialog() {
    setWindowTitle("Name");
    auto* layout = new QVBoxLayout(this);
    edit = new QLineEdit(this);
    layout->addWidget(edit);
    buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  }
  QLineEdit* edit;
  QDialogButtonBox* buttons;
};

// Returns the edit's text only when run_modal reports Accepted; Cancel, or a dialog that the
// runner closes after a script failure, gives nullopt.
std::optional<QString> ask_name() {
  NameDialog dialog;
  if (run_modal(dialog) != QDialog::Accepted) return std::nullopt;
  return dialog.edit->text();
}

TEST(ModalRunner, ScriptFillsAndAcceptsADialogThatCodeUnderTestOpens) {
  modal_script().then([](QDialog& dialog) {
    // A reference dynamic_cast throws std::bad_cast if some other dialog reached this handler, so
    // a script that is out of order stops the test.
    auto& names = dynamic_cast<NameDialog&>(dialog);
    // The handler runs while the dialog is already shown and modal, that is, from inside
    // run_modal.
    EXPECT_TRUE(names.isVisible());
    EXPECT_TRUE(names.isModal());
    names.edit->setText("Ayşe İnek");
    names.buttons->button(QDialogButtonBox::Ok)->click();
  });
  EXPECT_EQ(ask_name(), QString("Ayşe İnek"));
}

TEST(ModalRunner, CancelReachesTheCaller) {
  modal_script().then([](QDialog& dialog) {
    dynamic_cast<NameDialog&>(dialog).buttons->button(QDialogButtonBox::Cancel)->click();
  });
  EXPECT_EQ(ask_name(), std::nullopt);
}

TEST(ModalRunner, NestedBoxTakesTheNextHandler) {
  QtUserChannel channel;
  ScopedUserChannel installed(channel);
  test::ShownBox box;
  // The dialog's OK refuses an empty name with a box, then the user cancels.
  modal_script()
      .then([](QDialog& dialog) {
        auto& names = dynamic_cast<NameDialog&>(dialog);
        // Without the accept connection, the OK click below only shows the warning box; the second
        // handler reads and closes that box before the Cancel click runs.
        QObject::disconnect(names.buttons, &QDialogButtonBox::accepted, &names, &QDialog::accept);
        QObject::connect(names.buttons, &QDialogButtonBox::accepted, &names, [&names] {
          if (names.edit->text().isEmpty()) UYARI(window_handle(&names), "Name not entered!");
        });
        names.buttons->button(QDialogButtonBox::Ok)->click();
        names.buttons->button(QDialogButtonBox::Cancel)->click();
      })
      .then(test::read_box_and_press(box));
  EXPECT_EQ(ask_name(), std::nullopt);
  EXPECT_EQ(box.text, "Name not entered!");
  EXPECT_EQ(box.caption, "Warning...");
}

TEST(ModalRunner, UnscriptedDialogFailsTheTestInsteadOfHanging) {
  std::optional<QString> answer = QString("untouched");
  // EXPECT_NONFATAL_FAILURE needs exactly one nonfatal failure whose message contains this text;
  // "Name" is the title set in NameDialog's constructor.
  EXPECT_NONFATAL_FAILURE(answer = ask_name(), "unscripted modal dialog [Name]");
  EXPECT_EQ(answer, std::nullopt);
}

TEST(ModalRunner, DialogLeftOpenByItsHandlerFailsAndIsRejected) {
  // The handler types text but clicks no button, so the dialog is still open when the handler
  // returns.
  modal_script().then([](QDialog& dialog) {
    dynamic_cast<NameDialog&>(dialog).edit->setText("half done");
  });
  std::optional<QString> answer = QString("untouched");
  EXPECT_NONFATAL_FAILURE(answer = ask_name(), "left open by its script");
  EXPECT_EQ(answer, std::nullopt);
}

TEST(ModalRunner, WithoutDriverRunsThePlainModalLoop) {
  // install_modal_driver returns the driver that it replaces; restoring it afterwards keeps the
  // later tests scripted.
  ModalDriver* script = install_modal_driver(nullptr);
  QDialog dialog;
  // A zero-delay timer fires only once the modal loop is running; done(7) shows that run_modal
  // passes on codes other than Accepted and Rejected.
  QTimer::singleShot(0, &dialog, [&dialog] {
    EXPECT_TRUE(dialog.isVisible());
    dialog.done(7);
  });
  const int result = run_modal(dialog);
  install_modal_driver(script);
  EXPECT_EQ(result, 7);
}

}  // namespace
}  // namespace zelk
