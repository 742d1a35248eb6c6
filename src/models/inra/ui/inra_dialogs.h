// The INRA models' dialogs: the animal-type chooser and its two second-level choosers, and the
// description dialogs of the animal kinds.
//
// The description dialogs are one design, InraDescriptionDialog, built from a table row: number
// fields with their labels, places and decimals, item lists, group boxes, the order in which OK wants
// the fields filled, and the fields OK refuses at 0. Every number field keeps only ".,0123456789" on
// every change (CHGALPHA2) and is rewritten by SDAYA with its decimals when the focus leaves it; Enter
// moves to the next control; Escape, Cancel and the close box cancel. A kind adds only its own rules
// (the dairy cow's changed flag and question, the beef cow's date, the cull cow's energy tables, the
// growing animal's weight limit).
#pragma once

#include <QDialog>
#include <optional>
#include <string>
#include <vector>

#include "controls/ui/control_subclasses.h"
#include "models/inra/inra_handover.h"
#include "platform/gui/dialog_units.h"

class QAbstractButton;
class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace zelk::inra {

// --- Choosers ------------------------------------------------------------------------------------

class INRA_TYPE_SELECT_DLG final : public QDialog, public CancelOwner {
  Q_OBJECT

 public:
  explicit INRA_TYPE_SELECT_DLG(QWidget* owner);

  void PBTAMAM();
  void PBIPTAL() override;

  int ITYPE = 0;  // 1 dairy cow ... 6 goat; 0 until OK
  QGroupBox* GB_TSECIM = nullptr;
  QRadioButton* RB_SVINEK = nullptr;
  QRadioButton* RB_BCOW = nullptr;
  QRadioButton* RB_BEEFCATLE = nullptr;
  QRadioButton* RB_CULCOW = nullptr;
  QRadioButton* RB_SUTEWE = nullptr;
  QRadioButton* RB_MILKGOAT = nullptr;
  QPushButton* OCCPBTAMAM = nullptr;
  QPushButton* OCCPBIPTAL = nullptr;
};

// A second-level chooser: two full-width buttons and no title bar, like a small pop-up menu. A click
// sets the member to 1 or 2; Escape ends it with the member at 0 (the caller then takes the second).
class InraStageChooser : public QDialog {
  Q_OBJECT

 public:
  int choice() const { return choice_; }

 protected:
  struct Button {
    const char* name;
    const char* text;
    const char* tip;  // nullptr: none
  };
  InraStageChooser(QWidget* owner, const char* name, int cy, const Button& first, const Button& second,
                   const QFont& button_font);

  QPushButton* first_ = nullptr;
  QPushButton* second_ = nullptr;

 private:
  int choice_ = 0;
};

class DAIRY_OR_GFINS_DLG final : public InraStageChooser {
  Q_OBJECT
 public:
  explicit DAIRY_OR_GFINS_DLG(QWidget* owner);
  int IKTYPE() const { return choice(); }
  QPushButton* PB_SEWE() const { return first_; }
  QPushButton* PB_GROW_FINISH() const { return second_; }
};

class SVEREN_GROW_DLG final : public InraStageChooser {
  Q_OBJECT
 public:
  explicit SVEREN_GROW_DLG(QWidget* owner);
  int ITYPE() const { return choice(); }
  QPushButton* PB_SVEREN() const { return first_; }
  QPushButton* PB_BGENC() const { return second_; }
};

// --- The description dialogs' design ---------------------------------------------------------------

struct InraNumberField {
  const char* name;        // "SLE_AGIRLIK"
  const char* label_name;  // "FT_AGIRLIK"
  const char* label;
  DialogUnitRect label_at, field_at;
  int decimals;
  const char* start = "";  // the text POSTINIT writes
  const char* tip = nullptr;
};

struct InraItemList {
  const char* name;
  const char* label_name;
  const char* label;
  DialogUnitRect label_at, field_at;
  std::vector<const char*> items;
  int start_item = 1;
  const char* tip = nullptr;
};

struct InraGroupBox {
  const char* name;
  const char* title;
  DialogUnitRect at;
  unsigned colour;  // 0xRRGGBB
};

// A field OK refuses at 0 (a divisor of the model), with the box that names it.
struct InraZeroRefusal {
  const char* field;
  const char* message;
};

struct InraDialogDesc {
  const char* name;  // the resource name, the dialog's object name
  const char* caption;
  int cx, cy;
  std::vector<InraGroupBox> groups;
  std::vector<InraNumberField> fields;
  std::vector<InraItemList> lists;
  std::vector<const char*> required;  // number fields, in the order OK wants them filled
  std::vector<InraZeroRefusal> not_zero;
  const char* ok_name;
  const char* ok_text;
  DialogUnitRect ok_at;
  const char* cancel_name;
  const char* cancel_text;
  DialogUnitRect cancel_at;
  // OKPUSHBUTTON and CANCELPUSHBUTTON, or plain push buttons where the dialog has them.
  enum class Buttons { Icons, Plain, PlainOk } buttons = Buttons::Icons;
};

class InraDescriptionDialog : public QDialog, public CancelOwner {
  Q_OBJECT

