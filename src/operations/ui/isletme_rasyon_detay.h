// ISLETME_RASYON_DETAY: the modeless "Producer Detail" list, the current operation's details beside
// the registration of the open problem file. It reads and shows; it changes nothing.
#pragma once

#include <QDialog>
#include <string>

class QTreeWidget;

namespace zelk {

class ISLETME_RASYON_DETAY : public QDialog {
  Q_OBJECT
 public:
  // `open_problem_path` is the full path of the problem file open in the shell.
  ISLETME_RASYON_DETAY(QWidget* owner, const std::string& open_problem_path);

  QTreeWidget* LV_ISLRDETAY = nullptr;
};

}  // namespace zelk
