// The list-choice dialogs: BCHOICE picks one entry of a list and answers its position (NSELECTED, 0
// for none); BMARKTOPBOT picks any number and answers their positions in list order (ANSELECTED,
// empty for none). One family: the grid, the table of row number and name, the OK and Cancel ends
// are shared; the variant row and the two hooks carry what differs.
#pragma once

#include <QDialog>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/gui/dialog_units.h"
#include "platform/gui/grid/array_server.h"
#include "platform/gui/grid/bbrowser.h"

class QPushButton;

namespace zelk {

struct ListChoiceVariant;

class ListChoiceDialog : public QDialog, public GridOwner {
  Q_OBJECT

 public:
  ~ListChoiceDialog() override;
  BBrowser* grid() const { return grid_; }
  QPushButton* ok_button() const { return ok_; }
  QPushButton* cancel_button() const { return cancel_; }

  void PBTAMAM();
  void PBIPTAL();
  // Space in the grid.
  virtual void CHKSELECT() = 0;

 protected:
  ListChoiceDialog(QWidget* owner, const ListChoiceVariant& variant, const std::string& caption,
                   const std::vector<std::string>& names);
  // OK: the result from the check marks; Cancel: the empty result.
  virtual void take_result() = 0;
  virtual void clear_result() = 0;
  ArrayServer* server() const { return server_.get(); }

 private:
  std::vector<std::vector<QVariant>> rows_;
  std::unique_ptr<ArrayServer> server_;
  BBrowser* grid_ = nullptr;
  QPushButton* ok_ = nullptr;
  QPushButton* cancel_ = nullptr;
};

class BCHOICE final : public ListChoiceDialog {
  Q_OBJECT

 public:
  BCHOICE(QWidget* owner, const std::string& caption, const std::vector<std::string>& names);
  std::uint32_t NSELECTED = 0;
  // The first checked row's position, 0 when none.
  std::uint32_t GETSELECTED() const;
  void CHKSELECT() override;

 protected:
  void take_result() override;
  void clear_result() override { NSELECTED = 0; }
};

class BMARKTOPBOT final : public ListChoiceDialog {
  Q_OBJECT

 public:
  BMARKTOPBOT(QWidget* owner, const std::string& caption, const std::vector<std::string>& names);
  std::vector<int> ANSELECTED;
  QPushButton* select_all_button() const { return select_; }
  QPushButton* deselect_all_button() const { return deselect_; }
  void PBHSEC();
  void PBHKALDIR();
  void CHKSELECT() override;

 protected:
  void take_result() override;
  void clear_result() override { ANSELECTED.clear(); }

 private:
  void set_all(bool value);
  QPushButton* select_ = nullptr;
  QPushButton* deselect_ = nullptr;
};

// Shows the dialog modally and answers its result.
std::uint32_t choose_one(QWidget* owner, const std::string& caption, const std::vector<std::string>& names);
std::vector<int> choose_several(QWidget* owner, const std::string& caption, const std::vector<std::string>& names);

}  // namespace zelk
