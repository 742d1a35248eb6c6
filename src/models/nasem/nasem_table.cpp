/*
 * Stores each column as a vector indexed by row and finds it through its upper-cased name, with
 * numeric and text columns sharing one set of names. Every read and write resolves the name
 * through find. An unknown name throws in a strict table; a loose table reads 0 or an empty string
 * and adds the column on write. Rows outside rows() read as 0 or empty, and writes to them are
 * dropped.
 */
#include "models/nasem/nasem_table.h"

#include <cctype>
#include <stdexcept>

namespace zelk::nasem {

namespace {

std::string key_of(std::string_view name) {
  std::string key(name);
  // The cast to unsigned char keeps std::toupper defined for bytes above 127.
  for (char& c : key) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return key;
}

}  // namespace

bool NasemTable::add_column(std::string_view name) {
  const std::string key = key_of(name);
  // A name may be taken by a numeric or a text column, never both, so a lookup of either kind
  // cannot match a column of the other kind.
  if (numbers_.count(key) || texts_.count(key)) return false;
  // The new column's index is its position in cells_, and it starts with a 0 in each current row.
  numbers_.emplace(key, cells_.size());
  cells_.emplace_back(rows_, 0.0);
  names_.emplace_back(name);
  return true;
}

bool NasemTable::add_text_column(std::string_view name) {
  const std::string key = key_of(name);
  if (numbers_.count(key) || texts_.count(key)) return false;
  texts_.emplace(key, strings_.size());
  strings_.emplace_back(rows_);
  names_.emplace_back(name);
  return true;
}

bool NasemTable::has(std::string_view name) const {
  const std::string key = key_of(name);
  return numbers_.count(key) || texts_.count(key);
}

// Growing pads numeric columns with 0 and text columns with empty strings; shrinking drops the
// tail rows of every column.
void NasemTable::resize(std::size_t rows) {
  rows_ = rows;
  for (auto& column : cells_) column.resize(rows, 0.0);
  for (auto& column : strings_) column.resize(rows);
}

const std::size_t* NasemTable::find(std::string_view name, bool text) const {
  const auto& index = text ? texts_ : numbers_;
  const auto it = index.find(key_of(name));
  // The result points into the index map and is re-fetched by the writers after they add a column.
  return it == index.end() ? nullptr : &it->second;
}

void NasemTable::missing(std::string_view name) const {
  throw std::logic_error("NASEM work table has no column " + std::string(name));
}

double NasemTable::get(std::size_t row, std::string_view name) const {
  const std::size_t* column = find(name, false);
  if (!column) {
    if (strict_) missing(name);
    return 0.0;
  }
  return row < rows_ ? cells_[*column][row] : 0.0;
}

void NasemTable::put(std::size_t row, std::string_view name, double value) {
  const std::size_t* column = find(name, false);
  if (!column) {
    if (strict_) missing(name);
    add_column(name);
    // Looked up again because the first lookup returned null; a loose table gains the column even
    // when the row is out of range and nothing is written.
    column = find(name, false);
  }
  if (row < rows_) cells_[*column][row] = value;
}

std::string NasemTable::text(std::size_t row, std::string_view name) const {
  const std::size_t* column = find(name, true);
  if (!column) {
    if (strict_) missing(name);
    return {};
  }
  return row < rows_ ? strings_[*column][row] : std::string();
}

void NasemTable::put_text(std::size_t row, std::string_view name, std::string value) {
  const std::size_t* column = find(name, true);
  if (!column) {
    if (strict_) missing(name);
    add_text_column(name);
    column = find(name, true);
  }
  if (row < rows_) strings_[*column][row] = std::move(value);
}

}  // namespace zelk::nasem
