// Small feed libraries for the picker tests and the review images, written the way the program writes
// them: the table and its definitions created in the operation folder (CISLPATH) with the library's
// key columns and a few nutrient columns, values put through the openers' enciphering server.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "core/data/data_openers.h"
#include "core/folders.h"
#include "core/library/feed_library_layouts.h"
#include "platform/dbf/dbf_table.h"

namespace zelk::test {

struct LibraryFeed {
  std::string name;
  std::string group;
  std::string price;
  std::vector<std::string> values;  // one per nutrient column, in column order
  std::string code = {};            // INRA feed code
  std::string cut = {};             // INRA cut and preservation
};

struct LibraryNutrient {
  std::string abbreviation;  // blank: a definition record that lists nothing
  std::string unit;
};

// Writes a library of `which` (MATKUMAD7, MATNRC7 or IFUSKUMAD) with the key columns of its layout
// and one 11-wide column per nutrient that has an abbreviation, and its definitions table.
inline bool write_library(FeedLibrary which, const std::vector<LibraryNutrient>& nutrients,
                          const std::vector<LibraryFeed>& feeds) {
  std::filesystem::create_directories(CISLPATH);
  const FeedLibraryInfo& info = feed_library_info(which);
  FieldList fields;
  for (const DbfField& f : feed_library_fields(which)) {
    if (f.name == info.dry_matter_column) break;
    fields.push_back(f);
  }
  for (const LibraryNutrient& n : nutrients) {
    if (!n.abbreviation.empty()) fields.push_back({n.abbreviation, 'C', 11, 0});
  }
  const std::string table = CISLPATH + "/" + info.table_file;
  const std::string definitions = CISLPATH + "/" + info.definition_file;
  if (DbfTable::create(table, fields) || DbfTable::create(definitions, nutrient_definition_fields())) return false;
  {
    DbfTable d;
    if (!d.open(definitions)) return false;
    int num = 0;
    for (const LibraryNutrient& n : nutrients) {
      if (!d.append()) return false;
      d.put("NUM", static_cast<double>(++num));
      d.put("ABRRE", n.abbreviation);
      d.put("UNIT", n.unit);
      d.put("DECIM", 2.0);
    }
    d.commit();
  }
  const bool inra = which == FeedLibrary::Inra2018;
  if (!(inra ? FUSRMDFOPEN() : RMDATAFOPEN(table))) return false;
  std::size_t kod = 0;
  for (const LibraryFeed& feed : feeds) {
    if (!ORMSERVER->APPEND()) return false;
    ORMSERVER->FIELDPUT("KOD", static_cast<double>(++kod));
    ORMSERVER->FIELDPUT("YM_ADI", feed.name);
    ORMSERVER->FIELDPUT("GRUBU", feed.group);
    ORMSERVER->FIELDPUT("FIATI", feed.price);
    // The air-dry library carries each feed's quantity share, 1 for a whole feed.
    if (which == FeedLibrary::AirDry) ORMSERVER->FIELDPUT("WEIGHT", std::string("     1.0000"));
    if (inra) {
      ORMSERVER->FIELDPUT("INR_FKOD", feed.code);
      ORMSERVER->FIELDPUT("CUT_PRES", feed.cut);
    }
    std::size_t v = 0;
    for (const LibraryNutrient& n : nutrients) {
      if (n.abbreviation.empty()) continue;
      if (v < feed.values.size()) ORMSERVER->FIELDPUT(n.abbreviation, feed.values[v]);
      ++v;
    }
  }
  ORMSERVER->commit();
  ORMSERVER.reset();
  return true;
}

}  // namespace zelk::test
