// The NRC 2001 input dialog: three pages (animal, breed and yield, management and environment) over
// one Nrc2001Pages; OK stops at the first missing or impossible field, on its page, with the focus in it.
#pragma once

#include <QDialog>
#include <optional>

#include "models/nrc/nrc2001_handover.h"
#include "models/nrc/nrc2001_pages.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTabWidget;
class QPushButton;
class QFormLayout;

namespace zelk::nrc {

class NRDCATLE2001 : public QDialog {
  Q_OBJECT

 public:
  NRDCATLE2001(QWidget* owner, const Nrc2001Pages& start);

  // What the pages hold now.
  Nrc2001Pages pages() const;
  QLineEdit* field(PageField f) const;

  QTabWidget* ODCTABCONTROL1 = nullptr;
  QWidget* OTPTABCONTROL1_PAGE1 = nullptr;
  QWidget* OTPTABCONTROL1_PAGE2 = nullptr;
  QWidget* OTPTABCONTROL1_PAGE3 = nullptr;
  QComboBox* ODCCB_HAYTIPI = nullptr;
  QCheckBox* ODCCB_ADG_MODEL = nullptr;
  QComboBox* ODCCB_BSEKLI = nullptr;
  QComboBox* ODCCB_HIRKI = nullptr;
  QCheckBox* ODCCB_ERAGIRKORTHES = nullptr;
  QCheckBox* ODCCB_BDAG_ERAGHES = nullptr;
  QRadioButton* OCCRADIOBUTTON1 = nullptr;
  QRadioButton* OCCRADIOBUTTON2 = nullptr;
  QRadioButton* OCCRB_OTLAMIYOR = nullptr;
  QRadioButton* OCCRB_OTLUYOR = nullptr;
  QComboBox* ODCCB_TPGRFY = nullptr;
  QComboBox* ODCCB_COATCON = nullptr;
  QComboBox* ODCCB_HSTRES = nullptr;
  QComboBox* ODCCB_BTDN = nullptr;
  QComboBox* ODCCB_KY_NDF = nullptr;
  QComboBox* ODCCB_NCOOL = nullptr;
  QLabel* distance_label = nullptr;
  QPushButton* OCCPBTAMAM = nullptr;
  QPushButton* OCCPBIPTAL = nullptr;

 private:
  void build_page1();
  void build_page2();
  void build_page3();
  QLineEdit* add_field(QWidget* page, QFormLayout* form, PageField f, const char* label, bool enabled = true);
  void show_pages(const Nrc2001Pages& p);
  void ATYPESELECTED();
  void HIRKISELECT();
  void grazing_changed();
  void PBTAMAM();

  std::vector<std::pair<PageField, QLineEdit*>> fields_;
};

// Opens the dialog over `owner` with the last confirmed pages of this run (or those of the problem when
// another problem's were loaded since); nothing on Cancel.
std::optional<Nrc2001Entry> run_nrc2001_dialog(WindowHandle owner, const QString& caption = {});

// Forgets the last OK, as at program start.
void forget_last_nrc2001_ok();

// Registers the model with the requirement hand-over (called once at start).
void install_nrc2001_model();

}  // namespace zelk::nrc
