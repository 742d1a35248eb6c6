// The report-parameter dialogs, "Report Parameters": KYPARMGIR_WIN for the compound-feed report and
// its twin GRPARMGIR_WIN for the ration report. The windows only show and collect; what their
// handlers do to the problem header lives in the Qt-free sessions of solver/report_parameters.h.
#pragma once

#include <QDialog>
#include <optional>

#include "solver/report_parameters.h"

class QButtonGroup;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace zelk {

// Enter and the arrow keys move between the fields, as in the program's other entry dialogs.
class FieldStepper : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override;
};

class KYPARMGIR_WIN : public QDialog {
 public:
  explicit KYPARMGIR_WIN(QWidget* owner);
  ~KYPARMGIR_WIN() override;

  QLineEdit* MIXCAPA;
  QLineEdit* PARABIRIM;
  QLineEdit* AGIRBIRIM;
  QLineEdit* SLE_SKADI;
  QLineEdit* SLE_KYADI;
  QLineEdit* SLE_HAZIR;
  QRadioButton* RB_OZET;
  QRadioButton* RB_DETAY;
  QPushButton* PBTAMAM;
  QPushButton* PBIPTAL;

  // Set after OK.
  std::optional<KyReportParameters> values;

  // Closing the window is Cancel.
  void reject() override;

 private:
  void POSTINIT();
  void PBTAMAM_clicked();
  void PBIPTAL_clicked();
  void read_fields();

  KyParmSession session_;
  bool capacity_changed_ = false;
};

class GRPARMGIR_WIN : public QDialog {
 public:
  explicit GRPARMGIR_WIN(QWidget* owner);
  ~GRPARMGIR_WIN() override;

  QLineEdit* HAYSAY;
  QLineEdit* AGIRBIRIM;
  QLineEdit* PARABIRIM;
  QComboBox* CB_KKAPAS;
  QRadioButton* RB_YUZDE;
  QRadioButton* RB_KKAPAS;
  QRadioButton* RB_DETAY;
  QRadioButton* RB_OZET;
  QPushButton* PBTAMAM;
  QPushButton* PBIPTAL;

  std::optional<GrReportParameters> values;

  void reject() override;

 private:
  void POSTINIT();
  void BUTTONCLICK();
  void PBTAMAM_clicked();
  void PBIPTAL_clicked();

  GrParmSession session_;
  bool animals_changed_ = false;
};

// The dialogs as the solvers reach them, shown modally through the modal runner.
class QtReportParameterDialogs final : public ReportParameterDialogs {
 public:
  std::optional<KyReportParameters> KYPARMGIR_WIN(WindowHandle owner) override;
  std::optional<GrReportParameters> GRPARMGIR_WIN(WindowHandle owner) override;
};

}  // namespace zelk
