// ORNEK_COZ_WIND: the NRC 2001 ration evaluation window. The user describes one dairy animal, composes a
// ration by hand from the NRC 2001 feed library (amounts on the dry-matter or air-dry basis, shares and
// prices), keeps both in a ration file (.MAK), has the ration evaluated by the NRC 2001 model, reads and
// prints the report in the window's pane and hands the computed requirements to an open NRC ration.
//
// While the window is open the shell shows its menu NRC_ORNK_MENU; its commands go to the window, and
// the ones it has none of (Window and Help > Index) to the shell. Closing gives the shell back its menu
// and its navigation pane.
#pragma once

#include <QDialog>
#include <QWidget>
#include <functional>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/problem/active_problem.h"
#include "formulation/nrc2001_ration.h"
#include "formulation/picker_adds.h"
#include "formulation/ui/browser_cell_clip.h"
#include "formulation/ui/formulation_grid_look.h"
#include "platform/dbf/dbf_table.h"
#include "platform/gui/grid/bbrowser.h"
#include "shell_api/menu_table.h"
#include "shell_api/ui/shell_host.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace zelk {

class ORNMAT_BBROWSER;

// A dialog of one entry: the file name of New (FILENEW_DLG) and the total amount (TOP_DEGISTIR_WIN). OK
// with an empty entry gives the edit the focus back; `leave` normalises the entry when the focus leaves.
class EntryDialog final : public QDialog {
 public:
  EntryDialog(QWidget* owner, const char* name, const char* caption, const char* label, const char* ok_text,
              const char* cancel_text, std::function<std::string(const std::string&)> leave = {});
  std::string entry;  // the entry, trimmed; empty after Cancel
  QLineEdit* edit() const { return edit_; }

 private:
  void normalise();
  QLineEdit* edit_ = nullptr;
  std::function<std::string(const std::string&)> leave_;
};

// OMAT_SHOW_WIND: the ration's feeds with every library value and the definitions' units; a copy that
// nothing edits.
class OMAT_SHOW_WIND final : public QDialog, public GridOwner {
 public:
  OMAT_SHOW_WIND(QWidget* owner, const std::vector<SampleRecord>& records);
  ~OMAT_SHOW_WIND() override;
  BBrowser* BROWSER = nullptr;

 private:
  void CREATESTRUCT(std::vector<FieldDesc>& fields, std::vector<std::string>& units);
  RowList rows_;
  std::unique_ptr<ArrayServer> server_;
};

// The window's menu, tool bar and keys.
const MenuTable& NRC_ORNK_MENU();
// The ration grid's context menu.
extern const ContextMenuTable NRC_ORNK_CONT_MENU;

namespace nrc_ornk_id {
inline constexpr int kNew = 3927, kOpen = 3929, kClose = 3930, kSave = 3932, kSaveAs = 3933, kPrint = 3935;
inline constexpr int kPrinterSetting = 3936, kExit = 3938, kAddFeed = 3940, kDeleteFeed = 3941, kMatrix = 3943;
inline constexpr int kCascade = 3945, kTile = 3946, kIndex = 3948, kContextHelp = 3949, kAbout = 3951;
}  // namespace nrc_ornk_id

class ORNEK_COZ_WIND final : public QWidget, public GridOwner, public ShellChildWindow {
  Q_OBJECT
 public:
  explicit ORNEK_COZ_WIND(QWidget* owner);
  ~ORNEK_COZ_WIND() override;
  // The controls are placed by hand, so without this the MDI frame opens no larger than its title bar.
  QSize sizeHint() const override;

  // ---- state ----
  std::vector<nrc01::RationRow> ration() const;  // AORNRATION
  const std::vector<SampleRecord>& records() const { return AORNMAT; }
  const std::vector<std::string>& description() const { return AORNDESC; }
  bool VGCHANGE() const { return LVGCHANGE; }
  void VGCHANGE(bool changed) { LVGCHANGE = changed; }
  bool DMBASE() const { return LDMBASE; }
  bool animal_described() const { return LHAYTANIMLI && !AORNDESC.empty(); }
  const RowList& requirement_rows() const { return AORNREQM; }
  std::string ration_path() const { return OORNSERVER ? OORNSERVER->path() : std::string(); }
  QString footer(int column) const;

