// The shell's list of open registered child windows, kept in registration order. Entries are weak: a
// window deleted behind the list's back leaves an empty entry that lookups skip and the next close pass
// drops. One window class is open at a time by the window-opening protocol (see shell_host.h).
#pragma once

#include <QPointer>
#include <QWidget>
#include <string_view>
#include <vector>

namespace zelk {

class ChildWindowRegistry {
 public:
  // Appends the window unless the same object is already registered.
  void add(QWidget* window);
  // Hides and unregisters the window; the list is empty again after its last window.
  void remove(QWidget* window);
  const std::vector<QPointer<QWidget>>& windows() const { return windows_; }
  bool empty() const { return windows_.empty(); }
  // The first registered window whose objectName() is `symbol` and that still exists.
  QWidget* find(std::string_view symbol) const;
  // Hides every window, then asks each to close (its MDI frame when it has one). A window that
  // closes leaves the list even when it forgot to unregister; one that refuses stays, hidden.
  void close_all();

 private:
  std::vector<QPointer<QWidget>> windows_;
};

}  // namespace zelk
