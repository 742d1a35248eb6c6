/*
 * Builds a top-level widget with an MDI area filling it and starts on the empty shell menu.
 * Commands are recorded in sent and dispatched against the current menu table. Menu state queries
 * answer from ids the code set first and fall back to the menu table.
 */
#include "support/gui_recording_shell_host.h"

#include <QVBoxLayout>

#include "shell_api/empty_shell_menu.h"

namespace zelk::test {

RecordingShellHost::RecordingShellHost() : window_(std::make_unique<QWidget>()), menu_(&EMPTYSHELLMENU()) {
  window_->setObjectName("RecordingShellHost");
  window_->resize(992, 615);
  auto* layout = new QVBoxLayout(window_.get());
  layout->setContentsMargins(0, 0, 0, 0);
  mdi_ = new QMdiArea(window_.get());
  layout->addWidget(mdi_);
}

RecordingShellHost::~RecordingShellHost() {
  // Uninstalls only when this host is still the installed one, leaving any other host in place.
  if (shell_host() == this) install_shell_host(nullptr);
}

void RecordingShellHost::SEND(std::string_view command) {
  sent.emplace_back(command);
  dispatch_shell_command(*this, menu_, command);
}

void RecordingShellHost::SEND_ID(int id) {
  const MenuItemDesc* item = menu_ != nullptr ? menu_->find(id) : nullptr;
  // An id the current menu lacks is ignored and not recorded in sent.
  if (item == nullptr) return;
  SEND(item->command);
}

bool RecordingShellHost::CLOSEWINDOWSEXIST() {
  // Registered children are closed first. Report pads, when any exist, then decide the answer, and
  // the result is true when there are none.
  if (!children_.empty()) children_.close_all();
  if (pads_ != nullptr && pads_->has_pads()) return pads_->CLOSINGCHILD2();
  return true;
}

void RecordingShellHost::WHOCHANGES() {
  ++whochanges_calls;
  for (const QPointer<QWidget>& window : children_.windows())
    if (auto* child = dynamic_cast<ShellChildWindow*>(window.data())) child->SONKONT2();
}

bool RecordingShellHost::is_enabled(int id) const {
  const auto it = enabled_items.find(id);
  // An id set through enable_item wins. Otherwise an item is enabled when it is in the menu and
  // not grayed, and an unknown id is disabled.
  if (it != enabled_items.end()) return it->second;
  const MenuItemDesc* item = menu_ != nullptr ? menu_->find(id) : nullptr;
  return item != nullptr && !item->grayed;
}

bool RecordingShellHost::ISCHECKED(int id) const {
  const auto it = checked_items.find(id);
  // An id never set through check_item reads as unchecked.
  return it != checked_items.end() && it->second;
}

void RecordingShellHost::install_main_menu() {
  menu_ = &EMPTYSHELLMENU();
  menu_names.emplace_back(menu_->name);
  // Overrides are cleared so that states set under a previous menu do not carry over to the main
  // menu.
  enabled_items.clear();
  checked_items.clear();
}

}  // namespace zelk::test
