// The group question about a feed just added to a problem with groups: the user picks the group the
// feed belongs to (Ok, result 1, NSELECTED its position from 1 in the offered list) or skips it
// (result 2). There is no third way out: the close box is off and Escape does nothing, so that every
// new feed gets a membership value in every group row.
#pragma once

#include <QDialog>
#include <string>
#include <vector>

class QComboBox;
class QLabel;

namespace zelk {

class OKPUSHBUTTON;
class ATLAPUSHBUTTON;

class GRUP_ATAMA_DLG : public QDialog {
  Q_OBJECT

 public:
  GRUP_ATAMA_DLG(QWidget* owner, const std::string& feed_name, const std::vector<std::string>& groups);

  void PBTAMAM();
  void PBATLA();
  // Escape: the dialog ends only through Ok or Skip.
  void reject() override {}

  int NSELECTED = 0;

  QLabel* FT_YMAD = nullptr;
  QComboBox* CB_GSEC = nullptr;
  OKPUSHBUTTON* ok_button() const { return ok_; }
  ATLAPUSHBUTTON* skip_button() const { return skip_; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  OKPUSHBUTTON* ok_ = nullptr;
  ATLAPUSHBUTTON* skip_ = nullptr;
};

}  // namespace zelk
