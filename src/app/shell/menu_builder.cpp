/*
 * Walks the rows once with a stack holding the popup opened last at each depth. A row of depth d
 * goes into the popup at the top once the stack is cut to d entries, and a popup row pushes itself
 * so the deeper rows after it land inside it.
 */
#include "app/shell/menu_builder.h"

#include <QAction>
#include <QMenu>
#include <vector>

namespace zelk {

std::map<int, QAction*> build_menu_rows(std::span<const MenuItemDesc> items, QObject& action_owner,
                                        const MenuRowHooks& hooks) {
  std::map<int, QAction*> actions;
  std::vector<QMenu*> stack;  // the open popup at each depth
  for (const MenuItemDesc& item : items) {
    // A row at depth 1 that follows popups at depths 0, 1 and 2 cuts the stack back to the depth-0
    // popup.
    stack.resize(static_cast<std::size_t>(item.depth));
    QMenu* parent = stack.empty() ? nullptr : stack.back();
    const QString caption = QString::fromUtf8(item.caption);
    switch (item.kind) {
      case MenuRowKind::Separator:
        if (parent != nullptr) parent->addSeparator();
        break;
      case MenuRowKind::Popup: {
        QMenu* popup = parent != nullptr ? parent->addMenu(caption) : hooks.top_popup(item, caption);
        popup->menuAction()->setStatusTip(QString::fromUtf8(item.description));
        actions[item.id] = popup->menuAction();
        stack.push_back(popup);
        break;
      }
      case MenuRowKind::Command: {
        QString text = caption;
        if (*item.key != '\0') text += QLatin1Char('\t') + QString::fromLatin1(item.key);
        auto* action = new QAction(text, &action_owner);
        action->setStatusTip(QString::fromUtf8(item.description));
        action->setEnabled(!item.grayed);
        hooks.bind(*action, item);
        // A command at depth 0 has no menu to go into, but its action is still returned by id.
        if (parent != nullptr) parent->addAction(action);
        actions[item.id] = action;
        break;
      }
    }
  }
  return actions;
}

}  // namespace zelk
