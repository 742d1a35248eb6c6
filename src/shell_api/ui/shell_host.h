// What the program's windows and commands may ask of the main window. The shell (SSHELLWINDOW) is the
// real host; tests install a recording host (tests/support/gui_recording_shell_host.h) so a window or a
// command can be tested without the whole shell.
//
// Commands are filled in by name: every menu item, tool-bar button and navigation-bar item sends its
// command name (a menu item's command, `FILECLOSE`, `COZUM`, ...). The shell looks the name up in
// shell_commands(); a name nobody registered answers with the box "<item text> is not available in this
// version yet.", so a command lights up the moment its subsystem registers it at start.
//
// Child windows follow one protocol: GETDATAWINDOW(class symbol) finds an open one (show it, then ACIK);
// otherwise CLOSEWINDOWSEXIST, create the window with the shell's widget as owner, ADDCHILD it, show it.
// A registered window is found by its objectName(), which it sets to its own class symbol. The registry
// holds windows weakly: a window deleted without DELETECHILD leaves an empty entry that lookups skip.
#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "shell_api/menu_table.h"
#include "operations/formula_codes.h"

class QMdiArea;

namespace zelk {

class ShellHost;

// A registered child window may take part in these; the shell finds them by dynamic_cast.
class ShellChildWindow {
 public:
  virtual ~ShellChildWindow() = default;
  // Writes pending grid edits into the active problem (called before a save, WHOCHANGES).
  virtual void SONKONT2() {}
  // The window's own tool bar, shown while the window is the active MDI child; null for none.
  virtual QWidget* child_tool_bar() { return nullptr; }
};

// The report pads' side of the shell; the report-pad subsystem installs it on the host.
class ReportPadService {
 public:
  virtual ~ReportPadService() = default;
  virtual bool has_pads() const = 0;
  // Asks every open pad to close; false when a pad refused (its Cancel), which stops an exit.
  virtual bool CLOSINGCHILD2() = 0;
};

using ShellCommandHandler = std::function<void(ShellHost&)>;
// DOOPENFILE(file, mode): opens a problem file; mode "E" also selects its code in the formula list,
// "H" does not. False when the file was not opened (the command has said why).
using OpenFileHandler = std::function<bool(ShellHost&, const std::string& file, const std::string& mode)>;

// One registry for the whole program; subsystems fill it at start (or in tests with ScopedShellCommand).
class ShellCommandRegistry {
 public:
  // Replaces an earlier handler of the same name.
  void add(std::string name, ShellCommandHandler handler);
  void remove(const std::string& name);
  const ShellCommandHandler* find(std::string_view name) const;

  // Commands that take arguments.
  OpenFileHandler DOOPENFILE;

 private:
  std::map<std::string, ShellCommandHandler, std::less<>> commands_;
};
ShellCommandRegistry& shell_commands();

// Registers a handler for the life of the object and puts back what was there before.
class ScopedShellCommand {
 public:
  ScopedShellCommand(std::string name, ShellCommandHandler handler);
  ~ScopedShellCommand();
  ScopedShellCommand(const ScopedShellCommand&) = delete;
  ScopedShellCommand& operator=(const ScopedShellCommand&) = delete;

 private:
  std::string name_;
  ShellCommandHandler previous_;
  bool had_previous_ = false;
};

class ShellHost {
 public:
  virtual ~ShellHost() = default;

  // The widget that owns the program's windows and dialogs (the shell's main window).
  virtual QWidget* widget() = 0;
  // Where child windows open.
  virtual QMdiArea* mdi_area() = 0;

  // ---- commands ----
  // Runs the command registered under `command`; an unknown name shows the not-available box with
  // the item's text (from the current menu, else the name itself).
  virtual void SEND(std::string_view command) = 0;
  // The same for a menu item by its command id.
  virtual void SEND_ID(int id) = 0;
  // "Warning...", "<item_text> is not available in this version yet."
  virtual void not_available(const std::string& item_text) = 0;
  // Help by topic ("HelpIndex", "HelpContents", a window's own topic): no help file is installed.
  virtual void show_help(const std::string& topic) = 0;

