/*
 * Keeps the process-wide command registry and the current shell host, and routes command names. A
 * registered, non-empty handler runs; otherwise the host shows its not-available box with the menu
 * item's text. ScopedShellCommand and ScopedShellHost install their value for a scope and restore
 * what was there before, so they restore correctly only when they are destroyed in the reverse
 * order of their creation.
 */
#include "shell_api/ui/shell_host.h"

#include "core/messages.h"
#include "platform/gui/qt_user_channel.h"

namespace zelk {

namespace {
ShellHost* g_host = nullptr;
}  // namespace

void ShellCommandRegistry::add(std::string name, ShellCommandHandler handler) {
  // A name that is already there has its handler replaced.
  commands_[std::move(name)] = std::move(handler);
}

void ShellCommandRegistry::remove(const std::string& name) { commands_.erase(name); }

const ShellCommandHandler* ShellCommandRegistry::find(std::string_view name) const {
  const auto it = commands_.find(name);
  // An empty stored handler counts as absent, so its command falls through to not-available.
  if (it == commands_.end() || !it->second) return nullptr;
  return &it->second;
}

ShellCommandRegistry& shell_commands() {
  static ShellCommandRegistry registry;
  return registry;
}

ScopedShellCommand::ScopedShellCommand(std::string name, ShellCommandHandler handler)
    : name_(std::move(name)) {
  // An empty handler that is already stored is not remembered, so the destructor then removes the
  // name.
  if (const ShellCommandHandler* old = shell_commands().find(name_)) {
    previous_ = *old;
    had_previous_ = true;
  }
  shell_commands().add(name_, std::move(handler));
}

ScopedShellCommand::~ScopedShellCommand() {
  if (had_previous_)
    shell_commands().add(name_, std::move(previous_));
  else
    shell_commands().remove(name_);
}

ShellHost* shell_host() { return g_host; }
void install_shell_host(ShellHost* host) { g_host = host; }

ScopedShellHost::ScopedShellHost(ShellHost& host) : previous_(g_host) { g_host = &host; }
ScopedShellHost::~ScopedShellHost() { g_host = previous_; }

void dispatch_shell_command(ShellHost& host, const MenuTable* menu, std::string_view command) {
  if (const ShellCommandHandler* handler = shell_commands().find(command)) {
    // A copy: the handler may replace itself in the registry while it runs.
    const ShellCommandHandler run = *handler;
    run(host);
    return;
  }
  const MenuItemDesc* item = menu != nullptr ? menu->find(command) : nullptr;
  // A null menu, or a command that no row sends, shows the raw command name in the box.
  host.not_available(item != nullptr ? menu_item_text(*item) : std::string(command));
}

void show_not_available(QWidget* owner, const std::string& item_text) {
  // The item text is followed by kNotAvailableSuffix, in a box captioned "Warning...".
  UYARI(window_handle(owner), std::string("Warning..."), item_text + kNotAvailableSuffix);
}

void show_no_help(QWidget* owner, const std::string& topic) {
  (void)topic;
  notice_box(window_handle(owner), "Warning...", "No help file is installed.");
}

}  // namespace zelk
