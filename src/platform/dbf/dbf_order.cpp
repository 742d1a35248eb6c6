/*
 * Builds the in-memory sorted key lists of index orders and reads and writes the small text file
 * that names them. rebuild computes each record's key through the order's key function, converts
 * it to Windows-1254 bytes, sorts stably and, for unique orders, drops later records of each key;
 * lower_bound and find_recno then search that list. The index file is a magic line followed by one
 * tab-separated line per order, written to a temporary file that is synced and renamed over the
 * target.
 */
#include "platform/dbf/dbf_order.h"

#include <algorithm>
#include <atomic>
#include <unistd.h>

#include "platform/dbf/cp1254.h"

namespace zelk {
namespace {

constexpr std::string_view kIndexMagic = "ZELK-INDEX 1\n";
// Files larger than 1 MiB are refused as foreign before any of their bytes are read.
constexpr std::size_t kMaxIndexFile = 1 << 20;

// The process id plus a per-process counter keeps concurrent writers from sharing a temporary
// name.
std::string temp_name_for(const std::string& path) {
  static std::atomic<unsigned> serial{0};
  return path + ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(serial++);
}

}  // namespace

DbfOrderDef DbfOrderDef::on_field(std::string tag, std::string field, bool unique) {
  DbfOrderDef def;
  def.tag = std::move(tag);
  def.key_text = field;
  def.unique = unique;
  def.key = [field = std::move(field)](const DbfRecordView& r) { return r.get_string(field); };
  return def;
}

// Records are numbered 1..count; an order without a key function gives every record an empty key.
void DbfOrder::rebuild(const DbfLayout& layout, std::uint32_t count,
                       const std::function<std::string_view(std::uint32_t)>& record) {
  entries_.clear();
  entries_.reserve(count);
  for (std::uint32_t n = 1; n <= count; ++n) {
    const DbfRecordView view(layout, record(n));
    entries_.push_back({utf8_to_cp1254(def_.key ? def_.key(view) : std::string()), n});
  }
  // Records are pushed in ascending number, so a stable sort leaves equal keys in record order,
  // giving the key-then-record-number order lower_bound relies on.
  std::stable_sort(entries_.begin(), entries_.end(),
                   [](const Entry& a, const Entry& b) { return a.key < b.key; });
  if (def_.unique) {
    // Stable sort keeps record order inside a key, so the first of each run is the first record.
    auto last = std::unique(entries_.begin(), entries_.end(),
                            [](const Entry& a, const Entry& b) { return a.key == b.key; });
    entries_.erase(last, entries_.end());
  }
}

std::size_t DbfOrder::lower_bound(const std::string& key) const {
  auto it = std::lower_bound(entries_.begin(), entries_.end(), key,
                             [](const Entry& e, const std::string& k) { return e.key < k; });
  return static_cast<std::size_t>(it - entries_.begin());
}

// A linear scan, because entries are sorted by key, not by record number.
std::size_t DbfOrder::find_recno(std::uint32_t recno) const {
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    if (entries_[i].recno == recno) return i;
  }
  return entries_.size();
}

std::optional<std::string> write_index_file(DbfFileSystem& fs, const std::string& path,
                                            const std::vector<DbfOrderDef>& defs) {
  std::string text(kIndexMagic);
  for (const auto& d : defs) {
    // Each line holds the tag, then "U" for unique or "-", then the key text.
    text += d.tag + '\t' + (d.unique ? "U" : "-") + '\t' + d.key_text + '\n';
  }
  const std::string temp = temp_name_for(path);
  int error = 0;
  auto file = fs.open(temp, OpenKind::CreateNew, error);
  if (!file) return io_error_text(error);
  // Closes the file before removing it; a write that reports no error but writes fewer bytes is
  // described as a full disk.
  auto fail = [&](IoResult r) -> std::optional<std::string> {
    file.reset();
    fs.remove(temp);
    return r.error ? io_error_text(r.error) : std::string("The disk is full or the write was cut short.");
  };
  auto w = file->write(0, text.data(), text.size());
  if (!w.ok() || w.bytes != text.size()) return fail(w);
  // Syncing before the rename means the final name never points at bytes that have not reached the
  // disk.
  auto s = file->sync();
  if (!s.ok()) return fail(s);
  file.reset();
  auto rn = fs.rename(temp, path);
  if (!rn.ok()) {
    fs.remove(temp);
    return io_error_text(rn.error);
  }
  return std::nullopt;
}

std::optional<std::vector<IndexFileTag>> read_index_file(DbfFileSystem& fs, const std::string& path,
                                                         std::string& error) {
  int err = 0;
  auto file = fs.open(path, OpenKind::ReadOnly, err);
  if (!file) {
    error = io_error_text(err);
    return std::nullopt;
  }
  auto size = file->size();
  if (!size.ok() || size.bytes > kMaxIndexFile) {
    error = size.ok() ? "The index file is not one of this program's." : io_error_text(size.error);
    return std::nullopt;
  }
  std::string text(size.bytes, '\0');
  auto r = file->read(0, text.data(), text.size());
  if (!r.ok() || r.bytes != text.size() || !text.starts_with(kIndexMagic)) {
    error = r.ok() ? "The index file is not one of this program's." : io_error_text(r.error);
    return std::nullopt;
  }
  std::vector<IndexFileTag> tags;
  std::size_t at = kIndexMagic.size();
  while (at < text.size()) {
    const std::size_t end = text.find('\n', at);
    if (end == std::string::npos) break;  // a cut last line is not an order
    const std::string line = text.substr(at, end - at);
    at = end + 1;
    const auto t1 = line.find('\t');
    const auto t2 = t1 == std::string::npos ? t1 : line.find('\t', t1 + 1);
    // Each line needs two tabs and a non-empty tag, and everything after the second tab is the key
    // text. Only a flag of exactly "U" marks the order as unique.
    if (t2 == std::string::npos || t1 == 0) {
      error = "The index file is damaged.";
      return std::nullopt;
    }
    tags.push_back({line.substr(0, t1), line.substr(t2 + 1), line.substr(t1 + 1, t2 - t1 - 1) == "U"});
  }
  // A file holding only the magic line is refused.
  if (tags.empty()) {
    error = "The index file holds no order.";
    return std::nullopt;
  }
  return tags;
}

}  // namespace zelk
