// The feed-library editor's work, without its window: the rows of one library with their changed
// flags, and every command that changes or searches them. The window lends its current row and
// column and redraws after a command; everything else happens here.
//
// Rules:
//  1. No row is ever lost: an insert grows the rows by one and moves the tail in place, so a failed
//     growth leaves the rows as they were.
//  2. The code column of the regular, INRA and NRC 2001 kinds is the record number after every
//     insert, delete and move; a NASEM library keeps its rows' FD_INDEX.
//  3. RMCHANGE says the rows differ from the table. Only a completed Save clears it; a Save that
//     failed leaves it TRUE.
//  4. Record numbers count from 1; 0 stands for "no row" (an empty library).
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "library/library_dialogs.h"
#include "library/library_rows.h"
#include "platform/channel/user_channel.h"
#include "platform/dbf/dbf_file_io.h"

namespace zelk {

class LibraryEditor {
 public:
  LibraryEditor() = default;

  // Reads the definitions and the library of the kind in CRMTYPE (the notice "Reading data... Please
  // wait!" meanwhile). False after the opener's message: the window then closes. A library with more
  // feeds than its codes can number opens with a warning; Save then refuses until enough are gone.
  bool open(const std::string& library_path, const std::string& definition_path);

  const LibraryKindRow& kind() const { return *kind_; }
  const std::string& CRMFILE() const { return crmfile_; }
  const std::string& CBMFILE() const { return cbmfile_; }
  LibraryTable& table() { return table_; }
  const LibraryTable& table() const { return table_; }
  int row_count() const { return static_cast<int>(table_.rows.size()); }
  int key_columns() const { return key_columns_; }
  const std::vector<NutrientDef>& ABMDEFS() const { return defs_; }
  const std::vector<int>& ABMDECIM() const { return decimals_; }
  // The cell of record r, column c (both from 1); empty outside the rows.
  std::string cell(int r, int c) const;
  void set_cell(int r, int c, const std::string& text);

  bool RMCHANGE = false;
  bool LRMSAVED = false;
  int NCLIPCOL = 0;
  int NSECREC = 0;
  bool slide_enabled = false;
  WindowHandle owner;

  // --- layout --------------------------------------------------------------------------------
  // Two caption lines split by "\r\n".
  std::string column_caption(int column) const;
  bool column_editable(int column) const;
  ColumnAlign column_align(int column) const;
  // The controls and menu items that stay disabled in this library.
  std::vector<int> disabled_controls() const;
  bool ed_disabled() const;

  // --- cells ---------------------------------------------------------------------------------
  // The text an ended cell edit stores (prices and nutrient values normalised).
  std::string normalise_cell(int column, const std::string& text) const;
  // Whether typing in this column is filtered to number characters.
  bool filters_typing(int column) const;
  void COPY(int r, int c);
  void CUT(int r, int c);
  void PASTE(int r, int c);
  void FDELETE(int r, int c);
  // The caption click box (nutrient columns) and the caption tool tip.
  void CAPTIONCLICK(int column) const;
  std::string caption_tooltip(int column) const;

  // --- rows ----------------------------------------------------------------------------------
  // Each returns the record that is current afterwards.
  int INSBLNKYM(int r);
  int DODELETE(int r);
  void YMSEC(int r);
  int YMKAYDIR(int r);
  // Rows may grow (tests make growth fail); the default always grows.
  std::function<bool()> can_grow = [] { return true; };

  // --- search --------------------------------------------------------------------------------
  // The first row whose trimmed name begins with the trimmed text in Turkish upper case; `current`
  // when none (after the box) or when the text is blank.
  int PBARA(const std::string& text, int current) const;
  // The same search without a word: the row found, or nothing (also for a blank text).
  std::optional<int> find_feed(const std::string& text) const;

  // --- column work ---------------------------------------------------------------------------
  void COLMATHBM(int column);
  void BMBAGLA(int r);
  static double MPRODUCT(const std::string& operation, double a, double b);
  void PBDCADHES();
  void PBEDHES();

  // --- form commands -------------------------------------------------------------------------
  // Opens the kind's record form through the installed forms and places what it hands back.
  // Returns the record current afterwards.
  int RMINDEDIT(int r, bool new_feed, bool insert);

  // --- saving and closing --------------------------------------------------------------------
  void KAYDET();
  void RMATRIXKAYDI();
  // The two close questions; FALSE keeps the window open (a Save from the question that failed).
  bool SONKONT();
  // The file system Save writes through (tests); null is the real one.
  DbfFileSystem* file_system = nullptr;

 private:
  void renumber_from(int r);
  // Says so when the library already holds more rows than its code column can number.
  void warn_of_codes_past_the_column() const;
  // FALSE, after saying so, when the next row's code would not fit the code column.
  bool room_for_row() const;
  int field_of(const std::string& part_name, std::initializer_list<const char*> layout_names) const;
  bool mineral_columns(std::initializer_list<const char*> names, std::vector<int>& positions) const;
  double grams_per_kg_factor(int position) const;
  void run_mineral_pass(const std::function<void(LibraryRow&)>& per_row);
  void place_form_feed(const FormFeed& feed, int r, bool insert, int& current);

  const LibraryKindRow* kind_ = &library_kind_row("ZRegular");
  std::string crmfile_;
  std::string cbmfile_;
  LibraryTable table_;
  std::vector<NutrientDef> defs_;
  std::vector<int> decimals_;
  int key_columns_ = 4;
};

}  // namespace zelk
