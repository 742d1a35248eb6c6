#include "app/commands/library_commands.h"

#include <QVariant>
#include <QWidget>
#include <filesystem>

#include "shell_api/ui/command_seams.h"
#include "shell_api/ui/shell_host.h"
#include "core/data/data_openers.h"
#include "core/file_helpers.h"
#include "library/ui/qv_folder_dialog_window.h"
#include "library/ui/rm_edit_window.h"
#include "library/ui/rm_rsel_dlg.h"
#include "platform/gui/modal_runner.h"
#include "platform/gui/qt_user_channel.h"
#include "shell_commands/library_backup.h"
#include "shell_commands/library_choice.h"
#include "shell_commands/library_reports.h"

namespace zelk {
namespace {

const LibraryMenuKind* marked_row() {
  const auto row = marked_library_kind();
  return row ? &library_menu_kinds()[*row] : nullptr;
}

// The folder the user chose for a backup or a restore; empty when cancelled.
std::string ask_backup_folder(ShellHost& host) {
  QVFOLDERDIALOGWINDOW dialog(host.widget());
  run_modal(dialog);
  ZEKDEFAULTS();
  return dialog.SFFTXTVAL;
}

// The definition editor on the screen, if any: a registered child of the shell, so that every
// close-all closes it too.
QWidget* open_definition_editor_window(ShellHost& host) {
  QWidget* window = host.GETDATAWINDOW("BM_EDIT_WIN");
  return window != nullptr && window->isVisible() ? window : nullptr;
}

// The definition editor rebuilds the library table when it saves, so no other window may hold that
// library meanwhile: an editor open on `library` closes first. False when it stays open (its own
// question kept it).
bool let_go_of_library(ShellHost& host, const std::string& library) {
  QWidget* open = open_definition_editor_window(host);
  if (open == nullptr || open->property("library_path").toString().toStdString() != library) return true;
  return open->close();
}

}  // namespace

void RMSEC(ShellHost& host, std::size_t row) {
  const auto marked = toggle_library_kind(row);
  for (std::size_t k = 0; k < library_menu_kinds().size(); ++k) host.check_item(library_menu_kinds()[k].item, marked == k);
  for (const int item : kLibraryOperationItems) host.enable_item(item, marked.has_value());
}

void RM_YAZIM(ShellHost& host) {
  const LibraryMenuKind* row = marked_row();
  if (row == nullptr) return;
  const std::string library = library_table_path(*row);
  if (row->key_columns != 0) WRMKEYCOLS = row->key_columns;
  if (!std::filesystem::exists(library) && !create_library_table(window_handle(host.widget()), row->library)) return;
  if (library == CRMEDITFILE) {
    if (QWidget* open = host.GETDATAWINDOW("RM_EDIT_WINDOW")) {
      open->showNormal();
      host.ACIK();
      return;
    }
  }
  if (!let_go_of_library(host, library)) return;
  host.CLOSEWINDOWSEXIST();
  CRMEDITFILE = library;
  // The editor joins the shell's children and hides the navigation pane itself.
  open_library_editor(host.widget(), row->editor_caption, library, library_definition_path(*row));
}

void RM_BMEDITDLG(ShellHost& host) {
  const LibraryMenuKind* row = marked_row();
  if (row == nullptr) return;
  if (!open_definition_editor_slot) {
    command_not_available(host, "RM_BMEDITDLG");
    return;
  }
  const std::string library = library_table_path(*row);
  // One editor at a time: the open one of this library comes forward, one of another library closes
  // first (and stays when its own questions keep it open).
  if (QWidget* open = open_definition_editor_window(host)) {
    if (open->property("library_path").toString().toStdString() == library) {
      open->showNormal();
      open->raise();
      open->activateWindow();
      host.ACIK();
      return;
    }
    if (!open->close()) return;
  }
  host.CLOSEWINDOWSEXIST();
  QWidget* editor = open_definition_editor_slot(host.widget(), row->definition_caption, library,
                                                library_definition_path(*row));
  if (editor == nullptr) return;
  host.ADDCHILD(editor);
  editor->show();
}

bool RM_YEDEKLE(ShellHost& host) {
  const LibraryMenuKind* row = marked_row();
  if (row == nullptr) return false;
  return backup_library(window_handle(host.widget()), *row, ask_backup_folder(host));
}

bool RM_YEDEKTEN_AL(ShellHost& host) {
  const LibraryMenuKind* row = marked_row();
  if (row == nullptr) return false;
  const std::string folder = ask_backup_folder(host);
  if (folder.empty()) return false;
  // A window that holds the library (its editors) lets go of it before it is replaced.
  if (!let_go_of_library(host, library_table_path(*row))) return false;
  host.CLOSEWINDOWSEXIST();
  return restore_library(window_handle(host.widget()), *row, folder);
}

void HMFIATLIST(ShellHost& host) {
  host.CLOSEWINDOWSEXIST();
  RM_RSEL_DLG dialog(host.widget());
  run_modal(dialog);
  switch (dialog.ISTYPE) {
    case 1:
      HKM_FIATLIST(window_handle(host.widget()));
      break;
    case 2:
      KMM_FIATLIST(window_handle(host.widget()));
      break;
    default:
      break;
  }
}

void AMATREPORT(ShellHost& host) {
  host.CLOSEWINDOWSEXIST();
  DOAMATREPORT(window_handle(host.widget()));
}

}  // namespace zelk
