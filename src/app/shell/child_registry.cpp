#include "app/shell/child_registry.h"

#include <QMdiSubWindow>
#include <algorithm>

namespace zelk {

namespace {

// A child shown in the MDI area lives inside a QMdiSubWindow; closing the frame closes the window
// first and takes the frame away with it.
QWidget* frame_of(QWidget* window) {
  if (auto* sub = qobject_cast<QMdiSubWindow*>(window->parentWidget())) return sub;
  return window;
}

}  // namespace

void ChildWindowRegistry::add(QWidget* window) {
  if (window == nullptr) return;
  if (std::any_of(windows_.begin(), windows_.end(), [&](const auto& w) { return w == window; })) return;
  windows_.emplace_back(window);
}

void ChildWindowRegistry::remove(QWidget* window) {
  const auto it = std::find_if(windows_.begin(), windows_.end(), [&](const auto& w) { return w == window; });
  if (it == windows_.end()) return;
  if (*it) frame_of(*it)->hide();
  windows_.erase(it);
}

QWidget* ChildWindowRegistry::find(std::string_view symbol) const {
  for (const QPointer<QWidget>& window : windows_) {
    if (!window) continue;
    if (window->objectName().toStdString() == symbol) return window;
  }
  return nullptr;
}

void ChildWindowRegistry::close_all() {
  std::erase_if(windows_, [](const QPointer<QWidget>& w) { return w.isNull(); });
  for (const QPointer<QWidget>& window : windows_) frame_of(window)->hide();
  // Work on a copy: a window's close unregisters it from this same list.
  const std::vector<QPointer<QWidget>> snapshot = windows_;
  for (const QPointer<QWidget>& window : snapshot) {
    if (!window) continue;
    const bool closed = frame_of(window)->close();
    if (closed) remove(window);
  }
  std::erase_if(windows_, [](const QPointer<QWidget>& w) { return w.isNull(); });
}

}  // namespace zelk
