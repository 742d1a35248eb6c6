// The matching dialog: a name that was not found, and the candidates to choose its mate from. The
// candidates are shown in Turkish alphabetical order, but NSELECTED is the chosen name's position
// (from 1) in the caller's own list, so the caller never has to know the display order.
// Results: 1 OK with a name chosen, 2 Skip, 0 Cancel; OK with nothing chosen keeps the dialog open.
#pragma once

#include <QDialog>
#include <string>
#include <utility>
#include <vector>

class QComboBox;
class QLabel;

namespace zelk {

class OKPUSHBUTTON;
class CANCELPUSHBUTTON;
class ATLAPUSHBUTTON;

class CB_HSEC : public QDialog {
  Q_OBJECT

 public:
  CB_HSEC(QWidget* owner, const std::string& name, const std::vector<std::string>& candidates);

  // Fills the prompt and the candidate list.
  void POSTINIT(const std::string& name, const std::vector<std::string>& candidates);
  // Removes the mismatch note, where it does not apply.
  void UYMSZ_DESTROY();
  void PBTAMAM();
  void PB_ATLA();
  void PBIPTAL();

  int NSELECTED = 0;

  QLabel* FT_BM_UN = nullptr;
  QLabel* FT_UYMSZ = nullptr;
  QComboBox* candidate_box() const { return candidates_; }
  OKPUSHBUTTON* ok_button() const { return ok_; }
  ATLAPUSHBUTTON* skip_button() const { return skip_; }
  CANCELPUSHBUTTON* cancel_button() const { return cancel_; }

 private:
  // The entry the user chose: the list's selection when its text is shown, else the entry whose text
  // was typed; -1 for none.
  int chosen_entry() const;

  QComboBox* candidates_ = nullptr;
  OKPUSHBUTTON* ok_ = nullptr;
  ATLAPUSHBUTTON* skip_ = nullptr;
  CANCELPUSHBUTTON* cancel_ = nullptr;
  // Per entry in display order: the position in the caller's list, from 1.
  std::vector<int> positions_;
};

}  // namespace zelk
