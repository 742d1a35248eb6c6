// A data server over rows held in memory: the rows of the caller are the records, a structure array
// (name, type letter, length, decimals per field) their fields. A cursor stands on one current row
// whose values sit in a buffer; moves skip rows hidden by their deletion mark (while hiding is on) or
// by the filter; clients hear of every move and change through NOTIFY. Rows come in from and go out to
// DBF tables, delimited text and fixed-width (SDF) text.
//
// Not the grids' ArrayServer: this one serves any client of the data-server protocol and keeps the
// caller's rows themselves (the server changes them in place).
//
// The buffer: after a move, a seek, a sort or a filter change it is a copy of the stored row, so edits
// reach the rows only when the buffer is written back (COMMIT, CLOSE and the start of the next move);
// after APPEND, REFRESH and the imports it is the stored row itself, so edits show in DATA() at once.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/dbf/dbf_types.h"

namespace zelk {

class DbfTable;

using ArrayRow = std::vector<DbfValue>;

// The notification codes of the data-server protocol.
enum ArrayNotice : int {
  kArrayFieldChange = -1,  // the description is the field's name
  kArrayClose = 0,
  kArrayIntentToMove = 2,  // a client may refuse the move by answering false
  kArrayRecordChange = 3,
  kArrayGoBottom = 4,
  kArrayGoTop = 5,
  kArrayDelete = 6,
  kArrayAppend = 7,
  kArrayFileChange = 10,
};

class ARRAYSERVER;

class ArrayServerClient {
 public:
  virtual ~ArrayServerClient() = default;
  // The answer to an intent to move: false refuses it; no answer (nullopt) lets it go on.
  virtual std::optional<bool> NOTIFY(ARRAYSERVER& server, int code, const std::string& description) = 0;
};

// A field named as the program's symbols name it: without regard to letter case.
struct FieldSymbol {
  std::string name;
};

// A field by number (from 1), by its exact name, or by symbol.
class FieldRef {
 public:
  FieldRef(int number) : ref_(number) {}
  FieldRef(const char* name) : ref_(std::string(name)) {}
  FieldRef(std::string name) : ref_(std::move(name)) {}
  FieldRef(FieldSymbol symbol) : ref_(std::move(symbol)) {}
  const std::variant<int, std::string, FieldSymbol>& get() const { return ref_; }

 private:
  std::variant<int, std::string, FieldSymbol> ref_;
};

// The filter: called with the server (standing on the row under test) and the rows; false hides the row.
using ArrayFilter = std::function<bool(ARRAYSERVER&, std::vector<ArrayRow>&)>;

class ARRAYSERVER {
 public:
  // The rows are the caller's and stay theirs; rows shorter or longer than the structure are padded
  // with the fields' defaults or cut. Rows the caller appends later are taken in the same way, without
  // a deletion mark, when the server next counts its rows.
  ARRAYSERVER(std::vector<DbfField> structure, std::vector<ArrayRow>& rows);
  ARRAYSERVER(const ARRAYSERVER&) = delete;
  ARRAYSERVER& operator=(const ARRAYSERVER&) = delete;

  // --- rows, fields and editing -------------------------------------------------------------------
  const std::vector<ArrayRow>& DATA() const { return *data_; }
  const std::vector<DbfField>& DBSTRUCT() const { return struct_; }
  std::uint32_t RECCOUNT() const {
    take_in_new_rows();
    return static_cast<std::uint32_t>(data_->size());
  }
  std::uint32_t LASTREC() const { return RECCOUNT(); }
  std::uint32_t RECNO() const { return recno_; }
  std::uint32_t RECNO(std::uint32_t n) {
    GOTO(static_cast<long>(n));
    return recno_;
  }
  bool BOF() const { return bof_; }
  bool EOF_() const { return eof_; }  // EOF itself is a C macro
  bool DELETED() const;
  int FCOUNT() const { return static_cast<int>(struct_.size()); }
  // The field's number; 0 when there is none.
  int FIELDPOS(const FieldRef& field) const;
  DbfValue FIELDGET(const FieldRef& field) const;
  // The value as the field shows it: texts to their length, numbers to their width and decimals,
  // dates as dd.mm.yyyy, logicals as T or F.
  DbfValue FIELDGETFORMATTED(const FieldRef& field) const;
  // Stores into the buffer when the cursor stands on a row and the value suits the field; otherwise
  // stores nothing and returns the field's default.
  DbfValue FIELDPUT(const FieldRef& field, const DbfValue& value);
  int FIELDLEN(const FieldRef& field) const;
  std::string FIELDNAME(const FieldRef& field) const;
  // The empty value of the field's type: "" for C and M, 0, the empty date, false; no value otherwise.
  DbfValue DEFAULTVALUE(const FieldRef& field) const;
  // A blank row: C fields as blanks of their length.
  ArrayRow EMPTYROW() const;
  // Adds a row of defaults; false when a client refuses or 65,535 rows are held.
  bool APPEND();
  bool DELETE();
  bool RECALL();
  bool RECALLALL();
  // Removes the current row, marked or not.
  bool PACK();
  bool COMMIT();
  bool CLOSE();
  bool REFRESH();
  // Passes the notice to every client unless suspended. For an intent to move the answer is false only
  // when a client refused; otherwise the answer is empty.
  std::optional<bool> NOTIFY(int code, const std::string& description = {});
  ARRAYSERVER& SUSPENDNOTIFICATION();
  ARRAYSERVER& RESETNOTIFICATION();
  void REGISTER(ArrayServerClient* client);
  void UNREGISTER(ArrayServerClient* client);

