// The shell's side of the report pads: opening pads for the last report, for chosen or dropped files and
// for new texts (at most 10), the list of open pads, the switch between the main menu and the pad menu,
// and the pad menu's commands. Install one per shell with install_report_pads(); the menu items reach
// the current pad through the shell's command registry.
#pragma once

#include <QPointer>
#include <memory>
#include <string>
#include <vector>

#include "shell_api/ui/shell_host.h"

class QPrinter;

namespace zelk {

class PADWIN;

// TRUE only while a window calls REPORTPAD and must stay open itself: the other windows are then not
// closed, and the pad is neither sized nor placed.
inline bool LPENCEREKORU = false;

class PadServices final : public ReportPadService {
 public:
  static constexpr std::size_t kMaxPads = 10;

  explicit PadServices(ShellHost& host);
  ~PadServices() override;
  PadServices(const PadServices&) = delete;
  PadServices& operator=(const PadServices&) = delete;

  ShellHost& host() { return host_; }

  // ReportPadService
  bool has_pads() const override { return !ARECHILDREN.empty(); }
  bool CLOSINGCHILD2() override;

  void REPORTPAD();
  bool RE_NEWEDITWINDOW(const std::string& file, bool read_only = false);
  bool RE_DOOPENFILE(const std::string& file, bool read_only = false);
  bool RE_FILEOPEN();
  void RE_FILENEW();
  void DROP(const std::vector<std::string>& files);
  void RE_ADDCHILD(PADWIN* pad);
  void RE_REMOVECHILD(PADWIN* pad);
  void RETURNTOMAIN();
  void CLOSINGCHILD();
  void FILEPRINTERSETUP();
  void RE_CONTEXTHELP();
  // The pad menu's "&Close &All": every MDI child is asked to close; the main menu comes back when no
  // pad is left.
  void CLOSEALL();

  // The pad the pad menu's items act on: the MDI area's current window when it is a pad.
  PADWIN* current_pad() const;
  QPrinter& printer();

  std::vector<QPointer<PADWIN>> ARECHILDREN;
  int NADSIZNO = 0;
  int NCBITEM = 0;

 private:
  void register_commands();
  void drop_empty_entries();
  // The pad menu's "&Window" popup lists the open pads, as an MDI window list does.
  void list_pads_in_window_menu();

  ShellHost& host_;
  PadServices* previous_;
  std::unique_ptr<QPrinter> printer_;
  std::vector<std::unique_ptr<ScopedShellCommand>> commands_;
};

// The pads of the running shell (the newest pad services alive); null before any is made.
PadServices* report_pads();
// Makes the pad services of `host`, installs them on it and registers the pad commands. A second call
// replaces the first.
PadServices& install_report_pads(ShellHost& host);
void uninstall_report_pads();

}  // namespace zelk
