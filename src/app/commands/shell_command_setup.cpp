/*
 * Registers the problem-file, solve, window-opening, library and report commands by name in
 * shell_commands(). It also wires the DOOPENFILE hook, the definition-editor slot, the viewer slot
 * and the problem-file source. Functions that return bool are wrapped in lambdas that drop the
 * result.
 */
#include "app/commands/shell_command_setup.h"

#include "shell_api/ui/command_seams.h"
#include "app/commands/library_commands.h"
#include "app/commands/problem_file_commands.h"
#include "app/commands/solve_commands.h"
#include "shell_api/ui/window_openers.h"
#include "shell_api/ui/shell_host.h"
#include "shell_api/shell_state.h"
#include "core/file_helpers.h"
#include "library/ui/bm_edit_win.h"
#include "shell_commands/library_choice.h"
#include "shell_commands/report_viewer_seam.h"

namespace zelk {

void install_problem_and_library_commands() {
  ShellCommandRegistry& registry = shell_commands();
  registry.add("FILEOPEN", [](ShellHost& host) { FILEOPEN(host); });
  registry.add("YENIDOSYAGIR", YENIDOSYAGIR);
  registry.add("FILECLOSE", FILECLOSE);
  registry.add("KAYDET", KAYDET);
  registry.add("FKAYDET", [](ShellHost& host) { FKAYDET(host); });
  registry.DOOPENFILE = [](ShellHost& host, const std::string& file, const std::string& mode) {
    return DOOPENFILE(host, file, mode);
  };

  registry.add("COZUM", COZUM);
  registry.add("MCOZUM_RPAD", MCOZUM_RPAD);
  registry.add("KMM_EKLE_AC", KMM_EKLE_AC);
  registry.add("BUCOZ_EKLE", BUCOZ_EKLE);
  // Each row is captured by reference, so the rows of window_openers() must outlive the registry.
  for (const WindowOpenerRow& row : window_openers())
    registry.add(row.command, [&row](ShellHost& host) { open_child_window(host, row); });

  // k is captured by value, so each kind command toggles its own row.
  for (std::size_t k = 0; k < library_menu_kinds().size(); ++k)
    registry.add(library_menu_kinds()[k].command, [k](ShellHost& host) { RMSEC(host, k); });
  registry.add("RM_YAZIM", RM_YAZIM);
  registry.add("RM_BMEDITDLG", RM_BMEDITDLG);
  open_definition_editor_slot = open_definition_editor;
  registry.add("RM_YEDEKLE", [](ShellHost& host) { RM_YEDEKLE(host); });
  registry.add("RM_YEDEKTEN_AL", [](ShellHost& host) { RM_YEDEKTEN_AL(host); });
  registry.add("HMFIATLIST", HMFIATLIST);
  registry.add("AMATREPORT", AMATREPORT);

  // The reports reach the viewer through the shell's viewer command, once it is there.
  current_viewer_slot = [](WindowHandle) {
    // Does nothing while no shell host exists.
    if (ShellHost* host = shell_host()) host->SEND("CURRENTVIEWER");
  };
  // Gives an empty path when no problem file is open.
  set_problem_file_source([] { return OAKTSERVER ? OAKTSERVER->path() : std::string(); });
}

}  // namespace zelk
