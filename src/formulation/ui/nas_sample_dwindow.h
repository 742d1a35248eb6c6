// NAS_SAMPLE_DWINDOW: the NASEM 2021 ration evaluation window. The user describes one dairy animal in
// NRDCATLE_NASEM2021, composes a ration from the NASEM feed library (amounts on the dry-matter or as-fed
// basis, shares and prices), settles the daily dry-matter intake (typed, or estimated from the animal or
// from the animal and the ration's forage fibre), keeps ration and animal in a ration file (.NSM), runs
// the NASEM 2021 model, reads the report in the window's pane or a viewer, and hands the evaluated
// ration's nutrient supply to an open ration as nutrient limits.
//
// The frame, grid, file commands, matrix viewer and printing are the evaluation windows' shared ones
// (ration_evaluation_window.h); this window adds its controls, intake, run and hand-over.
#pragma once

#include <QWidget>
#include <array>
#include <string>
#include <vector>

#include "formulation/nasem_ration.h"
#include "formulation/ui/ration_evaluation_window.h"
#include "models/model_report.h"
#include "models/nasem/nasem_report_table.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace zelk {

// NSM_OMAT_SHOW_WIND: the ration's NASEM library records with the nutrient definitions' units.
class NSM_OMAT_SHOW_WIND final : public RationMatrixViewer {
 public:
  NSM_OMAT_SHOW_WIND(QWidget* owner, const std::vector<SampleRecord>& records);
};

// The window's menu, tool bar and keys, and the ration grid's context menu.
const MenuTable& NAS_WINDOW_MENU();
extern const ContextMenuTable NAS_CONT_MENU;

namespace nas_id {
inline constexpr int kNew = 27064, kOpen = 27066, kClose = 27067, kSave = 27069, kSaveAs = 27070, kPrint = 27072;
inline constexpr int kPrintSetup = 27073, kExit = 27075, kCut = 27077, kCopy = 27078, kPaste = 27079;
inline constexpr int kAddFeed = 27081, kDeleteFeed = 27082, kMatrix = 27084, kCascade = 27086, kTile = 27087;
inline constexpr int kIndex = 27089, kCommands = 27090, kUsingHelp = 27091, kAbout = 27093;
}  // namespace nas_id

class NAS_SAMPLE_DWINDOW final : public RationEvaluationWindow {
  Q_OBJECT
 public:
  explicit NAS_SAMPLE_DWINDOW(QWidget* owner);

  // ---- state ----
  const nasem_eval::AnimalRecord& AANIDATA() const { return AANIDATA_; }
  const nasem_eval::Intake& intake() const { return intake_; }
  const std::vector<int>& AREPSECTIONS() const { return AREPSECTIONS_; }
  const std::string& SNASREPORT() const { return SNASREPORT_; }
  const std::string& CREPFILE() const { return CREPFILE_; }
  const RowList& ABMREQM() const { return AORNREQM; }
  // The date the report's head shows (tests fix it).
  ReportClock report_clock = report_clock_now;

  // ---- commands ----
  void PBHAYTAN();
  void PBYYUZ() override;
  void PBKMTYUZ();
  void PB_GREPORT();
  void PBTNUTNEEDS();
  // The radio buttons and check boxes as a click sets them.
  void choose_base(bool dm_base) override;
  void choose_intake(QCheckBox* box);
  void choose_viewer(QRadioButton* button);
  // The typed total intake taken (the edit rewritten with 3 decimals first).
  void TDMI_DEGIS();
  void DMI_ESTIMATE();
  void DMI_ESTIMATE2();

  // ---- controls ----
  QRadioButton *RB_DMBASED = nullptr, *RB_ADBASED = nullptr;
  QPushButton *PBHAYTAN_ = nullptr, *PB_GREPORT_ = nullptr, *PBTNUTNEEDS_ = nullptr, *PBYAYARI_ = nullptr,
              *PBYAZDIR_ = nullptr, *PBCIKIS_ = nullptr;
  QLabel* FT_RATION = nullptr;
  QLineEdit *SLE_TINTAKE = nullptr, *SLE_EINTBONANIM = nullptr, *SLE_ESTINT_BON_ANIMAL_FIBER = nullptr;
  QCheckBox *CB_USERSPECIFIED = nullptr, *CB_UTHIS_ESTIM1 = nullptr, *CB_UTHIS_ESTIM2 = nullptr;
  QRadioButton *RB_MPEN = nullptr, *RB_OREDITOR = nullptr, *RB_WNOTEPAD = nullptr, *RB_WWORDPAD = nullptr;

 protected:
  void make_controls() override;
  std::string typed_cell(int column, const std::string& text) const override;
  std::string typing_filter(const std::string& text) const override;
  void column_total(int column) override;
  void setup_footers() override;
  std::vector<DbfField> file_fields() const override;
  bool read_ration_file(DbfTable& table) override;
  bool write_ration_file(DbfTable& table) override;
  SampleRecords fetch_records(PickerLibrary& library, std::vector<SampleRationRow>& rows) override;
  bool save_new_file() override;
  bool may_save() override;
  void after_close() override;
  std::vector<std::pair<const char*, std::function<void()>>> own_commands() override;
  void POSTINIT() override;

 private:
  void BUTTONSTATUSMESS();
  void SETTOTINTAKE(const std::string& total);
  void CHKUSPESIFIED();
  bool USEDMIESTIMATION();
  void NASEM_HESAPYURUT();
  void to_dry_matter();
  void copy_sections(const nasem::NasemReportTables& model);
  // The grid's rows, records and footers as the pane's calculations take them, and back.
  nasem_eval::RationPane pane() const;
  void take_pane(const nasem_eval::RationPane& pane);

  nasem_eval::AnimalRecord AANIDATA_;
  nasem_eval::Intake intake_;
  std::vector<int> AREPSECTIONS_;
  std::string SNASREPORT_;
  std::string CREPFILE_;
  nasem::NasemReportTables tables_;
  bool LEDITFILTER = false;
};

// The window's factory for the one window opener ("NASEM-2021 Dairy").
void register_nasem_evaluation_window();

}  // namespace zelk
