/*
 * Opens, creates, saves, copies and closes the problem file that is held in the shared server
 * OAKTSERVER. DOOPENFILE is the central path: it checks the extension and location, closes any
 * other open file, clears the read-only attribute, opens the file with DATAFOPEN, converts an
 * older layout and reopens it, then either starts a header for an empty file or loads the problem,
 * and finally sends the first entry window. Two host flags carry state between calls. LRESETFCB
 * decides whether CLOSEDATA sets the formula list back to its first entry. LOPENBMFIRST marks a
 * freshly created file and makes the matrix entry window open first.
 */
#include "app/commands/problem_file_commands.h"

#include <QFileDialog>
#include <filesystem>

#include "shell_api/ui/shell_host.h"
#include "shell_api/ui/yeni_dosya_window.h"
#include "shell_api/data_file_create.h"
#include "shell_api/shell_state.h"
#include "core/file_helpers.h"
#include "core/folders.h"
#include "core/messages.h"
#include "core/problem/active_problem.h"
#include "core/problem/problem_load.h"
#include "core/problem/problem_save.h"
#include "core/problem/problem_text.h"
#include "core/problem/report_files.h"
#include "core/turkish_text.h"
#include "operations/formula_codes.h"
#include "operations/ui/operation_commands.h"
#include "platform/gui/modal_runner.h"
#include "platform/gui/qt_user_channel.h"
#include "platform/sys/file_attributes.h"
#include "platform/sys/path_resolve.h"
#include "shell_commands/problem_file_work.h"
#include "solver/solver_globals.h"

