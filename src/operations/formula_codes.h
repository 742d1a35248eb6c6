// The shell's services over the formula registry of the current operation: the list behind the
// formula-code combo box, the code a file is registered under, and the registration of a new formula.
// Every function opens the registry and closes it before it returns.
//
// Registry file names become paths in the formula folder only when they name an entry inside it; a
// record naming any other path counts as a record whose file is missing.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/channel/user_channel.h"

namespace zelk {

inline constexpr const char* kFormulaListHeader = "< Mixed feed - Ration >";

struct FormulaCodeEntry {
  std::string text;   // what the combo box shows: "   1.- CODE"
  std::string value;  // the data file name (the header entry: its own text)
  bool operator==(const FormulaCodeEntry&) const = default;
};
using FormulaCodeList = std::vector<FormulaCodeEntry>;

// The content of the shell's combo box.
inline FormulaCodeList AFKODLIST;

// The shell's formula-code combo box as these services see it; the shell implements it.
class FormulaCodeCombo {
 public:
  virtual ~FormulaCodeCombo() = default;
  virtual void fill(const FormulaCodeList& list) = 0;
  // 0-based item number; -1 when nothing is selected.
  virtual int current_item() const = 0;
  virtual void select_item(int item) = 0;
  virtual void repaint() = 0;
};

// The display text of entry `number`: three blanks, the number right-aligned in two, ".- ", the code.
std::string formula_entry_text(int number, std::string_view code);

// Cleans the registry (records without code or file, records whose file is gone) and returns the
// header entry followed by one entry per record in code order. Empty when the registry cannot open.
FormulaCodeList GETFKODLIST();
// The trimmed code the file (a name or a path) is registered under; empty when none.
std::string FKODBUL(std::string_view file);
// Selects the file's entry in the combo box (the header entry when the file is not registered).
void SETFCODETOCB(std::string_view file, FormulaCodeCombo& combo);
// Registers a new formula. `new_file_type` is 1 for a mixed feed, 2 for a ration. Appends the entry
// to AFKODLIST and refills the combo box when one is given. False (message shown) when it did not.
bool ADDFEEDKOD(std::string_view code, std::string_view system, std::string_view name,
                std::string_view file_name, unsigned new_file_type, WindowHandle shell,
                FormulaCodeCombo* combo);

// CDATAPATH + "/" + name when the trimmed name names an entry inside the formula folder; else empty.
std::string formula_file_path(std::string_view file_name);

}  // namespace zelk
