// Small feed libraries for the editor's tests: a library table written through the enciphering
// server with the rules its opener applies, and its definition table, in the operation's folder.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/data/data_openers.h"
#include "core/folders.h"
#include "core/library/crypt_db_server.h"
#include "core/library/feed_library_layouts.h"
#include "library/library_kind.h"
#include "platform/dbf/dbf_table.h"
#include "support/golden_file.h"

namespace zelk::test {

inline std::string read_bytes(const std::string& path) { return read_file(path); }

// The table's bytes without the date of its last change (header bytes 1 to 3).
inline std::string bytes_without_date(const std::string& path) {
  std::string bytes = read_bytes(path);
  if (bytes.size() > 4) bytes.replace(1, 3, "---");
  return bytes;
}

inline std::string library_file(FeedLibrary library) {
  return CISLPATH + "/" + feed_library_info(library).table_file;
}
inline std::string definition_file(FeedLibrary library) {
  return CISLPATH + "/" + feed_library_info(library).definition_file;
}

// A nutrient definition: abbreviation, unit, decimals, name.
struct Def {
  std::string abbreviation;
  std::string unit = "%";
  int decimals = 2;
  std::string name;
};

inline void write_definitions(const std::string& path, const std::vector<Def>& defs) {
  std::filesystem::create_directories(CISLPATH);
  ASSERT_FALSE(DbfTable::create(path, nutrient_definition_fields()));
  DbfTable t;
  ASSERT_TRUE(t.open(path));
  int num = 0;
  for (const auto& d : defs) {
    ASSERT_TRUE(t.append());
    t.put("NUM", static_cast<double>(++num));
    t.put("NAME", d.name.empty() ? d.abbreviation + " name" : d.name);
    t.put("ABRRE", d.abbreviation);
    t.put("UNIT", d.unit);
    t.put("DECIM", static_cast<double>(d.decimals));
  }
  ASSERT_TRUE(t.close());
}

// Writes the library `library` with the given fields; every row gives the fields' values by position
// (numbers for N fields, "T"/"F" for logicals, texts otherwise; missing ones stay blank).
inline void write_library(FeedLibrary library, const std::vector<DbfField>& fields,
                          const std::vector<std::vector<std::string>>& rows) {
  std::filesystem::create_directories(CISLPATH);
  const std::string path = library_file(library);
  ASSERT_FALSE(DbfTable::create(path, fields));
  CRYPTDBSERVER t;
  t.INIT(path, false, false);
  ASSERT_TRUE(t.is_open());
  t.use_rules_of(feed_library_info(library).table_file);
  apply_library_opener_rules(t, library);
  for (const auto& row : rows) {
    ASSERT_TRUE(t.APPEND());
    for (std::size_t j = 0; j < row.size() && j < fields.size(); ++j) {
      const DbfField& f = fields[j];
      if (row[j].empty()) continue;
      if (f.type == 'N') {
        t.FIELDPUT(static_cast<int>(j) + 1, std::stod(row[j]));
      } else if (f.type == 'L') {
        t.FIELDPUT(static_cast<int>(j) + 1, row[j] == "T");
      } else {
        t.FIELDPUT(static_cast<int>(j) + 1, row[j]);
      }
    }
  }
  ASSERT_TRUE(t.commit());
  ASSERT_TRUE(t.close());
}

// The definitions of a layout's nutrient columns: one per column, unit "%", 2 decimals.
inline std::vector<Def> layout_definitions(FeedLibrary library) {
  std::vector<Def> defs;
  const FieldList fields = feed_library_fields(library);
  const std::string dm = feed_library_info(library).dry_matter_column;
  bool nutrient = false;
  for (const auto& f : fields) {
    nutrient = nutrient || f.name == dm;
    if (nutrient) defs.push_back({f.name});
  }
  return defs;
}

inline void set_kind(FeedLibrary library) { CRMTYPE = feed_library_info(library).kind; }

// A layout library of `count` feeds: codes 1.., key texts such as "YM_ İş 1", DM 90.0000, the
// nutrient after DM "r.5000" and the rest blank; definitions with unit "%" and 2 decimals.
inline void write_layout_library(FeedLibrary library, int count) {
  const FieldList fields = feed_library_fields(library);
  const FeedLibraryInfo& info = feed_library_info(library);
  std::vector<std::vector<std::string>> rows;
  for (int r = 1; r <= count; ++r) {
    std::vector<std::string> row(fields.size());
    bool after_dm = false;
    for (std::size_t j = 0; j < fields.size(); ++j) {
      const auto& f = fields[j];
      if (f.name == info.dry_matter_column) {
        row[j] = "    90.0000";
        after_dm = true;
        continue;
      }
      if (after_dm) {
        if (j + 1 < fields.size() && fields[j - 1].name == info.dry_matter_column) {
          row[j] = "     " + std::to_string(r) + ".5000";
        }
        continue;
      }
      if (f.type == 'N') row[j] = std::to_string(r);
      else if (f.type == 'L') row[j] = r % 2 ? "T" : "F";
      else if (f.name == "UID") row[j] = "U" + std::to_string(r);
      else row[j] = f.name.substr(0, 3) + " İş " + std::to_string(r);
    }
    rows.push_back(row);
  }
  write_library(library, fields, rows);
  write_definitions(CISLPATH + "/" + info.definition_file, layout_definitions(library));
}

}  // namespace zelk::test