namespace zelk {
namespace {

namespace fs = std::filesystem;

WindowHandle owner_of(ShellHost& host) { return window_handle(host.widget()); }

void combo_to_first_entry(ShellHost& host) {
  host.formula_combo().select_item(0);
  host.formula_combo().repaint();
}

// A pick in the formula list names a registered file: only a bare name of the formula folder (or
// that name under the formula folder) is accepted, so the list can never reach another folder.
std::string formula_list_file(const std::string& file) {
  const std::string name = GETFILENAME(file);
  const std::string inside = formula_file_path(name);
  if (inside.empty()) return {};
  // A bare name is accepted as it is. A path is accepted only when it normalises to the same path
  // in the formula folder; for example, "sub/../A.ZVD" matches only if the folder's path is
  // lexically equal, and anything else gives an empty string.
  if (name != file && fs::path(file).lexically_normal() != fs::path(inside).lexically_normal()) return {};
  return inside;
}

// Only a regular file at the resolved path counts; a directory does not.
bool exists(const std::string& file) { return fs::is_regular_file(sys::resolve_path(file)); }

// Always returns true, so a successful open ends with true. With mode "H" the list already shows
// the pick, so the list entry is not set again.
bool first_window_and_done(ShellHost& host, const std::string& file, const std::string& mode) {
  host.MI_ENADISABLE();
  if (mode != "H") SETFCODETOCB(file, host.formula_combo());
  GETBMDESC();
  // BM_GIRIS is sent once for a type 2 problem that needs its matrix, and the flag is cleared;
  // otherwise YM_GIRIS is sent.
  if (host.NPRBTIP == 2 && host.LOPENBMFIRST) {
    host.LOPENBMFIRST = false;
    host.SEND("BM_GIRIS");
  } else {
    host.SEND("YM_GIRIS");
  }
  host.OBFIRST();
  return true;
}

// Fills a new (record-less) file's header, or refuses a record-less file that New did not make.
bool start_empty_file(ShellHost& host) {
  ActiveProblem& p = active_problem();
  if (!host.LOPENBMFIRST) {
    // Without a header nothing could be entered or saved: the file is refused rather than opened.
    MESS(kNoHeaderText);
    // Makes CLOSEDATA set the formula list back to its first entry.
    host.LRESETFCB = true;
    CLOSEDATA(host);
    return false;
  }
  const bool compound = host.NPRBTIP == 1;
  // A type 1 problem gets a 'K' header and any other type a 'G' header. Only type 2 uses
  // LOPENBMFIRST, so a compound problem clears it.
  p.AAKTPARM = new_problem_header(compound ? 'K' : 'G', CMIXCAPA, CPARABIR, CAGRBIR, p.NREQSYSTEM);
  if (compound) host.LOPENBMFIRST = false;
  p.LPARMCHG = true;
  const PRBDBFUPDATE save;
  return true;
}

bool load_problem(ShellHost& host) {
  const AKTPRODIZOLUSTUR loaded(owner_of(host));
  // An IRET of 0 means the problem could not be built; the file is closed and the list is reset.
  if (loaded.IRET == 0) {
    host.LRESETFCB = true;
    CLOSEDATA(host);
    return false;
  }
  const ActiveProblem& p = active_problem();
  host.NPRBTIP = p.type() == 'K' ? 1 : 2;
  KAYITLICOZUM();
  // A type 2 problem with at most two matrix names or an empty matrix has the matrix window open
  // first.
  if (host.NPRBTIP == 2 && (p.AAKTBMADI.size() <= 2 || p.AAKTMAT.empty())) host.LOPENBMFIRST = true;
  return true;
}

}  // namespace

bool FILEOPEN(ShellHost& host) {
  host.CLOSECHILDREN();
  QFileDialog dialog(host.widget(), QStringLiteral("Open..."), QString::fromStdString(CDATAPATH));
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setNameFilter(QStringLiteral("ZELK_Pro Data Files (*.ZVD)"));
  // ZEKDEFAULTS runs whether or not a file was chosen.
  const bool chosen = run_modal(dialog) == QDialog::Accepted && !dialog.selectedFiles().isEmpty();
  ZEKDEFAULTS();
  if (!chosen) return false;
  return DOOPENFILE(host, dialog.selectedFiles().front().toStdString(), "E");
}

bool DOOPENFILE(ShellHost& host, const std::string& given, const std::string& mode) {
  const WindowHandle owner = owner_of(host);
  std::string file = given;
  if (file.empty()) return false;
  // The extension is checked on the given name, before mode "H" maps it into the formula folder.
  if (!has_problem_extension(file)) {
    ERRMESS(owner, GETFILENAME(file) + " file is not an ZELK_Pro data file...");
    return false;
  }
  if (mode == "H") file = formula_list_file(given);
  // On failure the list goes back to the file that is still open, or to its first entry when no
  // file is open.
  if (file.empty() || !exists(file)) {
    if (OAKTSERVER) {
      SETFCODETOCB(OAKTSERVER->path(), host.formula_combo());
    } else {
      REFILLCB(host.formula_combo());
      combo_to_first_entry(host);
    }
    ERRMESS(owner, GETFILENAME(given) + " file cannot be found...");
    return false;
  }
  file = sys::resolve_path(file);
  if (OAKTSERVER) {
    // Choosing the file that is already open changes nothing and returns false.
    if (OAKTSERVER->path() == file) return false;
    // Keeps FILECLOSE's CLOSEDATA from resetting the list; CLOSEDATA then sets the flag back to
    // true.
    host.LRESETFCB = false;
    FILECLOSE(host);
  }
  if (FILEATTRIBUTES(file).CATTRIBUTES.find('R') != std::string::npos) FACLEARRO(file);
  if (!DATAFOPEN(host, file)) return false;
  // After a conversion the file is opened again. The menu is refreshed whether or not the
  // conversion succeeded.
  if (is_older_layout(*OAKTSERVER)) {
    const bool converted = ESKIDDONUSTUR(owner);
    host.MI_ENADISABLE();
    if (!converted) {
      ERRMESS(owner, "File conversion failed...");
      return false;
    }
    if (!DATAFOPEN(host, file)) return false;
  }
  // A file with no records is treated as new and gets a header; any other file is loaded.
  const bool loaded = OAKTSERVER->record_count() == 0 ? start_empty_file(host) : load_problem(host);
  if (!loaded) return false;
  return first_window_and_done(host, file, mode);
}

bool DATAFOPEN(ShellHost& host, const std::string& file) {
  if (!exists(file)) {
    notice_box(owner_of(host), "Warning...", GETFILENAME2(file) + " file not found!");
    return false;
  }
  // The old server is released first, so after a failure OAKTSERVER stays empty. A new server is
  // published only when it reports no status and is open.
  OAKTSERVER.reset();
  auto server = std::make_shared<DBSERVERR>();
  server->INIT(sys::resolve_path(file), true, false);
  if (server->has_status() || !server->is_open()) {
    // When there is no status but the file is not open, the message carries no description.
    const std::string description = server->has_status() ? server->status().description : std::string();
    ERRMESS(owner_of(host), GETFILENAME2(file) + " data file could not opened: " + description);
    return false;
  }
  OAKTSERVER = std::move(server);
  return true;
}

void YENIDOSYAGIR(ShellHost& host) {
  const WindowHandle owner = owner_of(host);
  host.CLOSEWINDOWSEXIST();
  YENIDOSYAWINDOW dialog(host.widget());
  run_modal(dialog);
  if (dialog.RESULT == 0) return;
  const std::string typed = problem_text::trim(dialog.CDOSYA);
  if (typed.empty()) return;
  // The typed name is upper-cased and placed in CDATAPATH.
  const std::string name = TRUPPERQV(registry_file_name(typed));
  if (name.empty()) return;
  const std::string file = CDATAPATH + "/" + name;
  const bool replace = exists(file);
  if (replace) {
    if (ask(owner, "Warning...", name + " file available!\n\nOverwrite?") != BoxAnswer::Yes) return;
    // When the file to overwrite is the open one (compared case-insensitively), it is released so
    // it can be deleted.
    if (OAKTSERVER && TRUPPERQV(OAKTSERVER->path()) == TRUPPERQV(sys::resolve_path(file))) {
      OAKTSERVER.reset();
      host.MI_ENADISABLE();
    }
  }
  host.NPRBTIP = static_cast<int>(dialog.NFTIP);
  if (!ADDFEEDKOD(dialog.CFKOD, dialog.CVTSYS, dialog.CFNAME, name, dialog.NFTIP, owner, &host.formula_combo()))
    return;
  // The old file goes only once the registry took the new one.
  if (replace && !SFDELETE(sys::resolve_path(file))) {
    ERRMESS(owner, name + " file could not be created...");
    return;
  }
  if (!DATAFILECREATE(file, 1)) return;
  // Marks the file as new, so that the empty-file path of DOOPENFILE creates the header.
  host.LOPENBMFIRST = true;
  DOOPENFILE(host, file, "E");
}

void KAYDET(ShellHost& host) {
  // WHOCHANGES runs only when data windows are open.
  if (!host.GETDATAWINDOWS().empty()) host.WHOCHANGES();
  const PRBDBFUPDATE save;
  if (save.saved()) host.status_message(QStringLiteral("Changes have been saved..."));
}

bool FKAYDET(ShellHost& host) {
  if (!OAKTSERVER) return false;
  const WindowHandle owner = owner_of(host);
  const bool compound = active_problem().type() == 'K';
  // The first filter always means .ZVD. The second means .ZKD for a compound problem and .RVD
  // otherwise.
  const QString first = compound ? QStringLiteral("ZELK_Pro Data Files (*.ZVD)") : QStringLiteral("ZELK_Pro Veri Dosyası (*.ZVD)");
  const QString second = compound ? QStringLiteral("ZELK_Kar Data Files (*.ZKD)") : QStringLiteral("ZELK_Pro Data Files (*.RVD)");
  QFileDialog dialog(host.widget(), QStringLiteral("Save As"), QString::fromStdString(CDATAPATH));
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  // Overwriting is asked about below instead. Example: a compound problem, the second filter and
  // "X" give "X.ZKD" with kind 2.
  dialog.setOption(QFileDialog::DontConfirmOverwrite);
  dialog.setNameFilters({first, second});
  dialog.selectNameFilter(first);
  dialog.selectFile(QString::fromStdString(OAKTSERVER->path()));
  const bool chosen = run_modal(dialog) == QDialog::Accepted && !dialog.selectedFiles().isEmpty();
  ZEKDEFAULTS();
  const std::string name = chosen ? SCHARFROMBASE(dialog.selectedFiles().front().toStdString()) : std::string();
  if (problem_text::trim(GETFILENAME(name)).empty()) {
    host.status_message(QStringLiteral("A valid filename was not entered..."));
    return false;
  }
  const bool as_problem = dialog.selectedNameFilter() == first;
  const std::string extension = as_problem ? ".ZVD" : (compound ? ".ZKD" : ".RVD");
  // Names are found in any letter case: a target that differs only in case is that same file.
  const std::string target = sys::resolve_path(SFILEBASE(name) + extension);
  const std::string source = OAKTSERVER->path();
  if (target == source) {
    host.status_message(QStringLiteral("Attempt to save open file onto itself..."));
    return false;
  }
  if (exists(target)) {
    MessageBoxSpec box{owner, "Warning...", GETFILENAME(target) + " File available!\n\nOverwrite?", BoxIcon::Stop,
                       BoxButtons::YesNo, BoxAnswer::No};
    if (user_channel().message(box) != BoxAnswer::Yes) return false;
  }
  // Saving first means the copy includes unsaved changes.
  KAYDET(host);
  const int kind = as_problem ? 1 : (compound ? 2 : 3);
  if (!save_problem_copy(owner, target, kind)) return false;
  host.status_message(QStringLiteral("The file was saved successfully..."));
  // A .ZKD or .RVD copy leaves the source file open.
  if (!as_problem) return true;
  if (!DATAFOPEN(host, target)) {
    // If neither the target nor the source can be reopened, the menu is refreshed to reflect that
    // no file is open.
    if (!OAKTSERVER && !DATAFOPEN(host, source)) host.MI_ENADISABLE();
    return false;
  }
  const bool in_formula_folder = PROBFILEDIR() == CDATAPATH;
  // The caption shows the bare file name when the problem folder is CDATAPATH, and the full path
  // otherwise.
  host.set_caption(QString::fromStdString("ZELK_Did 2.7I - " + (in_formula_folder ? GETFILENAME(target) : target)));
  return true;
}

void FILECLOSE(ShellHost& host) {
  host.CLOSEWINDOWSEXIST();
  // The user is asked only when the problem wants saving; a "No" closes without saving.
  if (OAKTSERVER && active_problem().asks_to_save()) {
    const std::string text =
        "The data in the " + GETFILENAME(OAKTSERVER->path()) + " file has changed.\n\nDo you want to save?";
    if (ask(owner_of(host), "Warning...", text) == BoxAnswer::Yes) KAYDET(host);
  }
  CLOSEDATA(host);
}

void CLOSEDATA(ShellHost& host) {
  OAKTSERVER.reset();
  host.MI_ENADISABLE();
  // A false flag skips the reset once and is then set back to true.
  if (host.LRESETFCB) {
    combo_to_first_entry(host);
  } else {
    host.LRESETFCB = true;
  }
}

}  // namespace zelk
