// CRYPTDBSERVER: the table server of a feed library. Its users read and write plain values; the
// file holds the text columns outside the table's plain list enciphered with the table's key.
//
// Rules:
//  1. Which columns are plain and which key applies follow from the table's file name alone, compared
//     exactly (the program builds these names in upper case). Another name gets no key and no plain
//     columns. The openers may replace both afterwards (NOENCRYPT, CRYPTKEY).
//  2. Only text columns pass through the cipher; numeric, logical and date columns never do.
//  3. A blank value is stored blank and read as it is, never through the cipher.
//  4. An enciphered value is the cipher of the field's full width: the text is cut or padded with
//     blanks to the width first, so the file holds no trailing blanks that readers would strip, and
//     reading gives the text padded as a plain column reads.
//  5. Enciphered columns are moved as raw bytes; the Windows-1254 conversion happens on the plain
//     side of the cipher.
// The table is reachable only through these operations, so no one reads the stored form by mistake.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dbf/dbf_table.h"

namespace zelk {

class CRYPTDBSERVER : private DbfTable {
 public:
  // Opens the table, then chooses key and plain columns by its file name. A failed open stays in
  // status(), which every caller tests right away.
  bool INIT(const std::string& path, bool shared, bool read_only, DbfFileSystem* fs = nullptr);
  // Chooses key and plain columns as for a table of that file name (used for a table written under a
  // temporary name that will become `table_file`).
  void use_rules_of(std::string_view table_file);
  void SETNOCRYPTFLDS();
  void NOENCRYPT(std::vector<std::string> plain_columns);
  void CRYPTKEY(std::string key) { CCRYPTKEY = std::move(key); }

  // The plain value of a column of the current record; no value when the table has no such column.
  DbfValue FIELDGET(int pos) const;
  DbfValue FIELDGET(std::string_view name) const;
  // Writes a value; false (and nothing written) when the table has no such column or the write failed.
  bool FIELDPUT(int pos, const DbfValue& value);
  bool FIELDPUT(std::string_view name, const DbfValue& value);
  // Writes into `record` (a whole record of this table's layout, deletion flag first) the bytes
  // FIELDPUT would store for the value, without the file: a table rewritten whole is built from
  // these. False when the table has no such column or the value does not fit its type.
  bool encode(int pos, const DbfValue& value, std::string& record) const;
  std::size_t record_length() const { return layout().record_length(); }
  // Member-style access by column name: the same rule.
  DbfValue NOIVARGET(std::string_view name) const { return FIELDGET(name); }
  bool NOIVARPUT(std::string_view name, const DbfValue& value) { return FIELDPUT(name, value); }
  // Appends a blank record with the retry of the table servers ("Adding record:").
  bool APPEND(bool release_locks = true);

  const std::string& dbf_name() const { return CDBFNAME; }
  const std::string& crypt_key() const { return CCRYPTKEY; }
  const std::vector<std::string>& plain_columns() const { return ANOCRYPTFLDS; }
  bool is_plain_column(std::string_view name) const;

  // The table operations that carry no field values.
  using DbfTable::bof;
  using DbfTable::broken;
  using DbfTable::clear_status;
  using DbfTable::close;
  using DbfTable::commit;
  using DbfTable::delete_record;
  using DbfTable::deleted;
  using DbfTable::eof;
  using DbfTable::field_count;
  using DbfTable::field_name;
  using DbfTable::field_pos;
  using DbfTable::fields;
  using DbfTable::go_bottom;
  using DbfTable::go_to;
  using DbfTable::go_top;
  using DbfTable::has_status;
  using DbfTable::is_open;
  using DbfTable::lock_record;
  using DbfTable::pack;
  using DbfTable::path;
  using DbfTable::recall;
  using DbfTable::recno;
  using DbfTable::record_count;
  using DbfTable::skip;
  using DbfTable::status;
  using DbfTable::unlock;
  using DbfTable::zap;

 protected:
  std::string CCRYPTKEY;
  std::vector<std::string> ANOCRYPTFLDS;
  std::string CDBFNAME;

 private:
  bool enciphered(int pos) const;
  // The stored bytes of an enciphered column's text: Windows-1254, padded to the width, enciphered.
  std::string enciphered_bytes(int pos, const std::string& text) const;
  // Which columns pass through the cipher, by position from 0: asked for every cell, so decided
  // once whenever the table or its plain list changes.
  void mark_enciphered_columns();
  std::vector<bool> enciphered_;
};

using CryptServerPtr = std::shared_ptr<CRYPTDBSERVER>;

}  // namespace zelk
