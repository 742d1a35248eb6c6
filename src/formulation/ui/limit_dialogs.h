// The small limit dialogs of the ration windows: YZDE_GRUP_GIR gives a feed-group limit as a
// percentage of the dry-matter intake (DMI), KMTEMNIYET_DLG the safety margin around a fixed DMI.
// YZDEGRPGIR is the group grids' command that writes the group limit; dmi_safety_margin_command the
// nutrient grids' command that applies the margin (its rule is KMTEMNIPAYS, Qt-free).
#pragma once

#include <QDialog>
#include <optional>
#include <string>
#include <vector>

#include "core/problem/active_problem.h"
#include "formulation/dmi_limits.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace zelk {

class BBrowser;

class YZDE_GRUP_GIR final : public QDialog {
  Q_OBJECT

 public:
  // `initial_kind` 2 fix, 3 lower, 4 upper limit; any other value checks no kind.
  YZDE_GRUP_GIR(QWidget* owner, std::optional<int> initial_kind = std::nullopt);

  // FALSE when the set-up found no DMI and has shown its message: the dialog is not to be shown.
  bool ready() const { return ready_; }
  // 2, 3 or 4 for the checked kind; none when no kind is checked.
  std::optional<int> SINTYPE() const;
  // The computed value, 11 characters with 3 decimals; none before the first computation.
  const std::optional<std::string>& CALCVAL() const { return calcval_; }

  void PBTAMAM();
  void PBIPTAL();

  QLabel* FT_KM_IHT = nullptr;
  QGroupBox* RBG_STIPI = nullptr;
  QRadioButton* RB_FIX = nullptr;
  QRadioButton* RB_LLIMIT = nullptr;
  QRadioButton* RB_ULIMIT = nullptr;
  QLabel* FT_ISTYORAN = nullptr;
  QComboBox* CB_OYZDE = nullptr;
  QLabel* FT_HSP_KMM = nullptr;
  QPushButton* PBTAMAM_BUTTON = nullptr;
  QPushButton* PBIPTAL_BUTTON = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool POSTINIT(std::optional<int> initial_kind);
  // Computes CALCVAL from the rate field as it stands; FALSE (and a message) for a negative rate.
  bool compute();
  void update_ok();

  std::string dmi_text_;
  std::optional<std::string> calcval_;
  bool ready_ = false;
};

class KMTEMNIYET_DLG final : public QDialog {
  Q_OBJECT

 public:
  explicit KMTEMNIYET_DLG(QWidget* owner);

  // The margin text (SDAYA to 3 decimals) taken when the field gains or loses the focus and at OK;
  // none until then.
  const std::optional<std::string>& EVALUE() const { return evalue_; }

  void PB_TAMAM();
  void PB_IPTAL();

  QLabel* FT_KMTPAYS = nullptr;
  QComboBox* CB_EMNIPAY = nullptr;
  QLabel* FT_ACIKLAMA = nullptr;
  QPushButton* PB_TAMAM_BUTTON = nullptr;
  QPushButton* PB_IPTAL_BUTTON = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void capture();
  std::optional<std::string> evalue_;
};

// The group grids' "Group %DMI Amount": asks the limit for the grid's current group row and writes
// CALCVAL into its field. TRUE when the row changed (the window then sets its changed flag and its
// button state).
bool YZDEGRPGIR(QWidget* owner, BBrowser& grid);

// The nutrient grids' "DMI Safety Margins": asks the margin and applies it to the DMI row of `rows`
// (the grid's copy of the nutrient rows, names parallel). TRUE when the row changed.
bool dmi_safety_margin_command(QWidget* owner, RowList& rows, const std::vector<std::string>& names,
                               int requirement_system, DmiMissingWording wording, int* dmi_row = nullptr);

}  // namespace zelk
