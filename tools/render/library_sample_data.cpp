/*
 * Writes a scratch feed library of the requested kind for the render samples and points CISLPATH
 * at its folder, so that callers can build the table and definition paths from CISLPATH
 * afterwards. It creates the feed table and the nutrient-definition table, then fills the
 * definitions. When the library kind has starter feeds those are written and the work ends there.
 * Otherwise it appends ten made-up feeds through a CRYPTDBSERVER that follows the library's opener
 * rules, and commits them.
 */
#include "library_sample_data.h"

#include <cstdio>
#include <filesystem>

#include "core/data/data_openers.h"
#include "core/folders.h"
#include "core/library/crypt_db_server.h"
#include "core/library/starter_data.h"
#include "platform/dbf/dbf_table.h"

namespace zelk::render {
namespace {

// One name per made-up record: record r takes kFeeds[r], so the ten entries match the ten records
// that the loop below appends.
const char* kFeeds[] = {"Arpa", "Mısır", "Buğday kepeği", "Soya küspesi", "Yonca kuru otu", "Mısır silajı",
                        "Pamuk tohumu küspesi", "Ayçiçeği küspesi", "Kireç taşı", "Tuz"};

}  // namespace

void write_library_sample(FeedLibrary library) {
  // CISLPATH is replaced on every call, and the callers in the samples read it right after this
  // returns.
  CISLPATH = CDATAROOT + "/render_library";
  std::filesystem::create_directories(CISLPATH);
  const FeedLibraryInfo& info = feed_library_info(library);
  const FieldList fields = feed_library_fields(library);
  const std::string path = CISLPATH + "/" + info.table_file;
  const std::string defs = CISLPATH + "/" + info.definition_file;
  DbfTable::create(path, fields);
  DbfTable::create(defs, nutrient_definition_fields());
  fill_empty_definitions(defs, library);
  // Starter feeds win. When they are written, no made-up rows are added.
  if (write_starter_feeds(path, library)) return;
  CRYPTDBSERVER t;
  // The server gets the table's rules and the opener rules before field_pos is asked, so the
  // dry-matter column is found the way the opener lays the table out.
  t.INIT(path, false, false);
  t.use_rules_of(info.table_file);
  apply_library_opener_rules(t, library);
  const int dm = t.field_pos(info.dry_matter_column);
  for (int r = 0; r < 10; ++r) {
    t.APPEND();
    // Positions are 1-based for FIELDPUT, while the field list is 0-based, hence the pos - 1.
    for (int pos = 1; pos <= static_cast<int>(fields.size()); ++pos) {
      const DbfField& f = fields[static_cast<std::size_t>(pos - 1)];
      // The type tests come first, so numeric and logical fields get 1..10 or true even inside the
      // twelve-column nutrient range.
      if (f.type == 'N') {
        t.FIELDPUT(pos, static_cast<double>(r + 1));
      } else if (f.type == 'L') {
        t.FIELDPUT(pos, true);
      } else if (pos >= dm && pos < dm + 12) {
        // Worked values for r = 2: the dry-matter cell is 88 + 2 = 90, written as "    90.0000".
        // The next column is 0.35 * 3 + 1.7 = 2.75, written as "     2.7500". Every cell is 11
        // characters wide.
        const double value = pos == dm ? 88.0 + r % 5 : 0.35 * (r + 1) + (pos - dm) * 1.7;
        char cell[16];
        std::snprintf(cell, sizeof cell, "%11.4f", value);
        t.FIELDPUT(pos, std::string(cell));
      } else if (pos < dm && (f.name == "YM_ADI" || f.name == "FEEDNAME" || f.name == "FD_NAME")) {
        t.FIELDPUT(pos, std::string(kFeeds[r]));
      } else if (pos < dm && (f.name == "GRUBU" || f.name == "CATEGORY" || f.name == "FD_CATEGRY")) {
        // Records 0–3 are Concentrate, 4–7 are Forage, and 8–9 are Mineral.
        t.FIELDPUT(pos, std::string(r < 4 ? "Concentrate" : r < 8 ? "Forage" : "Mineral"));
      } else if (pos < dm && f.name == "UID") {
        // Gives UIDs F100 through F109.
        t.FIELDPUT(pos, "F" + std::to_string(100 + r));
      } else if (pos < dm && (f.name == "FIATI" || f.name == "FD_PRICE")) {
        // Record 0 is priced "      4.50" and record 9 is priced "      13.50". The text is not
        // padded to a fixed width.
        t.FIELDPUT(pos, std::string("      ") + std::to_string(4 + r) + ".50");
      }
    }
  }
  // The appended rows are committed before the table is closed.
  t.commit();
  t.close();
}


}  // namespace zelk::render
