/*
 * Checks that NEWDIALOGWINDOW passes mouse enter and leave events to each child control that also
 * derives from MouseHoverControl, including controls nested in a group box, through MOUSEENTER and
 * MOUSEEXIT, and ignores plain controls. Also checks that the modal flag given to the constructor
 * is kept.
 */
#include "platform/gui/new_dialog_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QEnterEvent>
#include <QGroupBox>
#include <QPushButton>
#include <vector>

namespace zelk {
namespace {

class HoverButton : public QPushButton, public MouseHoverControl {
 public:
  HoverButton(QWidget* parent, std::vector<std::string>& log) : QPushButton(parent), log_(log) {}
  void MOUSEENTER() override { log_.push_back("enter"); }
  void MOUSEEXIT() override { log_.push_back("exit"); }

 private:
  std::vector<std::string>& log_;
};

// Delivers the events straight to the control with sendEvent, so no real pointer and no shown
// window are needed: an enter, then a leave.
void hover(QWidget& control) {
  QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
  QApplication::sendEvent(&control, &enter);
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(&control, &leave);
}

TEST(NewDialogWindow, HoverReachesControlsThatListenIncludingNestedOnes) {
  NEWDIALOGWINDOW dialog(nullptr);
  std::vector<std::string> log;
  auto* direct = new HoverButton(&dialog, log);
  auto* group = new QGroupBox(&dialog);
  auto* nested = new HoverButton(group, log);
  auto* plain = new QPushButton(&dialog);
  hover(*direct);
  hover(*nested);
  hover(*plain);
  // Two entries for each listening button and none for the plain one.
  EXPECT_EQ(log, (std::vector<std::string>{"enter", "exit", "enter", "exit"}));
}

TEST(NewDialogWindow, ModalFlagIsKept) {
  EXPECT_FALSE(NEWDIALOGWINDOW(nullptr).isModal());
  EXPECT_TRUE(NEWDIALOGWINDOW(nullptr, true).isModal());
}

}  // namespace
}  // namespace zelk
