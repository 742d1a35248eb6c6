// The made-up NASEM feeds of the model's tests as the operation's NASEM library (NASEMKUMAD.DBF,
// values enciphered through the library server) with its definitions (NASEMBMDESC.DBF): what the
// evaluation window reads when it opens a ration, adds feeds or runs the model.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "core/data/data_openers.h"
#include "core/folders.h"
#include "core/library/crypt_db_server.h"
#include "core/library/feed_library_layouts.h"
#include "core/number_cells.h"
#include "models/nasem/nasem_feed_fixture.h"
#include "platform/dbf/dbf_table.h"

namespace zelk::test {

// Codes of the made-up feeds in the library: hay 11, corn 12, meal 13, minerals 14, milk replacer 15.
inline int nasem_code(int feed) { return 11 + feed; }

// Writes the library with the feeds `which` (indexes of made_up_feeds(), in library order) in the
// standard layout or another (as the definitions editor rebuilds it), and the definitions `definitions`
// (unit "%"; by default every nutrient column of the standard layout).
inline void write_nasem_library(const std::vector<int>& which = {0, 1, 2, 3, 4},
                                const FieldList& fields = feed_library_fields(FeedLibrary::Nasem21),
                                const std::vector<std::string>& definitions = nasem::test::made_up_definitions()) {
  std::filesystem::create_directories(CISLPATH);
  const FeedLibraryInfo& info = feed_library_info(FeedLibrary::Nasem21);
  const std::string table = CISLPATH + "/" + info.table_file;
  ASSERT_FALSE(DbfTable::create(table, fields));
  {
    CRYPTDBSERVER t;
    t.INIT(table, false, false);
    ASSERT_TRUE(t.is_open());
    t.use_rules_of(info.table_file);
    apply_library_opener_rules(t, FeedLibrary::Nasem21);
    const nasem::NasemFeedRows rows = nasem::test::made_up_rows(which);
    for (std::size_t r = 0; r < rows.rows.size(); ++r) {
      ASSERT_TRUE(t.APPEND());
      for (std::size_t j = 0; j < fields.size(); ++j) {
        const DbfField& f = fields[j];
        const auto standard = std::find(rows.fields.begin(), rows.fields.end(), f.name);
        ASSERT_NE(standard, rows.fields.end()) << f.name;
        const DbfValue& v = rows.rows[r][static_cast<std::size_t>(standard - rows.fields.begin())];
        if (f.name == "FD_INDEX") {
          t.FIELDPUT(static_cast<int>(j) + 1, static_cast<double>(nasem_code(which[r])));
        } else if (const auto* n = std::get_if<double>(&v); n && f.type == 'C') {
          t.FIELDPUT(static_cast<int>(j) + 1, number_cell(*n, 4));
        } else {
          t.FIELDPUT(static_cast<int>(j) + 1, v);
        }
      }
    }
    ASSERT_TRUE(t.commit());
    ASSERT_TRUE(t.close());
  }
  const std::string defs = CISLPATH + "/" + info.definition_file;
  ASSERT_FALSE(DbfTable::create(defs, nutrient_definition_fields()));
  DbfTable d;
  ASSERT_TRUE(d.open(defs, {.shared = false, .read_only = false}));
  int num = 0;
  for (const std::string& name : definitions) {
    ASSERT_TRUE(d.append());
    d.put("NUM", static_cast<double>(++num));
    d.put("NAME", name);
    d.put("ABRRE", name);
    d.put("UNIT", std::string("%"));
    d.put("DECIM", 2.0);
  }
  ASSERT_TRUE(d.close());
}

}  // namespace zelk::test
