// A tree whose items can show the expand button before they have children, for trees that fill a
// branch only when it is opened. Items are found by their name (objectName-like text in column 0's
// data); an empty parent name adds at the top.
#pragma once

#include <QTreeWidget>

namespace zelk {

class FABTREEVIEW : public QTreeWidget {
  Q_OBJECT

 public:
  explicit FABTREEVIEW(QWidget* owner, int id = 0, QRect geometry = {});

  // Inserts `name` with `text` under `parent` after the item named `after` (empty: last); false when
  // the parent or the item after does not exist or the name is taken.
  bool INSERTITEM(const QString& parent, const QString& after, const QString& name, const QString& text,
                  bool has_children = false);
  bool ADDITEM(const QString& parent, const QString& name, const QString& text, bool has_children = false) {
    return INSERTITEM(parent, {}, name, text, has_children);
  }
  QTreeWidgetItem* item_named(const QString& name) const;
};

}  // namespace zelk
