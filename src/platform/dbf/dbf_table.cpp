// The table server over DBF files.
//
// Invariants of this file. Every function that writes keeps all of them; the fault tests
// (operations x failures, and a process killed during appends) check them from the outside.
//
//  1. The header's record count never counts a record that is not complete on disk: an append
//     writes the record (with the end-of-file mark behind it) first and the raised count after.
//  2. Bytes after the counted records are not part of the table: readers ignore them and the next
//     append overwrites them. So a crash between the two writes of an append loses only that
//     record.
//  3. A whole-table rewrite (create, pack, zap, copy) goes into a temporary file in the same
//     folder, which is synced and then renamed over the table: the name always refers to the
//     complete old table or the complete new one.
//  4. After a failed write or sync the table refuses every further write until it is reopened
//     (the sticky error): what is on disk then is only judged by a fresh open.
//  5. An open holds a whole-file lock for its life: exclusive opens are alone, shared opens
//     coexist. A rewrite locks the new file before renaming it, so no open slips in between.
//  6. Changes to the current record live in rec_ until it is flushed, in one write of the whole
//     record, when the record is left, at commit() and at close().
//  7. Orders are derived data: built from the records, rebuilt when the records changed, never
//     read from disk. The index file names the orders only.
//  8. Nothing read from a file is trusted: the header's lengths, widths and count are checked
//     against each other and the file size before a record is read.
//  9. Shared appends serialise on a lock beyond the data and re-read the count under it.

#include "platform/dbf/dbf_table.h"

#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>

#include "platform/dbf/cp1254.h"
#include "platform/dbf/dbf_header.h"
#include "platform/dbf/path_lookup.h"

