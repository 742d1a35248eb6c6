/*
 * Builds a tree whose items carry a unique name in a data role of their own. Lookups search
 * depth-first from the invisible root, and INSERTITEM places a new item among the children of a
 * named parent.
 */
#include "controls/misc/ui/fab_tree_view.h"

namespace zelk {

namespace {

// A role of its own keeps the name apart from the text that is shown.
constexpr int kNameRole = Qt::UserRole + 1;

QTreeWidgetItem* find_named(QTreeWidgetItem* item, const QString& name) {
  if (item->data(0, kNameRole).toString() == name) return item;
  for (int i = 0; i < item->childCount(); ++i) {
    if (QTreeWidgetItem* found = find_named(item->child(i), name)) return found;
  }
  return nullptr;
}

}  // namespace

FABTREEVIEW::FABTREEVIEW(QWidget* owner, int id, QRect geometry) : QTreeWidget(owner) {
  if (id != 0) setProperty("id", id);
  if (!geometry.isEmpty()) setGeometry(geometry);
  setHeaderHidden(true);
}

QTreeWidgetItem* FABTREEVIEW::item_named(const QString& name) const {
  // Insertion refuses empty names, so an empty lookup can return at once.
  if (name.isEmpty()) return nullptr;
  return find_named(invisibleRootItem(), name);
}

bool FABTREEVIEW::INSERTITEM(const QString& parent, const QString& after, const QString& name, const QString& text,
                             bool has_children) {
  QTreeWidgetItem* under = parent.isEmpty() ? invisibleRootItem() : item_named(parent);
  if (under == nullptr || name.isEmpty() || item_named(name) != nullptr) return false;
  int at = under->childCount();
  if (!after.isEmpty()) {
    QTreeWidgetItem* before = item_named(after);
    // Top-level items report no parent, so the root case compares with nullptr; an item under
    // another parent is refused as `after`.
    if (before == nullptr || before->parent() != (under == invisibleRootItem() ? nullptr : under)) return false;
    at = under->indexOfChild(before) + 1;
  }
  auto* item = new QTreeWidgetItem(QStringList{text});
  item->setData(0, kNameRole, name);
  if (has_children) item->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
  under->insertChild(at, item);
  return true;
}

}  // namespace zelk
