// COLONMATHS, "Column Arithmetic": collects the operand and the operation of column arithmetic on the
// library editor's selected nutrient column. The operand is a typed number or another column of the
// library; the editor checks the choice and changes the column, this dialog only reports it.
//
// A typed operand is made a number cell with four decimals when the box is left, and again when an
// operation button is pressed, so the caller always gets a cell: a name typed by hand that was never
// chosen from the list is no column and becomes a blank cell, which keeps the dialog open.
#pragma once

#include <QDialog>
#include <string>
#include <vector>

class QComboBox;
class QLabel;
class QPushButton;

namespace zelk {

class CRYPTDBSERVER;

class COLONMATHS : public QDialog {
  Q_OBJECT
 public:
  // The columns offered are those of `library` less its key and text columns (by CRMTYPE).
  COLONMATHS(QWidget* owner, const CRYPTDBSERVER* library);
  // The same with the library's column names given.
  COLONMATHS(QWidget* owner, const std::vector<std::string>& library_columns);

  std::string CVTYPE;   // "N" number, "A" column, "U" closed with "&Ok"
  std::string COPERAT;  // "+", "-", "*", "/", "K"; empty without an operation
  std::string CVALUEX;  // the number cell or the column name; empty without an operation

  void POSTINIT(const std::vector<std::string>& library_columns);
  void LISTBOXSELECT();
  void EDITFOCUSCHANGE();
  bool ISFLDNAME(const std::string& text);
  void PBARTI() { operate("+"); }
  void PBEKSI() { operate("-"); }
  void PBCARPI() { operate("*"); }
  void PBBOLU() { operate("/"); }
  void PBKOP() { operate("K"); }
  void PBIPTAL();

  const std::vector<std::string>& fields() const { return AFIELDS; }

  QLabel* FIXEDTEXT1 = nullptr;
  QComboBox* CBVALAP = nullptr;
  QPushButton* BARTI = nullptr;
  QPushButton* BEKSI = nullptr;
  QPushButton* BCARPI = nullptr;
  QPushButton* BBOLU = nullptr;
  QPushButton* BKOP = nullptr;
  QPushButton* BIPTAL = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void build();
  void operate(const char* operation);
  // The operand box's text is normalised once per change.
  bool operand_changed() const;

  std::vector<std::string> AFIELDS;
  bool LLISTSEL = false;
  std::string last_seen_;
};

// The columns of a library of kind `kind` that column arithmetic may use: all but the key and text
// columns of that kind; none for an unknown kind.
std::vector<std::string> column_maths_fields(const std::string& kind, const std::vector<std::string>& columns);

}  // namespace zelk
