// The user table KULLANICIID.DBF with its index KULLIDX.CDX in the program folder: who may log on.
//
// Rules:
//  1. KULL_ID (C 20) holds the user name in Turkish upper case. PASSWORD holds a salted slow hash of
//     the password (password_hash.h), never the password itself; the column is C 128, wide enough
//     for the hash. Every other column property is as the older tables had it.
//  2. A table that still holds passwords in clear (or a PASSWORD column too narrow for a hash) is
//     rewritten with hashes before anyone reads it: the new table is written beside the old one and
//     renamed over it, so a crash leaves the old or the new table, never a torn one.
//  3. The index has one order, KULLIDX on KULL_ID as stored, unique keys: of several rows with one
//     name only the first stands in the order.
//  4. Nothing deletes a user row.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dbf/dbf_table.h"

namespace zelk {

inline constexpr const char* kUserTableFile = "KULLANICIID.DBF";
inline constexpr const char* kUserIndexFile = "KULLIDX.CDX";
inline constexpr const char* kDefaultUserName = "ADMN";
inline constexpr int kUserNameWidth = 20;
inline constexpr int kPasswordWidth = 128;

std::string user_table_path();
std::string user_index_path();
std::vector<DbfField> user_table_fields();
DbfOrderDef user_index_order();

// Creates the table with its index and the default user. Shows its own warning on failure.
bool CREAPWDBF();
// The start-up check: creates a missing table, rebuilds a missing index, hashes clear passwords.
bool KONTPWDBF();
// Rewrites a table that holds clear passwords (rule 2). True when nothing was left to do or the
// table was rewritten; false, with a message shown, when it could not be.
bool migrate_clear_passwords();

// The data server of the user table, opened shared with its index, order KULLIDX, first row current.
class KSERVER {
 public:
  KSERVER();
  ~KSERVER();
  KSERVER(const KSERVER&) = delete;
  KSERVER& operator=(const KSERVER&) = delete;

  bool is_open() const { return table_.is_open(); }
  bool has_status() const { return table_.has_status(); }
  DbfStatus status() const { return table_.status(); }
  void close() { table_.close(); }

  bool set_order(int n) { return table_.set_order(n); }
  bool go_top() { return table_.go_top(); }
  bool skip() { return table_.skip(); }
  bool eof() const { return table_.eof(); }
  // Seeks the name exactly (trailing blanks aside), as given: callers upper-case it first.
  bool seek(std::string_view name);
  bool found() const { return table_.found(); }
  // Appends a row (with the retry of the table servers); it becomes the current row.
  bool append();
  bool commit() { return table_.commit(); }

  // The stored user name of the current row, 20 characters as stored; empty at end of file.
  std::string KULL_ID() const;
  bool KULL_ID(std::string_view name);
  // True when the typed password matches the current row's.
  bool password_matches(std::string_view typed) const;
  // Stores the hash of the typed password in the current row.
  bool set_password(std::string_view typed);

  // The trimmed, non-empty user names in index order.
  std::vector<std::string> user_names();

 private:
  DbfTable table_;
};

}  // namespace zelk
