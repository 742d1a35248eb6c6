/*
 * Runs the program's start in a fixed order: number and date conventions, the start folders, the
 * single-copy check, the settings, INITIALIZE's update and operations checks, and the log-on. Only
 * then is the shell built, installed as the host, placed, shown and given the first argument to
 * open. Any gate that returns false makes START return a null shell before any window exists.
 */
#include "app/shell/start_up.h"

#include <QLocale>
#include <cctype>
#include <clocale>
#include <filesystem>

#include "core/turkish_text.h"
#include "shell_api/ui/shell_host.h"
#include "app/shell/sshell_window.h"
#include "core/folders.h"
#include "core/system_helpers.h"
#include "formulation/ui/ornek_coz_wind.h"
#include "operations/operations_start.h"
#include "operations/ui/isletme_gir_dlg.h"
#include "platform/channel/user_channel.h"
#include "settings/settings_globals.h"
#include "settings/settings_record.h"
#include "update/update_environment.h"

namespace zelk {

void set_process_conventions() {
  // The C library parses and prints numbers with "." here, so "2.5" reads the same whatever
  // language the environment sets.
  std::setlocale(LC_NUMERIC, "C");
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
}

bool QVAPP::CHECKSINGLEINSTANCE(const std::string& name) {
  // The warning and the FALSE that stops the start come only when ISAPPRUNNING reports the name as
  // running.
  if (!ISAPPRUNNING(name)) return true;
  MessageBoxSpec box;
  box.caption = "Warning...";
  box.text = "ZELK_Did 2.7I program working on the system.\nIt can be on the task bar!";
  box.icon = BoxIcon::Exclamation;
  user_channel().message(box);
  return false;
}

std::string QVAPP::UPDATEURL() { return update_url(); }
void QVAPP::UPDATEURL(const std::string& url) { set_update_url(url); }

bool QVAPP::INITIALIZE() {
  // Tables open by their full paths in the known folders; no search path is built from PATH.
  if (LPRGUPD) {
    // The stored address goes back normalised, as the assign writes it.
    UPDATEURL(stored_update_url());
    // BRINGINFILESFROMWEB stays an empty function until the update subsystem assigns it, and
    // calling an empty std::function throws, hence the test.
    if (BRINGINFILESFROMWEB) BRINGINFILESFROMWEB();
  }
  operations_start_checks();
  std::error_code ec;
  // The error_code form never throws: an existing folder or a failed creation is ignored, and
  // INITIALIZE still returns true.
  std::filesystem::create_directory(linux_folder_for("C:\\ZELK_PData"), ec);
  return true;
}

std::unique_ptr<SSHELLWINDOW> QVAPP::START(const std::vector<std::string>& args,
                                           const std::string& program_folder) {
  set_process_conventions();
  // The folders first: without XDG_RUNTIME_DIR the lock lives in the program's data folder.
  set_start_folders(program_folder);
  // This runs after set_start_folders because the lock may be placed in the data folder those
  // calls set.
  if (!CHECKSINGLEINSTANCE(kSingleInstanceName)) return nullptr;
  if (!load_settings_globals()) return nullptr;
  if (!INITIALIZE()) return nullptr;
  if (!run_start_logon()) return nullptr;
  auto shell = std::make_unique<SSHELLWINDOW>();
  install_shell_host(shell.get());
  shell->RESETSHELLPOSITION();
  shell->show();
  open_first_argument(*shell, args);
  return shell;
}

void QVAPP::open_first_argument(ShellHost& shell, const std::vector<std::string>& args) {
  // args[0] is the program, so only a non-empty second argument is looked at.
  if (args.size() < 2 || args[1].empty()) return;
  const std::string& file = args[1];
  // The extension is upper-cased, so "feed.zvd" and "FEED.ZVD" both give ".ZVD".
  const std::string ext = upper_ascii(std::filesystem::path(file).extension().string());
  if (ext == ".ZVD") {
    // With no DOOPENFILE installed, the user gets the not-available box for "Open" instead.
    if (shell_commands().DOOPENFILE) shell_commands().DOOPENFILE(shell, file, "E");
    else shell.not_available("Open");
  } else if (ext == ".MAK") {
    NRCSAMPLEFEED2(shell, file);
  }
}

}  // namespace zelk
