// The group selection dialog: every feed of the active problem in a check-box list and a group name.
// For a new group the user ticks its members and names it; for an existing group the members are
// ticked as the membership row says and the name is fixed. A click or Space toggles a feed.
//
// The caller reads RESULT (1 when a selection was recorded), ANSELECTED (the ticked feed positions from
// 1, ascending) and CGRPNAME (the trimmed name of a new group) once the dialog has ended. Save needs at
// least two feeds and a name; Cancel and the close box still record a changed selection when the user
// says so.
#pragma once

#include <QDialog>
#include <QVariant>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/gui/grid/array_server.h"
#include "platform/gui/grid/bbrowser.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace zelk {

// An existing group: its row number (from 1) in the group rows and its name as stored.
struct GroupToEdit {
  std::size_t row = 0;
  std::string name;
};

class GRUP_BELIR_DLG final : public QDialog, public GridOwner {
  Q_OBJECT

 public:
  GRUP_BELIR_DLG(QWidget* owner, std::optional<GroupToEdit> extra);
  ~GRUP_BELIR_DLG() override;

  int RESULT = 0;
  std::vector<std::size_t> ANSELECTED;
  std::string CGRPNAME;
  bool LCHKDEG = false;

  BBrowser* BROWSER = nullptr;
  QPushButton* PBKAYDET_BUTTON = nullptr;
  QPushButton* PBIPTAL_BUTTON = nullptr;
  QLabel* FT_ACIKLAMA = nullptr;
  QLineEdit* SLE_GADI = nullptr;
  QLabel* FT_GADI = nullptr;

  void PBKAYDET();
  void PBIPTAL();
  void CHKSELECT();
  void GSELECTED(std::size_t row);
  int GETTOTSELNO() const;
  void SONKONT();
  void DOKAYDET();
  void DOIPTAL();
  // The name check when the focus leaves the name field of a new group.
  void EDITFOCUSCHANGE();

  // The list, for tests and the review image.
  ArrayServer* table() const { return server_.get(); }
  bool ticked(int recno) const;

  void assign_flag(GridFlag flag, bool value) override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void reject() override;

 private:
  void fill();
  void close_server();
  void end(int code);

  bool new_group_ = false;
  bool ending_ = false;
  std::vector<std::vector<QVariant>> rows_;
  std::unique_ptr<ArrayServer> server_;
};

}  // namespace zelk
