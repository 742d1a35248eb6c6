// ISLETMEGIRDLG: the first window of every start. The user chooses the operation and the user name
// and types the password; a good log-on makes the operation current and brings its libraries into
// enciphered form. Five wrong passwords end the log-on.
//
// The password is compared only when the user confirms it (OK, Enter, or leaving the field), and each
// wrong confirmation is a try: a lock that opened at the keystroke completing the password would let
// anyone find it letter by letter.
#pragma once

#include <QDialog>
#include <string>

#include "operations/logon.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace zelk {

class ISLETMEGIRDLG : public QDialog {
  Q_OBJECT
 public:
  explicit ISLETMEGIRDLG(QWidget* owner = nullptr);

  bool LOGONOK = false;
  std::string LOGONID;

  void PBTAMAM();
  void PBIPTAL();

  QComboBox* CB_ISLSEC = nullptr;
  QComboBox* CB_UNAME = nullptr;
  QLineEdit* SLE_PWORD = nullptr;
  QLabel* LOCKEDBMP = nullptr;
  QLabel* UNLOCKEDBMP = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void build();
  void fill();
  void show_lock(bool open);
  // A failed try: the password field emptied to its 15 blanks and the focus back in it, or the end.
  void after_failure(LogonAttempt attempt);
  void confirm_on_leaving();

  LogonCheck check_;
  QPushButton* ok_ = nullptr;
  QPushButton* cancel_ = nullptr;
};

// The start's log-on: shows the dialog; true after a log-on, with CKULLANICI set.
bool run_start_logon(QWidget* owner = nullptr);

}  // namespace zelk
