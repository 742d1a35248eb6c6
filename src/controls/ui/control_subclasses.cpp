/*
 * Gives the line edit and list widget an Escape key that runs the nearest CancelOwner ancestor's
 * PBIPTAL. It also fixes tool bars in place, removes branch decoration from tree views, and widens
 * tree columns to fit both their values and their header text.
 */
#include "controls/ui/control_subclasses.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <algorithm>

namespace zelk {

namespace {

// True when the key was Escape and a Cancel handler took it.
bool run_cancel(QWidget* control, QKeyEvent* event) {
  // Escape with any modifier held is not handled here and goes to the base class unchanged.
  if (event->key() != Qt::Key_Escape || event->modifiers() != Qt::NoModifier) return false;
  for (QWidget* w = control->parentWidget(); w != nullptr; w = w->parentWidget()) {
    if (auto* owner = dynamic_cast<CancelOwner*>(w)) {
      // The event is accepted before the handler runs, so it is not passed further up and the
      // dialog does not also reject on it.
      event->accept();
      owner->PBIPTAL();
      return true;
    }
  }
  return false;
}

}  // namespace

void QVSLE::keyPressEvent(QKeyEvent* event) {
  if (!run_cancel(this, event)) QLineEdit::keyPressEvent(event);
}

void QVLISTBOX::keyPressEvent(QKeyEvent* event) {
  if (!run_cancel(this, event)) QListWidget::keyPressEvent(event);
}

QVTOOLBAR::QVTOOLBAR(QWidget* owner) : QToolBar(owner) {
  setMovable(false);
  setFloatable(false);
}

LSTVIEW::LSTVIEW(QWidget* owner) : QTreeWidget(owner) {
  setRootIsDecorated(false);
  setItemsExpandable(false);
}

void AUTOSIZE(QTreeWidget& view, int column) {
  // A column index outside the view's columns is ignored.
  if (column < 0 || column >= view.columnCount()) return;
  view.resizeColumnToContents(column);
  const int contents = view.columnWidth(column);
  // resizeColumnToContents sizes the column to its values only; taking the larger of that width
  // and the header's size hint keeps a long header readable above short values.
  const int header = view.header()->sectionSizeHint(column);
  view.setColumnWidth(column, std::max(contents, header));
}

void AUTOSIZE(QTreeWidget& view) {
  for (int column = 0; column < view.columnCount(); ++column) AUTOSIZE(view, column);
}

}  // namespace zelk
