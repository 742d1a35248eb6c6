// The NASEM model's in-memory work tables: one row per ration feed (or infusion site), numeric
// columns and a few text columns, all found by name without regard to case. The library writes its
// column names in upper case (FD_NDF) and the equations in mixed case (Fd_NDF); both name one column.
//
// A table is loose or strict. The feed table is loose: a library column that the definitions do not
// list reads 0, as an empty cell does. The intake and infusion tables are strict: their columns are
// fixed, so reading or writing a name they lack is a fault in the model and throws.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace zelk::nasem {

class NasemTable {
 public:
  explicit NasemTable(bool strict = false) : strict_(strict) {}

  // Adds a numeric column (0 in every row); false when the table already has one of that name.
  bool add_column(std::string_view name);
  // Adds a text column (empty in every row); false when the name is taken.
  bool add_text_column(std::string_view name);
  bool has(std::string_view name) const;
  bool is_text(std::string_view name) const { return find(name, true) != nullptr; }

  std::size_t rows() const { return rows_; }
  void resize(std::size_t rows);
  const std::vector<std::string>& columns() const { return names_; }

  double get(std::size_t row, std::string_view name) const;
  // Writes a cell; a loose table adds a column it lacks.
  void put(std::size_t row, std::string_view name, double value);
  std::string text(std::size_t row, std::string_view name) const;
  void put_text(std::size_t row, std::string_view name, std::string value);

 private:
  const std::size_t* find(std::string_view name, bool text) const;
  [[noreturn]] void missing(std::string_view name) const;

  bool strict_;
  std::size_t rows_ = 0;
  std::vector<std::string> names_;
  std::unordered_map<std::string, std::size_t> numbers_;  // upper-case name -> column
  std::unordered_map<std::string, std::size_t> texts_;
  std::vector<std::vector<double>> cells_;         // [column][row]
  std::vector<std::vector<std::string>> strings_;  // [text column][row]
};

}  // namespace zelk::nasem
