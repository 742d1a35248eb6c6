/*
 * Keeps the shell's list of open report pads and the commands that act on them. Making a
 * PadServices registers it with the host, links it into a chain of live instances, and registers
 * one shell command per pad command name plus four of its own; destroying it undoes these. Pads
 * join the list when a window is made for a new text, a chosen or dropped file or the last report,
 * and leave it through their own close handling. When the list empties, the shell's main menu and
 * formula choice come back. ARECHILDREN holds QPointers, so entries of pads deleted elsewhere turn
 * null and are dropped before use.
 */
#include "app/pad/pad_services.h"

#include <QFileDialog>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMdiArea>
#include <QPrintDialog>
#include <QPrinter>
#include <algorithm>
#include <filesystem>

#include "core/turkish_text.h"
#include "app/pad/pad_menus.h"
#include "app/pad/padwin.h"
#include "app/pad/qvrichedit.h"
#include "shell_api/empty_shell_menu.h"
#include "shell_api/shell_state.h"
#include "core/file_helpers.h"
#include "core/folders.h"
#include "core/messages.h"
#include "core/problem/report_files.h"
#include "platform/gui/modal_runner.h"
#include "platform/gui/qt_user_channel.h"
#include "reports/pad_text_file.h"
#include "solver/solver_globals.h"

