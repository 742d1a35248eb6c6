// NEWPASSWORDDIALOG: the logged-on user changes the own name and password, or adds a user. Both need
// the logged-on user's current password first. It is compared when the user confirms the field
// (Enter, leaving it, or OK), never while it is typed; only a match opens the lock and the fields of
// the new password and name.
#pragma once

#include <QDialog>
#include <memory>

#include "controls/ui/control_subclasses.h"

class QLabel;
class QLineEdit;

namespace zelk {

class KSERVER;

class NEWPASSWORDDIALOG : public QDialog, public CancelOwner {
  Q_OBJECT
 public:
  NEWPASSWORDDIALOG(QWidget* owner, const QString& caption, bool add_mode);
  ~NEWPASSWORDDIALOG() override;

  void PBTAMAM();
  void PBIPTAL() override;

  QLineEdit* CURRENTPASSWORDSLE = nullptr;
  QLineEdit* NEWPASSWORDSLE = nullptr;
  QLineEdit* RETYPEPASSWORDSLE = nullptr;
  QLineEdit* SLENEWUSER = nullptr;
  QLabel* LOCKEDBMP = nullptr;
  QLabel* UNLOCKEDBMP = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void reject() override;

 private:
  void set_unlocked(bool open);
  // Compares the confirmed current password; true on a match.
  bool confirm_current();
  void start_over();

  std::unique_ptr<KSERVER> server_;
  bool add_mode_ = false;
};

}  // namespace zelk
