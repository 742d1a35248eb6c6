// NRDCATLE_NASEM2021: the animal dialog of the NASEM 2021 ration evaluation. Two pages, "Animal
// Description/Management" and "Production", hold the animal's inputs as the texts and states of their
// controls; the animal type writes its values and enabled states on both pages; OK stops, without a
// message, in the first field the type needs that is missing (a body weight of 0 is refused with
// kBodyWeightZeroText). Every opening starts from the same values.
#pragma once

#include <QDialog>
#include <optional>
#include <string>

#include "formulation/nasem_ration.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace zelk {

inline constexpr const char* kBodyWeightZeroText = "Body Weight (kg): the body weight must be greater than 0!";

class NRDCATLE_NASEM2021 final : public QDialog {
  Q_OBJECT

 public:
  explicit NRDCATLE_NASEM2021(QWidget* owner);

  // The 31 elements of the animal description record as the pages hold them now.
  nasem_eval::AnimalRecord record() const;

  void PB_TAMAM();
  void PB_IPTAL();

  int RESULT = 0;
  std::string SHAYTIP;

  QPushButton *OCCPB_TAMAM = nullptr, *OCCPB_IPTAL = nullptr;
  QTabWidget* ODCTCONTROL1 = nullptr;
  QWidget *OTPTCONTROL1_PAGE1 = nullptr, *OTPTCONTROL1_PAGE2 = nullptr;
  // Page 1
  QComboBox *ODCCB_ANITYPE = nullptr, *ODCCB_ANIBREED = nullptr, *ODCCB_TOPOGRAFY = nullptr;
  QLineEdit *ODCSLE_MWEIGHT = nullptr, *ODCSLE_AGE = nullptr, *ODCSLE_BWEIGHT = nullptr, *ODCSLE_CSCORE = nullptr,
            *ODCSLE_PFPARITY = nullptr, *ODCSLE_DIMILK = nullptr, *ODCSLE_FCALAGE = nullptr,
            *ODCSLE_DPREGNANT = nullptr, *ODCSLE_TEMP = nullptr, *ODCSLE_DFPMILKING = nullptr, *ODCSLE_OWTRIP = nullptr;
  QCheckBox* ODCCB_MW_FBREED = nullptr;
  QRadioButton *OCCRB_GRAZING = nullptr, *OCCRB_NGRAZING = nullptr;
  QLabel *ODCFT_EXPLAIN1 = nullptr, *ODCFT_EXPLAIN2 = nullptr;
  // Page 2
  QLineEdit *ODCSLE_CBWEIGHT = nullptr, *ODCSLE_GRATE = nullptr, *ODCSLE_BRES_RRATE = nullptr, *ODCSLE_MPROD = nullptr,
            *ODCSLE_TMILKED_PERDAY = nullptr, *ODCSLE_MILKFAT = nullptr, *ODCSLE_CRUDEOREAL_PROT = nullptr,
            *ODCSLE_MLACTOSE = nullptr, *ODCSLE_CRUDEOREAL_PROT2 = nullptr;
  QCheckBox *ODCCB_CBW_MWPARITE = nullptr, *ODCCB_CMCOMP_FBREED = nullptr;
  QRadioButton *OCCRB_CPROTEIN = nullptr, *OCCRB_RPROTEIN = nullptr, *OCCRB_CPROT2 = nullptr, *OCCRB_RPROT2 = nullptr;

 private:
  void build_page1();
  void build_page2();
  QLineEdit* number_edit(QWidget* page, const char* name, int decimals);
  QLineEdit* edit_named(const std::string& name) const;
  void ATYPESELECTED();
  void ATYPESELECTED2();
  void HIRKISELECT();
  void LISTBOXSELECT_TYPE(int item);
  void grazing_clicked(bool grazing);
  void mature_weight_from_breed();
  void calf_birth_weight();

  int NTYPEITEM = 1;
};

// Shows the dialog over `owner` with `caption`; the animal description record after OK, nothing after
// Cancel.
std::optional<nasem_eval::AnimalRecord> run_nasem_dialog(QWidget* owner, const QString& caption);

}  // namespace zelk
