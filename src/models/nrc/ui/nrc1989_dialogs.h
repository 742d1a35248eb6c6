// The dialogs of the NRC 1989 model: the cattle type chooser STIPISECW and the three input dialogs
// GROWCATLEDW, LACTCATLEDW and MATBULDW.
//
// The input dialogs are one design over one Nrc1989Form: number fields that keep only digits and a
// separator, the range rule when a field is left (the focus goes back, no box), OK checks, Esc as
// Cancel. Nrc1989InputDialog builds them from a table row (fields, labels, places in dialog units);
// the twins add only their radio buttons: the size classes of growing cattle, the feed statuses of a
// cow with their enabling and focus rules.
#pragma once

#include <QDialog>
#include <optional>
#include <vector>

#include "controls/ui/control_subclasses.h"
#include "models/nrc/nrc1989_form.h"
#include "models/nrc/nrc1989_handover.h"
#include "platform/gui/dialog_units.h"

class QButtonGroup;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace zelk::nrc {

class STIPISECW final : public QDialog, public CancelOwner {
  Q_OBJECT

 public:
  // mode 1: rows (no report kind), 2: report.
  STIPISECW(QWidget* owner, int mode);

  void PBTAMAM();
  void PBIPTAL() override;

  int NSTIPI = 0;  // 0 none (Cancel), 1 growing, 2 cow, 3 bull
  int NRTIPI = 1;  // 1 Summary, 2 Detailed
  int NDEST = 1;

  QRadioButton* BGSBUTTON = nullptr;
  QRadioButton* GSVBUTTON = nullptr;
  QRadioButton* EBBUTTON = nullptr;
  QRadioButton* RB_OZET = nullptr;
  QRadioButton* RB_DETAY = nullptr;
  QLabel* FBINEGESOR = nullptr;
  QPushButton* OCCPBTAMAM = nullptr;
  QPushButton* OCCPBIPTAL = nullptr;

 private:
  void BUTTONCLICK();
};

struct Nrc1989DialogDesc;

class Nrc1989InputDialog : public QDialog, public CancelOwner {
  Q_OBJECT

 public:
  // The form as the controls hold it now.
  Nrc1989Form form() const;
  // The form OK accepted (fields as shown).
  const Nrc1989Form& accepted() const { return accepted_; }
  QLineEdit* field(Nrc1989Field f) const;

  void PBTAMAM();
  void PBIPTAL() override;

  QGroupBox* GROUPBOX1 = nullptr;
  QPushButton* OCCPBTAMAM = nullptr;
  QPushButton* OCCPBIPTAL = nullptr;

 protected:
  Nrc1989InputDialog(QWidget* owner, const Nrc1989DialogDesc& desc);
  // Fills the controls from `start` and puts the focus in the energy field; the twin calls it once its
  // own controls exist.
  void POSTINIT(const Nrc1989Form& start);
  // A radio button of the twin's choice (size class or feed status) with its number.
  QRadioButton* choice_button(int id, const char* name, const char* text, const DialogUnitRect& rect);
  QButtonGroup* choices() const { return choices_; }

  // Set-up of the twin's controls that follow the kept choice (after its button is pressed).
  virtual void show_choice(const Nrc1989Form& form) { (void)form; }
  // A field got the focus: a twin may send it on.
  virtual void focus_entered(Nrc1989Field f) { (void)f; }

  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void EDITFOCUSCHANGE(Nrc1989Field f, QLineEdit* edit);

  int type_;
  int start_choice_ = 0;
  QButtonGroup* choices_ = nullptr;
  Nrc1989Form accepted_;
  std::vector<std::pair<Nrc1989Field, QLineEdit*>> fields_;
};

class GROWCATLEDW final : public Nrc1989InputDialog {
  Q_OBJECT
 public:
  GROWCATLEDW(QWidget* owner, const Nrc1989Form& start);

  QRadioButton* DBI_RBUTTON = nullptr;
  QRadioButton* DKI_RBUTTON = nullptr;
  QRadioButton* EBI_RBUTTON = nullptr;
  QRadioButton* EKI_RBUTTON = nullptr;
};

class LACTCATLEDW final : public Nrc1989InputDialog {
  Q_OBJECT
 public:
  LACTCATLEDW(QWidget* owner, const Nrc1989Form& start);

  QRadioButton* RADIOBUTTON1 = nullptr;
  QRadioButton* RADIOBUTTON2 = nullptr;
  QRadioButton* RADIOBUTTON3 = nullptr;

 protected:
  void show_choice(const Nrc1989Form& form) override;
  void focus_entered(Nrc1989Field f) override;

 private:
  void BUTTONCLICK(int status);
};

class MATBULDW final : public Nrc1989InputDialog {
  Q_OBJECT
 public:
  MATBULDW(QWidget* owner, const Nrc1989Form& start);
};

// The chooser, then the type's dialog over `owner`, starting from the last OK of that type in this run
// (or the problem's kept array when another problem brought its own since); nothing on Cancel.
std::optional<Nrc1989Entry> run_nrc1989_dialogs(WindowHandle owner, int mode);

// Forgets the last OKs, as at program start.
void forget_last_nrc1989_ok();

// Registers the model with the requirement hand-over (called once at start).
void install_nrc1989_model();

}  // namespace zelk::nrc
