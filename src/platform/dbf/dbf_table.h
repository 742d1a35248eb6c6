// DbfTable: one open DBF table, the table server every data table of the program goes through.
//
// Files are dBASE III tables (version 0x03, language byte 0xCA for Windows-1254) that any DBF
// reader opens. Text is Windows-1254 on disk and UTF-8 in memory, one character per byte on disk;
// text fields may be up to 65535 wide (the width's high byte sits in the decimals byte).
//
// Use:
//   if (auto err = DbfTable::create(path, fields)) { ... err->caption, err->description ... }
//   DbfTable t;
//   if (!t.open(path, {.shared = false, .read_only = false})) show(t.status());
//   for (t.go_top(); !t.eof(); t.skip()) { auto name = t.get_string("YMADI"); ... }
//   t.append(); t.put("YMADI", std::string("Arpa")); t.commit(); t.close();
//
// Positions of fields and numbers of records count from 1. After the last record the table is at
// end of file: recno() is record_count() + 1 and every field reads blank. A field name that the
// table lacks reads as no value and writes nothing, without an error. Writes go into the current
// record and reach the file when the record is left, at commit() or at close().
//
// A failed operation returns false and leaves status() {caption, description}, kept until the
// next failure or open(). After a failed
// write the table refuses every further write until it is reopened: the file may hold a partial
// change that only a fresh open judges. Reads still work.
//
// Opening: exclusive opens exclude every other open of the file (in this or another process);
// shared opens coexist. Pack and zap need an exclusive open. In shared mode appends serialise on a
// lock of their own and the record count is re-read from the header as the table is walked.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dbf/dbf_file_io.h"
#include "platform/dbf/dbf_layout.h"
#include "platform/dbf/dbf_order.h"
#include "platform/dbf/dbf_types.h"

namespace zelk {

struct DbfOpenOptions {
  bool shared = false;
  bool read_only = false;
  DbfFileSystem* file_system = nullptr;  // tests slide a faulty one underneath; default POSIX
};

// Process-wide switch of xBase: when on, records marked deleted are skipped by go_top, go_bottom,
// skip and seek (go_to still reaches them). Returns the previous setting.
bool set_hide_deleted(bool hide);
bool hide_deleted();

class DbfTable {
 public:
  DbfTable() = default;
  ~DbfTable();
  DbfTable(const DbfTable&) = delete;
  DbfTable& operator=(const DbfTable&) = delete;

  // --- Whole files --------------------------------------------------------------------------
  // Creates an empty table (replacing an existing file that nobody has open) through a temporary
  // file renamed into place. Duplicate field names are allowed. Empty on success.
  static std::optional<DbfStatus> create(const std::string& path, const std::vector<DbfField>& fields,
                                         DbfFileSystem* fs = nullptr);
  // The same with `count` records in it, the n-th (from 1) being the bytes `record(n)` gives: the
  // whole record, deletion flag first. For a table rewritten whole, which is then written in large
  // blocks instead of one append at a time.
  static std::optional<DbfStatus> create(const std::string& path, const std::vector<DbfField>& fields,
                                         std::uint32_t count,
                                         const std::function<std::string_view(std::uint32_t)>& record,
                                         DbfFileSystem* fs = nullptr);
  // Copies a table record by record (deleted marks kept; records hidden by the switch are left
  // out) into a new file at `target`, renamed into place when complete. Empty on success.
  static std::optional<DbfStatus> copy_table(const std::string& source, const std::string& target,
                                             DbfFileSystem* fs = nullptr);

  // --- Open and close -----------------------------------------------------------------------
  // The path may use "\" and any letter case (see path_lookup.h). Positions on the first record.
  bool open(const std::string& path, DbfOpenOptions options = {});
  // Writes the current record, syncs and releases every lock. False when a write failed.
  bool close();
  bool is_open() const { return file_ != nullptr; }
  const std::string& path() const { return path_; }
  bool shared() const { return options_.shared; }
  bool read_only() const { return options_.read_only; }

  // --- Status of the last failed operation --------------------------------------------------
  bool has_status() const { return status_.has_value(); }
  DbfStatus status() const { return status_.value_or(DbfStatus{}); }
  void clear_status() { status_.reset(); }
  // True after a failed write: the table refuses writes until reopened.
  bool broken() const { return broken_; }

  // --- Fields -------------------------------------------------------------------------------
  const std::vector<DbfField>& fields() const { return layout_.fields(); }
  int field_count() const { return layout_.field_count(); }
  int field_pos(std::string_view name) const { return layout_.field_pos(name); }
  std::string field_name(int pos) const { return layout_.field_name(pos); }
  const DbfLayout& layout() const { return layout_; }

  // --- Navigation (through the controlling order when one is set) ----------------------------
  bool go_top();
  bool go_bottom();
  bool go_to(std::uint32_t recno);
  bool skip(long count = 1);
  bool eof() const { return eof_; }
  bool bof() const { return bof_; }
  std::uint32_t recno() const { return recno_; }
  std::uint32_t record_count();

  // --- Reading the current record -----------------------------------------------------------
  DbfRecordView record() const { return DbfRecordView(layout_, rec_); }
  DbfValue get(int pos) const { return record().get(pos); }
  DbfValue get(std::string_view name) const { return record().get(name); }
  std::string get_string(int pos) const { return record().get_string(pos); }
  std::string get_string(std::string_view name) const { return record().get_string(name); }
  std::optional<double> get_number(int pos) const { return record().get_number(pos); }
  std::optional<double> get_number(std::string_view name) const { return get_number(field_pos(name)); }
  std::optional<bool> get_logical(int pos) const { return record().get_logical(pos); }
  std::optional<bool> get_logical(std::string_view name) const { return get_logical(field_pos(name)); }
  std::optional<DbfDate> get_date(int pos) const { return record().get_date(pos); }
  // The field's bytes exactly as stored (enciphered columns).
  std::string get_raw(int pos) const { return std::string(record().raw(pos)); }
  bool deleted() const { return record().deleted(); }