 public:
  QLineEdit* field(const char* name) const;
  QComboBox* list(const char* name) const;
  // The field's or list's text without surrounding blanks, and its number (empty: 0).
  std::string text(const char* name) const;
  double number(const char* name) const;

  void PBTAMAM();
  void PBIPTAL() override;

  QPushButton* OCCPBTAMAM = nullptr;
  QPushButton* OCCPBIPTAL = nullptr;

 protected:
  InraDescriptionDialog(QWidget* owner, const InraDialogDesc& desc);
  // Writes the fields' start texts and the lists' start items; a kind calls it when its own controls
  // exist.
  void POSTINIT();

  // The required fields and the refusals at 0: FALSE, with the focus in the field, at the first miss.
  bool ALLOK();
  // A kind's own checks after ALLOK (a box and the focus at a miss).
  virtual bool kind_check() { return true; }
  // A number field was left and SDAYA rewrote it: its text when it was entered and now.
  virtual void field_left(const std::string& entered, const std::string& left) { (void)entered, (void)left; }
  // OK passed every check; the dialog is about to end with 1.
  virtual void saved() {}
  // Cancel, Escape and the close box: the plain discard unless the kind asks first.
  virtual void cancel() { QDialog::reject(); }
  // A box naming the field, then the focus in it.
  void refuse(QWidget* control, const std::string& message);

  QGroupBox* group(const char* name) const;
  QRadioButton* radio(const char* name, const char* text, const DialogUnitRect& at, const char* tip = nullptr);

  void reject() override { PBIPTAL(); }
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void leave(QLineEdit* edit, int decimals);

  const InraDialogDesc& desc_;
  bool LEDITCLEAN = false;
  std::vector<std::pair<const InraNumberField*, QLineEdit*>> fields_;
  std::vector<std::pair<const InraItemList*, QComboBox*>> lists_;
  std::vector<std::pair<const char*, QGroupBox*>> groups_;
  std::string entered_text_;
};

// SVEREN_INEK_DLG: a lactating or dry dairy cow. It keeps a changed flag and asks before a changed
// description is discarded; Yes saves through the same checks as Save.
class SVEREN_INEK_DLG final : public InraDescriptionDialog {
  Q_OBJECT

 public:
  explicit SVEREN_INEK_DLG(QWidget* owner);

  DairyCowInputs inputs() const;

  int IRESULT = 0;
  QRadioButton* RB_SVEREN = nullptr;
  QRadioButton* RB_KURUDA = nullptr;

 protected:
  void field_left(const std::string& entered, const std::string& left) override;
  void saved() override { DOKAYDET(); }
  void cancel() override;

 private:
  void DOKAYDET();
  void DOIPTAL();
  bool LDEFCHANGED = false;
};

// BEEF_COW_WIND: a suckler cow; OK also checks the calf's birth date against `today`.
class BEEF_COW_WIND final : public InraDescriptionDialog {
  Q_OBJECT

 public:
  BEEF_COW_WIND(QWidget* owner, const CivilDate& today);

  BeefCowInputs inputs() const;

  QLineEdit* SLE_BDT = nullptr;

 protected:
  bool kind_check() override;

 private:
  CivilDate today_;
  CivilDate calving_;
};

// INRA_TS_FORM: the reference type of a growing or fattening bovine, one of fourteen.
class INRA_TS_FORM final : public QDialog, public CancelOwner {
  Q_OBJECT

 public:
  explicit INRA_TS_FORM(QWidget* owner);

  void PBTAMAM();
  void PBIPTAL() override;

  std::string SRADES;
  int ITYPE = 0;
  // The type buttons, type 1 first.
  std::vector<QRadioButton*> types;
  QPushButton* OCCPB_TAMAM = nullptr;
  QPushButton* OCCPB_IPTAL = nullptr;

 private:
  QButtonGroup* group_ = nullptr;
};

// GF_ANIDESC_DLG: age, weight and gain of the chosen reference type; OK refuses a weight of 0 or at or
// above the type's mature weight.
class GF_ANIDESC_DLG final : public InraDescriptionDialog {
  Q_OBJECT

 public:
  GF_ANIDESC_DLG(QWidget* owner, int type, const std::string& reference);

  GrowFinishInputs inputs() const;

  QLineEdit* SLE_RANIMAL = nullptr;

 protected:
  bool kind_check() override;

 private:
  int type_;
};

// CULL_COW_FORM: every input a list; the breed type swaps the weight, gain and age lists and the energy
// tables, and OK works the energy need out of them.
class CULL_COW_FORM final : public InraDescriptionDialog {
  Q_OBJECT

 public:
  explicit CULL_COW_FORM(QWidget* owner);

  CullCowInputs inputs() const;

 private:
  void type_chosen();
};

// The choosers, then the chosen kind's dialogs over `owner`; nothing on Cancel or for a kind not
// available in this version (after the notice that says so).
std::optional<InraInputs> run_inra_dialogs(WindowHandle owner, const std::tm& today);

// Registers the INRA family with the requirement hand-over and the shell's report command
// INRA_NUT_REQ_REP (called once at start).
void install_inra_models();

}  // namespace zelk::inra
