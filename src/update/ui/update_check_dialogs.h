// The two dialogs of the update check at start: DLGSETUPDATEURL asks for the update address,
// COPYNEWDLL offers the newer setup archive and fetches it (verified, into the setup folder).
#pragma once

#include <QDialog>
#include <cstdint>
#include <string>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace zelk {

class QVHTTP;

// "Set Update Source URL": Save (result 1) stores the address, Close (result 0) stores nothing.
class DLGSETUPDATEURL : public QDialog {
  Q_OBJECT
 public:
  explicit DLGSETUPDATEURL(QWidget* owner);

  void PBSAVE();
  void PBCLOSE();
  void SAVEDATA();
  std::string WEBSITE() const;

  QPushButton* PBCLOSE_BUTTON = nullptr;
  QLabel* FIXEDTEXT1 = nullptr;
  QLineEdit* SLEDOWNLOADPATH = nullptr;
  QPushButton* PBSAVE_BUTTON = nullptr;
};

// "Software Update Detected": Yes fetches the file over the connected session, No closes. Either way
// the session is closed when the dialog ends.
class COPYNEWDLL : public QDialog {
  Q_OBJECT
 public:
  explicit COPYNEWDLL(QWidget* owner);

  void DLL(const std::string& file);
  void HTTP(QVHTTP* session) { session_ = session; }
  void FILESIZE(std::uint64_t size) { size_ = size; }
  void FTPSTATUS(const std::string& text);
  bool COPIED() const { return copied_; }

  void PBYES();
  void PBNO();
  // The verified download into the setup folder; TRUE when the new copy is in place.
  bool GETLOWLEVEL();
  void ENDDIALOG();

  QLabel* FTDLL = nullptr;
  QPushButton* PBYES_BUTTON = nullptr;
  QPushButton* PBNO_BUTTON = nullptr;
  QLabel* FTDOWNLOADSITE = nullptr;
  QLabel* FTPSTATUS_TEXT = nullptr;
  QProgressBar* FTPBAR = nullptr;

 protected:
  void reject() override;
  void closeEvent(QCloseEvent* event) override;

 private:
  bool busy_ = false;
  bool cancel_ = false;
  std::string file_;
  QVHTTP* session_ = nullptr;
  std::uint64_t size_ = 0;
  bool copied_ = false;
};

}  // namespace zelk