  // ---- commands ----
  void PBHAYTAN();
  void PBYYUZ();
  void PBKMTYUZ();
  void PBTMDEGIS();
  void PBKMTHES();
  void PBRAPOR();
  void PBSECKALDIR();
  void PBIAKTAR();
  void PBYAZDIR();
  void PBYAYARI();
  void PBCIKIS();
  bool FILENEW();
  bool FILEOPEN();
  void FILESAVE();
  bool FILESAVEAS();
  void FILECLOSE();
  bool DOOPENFILE(const std::string& path);
  void ORNKYMEKLE();
  void YEMMADSIL();
  void SYEMLERIGOR();
  void CONTEXTHELP();
  void HELPABOUT();
  void CUT();
  void COPY();
  void PASTE();
  void FDELETE();
  // The base switch as the radio buttons do it.
  void choose_base(bool dm_base);
  // Hands grid edits over to the changed flag.
  void SONKONT();

  // ---- controls ----
  std::array<QLabel*, 12> FT_ADESC{};
  QRadioButton *RB_DMBASE = nullptr, *RB_ASFEED = nullptr;
  ORNMAT_BBROWSER* BROWSER = nullptr;
  QPushButton *PBYYUZ_ = nullptr, *PBKMTYUZ_ = nullptr, *PBTMDEGIS_ = nullptr, *PBKMTHES_ = nullptr,
              *PBRAPOR_ = nullptr, *PBSECKALDIR_ = nullptr, *PBHAYTAN_ = nullptr, *PBYAZDIR_ = nullptr,
              *PBYAYARI_ = nullptr, *PBIAKTAR_ = nullptr, *PBCIKIS_ = nullptr;
  std::array<QCheckBox*, 11> sections{};  // report-section boxes, code k at index k - 1
  QLabel *FT_YMGIRIS = nullptr, *FT_ACIKLAMA = nullptr;
  QPlainTextEdit* REREPORT = nullptr;

  // GridOwner
  void assign_flag(GridFlag flag, bool value) override;
  bool CELLEDIT(GridEditEvent& event) override;
  void EDITCHANGE(GridEditEvent& event) override;
  void STATUSMESSAGE(const QString& text) override;
  void menu_command(BBrowser& grid, int id) override;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void make_controls();
  void POSTINIT();
  void BUTTONSTATUSMESS();
  void SETMENU();
  void grid_setmenu();
  void grid_postinit();
  void SETANIDESCS();
  void OPENREPSECE();
  void HESAPYURUT();
  void ORNYMKAYDI();
  bool ORNPRBOKU();
  bool READFMATERIAL();
  bool DATAFOPEN(const std::string& path);
  void close_table();
  bool write_file_beside(const std::string& path, bool with_contents);
  void set_rows(const std::vector<nrc01::RationRow>& rows);
  nrc01::DryMatter dry_matter() const;
  void set_footer(int column, const std::string& text);
  void column_total(int column);
  void take_menu();
  void give_menu_back();

  RowList AORNRATION;
  std::vector<SampleRecord> AORNMAT;
  std::vector<DbfValue> ACALFINPUT, AANIMINPUT;
  std::vector<std::string> AORNDESC;
  RowList AORNREQM;
  std::unique_ptr<DbfTable> OORNSERVER;
  bool LHAYTANIMLI = false;
  bool LVGCHANGE = false;
  bool LKMTHES = true;
  bool LDMBASE = true;
  bool GIRDEG = false;
  bool LEDITREADY = true;
  bool menu_taken_ = false;
  std::unique_ptr<ArrayServer> server_;
  std::unique_ptr<BrowserCellClip> clip_;
  MenuCommands grid_commands_;
  std::vector<std::unique_ptr<ScopedShellCommand>> commands_;
};

// The window's factory for the one window opener ("&NRC-2001 Dairy"), and the opening of a ".MAK" file
// named at start (NRCSAMPLEFEED2).
void register_nrc2001_evaluation_window();
// Opens the window (or brings it forward) and opens `path` in it.
bool NRCSAMPLEFEED2(ShellHost& host, const std::string& path);

}  // namespace zelk
