// YENIDOSYAWINDOW: the "New..." dialog in which a new formulation is described before its file is
// made: type, requirement system, code, name and file name. The registry window opens it with a
// preset to give an existing file its code and name; type, system and file name are then locked.
//
// The code and the file name are checked against the registry when their edits are left and again on
// OK, since OK can be reached without leaving an edit.
#pragma once

#include <QDialog>
#include <optional>
#include <string>

class QComboBox;
class QLineEdit;

namespace zelk {

struct NewFilePreset {
  std::string caption;
  std::string type;    // "Mixed feed" or "Ration"; anything else leaves the choice to the user
  std::string system;  // "NRC", anything else INRA
  std::string code;
  std::string name;
  std::string file;
};

class YENIDOSYAWINDOW : public QDialog {
  Q_OBJECT
 public:
  explicit YENIDOSYAWINDOW(QWidget* owner, std::optional<NewFilePreset> preset = std::nullopt);

  int RESULT = 0;
  unsigned NFTIP = 0;
  std::string CVTSYS;
  std::string CFKOD;
  std::string CFNAME;
  std::string CDOSYA;

  void PBTAMAM();
  void PBIPTAL();
  void LISTBOXSELECT(int item);
  // Warn and return true when the registry holds the code / names the file.
  bool ISFKODEXIST(const std::string& code);
  bool ISDADIMEVCUT(const std::string& file_name);

  QComboBox* CBFTIPI = nullptr;
  QComboBox* CB_VTSYS = nullptr;
  QLineEdit* SLE_KR_KOD = nullptr;
  QLineEdit* SLE_KR_ADI = nullptr;
  QLineEdit* DOSYAADILINE = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void apply_preset(const NewFilePreset& preset);
  // False (edit blanked, focus back) when the code is registered.
  bool code_is_new();
  bool file_is_new();
  bool preset_ = false;
};

// The file name the registry knows a typed name by: ".ZVD" dropped, | : . \ * / < > made "_",
// ".ZVD" added. Empty when nothing is left before ".ZVD".
std::string registry_file_name(const std::string& typed);

}  // namespace zelk