namespace zelk {
namespace {

std::atomic<bool> g_hide_deleted{false};

// Lock offsets far beyond any table's data, so record locks never block plain reads of the bytes.
constexpr std::uint64_t kAppendLockOffset = 0xFFFFFFFFull;
// The header counts records in 32 bits: one more would wrap the count to 0 and the next append would
// write over the first record.
constexpr std::uint32_t kMaxRecordCount = 0xFFFFFFFFu;
constexpr const char* kTableFullText = "The table holds the most records a table can hold.";
constexpr std::uint64_t kRecordLockBase = 0x100000000ull;
constexpr std::size_t kBlockBytes = 64 * 1024;

const char* const kBrokenText =
    "An earlier write failed; the table takes no more changes until it is opened again.";
const char* const kShortWriteText = "The disk is full or the write was cut short.";

std::string temp_path_for(const std::string& path) {
  static std::atomic<unsigned> serial{0};
  return path + ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(serial++);
}

std::string lock_error_text(int error) {
  if (error == EWOULDBLOCK || error == EAGAIN || error == EACCES) return "The table is in use by another user.";
  return io_error_text(error);
}

std::string rtrim(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

bool same_tag(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    auto la = static_cast<unsigned char>(a[i]);
    auto lb = static_cast<unsigned char>(b[i]);
    if (std::tolower(la) != std::tolower(lb)) return false;
  }
  return true;
}

// Writes a complete table (header, records, end mark) to `temp`, syncs it and locks it
// exclusively; the caller renames it into place. Returns the open file or the failure.
struct TempTable {
  std::unique_ptr<DbfFile> file;
  IoResult failure;
  bool ok = false;
};

TempTable write_temp_table(DbfFileSystem& fs, const std::string& temp, const DbfLayout& layout,
                           std::uint32_t count, const std::function<std::string_view(std::uint32_t)>& record) {
  TempTable t;
  int error = 0;
  t.file = fs.open(temp, OpenKind::CreateNew, error);
  if (!t.file) {
    t.failure = {error, 0};
    return t;
  }
  std::string chunk = encode_header(layout, count);
  std::uint64_t offset = 0;
  auto flush = [&]() {
    auto r = t.file->write(offset, chunk.data(), chunk.size());
    if (!r.ok() || r.bytes != chunk.size()) {
      t.failure = r.ok() ? IoResult{0, r.bytes} : r;
      return false;
    }
    offset += chunk.size();
    chunk.clear();
    return true;
  };
  for (std::uint32_t n = 1; n <= count; ++n) {
    const std::string_view rec = record(n);
    if (rec.size() != layout.record_length()) {
      t.failure = {EIO, 0};
      return t;
    }
    chunk.append(rec);
    if (chunk.size() >= kBlockBytes && !flush()) return t;
  }
  chunk.push_back(kDbfEndOfFile);
  if (!flush()) return t;
  if (auto s = t.file->sync(); !s.ok()) {
    t.failure = s;
    return t;
  }
  if (auto l = t.file->lock_file(FileLock::Exclusive); !l.ok()) {
    t.failure = l;
    return t;
  }
  t.ok = true;
  return t;
}

std::string failure_text(const IoResult& r) { return r.error ? io_error_text(r.error) : kShortWriteText; }

}  // namespace

bool set_hide_deleted(bool hide) { return g_hide_deleted.exchange(hide); }
bool hide_deleted() { return g_hide_deleted.load(); }

DbfTable::~DbfTable() { close(); }

// --- Whole files ------------------------------------------------------------------------------

std::optional<DbfStatus> DbfTable::create(const std::string& path, const std::vector<DbfField>& fields,
                                          DbfFileSystem* fs) {
  return create(path, fields, 0, [](std::uint32_t) { return std::string_view(); }, fs);
}

std::optional<DbfStatus> DbfTable::create(const std::string& path, const std::vector<DbfField>& fields,
                                          std::uint32_t count,
                                          const std::function<std::string_view(std::uint32_t)>& record,
                                          DbfFileSystem* fs) {
  DbfFileSystem& files = fs ? *fs : posix_file_system();
  if (auto bad = check_field_list(fields)) return DbfStatus{"Create", *bad};
  const std::string target = resolve_path(path);
  {
    // Replacing a table that someone has open would pull it from under them.
    int error = 0;
    if (auto existing = files.open(target, OpenKind::ReadOnly, error)) {
      if (auto l = existing->lock_file(FileLock::Exclusive); !l.ok()) {
        return DbfStatus{"Create", lock_error_text(l.error)};
      }
    }
  }
  const DbfLayout layout(fields);
  const std::string temp = temp_path_for(target);
  TempTable t = write_temp_table(files, temp, layout, count, record);
  if (!t.ok) {
    t.file.reset();
    files.remove(temp);
    return DbfStatus{"Create", failure_text(t.failure)};
  }
  t.file.reset();
  if (auto r = files.rename(temp, target); !r.ok()) {
    files.remove(temp);
    return DbfStatus{"Create", io_error_text(r.error)};
  }
  return std::nullopt;
}

std::optional<DbfStatus> DbfTable::copy_table(const std::string& source, const std::string& target,
                                              DbfFileSystem* fs) {
  DbfFileSystem& files = fs ? *fs : posix_file_system();
  DbfTable src;
  if (!src.open(source, {.shared = true, .read_only = true, .file_system = &files})) return src.status();
  const std::string final_path = resolve_path(target);
  const std::string temp = temp_path_for(final_path);
  if (auto err = create(temp, src.fields(), &files)) return err;
  DbfTable dst;
  bool ok = dst.open(temp, {.shared = false, .read_only = false, .file_system = &files}) &&
            dst.append_from(src) && dst.commit();
  DbfStatus why = dst.status();
  ok = dst.close() && ok;
  if (ok) {
    if (auto r = files.rename(temp, final_path); !r.ok()) {
      why = {"Copy", io_error_text(r.error)};
      ok = false;
    }
  }
  if (!ok) {
    files.remove(temp);
    return why;
  }
  return std::nullopt;
}

// --- Open and close ---------------------------------------------------------------------------

bool DbfTable::open(const std::string& path, DbfOpenOptions options) {
  close();
  status_.reset();
  broken_ = false;
  options_ = options;
  fs_ = options.file_system ? options.file_system : &posix_file_system();
  path_ = resolve_with_search_path(path);
  orders_.clear();
  order_ = 0;
  orders_stale_ = true;
  block_records_ = 0;
  int error = 0;
  auto file = fs_->open(path_, options.read_only ? OpenKind::ReadOnly : OpenKind::ReadWrite, error);
  if (!file) return fail("Open", io_error_text(error));
  if (auto l = file->lock_file(options.shared ? FileLock::Shared : FileLock::Exclusive); !l.ok()) {
    return fail("Open", lock_error_text(l.error));
  }
  auto size = file->size();
  if (!size.ok()) return fail("Open", io_error_text(size.error));
  std::string why;
  auto header = read_header(*file, size.bytes, why);
  if (!header) return fail("Open", why);
  layout_ = header->layout;
  header_length_ = header->header_length;
  count_ = header->record_count;
  file_ = std::move(file);
  rec_.assign(layout_.record_length(), ' ');
  go_top();
  return true;
}

bool DbfTable::close() {
  if (!file_) return true;
  bool ok = true;
  if (!options_.read_only && !broken_) {
    ok = flush_record();
    if (ok) {
      if (auto s = file_->sync(); !s.ok()) ok = fail_io("Close", s);
    }
  }
  pending_append_ = false;
  unlock(0);
  file_.reset();
  orders_.clear();
  order_ = 0;
  block_records_ = 0;
  rec_dirty_ = false;
  eof_ = bof_ = true;
  recno_ = 0;
  return ok;
}

// --- Errors and raw I/O -----------------------------------------------------------------------

bool DbfTable::fail(std::string caption, std::string description) {
  status_ = DbfStatus{std::move(caption), std::move(description)};
  return false;
}

bool DbfTable::fail_io(const std::string& caption, IoResult r) {
  broken_ = true;
  return fail(caption, failure_text(r));
}

bool DbfTable::check_writable(const std::string& caption) {
  if (!file_) return fail(caption, "The table is not open.");
  if (options_.read_only) return fail(caption, "The table is open for reading only.");
  if (broken_) return fail(caption, kBrokenText);
  return true;
}

std::uint64_t DbfTable::record_offset(std::uint32_t recno) const {
  return header_length_ + static_cast<std::uint64_t>(recno - 1) * layout_.record_length();
}

bool DbfTable::write_at(const std::string& caption, std::uint64_t offset, std::string_view bytes) {
  if (broken_) return fail(caption, kBrokenText);
  auto r = file_->write(offset, bytes.data(), bytes.size());
  if (!r.ok() || r.bytes != bytes.size()) return fail_io(caption, r.ok() ? IoResult{0, r.bytes} : r);
  // Keep the read block in step with what is now on disk.
  if (block_records_ > 0) {
    const std::uint64_t b0 = record_offset(block_first_);
    const std::uint64_t b1 = b0 + block_.size();
    const std::uint64_t w0 = offset;
    const std::uint64_t w1 = offset + bytes.size();
    const std::uint64_t lo = std::max(b0, w0);
    const std::uint64_t hi = std::min(b1, w1);
    if (lo < hi) std::memcpy(block_.data() + (lo - b0), bytes.data() + (lo - w0), hi - lo);
  }
  return true;
}

bool DbfTable::write_in_place(const std::string& caption, std::uint64_t offset, std::string_view bytes) {
  if (broken_) return fail(caption, kBrokenText);
  // Bytes that readers count on: keep what they held, so a write cut short (a full disk) can be
  // undone rather than leave a torn record or count behind.
  std::string old(bytes.size(), '\0');
  auto r = file_->read(offset, old.data(), old.size());
  if (!r.ok()) return fail_io(caption, r);
  old.resize(r.bytes);
  if (write_at(caption, offset, bytes)) return true;
  file_->write(offset, old.data(), old.size());
  return false;
}

std::string_view DbfTable::record_bytes(std::uint32_t recno) {
  const std::size_t len = layout_.record_length();
  if (recno < 1 || recno > count_) return {};
  const bool cached = !options_.shared && block_records_ > 0 && recno >= block_first_ &&
                      recno < block_first_ + block_records_;
  if (!cached) {
    // Shared opens read one record at a time: another user may change the next ones.
    std::uint32_t want = options_.shared ? 1u : static_cast<std::uint32_t>(std::max<std::size_t>(1, kBlockBytes / len));
    want = std::min(want, count_ - recno + 1);
    block_.resize(static_cast<std::size_t>(want) * len);
    auto r = file_->read(record_offset(recno), block_.data(), block_.size());
    if (!r.ok() || r.bytes < len) {
      block_records_ = 0;
      return {};
    }
    block_first_ = recno;
    block_records_ = static_cast<std::uint32_t>(r.bytes / len);
  }
  return std::string_view(block_).substr(static_cast<std::size_t>(recno - block_first_) * len, len);
}

bool DbfTable::read_record(std::uint32_t recno, std::string& out) {
  const std::string_view bytes = record_bytes(recno);
  if (bytes.empty()) return fail("Read", "Record " + std::to_string(recno) + " cannot be read.");
  out.assign(bytes);
  return true;
}

bool DbfTable::flush_record() {
  if (pending_append_) {
    pending_append_ = false;
    rec_dirty_ = false;
    const std::uint32_t n = count_;
    count_ -= 1;  // on disk the table does not hold it yet
    if (!write_new_record(n, rec_)) {
      set_eof();
      return false;
    }
    return true;
  }
  if (!rec_dirty_) return true;
  rec_dirty_ = false;
  if (recno_ < 1 || recno_ > count_) return true;
  orders_stale_ = true;
  return write_in_place("Write", record_offset(recno_), rec_);
}

void DbfTable::refresh_count() {
  if (!file_ || !options_.shared) return;
  unsigned char raw[4];
  auto r = file_->read(4, raw, sizeof raw);
  auto size = file_->size();
  if (!r.ok() || r.bytes != 4 || !size.ok()) return;
  const std::uint32_t count = raw[0] | (raw[1] << 8) | (raw[2] << 16) | (static_cast<std::uint32_t>(raw[3]) << 24);
  const std::uint64_t need = header_length_ + static_cast<std::uint64_t>(count) * layout_.record_length();
  if (count != count_ && need <= size.bytes) {
    count_ = count;
    orders_stale_ = true;
    block_records_ = 0;
  }
}

// --- Navigation -------------------------------------------------------------------------------

bool DbfTable::is_hidden(std::uint32_t recno) {
  if (!hide_deleted()) return false;
  const std::string_view bytes = record_bytes(recno);
  return !bytes.empty() && bytes[0] == '*';
}

void DbfTable::set_eof() {
  recno_ = count_ + 1;
  rec_.assign(layout_.record_length(), ' ');
  rec_dirty_ = false;
  eof_ = true;
}

bool DbfTable::load(std::uint32_t recno) {
  if (!read_record(recno, rec_)) {
    set_eof();
    return false;
  }
  recno_ = recno;
  rec_dirty_ = false;
  eof_ = false;
  bof_ = false;
  return true;
}

std::uint32_t DbfTable::record_count() {
  refresh_count();
  return count_;
}

DbfOrder* DbfTable::current_order() {
  if (order_ < 1 || order_ > static_cast<int>(orders_.size())) return nullptr;
  return &orders_[static_cast<std::size_t>(order_ - 1)];
}

bool DbfTable::ensure_orders() {
  if (orders_.empty() || !orders_stale_) return true;
  for (auto& o : orders_) {
    o.rebuild(layout_, count_, [this](std::uint32_t n) { return record_bytes(n); });
  }
  orders_stale_ = false;
  return true;
}

bool DbfTable::begin_move() {
  const bool ok = flush_record();
  refresh_count();
  found_ = false;
  return ok;
}

void DbfTable::refresh_orders() {
  // Another holder of a shared table may have changed keys since the orders were built.
  if (options_.shared) orders_stale_ = true;
  ensure_orders();
}

bool DbfTable::go_end(bool top) {
  const bool ok = begin_move();
  const std::vector<DbfOrder::Entry>* entries = nullptr;
  std::size_t size = count_;
  if (DbfOrder* o = current_order()) {
    refresh_orders();
    entries = &o->entries();
    size = entries->size();
  }
  // Positions run over the order's entries, or over record numbers 1..count without one.
  const auto recno_at = [&](std::size_t pos) {
    return entries ? (*entries)[pos].recno : static_cast<std::uint32_t>(pos + 1);
  };
  for (std::size_t k = 0; k < size; ++k) {
    const std::size_t pos = top ? k : size - 1 - k;
    if (is_hidden(recno_at(pos))) continue;
    if (entries) order_pos_ = pos;
    return load(recno_at(pos)) && ok;
  }
  set_eof();
  bof_ = true;
  return ok;
}

bool DbfTable::go_top() {
  if (!file_) return fail("Go top", "The table is not open.");
  return go_end(true);
}

bool DbfTable::go_bottom() {
  if (!file_) return fail("Go bottom", "The table is not open.");
  return go_end(false);
}

bool DbfTable::go_to(std::uint32_t recno) {
  if (!file_) return fail("Go to", "The table is not open.");
  const bool ok = begin_move();
  if (recno >= 1 && recno <= count_) return load(recno) && ok;
  set_eof();
  bof_ = false;
  return ok;
}

bool DbfTable::skip(long count) {
  if (!file_) return fail("Skip", "The table is not open.");
  bool ok = begin_move();
  if (count == 0) return eof_ ? ok : (load(recno_) && ok);
  if (current_order()) return move_in_order(count) && ok;
  if (count > 0) {
    if (eof_) return ok;
    std::uint32_t n = recno_;
    while (count-- > 0) {
      do {
        ++n;
      } while (n <= count_ && is_hidden(n));
      if (n > count_) {
        set_eof();
        bof_ = false;
        return ok;
      }
    }
    return load(n) && ok;
  }
  std::uint32_t n = eof_ ? count_ + 1 : recno_;
  while (count++ < 0) {
    std::uint32_t m = n;
    do {
      --m;
    } while (m >= 1 && is_hidden(m));
    if (m < 1) break;
    n = m;
  }
  const bool hit_bof = count <= 0;  // the loop ended early at the first record
  if (n > count_) {
    set_eof();
    bof_ = true;
    return ok;
  }
  ok = load(n) && ok;
  bof_ = hit_bof;
  return ok;
}

bool DbfTable::move_in_order(long count) {
  DbfOrder* o = current_order();
  ensure_orders();
  const auto& e = o->entries();
  std::size_t pos = e.size();
  bool on_entry = false;
  if (!eof_) {
    pos = (order_pos_ < e.size() && e[order_pos_].recno == recno_) ? order_pos_ : o->find_recno(recno_);
    on_entry = pos < e.size();
    // A record that the order does not hold (a later duplicate of a unique key) moves on from where
    // its key stands.
    if (!on_entry && o->def().key) pos = o->lower_bound(utf8_to_cp1254(o->def().key(record())));
  }
  if (count > 0) {
    if (eof_) return true;
    while (count-- > 0) {
      if (on_entry) ++pos;
      on_entry = true;
      while (pos < e.size() && is_hidden(e[pos].recno)) ++pos;
      if (pos >= e.size()) {
        set_eof();
        bof_ = false;
        return true;
      }
    }
    order_pos_ = pos;
    return load(e[pos].recno);
  }
  bool hit_bof = false;
  while (count++ < 0) {
    std::size_t p = pos;
    bool found_one = false;
    while (p > 0) {
      --p;
      if (!is_hidden(e[p].recno)) {
        found_one = true;
        break;
      }
    }
    if (!found_one) {
      hit_bof = true;
      break;
    }
    pos = p;
  }
  if (pos >= e.size()) {
    set_eof();
    bof_ = true;
    return true;
  }
  order_pos_ = pos;
  const bool ok = load(e[pos].recno);
  bof_ = hit_bof;
  return ok;
}

// --- Writing ----------------------------------------------------------------------------------

bool DbfTable::put(int pos, const DbfValue& value) {
  if (!layout_.valid_pos(pos)) return false;
  if (!check_writable("Write")) return false;
  if (eof_) return fail("Write", "There is no current record.");
  const DbfField& f = layout_.field(pos);
  std::string bytes(static_cast<std::size_t>(f.width), ' ');
  if (!encode_field(f, value, bytes.data())) {
    return fail("Write", "The value does not fit the type of the field \"" + f.name + "\".");
  }
  std::memcpy(rec_.data() + layout_.offset(pos), bytes.data(), bytes.size());
  rec_dirty_ = true;
  return true;
}

bool DbfTable::put(std::string_view name, const DbfValue& value) { return put(field_pos(name), value); }

bool DbfTable::put_raw(int pos, std::string_view bytes) {
  if (!layout_.valid_pos(pos)) return false;
  if (!check_writable("Write")) return false;
  if (eof_) return fail("Write", "There is no current record.");
  encode_raw(layout_.field(pos), bytes, rec_.data() + layout_.offset(pos));
  rec_dirty_ = true;
  return true;
}

bool DbfTable::append(bool release_locks) {
  if (!check_writable("Append")) return false;
  if (!flush_record()) return false;
  if (count_ == kMaxRecordCount) return fail("Append", kTableFullText);
  if (!options_.shared) {
    // Alone on the table: the new record reaches the disk with its values when it is flushed, so
    // a crash never leaves a counted blank record in place of the one being written.
    count_ += 1;
    pending_append_ = true;
    rec_.assign(layout_.record_length(), ' ');
    recno_ = count_;
    rec_dirty_ = true;
    eof_ = bof_ = false;
    found_ = false;
    orders_stale_ = true;
    return true;
  }
  if (auto l = file_->lock_range(kAppendLockOffset, 1); !l.ok()) {
    return fail("Append", lock_error_text(l.error));
  }
  refresh_count();
  if (count_ == kMaxRecordCount) {
    file_->unlock_range(kAppendLockOffset, 1);
    return fail("Append", kTableFullText);
  }
  const std::uint32_t n = count_ + 1;
  std::string bytes(layout_.record_length(), ' ');
  const bool ok = write_new_record(n, bytes);
  file_->unlock_range(kAppendLockOffset, 1);
  if (!ok) return false;
  rec_ = std::move(bytes);
  recno_ = n;
  rec_dirty_ = false;
  eof_ = bof_ = false;
  found_ = false;
  if (release_locks) unlock(0);
  lock_record(n);
  return true;
}

bool DbfTable::write_new_record(std::uint32_t n, std::string_view record) {
  std::string bytes(record);
  bytes.push_back(kDbfEndOfFile);
  const std::uint64_t offset = record_offset(n);
  const IoResult size = file_->size();
  std::string old(bytes.size(), '\0');
  const IoResult read = file_->read(offset, old.data(), old.size());
  if (!size.ok() || !read.ok()) return fail_io("Append", size.ok() ? read : size);
  old.resize(read.bytes);
  // The record goes to disk before the count that includes it (invariant 1).
  if (!write_at("Append", offset, bytes) || !write_in_place("Append", 1, encode_count_and_date(n))) {
    // A write cut short has already overwritten the end-of-file mark: put back what stood there and
    // the file's length, so a failed append leaves the file as it was.
    file_->write(offset, old.data(), old.size());
    file_->truncate(size.bytes);
    return false;
  }
  count_ = n;
  block_records_ = 0;
  orders_stale_ = true;
  return true;
}

bool DbfTable::delete_record() {
  if (!check_writable("Delete")) return false;
  if (eof_) return fail("Delete", "There is no current record.");
  rec_[0] = '*';
  rec_dirty_ = true;
  return flush_record();
}

bool DbfTable::recall() {
  if (!check_writable("Recall")) return false;
  if (eof_) return fail("Recall", "There is no current record.");
  rec_[0] = ' ';
  rec_dirty_ = true;
  return flush_record();
}

bool DbfTable::commit() {
  if (!file_) return fail("Commit", "The table is not open.");
  if (options_.read_only) return true;
  if (broken_) return fail("Commit", kBrokenText);
  if (!flush_record()) return false;
  if (auto s = file_->sync(); !s.ok()) return fail_io("Commit", s);
  return true;
}

bool DbfTable::rewrite(const std::string& caption, bool keep_records) {
  if (!check_writable(caption)) return false;
  if (options_.shared) return fail(caption, "The table must be open exclusively.");
  if (!flush_record()) return false;
  std::vector<std::uint32_t> keep;
  if (keep_records) {
    for (std::uint32_t n = 1; n <= count_; ++n) {
      const std::string_view r = record_bytes(n);
      if (r.empty()) return fail(caption, "Record " + std::to_string(n) + " cannot be read.");
      if (r[0] != '*') keep.push_back(n);
    }
  }
  const std::string temp = temp_path_for(path_);
  TempTable t = write_temp_table(*fs_, temp, layout_, static_cast<std::uint32_t>(keep.size()),
                                 [&](std::uint32_t k) { return record_bytes(keep[k - 1]); });
  if (!t.ok) {
    t.file.reset();
    fs_->remove(temp);
    return fail(caption, failure_text(t.failure));
  }
  if (auto r = fs_->rename(temp, path_); !r.ok()) {
    t.file.reset();
    fs_->remove(temp);
    return fail(caption, io_error_text(r.error));
  }
  locks_.clear();
  file_ = std::move(t.file);
  header_length_ = static_cast<std::uint32_t>(encode_header(layout_, 0).size());
  count_ = static_cast<std::uint32_t>(keep.size());
  block_records_ = 0;
  orders_stale_ = true;
  rec_dirty_ = false;
  go_top();
  return true;
}

bool DbfTable::pack() { return rewrite("Pack", true); }
bool DbfTable::zap() { return rewrite("Zap", false); }

bool DbfTable::append_from(DbfTable& source) {
  if (!check_writable("Append")) return false;
  if (!source.is_open()) return fail("Append", "The source table is not open.");
  std::vector<int> from(static_cast<std::size_t>(field_count() + 1), 0);
  for (int p = 1; p <= field_count(); ++p) from[static_cast<std::size_t>(p)] = source.field_pos(field_name(p));
  for (source.go_top(); !source.eof(); source.skip()) {
    if (!append(true)) return false;
    const DbfRecordView src = source.record();
    rec_[0] = src.deleted() ? '*' : ' ';
    for (int p = 1; p <= field_count(); ++p) {
      const int sp = from[static_cast<std::size_t>(p)];
      if (sp == 0) continue;
      const DbfField& f = layout_.field(p);
      char* out = rec_.data() + layout_.offset(p);
      if (f.type == source.layout().field(sp).type && f.type != 'N') {
        encode_raw(f, src.raw(sp), out);
      } else if (!encode_field(f, convert_for_field(f, src.get(sp)), out)) {
        encode_raw(f, {}, out);
      }
    }
    rec_dirty_ = true;
  }
  return flush_record();
}

// --- Locks ------------------------------------------------------------------------------------

bool DbfTable::lock_record(std::uint32_t recno) {
  if (!file_) return fail("Lock", "The table is not open.");
  if (recno == 0) recno = recno_;
  refresh_count();
  if (recno < 1 || recno > count_) return fail("Lock", "There is no record " + std::to_string(recno) + ".");
  if (!options_.shared) return true;
  for (auto held : locks_) {
    if (held == recno) return true;
  }
  if (auto l = file_->lock_range(kRecordLockBase + recno, 1); !l.ok()) {
    return fail("Lock", "Record " + std::to_string(recno) + " is locked by another user.");
  }
  locks_.push_back(recno);
  return true;
}

void DbfTable::unlock(std::uint32_t recno) {
  if (!file_) {
    locks_.clear();
    return;
  }
  for (auto it = locks_.begin(); it != locks_.end();) {
    if (recno == 0 || *it == recno) {
      file_->unlock_range(kRecordLockBase + *it, 1);
      it = locks_.erase(it);
    } else {
      ++it;
    }
  }
}

// --- Orders -----------------------------------------------------------------------------------

void DbfTable::add_orders(std::vector<DbfOrderDef> defs, bool make_first_controlling) {
  int first = 0;
  for (auto& d : defs) {
    int at = 0;
    for (std::size_t i = 0; i < orders_.size(); ++i) {
      if (same_tag(orders_[i].def().tag, d.tag)) at = static_cast<int>(i + 1);
    }
    if (at > 0) {
      orders_[static_cast<std::size_t>(at - 1)] = DbfOrder(std::move(d));
    } else {
      orders_.emplace_back(std::move(d));
      at = static_cast<int>(orders_.size());
    }
    if (first == 0) first = at;
  }
  if (make_first_controlling && first > 0) order_ = first;
  orders_stale_ = true;
}

bool DbfTable::create_index(const std::string& index_path, std::vector<DbfOrderDef> defs) {
  if (!file_) return fail("Create index", "The table is not open.");
  if (defs.empty()) return fail("Create index", "No order was given.");
  for (const auto& d : defs) {
    if (d.tag.empty() || !d.key) return fail("Create index", "An order needs a name and a key.");
  }
  if (auto err = write_index_file(*fs_, resolve_path(index_path), defs)) return fail("Create index", *err);
  if (!flush_record()) return false;
  add_orders(std::move(defs), true);
  return true;
}

bool DbfTable::open_index(const std::string& index_path, std::vector<DbfOrderDef> defs) {
  if (!file_) return fail("Open index", "The table is not open.");
  const auto existing = find_existing_path(index_path);
  if (!existing) return fail("Open index", io_error_text(ENOENT));
  std::string why;
  auto tags = read_index_file(*fs_, *existing, why);
  if (!tags) return fail("Open index", why);
  std::vector<DbfOrderDef> chosen;
  for (const auto& t : *tags) {
    DbfOrderDef def;
    bool have = false;
    for (auto& d : defs) {
      if (same_tag(d.tag, t.tag) && d.key) {
        def = d;
        have = true;
        break;
      }
    }
    if (!have) {
      const int pos = field_pos(t.key_text);
      if (pos == 0) {
        return fail("Open index", "The index file names the order \"" + t.tag +
                                      "\", whose key cannot be rebuilt.");
      }
      def = DbfOrderDef::on_field(t.tag, field_name(pos), t.unique);
    }
    def.tag = t.tag;
    def.unique = t.unique;
    chosen.push_back(std::move(def));
  }
  if (!flush_record()) return false;
  add_orders(std::move(chosen), order_ == 0);
  return true;
}

void DbfTable::clear_orders() {
  orders_.clear();
  order_ = 0;
}

std::string DbfTable::order_tag(int n) const {
  if (n < 1 || n > order_count()) return {};
  return orders_[static_cast<std::size_t>(n - 1)].def().tag;
}

bool DbfTable::set_order(int n) {
  if (n < 0 || n > order_count()) return fail("Set order", "There is no order " + std::to_string(n) + ".");
  order_ = n;
  return true;
}

bool DbfTable::set_order(std::string_view tag) {
  for (int i = 1; i <= order_count(); ++i) {
    if (same_tag(order_tag(i), tag)) return set_order(i);
  }
  return fail("Set order", "There is no order \"" + std::string(tag) + "\".");
}

std::string DbfTable::order_key() {
  DbfOrder* o = current_order();
  if (!o || !file_ || eof_) return {};
  return o->def().key(record());
}

bool DbfTable::seek(std::string_view key, bool soft, bool exact) {
  found_ = false;
  if (!file_) return fail("Seek", "The table is not open.");
  DbfOrder* o = current_order();
  if (!o) return fail("Seek", "No index order is set.");
  bool ok = flush_record();
  refresh_count();
  refresh_orders();
  std::string k = utf8_to_cp1254(key);
  if (exact) k = rtrim(k);
  const auto& e = o->entries();
  std::size_t pos = o->lower_bound(k);
  while (pos < e.size() && is_hidden(e[pos].recno)) ++pos;
  if (pos < e.size()) {
    found_ = exact ? rtrim(e[pos].key) == k : e[pos].key.starts_with(k);
  }
  if (found_ || (soft && pos < e.size())) {
    order_pos_ = pos;
    ok = load(e[pos].recno) && ok;
    return found_ && ok;
  }
  set_eof();
  bof_ = false;
  return false;
}

}  // namespace zelk
