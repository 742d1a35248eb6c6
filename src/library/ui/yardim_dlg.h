// YARDIM_DLG, "Energy Estimation Models": the fixed text about the one-feed form's estimates, shown
// from its help button. The text is reading matter as the program has always shown it; the
// calculations themselves are feed_estimates.h's.
#pragma once

#include <QDialog>
#include <string>

class QLabel;
class QPushButton;

namespace zelk {

class YARDIM_DLG : public QDialog {
  Q_OBJECT
 public:
  explicit YARDIM_DLG(QWidget* owner);
  // The help text, built once: a leading line end, each line indented by five blanks.
  static std::string help_text();
  void PBTAMAM();

  QLabel* FT_YARDIM = nullptr;
  QPushButton* PBTAMAM_BUTTON = nullptr;
};

}  // namespace zelk
