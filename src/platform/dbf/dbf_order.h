// Index orders of a table. An order is a tag name, a key function over a record and a unique flag.
// Keys are functions written by the callers (who build them in Turkish upper case), never text
// that gets evaluated. The orders live in memory and are rebuilt from the records whenever the
// table changed, so they can never disagree with the records. The index file on disk (the ".CDX"
// name the program tests for, creates and erases) keeps only the tags, unique flags and key texts.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/dbf/dbf_file_io.h"
#include "platform/dbf/dbf_layout.h"

namespace zelk {

using DbfKeyFunction = std::function<std::string(const DbfRecordView&)>;

struct DbfOrderDef {
  std::string tag;       // order name, compared without regard to letter case
  std::string key_text;  // the key as text, kept in the index file for people and for field keys
  DbfKeyFunction key;    // the key of a record, UTF-8
  bool unique = false;   // only the first record (in record order) of each key is in the order

  // The key is the field's stored text as it is (blanks included). Such an order can be reopened
  // from the index file alone, because its key text is just the field's name.
  static DbfOrderDef on_field(std::string tag, std::string field, bool unique);
};

// One built order: keys (Windows-1254 bytes, so they sort in the code page's byte order) with their
// record numbers, sorted by key and then record number.
class DbfOrder {
 public:
  struct Entry {
    std::string key;
    std::uint32_t recno;
  };

  explicit DbfOrder(DbfOrderDef def) : def_(std::move(def)) {}
  const DbfOrderDef& def() const { return def_; }
  const std::vector<Entry>& entries() const { return entries_; }

  // Rebuilds from every record; `record` gives the bytes of record n (1-based).
  void rebuild(const DbfLayout& layout, std::uint32_t count,
               const std::function<std::string_view(std::uint32_t)>& record);
  // Index of the first entry whose key is not less than `key` (bytes).
  std::size_t lower_bound(const std::string& key) const;
  // Index of the entry of record `recno`; entries().size() when the order does not hold it.
  std::size_t find_recno(std::uint32_t recno) const;

 private:
  DbfOrderDef def_;
  std::vector<Entry> entries_;
};

// Writes an index file that names the orders, through a temporary file renamed into place.
// Returns the error text on failure.
std::optional<std::string> write_index_file(DbfFileSystem& fs, const std::string& path,
                                            const std::vector<DbfOrderDef>& defs);

struct IndexFileTag {
  std::string tag;
  std::string key_text;
  bool unique = false;
};
// Reads the tags of an index file; empty with `error` set when it cannot be read or is not ours.
std::optional<std::vector<IndexFileTag>> read_index_file(DbfFileSystem& fs, const std::string& path,
                                                         std::string& error);

}  // namespace zelk