  // --- cursor movement -----------------------------------------------------------------------------
  bool GOTO(long n);
  bool GOTOP();
  bool GOBOTTOM();
  bool SKIP(long n = 1);
  bool SETDELETED() const { return hide_deleted_; }
  bool SETDELETED(bool hide);

  // --- seek, sort and filter -----------------------------------------------------------------------
  // The first row whose first value matches (texts: begins with the key; other values: equal).
  bool SEEK(const DbfValue& key);
  // The first row the test accepts.
  bool SEEK(const std::function<bool(const ArrayRow&)>& test);
  // Ascending by the field, stable; each row keeps its deletion mark.
  bool SORT(const FieldRef& field);
  // Filters are callables only: the text is kept for FILTER() to show and never evaluated.
  bool SETFILTER(ArrayFilter filter, std::string text = {});
  bool CLEARFILTER();
  const std::string& FILTER() const { return filter_text_; }
  // A callable sets the filter (FILTER() then reads empty); a text sets nothing.
  const std::string& FILTER(ArrayFilter filter);
  const std::string& FILTER(const std::string& text) { return filter_text_; }

  // --- import and export ---------------------------------------------------------------------------
  // Imports add rows all or nothing: a file or table that cannot be read, or a line that cannot be
  // read, leaves the server as it was. Exports write their file whole, atomically. False on an error
  // (with error_text() saying what); a file or table that cannot be opened gives true and changes
  // nothing.
  bool APPENDDB(DbfTable& table);
  bool APPENDDB(const std::string& path);
  bool APPENDDELIMITED(const std::string& path, char delimiter = ',');
  bool APPENDSDF(const std::string& path);
  bool COPYDB(DbfTable& table);
  bool COPYDB(const std::string& path);
  bool COPYDELIMITED(const std::string& path, char delimiter = ',');
  bool COPYSDF(const std::string& path);
  DbfValue STRING2USUAL(const std::string& text, int field) const;
  std::string USUAL2STRING(const DbfValue& value, int field) const;
  const std::string& error_text() const { return error_; }

 private:
  void take_in_new_rows() const;
  // Every row, the caller's new ones taken in.
  const std::vector<ArrayRow>& all_rows() const {
    take_in_new_rows();
    return *data_;
  }
  bool hidden(std::uint32_t row);
  bool any_hidden() const { return hide_deleted_ || filter_active_; }
  void write_back();
  void copy_row_to_buffer();
  ArrayRow& stored_row() { return (*data_)[recno_ - 1]; }
  bool may_move();
  void go_forward(long n);
  void go_backward(long n);
  void settle_on_first();
  void after_import();
  bool append_rows(std::vector<ArrayRow> rows);
  // Reads a text file's non-empty lines into rows, all or nothing: `parse` fills the blank row of a line,
  // or refuses it (with error_ set).
  bool import_lines(const std::string& path, const std::function<bool(std::string&, ArrayRow&)>& parse);
  bool valid_for(int n, const DbfValue& value) const;
  const ArrayRow& buffer() const;
  ArrayRow& buffer();

  std::vector<DbfField> struct_;
  std::vector<ArrayRow>* data_;
  mutable std::vector<bool> deleted_;  // one mark a row: grows with the rows the caller appends
  ArrayRow defaults_;
  ArrayRow copy_;              // the buffer while it is a copy
  bool buffer_is_row_ = false;  // the buffer is the stored row itself
  std::uint32_t recno_ = 1;
  bool bof_ = false;
  bool eof_ = false;
  bool hide_deleted_ = false;
  std::int16_t suspend_ = 0;
  ArrayFilter filter_;
  std::string filter_text_;
  bool filter_active_ = false;
  std::vector<ArrayServerClient*> clients_;
  std::string error_;
};

// A callable bound to a server, called with it.
class FILTERBLOCK {
 public:
  FILTERBLOCK(ARRAYSERVER* server, std::function<bool(ARRAYSERVER&)> expr) : ODB(server), BEXPR(std::move(expr)) {}
  ~FILTERBLOCK() { DESTROY(); }
  bool EVAL() const { return ODB != nullptr && BEXPR ? BEXPR(*ODB) : false; }
  void DESTROY() {
    ODB = nullptr;
    BEXPR = nullptr;
  }

  ARRAYSERVER* ODB;
  std::function<bool(ARRAYSERVER&)> BEXPR;
};

}  // namespace zelk
