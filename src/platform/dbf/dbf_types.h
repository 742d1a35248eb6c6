// Plain data of the DBF layer: field descriptions, field values and the status of a failed
// operation.
#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace zelk {

// One column of a table. Types: 'C' text (width 1..65535, one byte per character on disk), 'N'
// number as right-aligned text (width 1..20), 'L' logical (width 1), 'D' date YYYYMMDD (width 8).
struct DbfField {
  std::string name;  // up to 10 ASCII characters; duplicate names are allowed
  char type = 'C';
  int width = 0;
  int decimals = 0;  // 'N' only; text fields keep it 0
  bool operator==(const DbfField&) const = default;
};

struct DbfDate {
  int year = 0;
  int month = 0;
  int day = 0;
  bool operator==(const DbfDate&) const = default;
};

// A field value: empty (no value: a missing column, a blank number, date or logical), text
// (UTF-8), number, logical or date.
using DbfValue = std::variant<std::monostate, std::string, double, bool, DbfDate>;

inline bool is_empty(const DbfValue& v) { return std::holds_alternative<std::monostate>(v); }

// What went wrong in the last failed operation: `caption` names the operation ("Open", "Append",
// "Write", ...), `description` the reason in words, usually the system's error text.
struct DbfStatus {
  std::string caption;
  std::string description;
  bool operator==(const DbfStatus&) const = default;
};

}  // namespace zelk
