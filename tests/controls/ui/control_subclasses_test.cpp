/*
 * Checks that Escape pressed in a QVSLE or a QVLISTBOX runs the cancel routine of the CancelOwner
 * dialog they sit in, that other keys still type into the edit, and that AUTOSIZE sets each column
 * to the wider of its header and its content. CancellingDialog counts PBIPTAL calls, so each test
 * can see how many cancels one key press caused.
 */
#include "controls/ui/control_subclasses.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QHeaderView>
#include <QKeyEvent>

namespace zelk {
namespace {

class CancellingDialog : public QDialog, public CancelOwner {
 public:
  void PBIPTAL() override { ++cancels; }
  int cancels = 0;
};

// The event is sent synchronously, so the counters can be read as soon as the call returns.
void press_escape(QWidget* control) {
  QKeyEvent event(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(control, &event);
}

TEST(Qvsle, EscapeRunsTheOwnersCancelOnce) {
  CancellingDialog dialog;
  auto* edit = new QVSLE(&dialog);
  auto* list = new QVLISTBOX(&dialog);
  dialog.show();
  press_escape(edit);
  EXPECT_EQ(dialog.cancels, 1);
  EXPECT_TRUE(dialog.isVisible());  // the dialog did not also reject on the same key
  press_escape(list);
  EXPECT_EQ(dialog.cancels, 2);
}

TEST(Qvsle, OtherKeysTypeAsUsual) {
  CancellingDialog dialog;
  auto* edit = new QVSLE(&dialog);
  QKeyEvent a(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
  QApplication::sendEvent(edit, &a);
  EXPECT_EQ(edit->text(), "a");
  EXPECT_EQ(dialog.cancels, 0);
}

TEST(Autosize, ColumnsTakeTheWiderOfValueAndHeader) {
  LSTVIEW view;
  view.setHeaderLabels({QStringLiteral("A rather long header"), QStringLiteral("B")});
  auto* row = new QTreeWidgetItem(&view);
  row->setText(0, QStringLiteral("x"));
  row->setText(1, QStringLiteral("a value much longer than its header"));
  AUTOSIZE(view);
  EXPECT_GE(view.columnWidth(0), view.header()->sectionSizeHint(0));
  EXPECT_GE(view.columnWidth(1), view.fontMetrics().horizontalAdvance(row->text(1)));
  // Strictly greater: in the second column the long value, not the one-letter header, sets the
  // width.
  EXPECT_GT(view.columnWidth(1), view.header()->sectionSizeHint(1));
  LSTVIEW empty;
  AUTOSIZE(empty);  // no columns: nothing happens
}

}  // namespace
}  // namespace zelk
