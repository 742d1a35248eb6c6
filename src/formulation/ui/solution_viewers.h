// The small read-only list dialogs of the formulation grids, one family: a report-style list and an OK
// button, laid out from their dialog units. The twins differ in data only (caption, sizes, columns and
// the rows they list):
//   BM_MUHT_GOR_WIN    the content of one feed in every nutrient;
//   HYM_KATILIYOR_WIN  the share of each solution feed in one nutrient;
//   ADESC_SHOWWIN      the animal description kept with the problem;
//   RS_VERIGOR         the ration adjustment data a caller computed.
// NRCSIMSECIM_DLG, the choice among the three NRC models, is a dialog of its own.
#pragma once

#include <QDialog>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "formulation/content_viewers.h"

class QCheckBox;
class QPushButton;
class QTreeWidget;

namespace zelk {

struct ListColumnDesc {
  const char* caption;
  int width_chars;
  bool right_aligned;
};

struct ListDialogDesc {
  const char* object_name;
  const char* caption;
  int cx, cy;                  // dialog units
  int list[4];                 // x, y, cx, cy
  int button[4];
  const char* button_text;
  const char* icon;
  bool grid_lines;
  bool red_text;               // the group-text colour of the viewers
};

class ListViewDialog : public QDialog {
  Q_OBJECT
 public:
  QTreeWidget* list() const { return list_; }
  QPushButton* ok_button() const { return ok_; }
  // The shown rows as texts, for tests.
  std::vector<std::vector<std::string>> shown_rows() const;
  std::vector<std::string> column_captions() const;

 protected:
  ListViewDialog(QWidget* owner, const ListDialogDesc& desc);
  void set_columns(const std::vector<ListColumnDesc>& columns);
  void add_row(const std::vector<std::string>& cells);
  // On opening, every column grows or shrinks to the wider of its texts and its caption.
  void showEvent(QShowEvent* event) override;

 private:
  QTreeWidget* list_ = nullptr;
  QPushButton* ok_ = nullptr;
  bool fitted_ = false;
};

class BM_MUHT_GOR_WIN final : public ListViewDialog {
  Q_OBJECT
 public:
  BM_MUHT_GOR_WIN(QWidget* owner, const std::string& feed_name);
};

class HYM_KATILIYOR_WIN final : public ListViewDialog {
  Q_OBJECT
 public:
  // {nutrient name, the nutrient's solution text}
  HYM_KATILIYOR_WIN(QWidget* owner, const std::array<std::string, 2>& nutrient);
};

class ADESC_SHOWWIN final : public ListViewDialog {
  Q_OBJECT
 public:
  explicit ADESC_SHOWWIN(QWidget* owner);
};

class RS_VERIGOR final : public ListViewDialog {
  Q_OBJECT
 public:
  RS_VERIGOR(QWidget* owner, const std::vector<std::pair<std::string, std::string>>& rows);
};

class NRCSIMSECIM_DLG final : public QDialog {
  Q_OBJECT
 public:
  explicit NRCSIMSECIM_DLG(QWidget* owner);
  // 0 no choice or cancelled, 1 NRC 1989 dairy, 2 NRC 2001 dairy, 3 NRC beef.
  int ISTYPE() const { return choice_.ISTYPE; }

  QCheckBox* CB_NRC89 = nullptr;
  QCheckBox* CB_NRC_S2001 = nullptr;
  QCheckBox* CB_NRC_B2001 = nullptr;
  QPushButton* PBTAMAM = nullptr;
  QPushButton* PBIPTAL = nullptr;

 private:
  void BUTTONCLICK(int box);
  ModelChoice choice_;
};

}  // namespace zelk