namespace zelk {
namespace {

// Owns the one instance made by install_report_pads; uninstall_report_pads destroys it.
std::unique_ptr<PadServices>& installed() {
  static std::unique_ptr<PadServices> services;
  return services;
}

// The pad services that REPORTPAD reaches: the newest one alive.
PadServices* g_current = nullptr;

// Returns the last n characters in upper case, or an empty string when the name is shorter:
// last_upper("a.rtf", 4) gives ".RTF".
std::string last_upper(std::string_view name, std::size_t n) {
  return name.size() >= n ? upper_ascii(name.substr(name.size() - n)) : std::string();
}

}  // namespace

// Remembers the instance it displaces, so the destructor can hand the chain back to it.
PadServices::PadServices(ShellHost& host) : host_(host), previous_(g_current) {
  g_current = this;
  host_.set_report_pads(this);
  register_commands();
}

PadServices::~PadServices() {
  if (g_current == this) g_current = previous_;
  // The commands, whose lambdas hold this, are dropped before anything else is torn down.
  commands_.clear();
  host_.set_report_pads(nullptr);
  // Every pad still listed is deleted; a null QPointer yields delete of nullptr, which does
  // nothing.
  for (const QPointer<PADWIN>& pad : ARECHILDREN) delete pad.data();
}

void PadServices::register_commands() {
  for (std::string_view name : pad_command_names()) {
    const std::string command(name);
    // The name is captured, and the call is forwarded to whichever pad is current when the command
    // runs; with no current pad it does nothing.
    commands_.push_back(std::make_unique<ScopedShellCommand>(command, [this, command](ShellHost&) {
      if (PADWIN* pad = current_pad()) pad->run_command(command);
    }));
  }
  // These void members are called through member pointers. RE_FILEOPEN returns bool, so it cannot
  // sit in this table and is registered on its own below.
  const std::pair<const char*, void (PadServices::*)()> shell_side[] = {
      {"RE_FILENEW", &PadServices::RE_FILENEW},
      {"FILEPRINTERSETUP", &PadServices::FILEPRINTERSETUP},
      {"RE_CONTEXTHELP", &PadServices::RE_CONTEXTHELP},
  };
  for (const auto& [name, run] : shell_side) {
    commands_.push_back(std::make_unique<ScopedShellCommand>(name, [this, run](ShellHost&) { (this->*run)(); }));
  }
  commands_.push_back(std::make_unique<ScopedShellCommand>("RE_FILEOPEN", [this](ShellHost&) { RE_FILEOPEN(); }));
}

PADWIN* PadServices::current_pad() const {
  QMdiArea* area = host_.mdi_area();
  if (area == nullptr) return nullptr;
  QMdiSubWindow* current = area->currentSubWindow();
  // When the area has no current sub-window, the active one is tried; a window that is not a pad
  // fails the cast.
  if (current == nullptr) current = area->activeSubWindow();
  auto* pad = qobject_cast<PADWIN*>(current);
  if (pad != nullptr) return pad;
  // A pad that is the only pad is the current one even when the area has no focus.
  return ARECHILDREN.size() == 1 ? ARECHILDREN.front().data() : nullptr;
}

// Made on first use and then kept, so the settings chosen in printer setup are the ones each pad's
// Print dialog starts from.
QPrinter& PadServices::printer() {
  if (!printer_) printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
  return *printer_;
}

void PadServices::REPORTPAD() {
  // Unless the calling window must stay open (LPENCEREKORU), the shell's other windows are closed
  // first.
  if (!LPENCEREKORU) host_.CLOSEWINDOWSEXIST();
  // The formula combo's choice is saved for RETURNTOMAIN to restore; a current item of -1 is
  // stored as 0.
  NCBITEM = std::max(0, host_.formula_combo().current_item());
  host_.install_menu(STANDARDPADMENU());
  list_pads_in_window_menu();
  std::error_code ignored;
  // Opens the last report file when it names an existing regular file; otherwise opens an empty
  // Untitled pad.
  if (CSONRAPDOSYA.empty() || !std::filesystem::is_regular_file(CSONRAPDOSYA, ignored)) {
    RE_FILENEW();
  } else {
    RE_NEWEDITWINDOW(CSONRAPDOSYA);
  }
}

bool PadServices::RE_NEWEDITWINDOW(const std::string& file, bool read_only) {
  const std::string name = GETFILENAME(file);
  auto* pad = new PADWIN(this, file, read_only);
  pad->CFNAME = name;
  pad->setWindowTitle(QString::fromStdString(name));
  // The pad joins the list before it is read, so a failed read has to take it out again below.
  RE_ADDCHILD(pad);
  // Untitled names skip reading. Other names choose the reader by their last three letters, so
  // "report.rtf" gives RTF. A name with any other ending opens as an empty pad that still takes
  // the file as its own.
  if (name.rfind("Untitled", 0) != 0) {
    const std::string kind = last_upper(name, 3);
    bool read = true;
    if (kind == "RTF") {
      read = pad->ODCRICHEDIT->load_rich_text(file);
    } else if (kind == "TXT") {
      const auto text = read_report_text(file);
      // An empty .TXT file counts as a failed read.
      read = text && !text->empty();
      if (read) pad->ODCRICHEDIT->setPlainText(QString::fromStdString(*text));
    }
    if (!read) {
      ERRMESS(window_handle(host_.widget()), std::string("Error..."), name + " file cannot be read...");
      ARECHILDREN.erase(std::remove(ARECHILDREN.begin(), ARECHILDREN.end(), QPointer<PADWIN>(pad)), ARECHILDREN.end());
      delete pad;
      return false;
    }
    pad->set_own_file(file);
  }
  QMdiArea* area = host_.mdi_area();
  if (area != nullptr) area->addSubWindow(pad);
  // The pad fills the area's viewport unless the calling window must stay visible.
  if (!LPENCEREKORU && area != nullptr) pad->setGeometry(QRect(QPoint(0, 0), area->viewport()->size()));
  pad->show();
  // Loading text fires textChanged, which marks the pad changed and enables Save. These three
  // steps undo that, so a freshly opened pad starts unchanged with Save grayed.
  pad->ODCRICHEDIT->document()->setModified(false);
  pad->LCHANGE(false);
  host_.enable_item(pad_menu::kSave, false);
  return true;
}

bool PadServices::RE_DOOPENFILE(const std::string& file, bool read_only) {
  const std::string ending = last_upper(file, 4);
  // Only .RTF and .TXT endings pass, in either case: "notes.txt" ends in ".TXT" and passes, while
  // "notes.doc" is refused.
  if (file.size() <= 3 || (ending != ".RTF" && ending != ".TXT")) {
    ERRMESS(window_handle(host_.widget()), GETFILENAME(file) + " is not an ZELK report file...");
    return false;
  }
  // At most kMaxPads (10) windows are allowed; an eleventh is refused with a warning.
  if (ARECHILDREN.size() >= kMaxPads) {
    notice_box(window_handle(host_.widget()), "Warning...", "You're pushing dynamic memory...");
    return false;
  }
  return RE_NEWEDITWINDOW(file, read_only);
}

bool PadServices::RE_FILEOPEN() {
  QFileDialog dialog(host_.widget(), QStringLiteral("Open..."), QString::fromStdString(CDATAPATH));
  dialog.setOption(QFileDialog::DontUseNativeDialog, true);
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setNameFilters({QStringLiteral("Text Files (*.TXT)"), QStringLiteral("Rich Text Files (*.RTF)"),
                         QStringLiteral("All Files (*.*)")});
  const int result = run_modal(dialog);
  ZEKDEFAULTS();
  if (result != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
  const std::string file = dialog.selectedFiles().front().toStdString();
  const std::string name = GETFILENAME(file);
  // Whether a file is already open is judged by window title against the chosen file's name, so a
  // file with that name from another folder is refused as well.
  for (const QPointer<PADWIN>& pad : ARECHILDREN) {
    if (pad && pad->windowTitle().toStdString() == name) {
      notice_box(window_handle(host_.widget()), "Warning...", "This file allready open...");
      return false;
    }
  }
  return RE_DOOPENFILE(file, false);
}

void PadServices::RE_FILENEW() {
  // The number advances even when the limit then refuses the pad: with NADSIZNO at 3, a refused
  // request uses up "Untitled4" and the next one gets "Untitled5".
  ++NADSIZNO;
  const std::string name = "Untitled" + std::to_string(NADSIZNO);
  if (ARECHILDREN.size() >= kMaxPads) {
    notice_box(window_handle(host_.widget()), "Warning...", "You're pushing dynamic memory...");
    return;
  }
  RE_NEWEDITWINDOW(name);
}

void PadServices::DROP(const std::vector<std::string>& files) {
  for (const std::string& file : files) {
    std::error_code ignored;
    // Folders and missing paths are skipped; each remaining file passes the same ending and limit
    // checks as a chosen one.
    if (std::filesystem::is_regular_file(file, ignored)) RE_DOOPENFILE(file, false);
  }
}

void PadServices::RE_ADDCHILD(PADWIN* pad) {
  // A pad already listed is not added twice.
  if (std::find(ARECHILDREN.begin(), ARECHILDREN.end(), QPointer<PADWIN>(pad)) == ARECHILDREN.end()) {
    ARECHILDREN.emplace_back(pad);
  }
}

void PadServices::RE_REMOVECHILD(PADWIN* pad) {
  const auto before = ARECHILDREN.size();
  ARECHILDREN.erase(std::remove(ARECHILDREN.begin(), ARECHILDREN.end(), QPointer<PADWIN>(pad)), ARECHILDREN.end());
  // Entries of pads deleted elsewhere are cleared out as well.
  drop_empty_entries();
  // Only a removal that empties a non-empty list brings the main menu back.
  if (before > 0 && ARECHILDREN.empty()) RETURNTOMAIN();
}

void PadServices::drop_empty_entries() {
  ARECHILDREN.erase(std::remove_if(ARECHILDREN.begin(), ARECHILDREN.end(), [](const QPointer<PADWIN>& p) { return p.isNull(); }),
                    ARECHILDREN.end());
}

void PadServices::list_pads_in_window_menu() {
  auto* shell = qobject_cast<QMainWindow*>(host_.widget());
  if (shell == nullptr || shell->menuBar() == nullptr) return;
  for (QAction* top : shell->menuBar()->actions()) {
    QMenu* window_menu = top->menu();
    // Only the top-level popup titled exactly "&Window" gets the pad list.
    if (window_menu == nullptr || top->text() != QStringLiteral("&Window")) continue;
    // The open pads follow the menu's own items, rebuilt each time it opens.
    QObject::connect(window_menu, &QMenu::aboutToShow, window_menu, [this, window_menu] {
      // Entries from the previous opening are tagged padEntry and deleted, which leaves the menu's
      // own items.
      for (QAction* old : window_menu->actions()) {
        if (old->property("padEntry").toBool()) delete old;
      }
      drop_empty_entries();
      if (!ARECHILDREN.empty()) window_menu->addSeparator()->setProperty("padEntry", true);
      PADWIN* current = current_pad();
      int number = 0;
      for (const QPointer<PADWIN>& pad : ARECHILDREN) {
        // Entries are numbered from 1 with a mnemonic, so the second pad reads "&2 " followed by
        // its title; the current pad's entry is checked.
        QAction* entry = window_menu->addAction(QStringLiteral("&%1 %2").arg(++number).arg(pad->windowTitle()));
        entry->setProperty("padEntry", true);
        entry->setCheckable(true);
        entry->setChecked(pad.data() == current);
        // Held as a QPointer, so choosing the entry of a pad closed in the meantime does nothing.
        QPointer<PADWIN> target = pad;
        QObject::connect(entry, &QAction::triggered, window_menu, [this, target] {
          if (target && host_.mdi_area() != nullptr) host_.mdi_area()->setActiveSubWindow(target);
        });
      }
    });
  }
}

void PadServices::RETURNTOMAIN() {
  host_.install_main_menu();
  // The Add to DM Based Matrix item is enabled again only when OAKTSERVER is set and GA_KMM_DATA
  // is not empty.
  if (OAKTSERVER && !GA_KMM_DATA.empty()) host_.enable_item(shell_menu::kAddToDmMatrix, true);
  host_.POSTMENUEXDUZENLE();
  host_.formula_combo().select_item(NCBITEM);
  host_.MI_ENADISABLE();
  // Untitled numbering starts again from 1 in the next pad session.
  NADSIZNO = 0;
  ARECHILDREN.clear();
}

bool PadServices::CLOSINGCHILD2() {
  drop_empty_entries();
  // Iterates over a copy, because each successful close removes its pad from ARECHILDREN through
  // RE_REMOVECHILD while this loop runs.
  const std::vector<QPointer<PADWIN>> pads = ARECHILDREN;
  // Every pad is hidden before the first close, so the save questions come one at a time with no
  // pad on view.
  for (const QPointer<PADWIN>& pad : pads) pad->hide();
  bool all_closed = true;
  for (const QPointer<PADWIN>& pad : pads) {
    if (!pad) continue;
    // close() runs the pad's save question and returns false when that is cancelled.
    if (!pad->close()) {
      // Kept open by the user's Cancel: it stays, visible again, with its text.
      pad->show();
      all_closed = false;
    }
  }
  drop_empty_entries();
  return all_closed;
}

void PadServices::CLOSINGCHILD() {
  drop_empty_entries();
  const std::vector<QPointer<PADWIN>> pads = ARECHILDREN;
  int reports = 0;
  for (const QPointer<PADWIN>& pad : pads) {
    const std::string caption = pad->windowTitle().toStdString();
    // A pad counts as a report when its title starts with "Untitled" or ends in ".TXT" or ".RTF".
    // The main menu is restored only if at least one pad counted and none is left.
    if (caption.rfind("Untitled", 0) == 0 || caption.ends_with(".TXT") || caption.ends_with(".RTF")) ++reports;
  }
  CLOSINGCHILD2();
  if (reports > 0 && ARECHILDREN.empty()) RETURNTOMAIN();
}

void PadServices::CLOSEALL() {
  if (QMdiArea* area = host_.mdi_area()) {
    for (QMdiSubWindow* window : area->subWindowList()) {
      // Every MDI child is asked to close, pads and other windows alike; one that refuses is shown
      // again.
      if (!window->close()) window->show();
    }
  }
  drop_empty_entries();
  if (ARECHILDREN.empty()) RETURNTOMAIN();
}

void PadServices::FILEPRINTERSETUP() {
  QPrintDialog dialog(&printer(), host_.widget());
  run_modal(dialog);
}

void PadServices::RE_CONTEXTHELP() { host_.show_help("Report Editor"); }

// Returns the newest live instance, through the chain that the constructor and destructor keep.
PadServices* report_pads() { return g_current; }

PadServices& install_report_pads(ShellHost& host) {
  // The old instance is destroyed before the new one is made, so the new one's previous_ is
  // whatever the old one handed back, not the old one itself.
  installed().reset();
  installed() = std::make_unique<PadServices>(host);
  return *installed();
}

void uninstall_report_pads() { installed().reset(); }

}  // namespace zelk