  // --- Writing the current record -----------------------------------------------------------
  // Text is cut or padded to the width in characters. A value of the wrong type fails with a
  // status; empty writes blanks. A missing field (position 0 or a name not in the table) writes
  // nothing and returns false without a status.
  bool put(int pos, const DbfValue& value);
  bool put(std::string_view name, const DbfValue& value);
  // Stores bytes as they are, cut or padded with blanks to the width.
  bool put_raw(int pos, std::string_view bytes);

  // --- Records ------------------------------------------------------------------------------
  // Appends a blank record and makes it current. In shared mode the record is written at once and
  // locked, first releasing the other record locks when `release_locks`. In exclusive mode it is
  // written, with what was put into it, when it is left, committed or closed.
  bool append(bool release_locks = true);
  bool delete_record();
  bool recall();
  // Removes the records marked deleted / every record. Exclusive opens only; the table is
  // rewritten into a temporary file that replaces it. Afterwards the table is at its top.
  bool pack();
  bool zap();
  // Writes the current record and syncs the file to disk.
  bool commit();
  // Appends every record of `source` (deleted marks kept, hidden records skipped), matching fields
  // by name; text is cut or padded, numbers re-formatted to the target's width and decimals.
  bool append_from(DbfTable& source);

  // --- Locks --------------------------------------------------------------------------------
  // Record locks of shared opens (exclusive opens need none and always succeed). 0 = current.
  bool lock_record(std::uint32_t recno = 0);
  // Releases one record lock, or all of them with 0.
  void unlock(std::uint32_t recno = 0);

  // --- Index orders -------------------------------------------------------------------------
  // Writes the index file `index_path` naming these orders and makes them the table's orders
  // (replacing open orders of the same tags); the first becomes the controlling order.
  bool create_index(const std::string& index_path, std::vector<DbfOrderDef> defs);
  // Opens an index file: each tag it names is rebuilt from the definition of the same tag in
  // `defs`, or, for a tag whose key text is a field name of the table, from that field. When no
  // order was controlling, the file's first order becomes it.
  bool open_index(const std::string& index_path, std::vector<DbfOrderDef> defs = {});
  // Drops every order (the index files stay on disk); navigation follows record order again.
  void clear_orders();
  int order_count() const { return static_cast<int>(orders_.size()); }
  std::string order_tag(int n) const;
  // 1-based controlling order, 0 for record order.
  int order() const { return order_; }
  bool set_order(int n);
  bool set_order(std::string_view tag);
  // Seeks a key in the controlling order. Without `exact`, a key matches every key that begins with
  // it (so "ADMN" finds "ADMN" padded to 20); with `exact`, trailing blanks aside the keys must be
  // equal. Found: positioned on the first match. Not found: at end of file, or with `soft` on the
  // first greater key.
  bool seek(std::string_view key, bool soft = false, bool exact = false);
  bool found() const { return found_; }
  // The current record's key in the controlling order, as the order holds it (UTF-8, blanks kept);
  // empty at end of file or without an order.
  std::string order_key();

 private:
  bool fail(std::string caption, std::string description);
  bool fail_io(const std::string& caption, IoResult r);
  bool check_writable(const std::string& caption);
  bool write_at(const std::string& caption, std::uint64_t offset, std::string_view bytes);
  bool write_in_place(const std::string& caption, std::uint64_t offset, std::string_view bytes);
  bool flush_record();
  bool write_new_record(std::uint32_t recno, std::string_view record);
  bool read_record(std::uint32_t recno, std::string& out);
  std::string_view record_bytes(std::uint32_t recno);
  bool is_hidden(std::uint32_t recno);
  void set_eof();
  bool load(std::uint32_t recno);
  void refresh_count();
  bool ensure_orders();
  // ensure_orders, first marking them stale on a shared open.
  void refresh_orders();
  // The common start of every move: the pending record written, the count re-read, no seek hit.
  bool begin_move();
  // go_top (`top`) or go_bottom on an open table.
  bool go_end(bool top);
  bool rewrite(const std::string& caption, bool keep_records);
  std::uint64_t record_offset(std::uint32_t recno) const;
  DbfOrder* current_order();
  bool move_in_order(long count);
  void add_orders(std::vector<DbfOrderDef> defs, bool make_first_controlling);

  DbfFileSystem* fs_ = nullptr;
  std::unique_ptr<DbfFile> file_;
  std::string path_;
  DbfOpenOptions options_;
  DbfLayout layout_;
  std::uint32_t header_length_ = 0;
  std::uint32_t count_ = 0;

  std::string rec_;  // current record, or blanks at end of file
  std::uint32_t recno_ = 0;
  bool rec_dirty_ = false;
  bool pending_append_ = false;  // exclusive append not yet on disk: count_ already includes it
  bool eof_ = true;
  bool bof_ = true;
  bool found_ = false;

  std::optional<DbfStatus> status_;
  bool broken_ = false;
  std::vector<std::uint32_t> locks_;

  // Exclusive opens read records in blocks; nobody else can change them under us.
  std::string block_;
  std::uint32_t block_first_ = 0;
  std::uint32_t block_records_ = 0;

  std::vector<DbfOrder> orders_;
  int order_ = 0;
  std::size_t order_pos_ = 0;
  bool orders_stale_ = true;
};

}  // namespace zelk
