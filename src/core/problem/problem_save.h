// Saving the changed parts of the active problem into its problem file. The whole save runs in the
// constructor. The file is rewritten beside the old one and renamed into place, so a failed or
// interrupted save leaves the previous file whole; after a failure the user has been told and every
// changed flag is still set. A problem that does not fit the file (a matrix row of more than 85
// feeds, a header or model-input line longer than the text field) is refused, never cut.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "core/problem/active_problem.h"
#include "core/problem/problem_file.h"

namespace zelk {

class PRBDBFUPDATE {
 public:
  // Saves into OAKTSERVER.
  PRBDBFUPDATE();
  // Saves into the given open table; `fs` is the file system underneath (null: the real one).
  explicit PRBDBFUPDATE(DbfTable& table, DbfFileSystem* fs = nullptr);

  // TRUE when the changes reached the file (then "Changes have been saved..." may be shown).
  bool saved() const { return saved_; }

  void YMKAYDI();
  void YMMIKKAYDI();
  void BMKAYDI();
  void BMOKAYDI();
  void GRUPKAYDI();
  void MATRIXKAYDI();
  void PARMARRANGE();
  void NRCTBKAYDI();

  // The texts MATRIXKAYDI writes into YMBMAT, in record order (for the size check and the tests).
  static std::vector<std::string> stream_texts();
  // The model-input lines that follow "BIT_Bilgileri_Kaydi".
  static std::vector<std::string> model_input_lines();

 private:
  void run(DbfTable& table, DbfFileSystem* fs);
  bool fits() const;
  std::size_t row_record(std::size_t i);
  void blank_after(std::size_t n, const std::vector<std::string>& fields);
  // A field of the file and the row column it stores.
  struct FieldColumn {
    const char* field;
    std::size_t column;
  };
  // Writes one kind of row, record by record, and blanks the records behind the last row.
  void write_rows(const std::vector<CellRow>& rows, std::initializer_list<FieldColumn> columns);

  ProblemTable table_;
  std::vector<std::string> model_lines_;
  bool saved_ = false;
};

}  // namespace zelk
