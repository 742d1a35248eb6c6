/*
 * Checks the three feed-library table creators through one parameterised suite, with a CreatorCase
 * for each library. Each case creates the table in CISLPATH and reads it back twice, once through
 * CRYPTDBSERVER and once through the dbfread helper. It expects a single starter record whose
 * record-number column holds 1 and whose other cells are all blank. The failure tests either point
 * CISLPATH at a folder that does not exist or keep the table open, then check the stop box the
 * creator shows.
 */
#include "core/library/feed_library_create.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/folders.h"
#include "core/library/crypt_db_server.h"
#include "core/library/feed_library_layouts.h"
#include "support/dbfread.h"
#include "support/recording_channel.h"
#include "support/row_name.h"
#include "support/test_env.h"

namespace zelk {
namespace {

using test::recorder;

// One row per creator: create receives a WindowHandle (the tests pass {}), library selects the
// layout and file info to check against, and not_created is the exact box text expected when
// creation fails.
struct CreatorCase {
  const char* name;
  bool (*create)(WindowHandle);
  FeedLibrary library;
  const char* not_created;
};

class FeedLibraryCreate : public ::testing::TestWithParam<CreatorCase> {};

TEST_P(FeedLibraryCreate, MakesOneStarterRecordWithCodeOne) {
  const auto& c = GetParam();
  const FeedLibraryInfo& info = feed_library_info(c.library);
  std::filesystem::create_directories(CISLPATH);
  ASSERT_TRUE(c.create({}));
  const std::string path = CISLPATH + "/" + info.table_file;

  CRYPTDBSERVER server;
  ASSERT_TRUE(server.INIT(path, false, false));
  ASSERT_EQ(server.record_count(), 1u);
  // Field positions are 1-based, so the loop runs from 1 through field_count inclusive.
  for (int pos = 1; pos <= server.field_count(); ++pos) {
    const DbfValue value = server.FIELDGET(pos);
    if (server.field_name(pos) == info.record_number_column) {
      EXPECT_EQ(value, DbfValue(1.0));
    } else if (const auto* text = std::get_if<std::string>(&value)) {
      EXPECT_EQ(text->find_first_not_of(' '), std::string::npos) << server.field_name(pos);
    } else {
      EXPECT_TRUE(is_empty(value)) << server.field_name(pos);
    }
  }
  server.close();

  // The on-disk header, decimals included, must equal the layout that feed_library_fields declares
  // for the library.
  EXPECT_EQ(test::dbfread_layout(path, test::kWithDecimals),
            test::layout_text(feed_library_fields(c.library), test::kWithDecimals));
  const auto rows = test::dbfread_records(path);
  ASSERT_EQ(rows.size(), 1u);
  const FieldList fields = feed_library_fields(c.library);
  ASSERT_EQ(rows[0].size(), fields.size());
  for (std::size_t i = 0; i < fields.size(); ++i) {
    // dbfread renders the record-number cell as "1", an empty character cell as "" and any other
    // empty field as "None", so those are the expected texts per column type.
    const std::string expected = fields[i].name == info.record_number_column ? "1" : fields[i].type == 'C' ? "" : "None";
    EXPECT_EQ(rows[0][i], expected) << fields[i].name;
  }
}

TEST_P(FeedLibraryCreate, ReportsATableThatCannotBeCreated) {
  const auto& c = GetParam();
  // The folder is never created, so creating a table inside it fails.
  CISLPATH = test::home_dir().string() + "/no such folder";
  // The message is registered before the call; the single box it produces must then carry the
  // caption, the same text and the Stop icon.
  recorder().expect(c.not_created);
  EXPECT_FALSE(c.create({}));
  ASSERT_EQ(recorder().boxes().size(), 1u);
  EXPECT_EQ(recorder().boxes()[0].caption, "Hata...");
  EXPECT_EQ(recorder().boxes()[0].text, c.not_created);
  EXPECT_EQ(recorder().boxes()[0].icon, BoxIcon::Stop);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, FeedLibraryCreate,
    ::testing::Values(CreatorCase{"Inra", RMAT_CREATE_IN, FeedLibrary::Inra2018, "IFUSKUMAD.DBF file could not be created!"},
                      CreatorCase{"Nasem", RMAT_CREATE_NAS, FeedLibrary::Nasem21, "Failed to create NASEMKUMAD.DBF file!"},
                      CreatorCase{"Nrc", RMAT_CREATE_NRC, FeedLibrary::Nrc2001, "ZNRC01KUMAD.DBF file could not be created!"}),
    test::RowName());

TEST(FeedLibraryCreate, ReportsATableThatIsInUse) {
  std::filesystem::create_directories(CISLPATH);
  ASSERT_TRUE(RMAT_CREATE_IN({}));
  CRYPTDBSERVER holder;
  // holder keeps the freshly created table open while the creator runs a second time.
  ASSERT_TRUE(holder.INIT(CISLPATH + "/IFUSKUMAD.DBF", false, false));
  // The open table cannot be replaced; the one in use keeps its record.
  recorder().expect("IFUSKUMAD.DBF file could not be created!");
  EXPECT_FALSE(RMAT_CREATE_IN({}));
  EXPECT_EQ(holder.record_count(), 1u);
}

}  // namespace
}  // namespace zelk
