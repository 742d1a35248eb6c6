/*
 * A gtest listener gives each test a fresh ModalScript and installs it as the modal driver, then
 * puts the previous driver back when the test ends. drive hands each modal dialog to the oldest
 * queued handler. A dialog that finds no handler fails the test and is rejected, so it never waits
 * for input. Handlers still queued at the end fail the test. read_box_and_press makes a handler
 * that records a message box and clicks one of its buttons.
 */
#include "support/gui_modal_script.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDialog>
#include <cstdlib>
#include <memory>

namespace zelk::test {
namespace {

// Set only between OnTestStart and OnTestEnd. modal_script() aborts outside that span.
ModalScript* g_script = nullptr;

std::string title_of(const QDialog& dialog) {
  const QString title = dialog.windowTitle();
  // A dialog without a title is named by its meta-object class name.
  return title.isEmpty() ? std::string(dialog.metaObject()->className()) : title.toStdString();
}

class ModalScriptListener final : public ::testing::EmptyTestEventListener {
 public:
  void OnTestStart(const ::testing::TestInfo&) override {
    script_ = std::make_unique<ModalScript>();
    g_script = script_.get();
    previous_ = install_modal_driver(g_script);
  }

  void OnTestEnd(const ::testing::TestInfo&) override {
    // take_unused also empties the queue.
    for (const auto& what : g_script->take_unused()) {
      ADD_FAILURE() << "scripted modal " << what << " never opened";
    }
    // The previous driver is restored before the script is freed.
    install_modal_driver(previous_);
    g_script = nullptr;
    script_.reset();
  }

 private:
  std::unique_ptr<ModalScript> script_;
  ModalDriver* previous_ = nullptr;
};

}  // namespace

ModalScript& ModalScript::then(ModalHandler handler, std::string what) {
  handlers_.push_back({std::move(handler), std::move(what)});
  return *this;
}

std::vector<std::string> ModalScript::take_unused() {
  std::vector<std::string> out;
  for (const auto& step : handlers_) out.push_back(step.what);
  handlers_.clear();
  return out;
}

void ModalScript::drive(QDialog& dialog) {
  if (handlers_.empty()) {
    ADD_FAILURE() << "unscripted modal dialog [" << title_of(dialog) << "]";
    dialog.done(QDialog::Rejected);
    return;
  }
  // Taken off the queue before it runs, so steps run first in, first out, and a handler that
  // queues more steps with then() does not disturb its own step.
  Step step = std::move(handlers_.front());
  handlers_.pop_front();
  step.handler(dialog);
}

void ModalScript::left_open(QDialog& dialog) {
  ADD_FAILURE() << "modal dialog [" << title_of(dialog) << "] left open by its script";
}

ModalScript& modal_script() {
  if (g_script == nullptr) std::abort();
  return *g_script;
}

ModalHandler read_box_and_press(ShownBox& into, QMessageBox::StandardButton button) {
  // into is captured by reference, so the ShownBox must still exist when the dialog runs.
  return [&into, button](QDialog& dialog) {
    auto* box = qobject_cast<QMessageBox*>(&dialog);
    if (box == nullptr) {
      ADD_FAILURE() << "expected a message box, got [" << title_of(dialog) << "]";
      dialog.done(QDialog::Rejected);
      return;
    }
    into.caption = box->windowTitle();
    into.text = box->text();
    into.icon = box->icon();
    into.owner = box->parentWidget();
    into.modal = box->isModal();
    into.buttons = box->standardButtons();
    QAbstractButton* press = box->button(button);
    if (press == nullptr) {
      ADD_FAILURE() << "message box [" << into.caption.toStdString() << "] has no such button";
      // Rejected when the button is missing, so the modal loop ends instead of waiting.
      box->done(QDialog::Rejected);
      return;
    }
    press->click();
  };
}

void install_modal_script_listener() {
  ::testing::UnitTest::GetInstance()->listeners().Append(new ModalScriptListener);
}

}  // namespace zelk::test
