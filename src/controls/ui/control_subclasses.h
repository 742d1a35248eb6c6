// Small control classes the program's dialogs share: edits and list boxes whose Escape runs the owning
// dialog's Cancel handler, a combo box and a tool bar of the program's own, a list view whose check
// boxes toggle on a click, and the fitting of list-view columns to their contents and headers.
#pragma once

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QToolBar>
#include <QTreeWidget>

namespace zelk {

// A dialog whose Cancel handler the Escape of its edits and list boxes runs.
class CancelOwner {
 public:
  virtual ~CancelOwner() = default;
  virtual void PBIPTAL() = 0;
};

// Escape runs the nearest CancelOwner's PBIPTAL once and goes no further (the dialog does not also
// reject on the same key).
class QVSLE : public QLineEdit {
  Q_OBJECT
 public:
  explicit QVSLE(QWidget* owner = nullptr) : QLineEdit(owner) {}

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

class QVLISTBOX : public QListWidget {
  Q_OBJECT
 public:
  explicit QVLISTBOX(QWidget* owner = nullptr) : QListWidget(owner) {}

 protected:
  void keyPressEvent(QKeyEvent* event) override;
};

class QVCOMBOBOX : public QComboBox {
  Q_OBJECT
 public:
  explicit QVCOMBOBOX(QWidget* owner = nullptr) : QComboBox(owner) {}
};

// A tool bar that stays where it is put.
class QVTOOLBAR : public QToolBar {
  Q_OBJECT
 public:
  explicit QVTOOLBAR(QWidget* owner = nullptr);
};

// A list view (a tree without branches) whose check boxes toggle on a click on the box.
class LSTVIEW : public QTreeWidget {
  Q_OBJECT
 public:
  explicit LSTVIEW(QWidget* owner = nullptr);
};

// Each column as wide as the wider of its widest value and its header.
void AUTOSIZE(QTreeWidget& view, int column);
void AUTOSIZE(QTreeWidget& view);

}  // namespace zelk
