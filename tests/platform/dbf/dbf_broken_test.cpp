/*
 * Opens copies of damaged or odd table fixtures and checks each outcome. The three with an empty
 * description must open with two counted records readable, then take a third that an independent
 * Python reader also lists. Every other fixture must refuse to open, with the caption Open and
 * exactly the expected description.
 */
#include <gtest/gtest.h>

#include "platform/dbf/dbf_table.h"
#include "support/test_env.h"

namespace zelk {
namespace {

struct BrokenCase {
  const char* file;
  const char* description;  // empty: the table opens
};

class DbfBrokenFile : public ::testing::TestWithParam<BrokenCase> {};

// Every damaged file gives an "Open" status in words, never a crash; the harmless oddities open with
// their counted records intact.
TEST_P(DbfBrokenFile, GivesAStatusOrItsCountedRecords) {
  const auto& c = GetParam();
  // A copy, so the append below never changes the fixture itself.
  const auto path = test::copy_fixture(std::string("dbf/") + c.file).string();
  DbfTable t;
  const bool opened = t.open(path);
  if (std::string(c.description).empty()) {
    ASSERT_TRUE(opened) << t.status().description;
    EXPECT_EQ(t.record_count(), 2u);
    // get_string returns the field padded with blanks to its width of ten characters.
    EXPECT_EQ(t.get_string("NAME"), "ARPA      ");
    t.skip();
    EXPECT_EQ(t.get_string("NAME"), "MÜSİR     ");
    EXPECT_EQ(t.get_number("QTY"), 12.0);
    t.skip();
    EXPECT_TRUE(t.eof());
    // The next append takes the place of whatever followed the counted records.
    ASSERT_TRUE(t.append());
    ASSERT_TRUE(t.put("NAME", std::string("YENİ")));
    ASSERT_TRUE(t.close());
    // The reader strips padding and reads to the end mark. An exact list of three shows the new
    // record replaced whatever bytes followed the counted ones.
    auto out = test::run_python("import sys, dbfread; print([r['NAME'] for r in dbfread.DBF(sys.argv[1])])", {path});
    EXPECT_EQ(out.output, "['ARPA', 'MÜSİR', 'YENİ']\n");
  } else {
    EXPECT_FALSE(opened);
    EXPECT_FALSE(t.is_open());
    EXPECT_EQ(t.status().caption, "Open");
    EXPECT_EQ(t.status().description, c.description);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, DbfBrokenFile,
    ::testing::Values(
        BrokenCase{"good.dbf", ""},
        BrokenCase{"bytes_after_last_record.dbf", ""},
        BrokenCase{"no_end_mark.dbf", ""},
        BrokenCase{"empty_file.dbf", "The file is too short to be a table."},
        BrokenCase{"truncated_header.dbf", "The file is too short to be a table."},
        BrokenCase{"not_a_table.dbf", "The file is not a table."},
        BrokenCase{"count_past_eof.dbf",
                   "The table is damaged: its header counts 5 records, but the file holds only 2."},
        BrokenCase{"header_length_past_eof.dbf", "The table's header is damaged: its length does not fit the file."},
        BrokenCase{"cut_in_field_list.dbf", "The table's header is damaged: its length does not fit the file."},
        BrokenCase{"no_field_terminator.dbf", "The table's header is damaged: the field list has no end mark."},
        BrokenCase{"record_length_mismatch.dbf",
                   "The table's header is damaged: the record length does not match its fields."},
        BrokenCase{"unknown_field_type.dbf",
                   "The table's header is damaged. The field \"QTY\" has the type \"X\", which this program cannot keep."},
        BrokenCase{"zero_width_field.dbf",
                   "The table's header is damaged. The field \"QTY\" must be 1 to 20 characters wide."},
        BrokenCase{"logical_too_wide.dbf",
                   "The table's header is damaged. The field \"OK\" must be 1 character wide."},
        BrokenCase{"no_fields.dbf", "The table's header is damaged: its length does not fit the file."}),
    [](const auto& info) {
      // Turns the file stem into a test name, so count_past_eof.dbf becomes CountPastEof.
      std::string n = info.param.file;
      std::string out;
      bool up = true;
      for (char ch : n.substr(0, n.find('.'))) {
        if (ch == '_') {
          up = true;
        } else {
          out += up ? static_cast<char>(std::toupper(static_cast<unsigned char>(ch))) : ch;
          up = false;
        }
      }
      return out;
    });

}  // namespace
}  // namespace zelk
