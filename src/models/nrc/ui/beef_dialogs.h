// The NRC beef model's dialogs: the animal-type choice, the input tab dialog with its four pages (animal,
// cow data, management, environment) over one BeefPages, and the live-weight estimate. OK of the tab
// dialog stops at the first missing or impossible field, on its page, with the focus in it.
#pragma once

#include <QDialog>
#include <optional>
#include <string>

#include "models/nrc/beef_handover.h"
#include "models/nrc/beef_pages.h"

class QComboBox;
class QFormLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace zelk::nrc {

// The caption of the type chosen in the last run of the type dialog ("" after Cancel).
std::string& CBCTYPENAME();

class BC_HAYTIP_SEC : public QDialog {
  Q_OBJECT

 public:
  // Preselects the type `last_type` (the problem's NBCTYPE) when it is 1-5, else "Young / Fattening".
  BC_HAYTIP_SEC(QWidget* owner, int last_type);

  unsigned NHAYTIP = 0;
  QGroupBox* RBG_HAYTIP = nullptr;
  QRadioButton* RB_BGBESI = nullptr;
  QRadioButton* RB_SVINEK = nullptr;
  QRadioButton* RB_KINEK = nullptr;
  QRadioButton* RB_DDUVE = nullptr;
  QRadioButton* RB_DBOGA = nullptr;
  QPushButton* PBTAMAM = nullptr;
  QPushButton* PBIPTAL = nullptr;

 private:
  void PBTAMAM_clicked();
};

class CA_TAHMIN_DWIN : public QDialog {
  Q_OBJECT

 public:
  explicit CA_TAHMIN_DWIN(QWidget* owner);

  QLineEdit* ODCSLE_BUZUN = nullptr;
  QLineEdit* ODCSLE_GCEVRE = nullptr;
  QPushButton* OCCPB_TAMAM = nullptr;
  QPushButton* OCCPB_IPTAL = nullptr;

 private:
  void PB_TAMAM();
};

class BC_GROWFINISH_TAB : public QDialog {
  Q_OBJECT

 public:
  // The pages of `start.type`; the caption is the type's caption. Page 4 exists for types 2-4 only.
  BC_GROWFINISH_TAB(QWidget* owner, const BeefPages& start);

  // What the pages hold now.
  BeefPages pages() const;
  QLineEdit* field(BeefField f) const;
  // The control of a field: its edit, or the box whose text it is.
  QWidget* control(BeefField f) const;

  QTabWidget* ODCBC_GROWFINISH_TAB = nullptr;
  QWidget* OTPBC_GROWFINISH_TAB_PAGE1 = nullptr;
  QWidget* OTPBC_GROWFINISH_TAB_PAGE4 = nullptr;  // none for types 1 and 5
  QWidget* OTPBC_GROWFINISH_TAB_PAGE2 = nullptr;
  QWidget* OTPBC_GROWFINISH_TAB_PAGE3 = nullptr;
  // Page 1.
  QComboBox* ODCCB_CINSIYET = nullptr;
  QComboBox* ODCCB_HEDYAGDUZ = nullptr;
  QRadioButton* OCCRB_SAFIRK = nullptr;
  QRadioButton* OCCRB_IKILIMELEZ = nullptr;
  QRadioButton* OCCRB_UCLUMELEZ = nullptr;
  QComboBox* ODCCB_SIRK = nullptr;
  QComboBox* ODCCB_IKILIMEL = nullptr;
  QComboBox* ODCCB_UCLUMEL = nullptr;
  QPushButton* OCCPB_CATAH = nullptr;
  // Page 2.
  QComboBox* ODCCB_ADDITIVE = nullptr;
  QRadioButton* OCCRB_OMUYOR = nullptr;
  QRadioButton* OCCRB_OLUYOR = nullptr;
  QComboBox* ODCCB_ARZDUR = nullptr;
  QComboBox* ODCCB_DNEY = nullptr;
  QComboBox* ODCCB_DNEV = nullptr;
  QComboBox* ODCCB_MVERIM = nullptr;
  QComboBox* ODCCB_RTSBMO = nullptr;
  QComboBox* ODCCB_RTIPI = nullptr;
  // Page 3.
  QComboBox* ODCCB_SSIT = nullptr;
  QComboBox* ODCCB_GECESERIN = nullptr;
  QComboBox* ODCCB_ZEMCAMMIK = nullptr;
  QComboBox* ODCCB_DERIKILDUR = nullptr;
  QComboBox* ODCCB_DERKAL = nullptr;
  QComboBox* ODCCB_EFEKKILUZ = nullptr;
  QPushButton* OCCPBTAMAM = nullptr;
  QPushButton* OCCPBIPTAL = nullptr;

 private:
  void build_page1();
  void build_page4();
  void build_page2();
  void build_page3();
  QLineEdit* add_field(QWidget* page, QFormLayout* form, BeefField f, const char* label);
  QComboBox* add_typed_box(QWidget* page, QFormLayout* form, BeefField f, const std::vector<std::string>& items,
                           const char* label);
  void show_pages(const BeefPages& p);
  void breeding_system_clicked();
  void breed_selected(QComboBox* box);
  void SETP4VALUES();
  void grazing_clicked();
  void gain_left();
  void PB_CATAH();
  void PBTAMAM();
  QWidget* page_widget(int page) const;

  int type_ = kYoungFattening;
  std::optional<BeefPages> recalled_cow_page_;
  std::vector<std::pair<BeefField, QLineEdit*>> fields_;
  std::vector<std::pair<BeefField, QComboBox*>> boxes_;
};

// The type dialog, then the input dialog for the chosen type, over `owner`; nothing on Cancel in either.
std::optional<BeefEntry> run_beef_dialogs(WindowHandle owner);

// Registers the model with the requirement hand-over (called once at start).
void install_beef_model();

}  // namespace zelk::nrc
