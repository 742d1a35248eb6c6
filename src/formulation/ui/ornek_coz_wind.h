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
#include <memory>
#include <string>
#include <vector>

#include "core/problem/active_problem.h"
#include "formulation/nrc2001_ration.h"
#include "formulation/picker_adds.h"
#include "formulation/ui/ration_evaluation_window.h"

class QLabel;
class QPushButton;
class QRadioButton;

namespace zelk {

// OMAT_SHOW_WIND: the ration's feeds with every library value and the definitions' units.
class OMAT_SHOW_WIND final : public RationMatrixViewer {
 public:
  OMAT_SHOW_WIND(QWidget* owner, const std::vector<SampleRecord>& records);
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

class ORNEK_COZ_WIND final : public RationEvaluationWindow {
  Q_OBJECT
 public:
  explicit ORNEK_COZ_WIND(QWidget* owner);

  // ---- commands ----
  void PBHAYTAN();
  void PBYYUZ() override;
  void PBKMTYUZ();
  void PBTMDEGIS();
  void PBKMTHES();
  void PBRAPOR();
  void PBIAKTAR();
  bool FILENEW();
  void choose_base(bool dm_base) override;

  // ---- controls ----
  QRadioButton *RB_DMBASE = nullptr, *RB_ASFEED = nullptr;
  QPushButton *PBTMDEGIS_ = nullptr, *PBKMTHES_ = nullptr, *PBRAPOR_ = nullptr, *PBHAYTAN_ = nullptr,
              *PBYAZDIR_ = nullptr, *PBYAYARI_ = nullptr, *PBIAKTAR_ = nullptr, *PBCIKIS_ = nullptr;
  QLabel *FT_YMGIRIS = nullptr, *FT_ACIKLAMA = nullptr;

 protected:
  void make_controls() override;
  std::vector<bool> sections_open() const override;
  std::vector<bool> sections_ticked() const override;
  std::string typed_cell(int column, const std::string& text) const override;
  std::string typing_filter(const std::string& text) const override;
  void column_total(int column) override;
  void setup_footers() override;
  std::vector<DbfField> file_fields() const override;
  bool read_ration_file(DbfTable& table) override;
  bool write_ration_file(DbfTable& table) override;
  SampleRecords fetch_records(PickerLibrary& library, std::vector<SampleRationRow>& rows) override;
  bool save_new_file() override { return FILENEW(); }
  void after_close() override;
  std::vector<std::pair<const char*, std::function<void()>>> own_commands() override;
  void POSTINIT() override;

 private:
  void BUTTONSTATUSMESS();
  void HESAPYURUT();
  nrc01::RationFile ration_file() const;
  nrc01::DryMatter dry_matter() const;

  std::vector<DbfValue> ACALFINPUT, AANIMINPUT;
  bool LKMTHES = true;
};

// The window's factory for the one window opener ("&NRC-2001 Dairy"), and the opening of a ".MAK" file
// named at start (NRCSAMPLEFEED2).
void register_nrc2001_evaluation_window();
// Opens the window (or brings it forward) and opens `path` in it.
bool NRCSAMPLEFEED2(ShellHost& host, const std::string& path);

}  // namespace zelk
