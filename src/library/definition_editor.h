// The nutrient-definition editor's work, without its window: the rows of one definition table, the
// commands that add, insert, delete, describe and move them, and the save sequence that writes them
// and rebuilds the library when the set or order of the abbreviations changed.
//
// Rules:
//  1. NUM is a row's position after every add, insert, delete and move; the blank-row removal before
//     a save may leave gaps, which the save keeps (the rebuild follows the row order, not NUM).
//  2. The dry-matter rows ("KM", "DM", "FD_DM", compared without regard to case, so the NASEM
//     library's "Fd_DM" is one of them) are never deleted, moved or preceded by an inserted row.
//  3. An abbreviation, once set, is not changed here: a new one is accepted only for a row without,
//     only when it can name a library column and only when no row or key column has it already
//     (without regard to case). It marks both the rows and the columns changed, so the rows are
//     written before the library is rebuilt.
//  4. No row is lost: a failed growth changes nothing, and a failed save keeps the rows and flags, so
//     the window stays open with them.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "library/definition_tables.h"
#include "platform/channel/user_channel.h"
#include "platform/dbf/dbf_file_io.h"

namespace zelk {

// What the property dialog hands back (its exported members).
struct NutrientProperties {
  std::string SBMADI;
  std::string SKISALTMA;
  std::string SBRIM;
  std::string SDESIM;
  bool LADEG = false;  // a new abbreviation was typed
  bool LBDEG = false;  // the name, unit or decimals changed
};

class DefinitionEditor {
 public:
  // Creates a missing definition table for the kind in CRMTYPE, then reads the rows and the library's
  // columns. False after the creator's or the opener's message: the window then closes.
  bool open(const std::string& library_path, const std::string& definition_path);

  const std::string& CRMFILE() const { return crmfile_; }
  const std::string& CBMFILE() const { return cbmfile_; }
  std::vector<DefinitionRow>& rows() { return rows_; }
  const std::vector<DefinitionRow>& rows() const { return rows_; }
  int row_count() const { return static_cast<int>(rows_.size()); }
  // The NRC 2001 definitions keep their Add, Insert and Delete buttons disabled (the menu still works).
  bool buttons_disabled() const;

  bool BMCHANGE = false;
  bool ALAN3DEG = false;
  bool LBOSKAYIT = false;
  int NSECKAYIT = 0;
  bool slide_enabled = false;
  WindowHandle owner;

  // Each command takes the current row (from 1; 0 when there is none) and returns the row that is
  // current afterwards.
  int BMEKLE(int r);
  int INSBLNKREC(int r);
  int BMDELETE(int r);
  // The four texts the property dialog starts from: name (30), abbreviation (15), unit (11) and the
  // decimals right-aligned in 5 (blanks when none or 0).
  std::array<std::string, 4> property_texts(int r) const;
  // Applies the dialog's result to row r (rule 3); false when it was refused (with its message).
  bool apply_properties(int r, const NutrientProperties& result);
  void BMSSEC(int r);
  int BMSKAYDIR(int r);
  void BOSKAYSIL();

  // The save sequence; false when it failed (the rows and flags stay).
  bool KAYDET();
  // The end check: blank rows go, and changed rows are offered for saving. False when a save from the
  // question failed, so the window stays open.
  bool SONKONT();

  // Rows may grow (tests make growth fail); the default always grows.
  std::function<bool()> can_grow = [] { return true; };
  // The file system the save's moves go through (tests); null is the real one.
  DbfFileSystem* file_system = nullptr;

 private:
  bool grow();
  void renumber_from(int r);
  bool is_reserved(int r, std::initializer_list<const char*> names) const;

  std::string crmfile_;
  std::string cbmfile_;
  std::vector<DefinitionRow> rows_;
  std::vector<std::string> key_columns_;
};

}  // namespace zelk