  // ---- child-window registry ----
  virtual void ADDCHILD(QWidget* window) = 0;
  virtual void DELETECHILD(QWidget* window) = 0;
  // Registered windows in order, empty entries included; empty when none is registered.
  virtual std::vector<QPointer<QWidget>> GETDATAWINDOWS() const = 0;
  // The first registered, still living window whose objectName() is `symbol`; null when none.
  virtual QWidget* GETDATAWINDOW(std::string_view symbol) const = 0;
  virtual void CLOSECHILDREN() = 0;
  // Closes the registered windows, then the report pads; false when a pad refused to close.
  virtual bool CLOSEWINDOWSEXIST() = 0;
  // The note "It's still open!"; it goes away by itself after half a second.
  virtual void ACIK() = 0;
  virtual void set_report_pads(ReportPadService* pads) = 0;

  // ---- menu, bar and caption ----
  // Menu state and caption from the active problem; clears the problem state when none is open.
  virtual void MI_ENADISABLE() = 0;
  virtual void MI_ENADISABAR() = 0;
  // Asks the open entry windows to write their pending edits into the active problem.
  virtual void WHOCHANGES() = 0;
  // Makes the navigation bar's first group the active one.
  virtual void OBFIRST() = 0;
  // Enable/disable and check by command id; tool-bar buttons of the same id follow.
  virtual void enable_item(int id, bool enabled) = 0;
  virtual bool is_enabled(int id) const = 0;
  virtual void check_item(int id, bool checked) = 0;
  virtual bool ISCHECKED(int id) const = 0;
  // Builds the menu bar, tool bar and keys from `table` (the report pad's menu) ...
  virtual void install_menu(const MenuTable& table) = 0;
  // ... and puts the shell's own menu back (EMPTYSHELLMENU, every item as the table starts it).
  virtual void install_main_menu() = 0;
  virtual void set_caption(const QString& caption) = 0;
  virtual void status_message(const QString& text) = 0;

  // ---- frame ----
  // Shows or hides the navigation pane on the left; windows that need the whole width hide it.
  virtual void SHOWLEFTPANE(bool show) = 0;
  virtual bool left_pane_shown() const = 0;

  // ---- formula-code list on the tool bar ----
  // Builds (or rebuilds) the "Formula Codes:" band with the formula combo box and fills it.
  virtual void POSTMENUEXDUZENLE() = 0;
  virtual FormulaCodeCombo& formula_combo() = 0;

  // ---- state the problem-file commands keep on the shell ----
  int NPRBTIP = 0;            // kind of the open problem: 1 compound feed, 2 ration
  int NOCBITEM = 0;           // formula-list entry kept across a refill
  bool LOPENBMFIRST = false;  // open the nutrient window first after a problem is opened
  bool LRESETFCB = true;      // reset the formula list to its first entry when the problem closes
};

// The running program's host; null before the shell exists and in tests that installed none.
ShellHost* shell_host();
void install_shell_host(ShellHost* host);

class ScopedShellHost {
 public:
  explicit ScopedShellHost(ShellHost& host);
  ~ScopedShellHost();
  ScopedShellHost(const ScopedShellHost&) = delete;
  ScopedShellHost& operator=(const ScopedShellHost&) = delete;

 private:
  ShellHost* previous_;
};

inline constexpr const char* kNotAvailableSuffix = " is not available in this version yet.";

// What both hosts do with a command name: the registered handler, else the not-available box with the
// item's text from `menu` (the name itself when the menu has no such item).
void dispatch_shell_command(ShellHost& host, const MenuTable* menu, std::string_view command);
// The not-available box itself ("Warning...", exclamation icon).
void show_not_available(QWidget* owner, const std::string& item_text);
// The answer to a help request while no help file is installed.
void show_no_help(QWidget* owner, const std::string& topic);

}  // namespace zelk
