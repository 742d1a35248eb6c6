// ISLETME_DETAY_DLG: the code and producer details of a new operation, or the details of the base
// operation (its code then read-only). The caller reads the nine members after OK.
#pragma once

#include <QDialog>
#include <array>
#include <string>

#include "operations/operations_table.h"

class QLineEdit;

namespace zelk {

class ISLETME_DETAY_DLG : public QDialog {
  Q_OBJECT
 public:
  ISLETME_DETAY_DLG(QWidget* owner, bool base_mode = false);

  std::string SISL_KODU, SADSOYAD, SADRES1, SADRES2, SADRES3, SPKODU, STELEFON, SFAX, SEMAIL;
  // The nine members in table order.
  OperationRow members() const;

  void PBTAMAM();
  void PBIPTAL();

  // The nine edits in table order (code, producer, three address lines, postal code, phone, fax, e-mail).
  std::array<QLineEdit*, 9> edits{};

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void show_base_operation();
  bool base_mode_ = false;
};

}  // namespace zelk
