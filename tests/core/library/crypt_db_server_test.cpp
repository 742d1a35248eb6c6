/*
 * Checks CRYPTDBSERVER on the feed library tables. Values written through it read back plain,
 * while the file on disk holds the cipher of the chosen columns, so neither a plain DbfTable nor
 * an independent reader sees a number there. make_library creates each table and opens it with the
 * library's opener rules before a test appends and writes. Further tests cover which columns stay
 * plain, where the key comes from, column lookup by position or name, and the retry box when a
 * record cannot be written.
 */
#include "core/library/crypt_db_server.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "core/data/data_openers.h"
#include "core/data/failing_files.h"
#include "core/folders.h"
#include "core/library/cipher_keys.h"
#include "core/library/crypt.h"
#include "core/library/feed_library_layouts.h"
#include "core/turkish_text.h"
#include "platform/dbf/cp1254.h"
#include "support/dbfread.h"
#include "support/fake_retry_clock.h"
#include "support/recording_channel.h"
#include "support/row_name.h"
#include "support/test_env.h"

namespace zelk {
namespace {

using test::recorder;

std::string library_path(FeedLibrary library) {
  // Makes sure the library folder exists before the table file is named inside it.
  std::filesystem::create_directories(CISLPATH);
  return CISLPATH + "/" + feed_library_info(library).table_file;
}

// Creates the library table and opens it as its opener does.
std::string make_library(FeedLibrary library, CRYPTDBSERVER& server) {
  const std::string path = library_path(library);
  // The test takes a false result from create as success; only then is the new file opened and the
  // library's opener rules applied to the server.
  EXPECT_FALSE(DbfTable::create(path, feed_library_fields(library)));
  EXPECT_TRUE(server.INIT(path, false, false));
  apply_library_opener_rules(server, library);
  return path;
}

struct ServerCase {
  const char* name;
  FeedLibrary library;
  const char* plain_text_column;   // a plain text key column
  const char* code_column;         // the numeric code column
};

class CryptDbServerLibrary : public ::testing::TestWithParam<ServerCase> {};

TEST_P(CryptDbServerLibrary, NutrientReadsBackPlainWhileTheFileHoldsNoNumber) {
  const auto& c = GetParam();
  const FeedLibraryInfo& info = feed_library_info(c.library);
  CRYPTDBSERVER server;
  const std::string path = make_library(c.library, server);
  ASSERT_TRUE(server.APPEND());
  // Both cells fill the 11-character width exactly, so what is read back equals what was written.
  const std::string cell = "      12.50";
  const std::string negative = "     -3.200";
  // field_pos is one-based, and the column right after dry matter, dm + 1, is enciphered as well.
  const int dm = server.field_pos(info.dry_matter_column);
  ASSERT_GT(dm, 0);
  ASSERT_TRUE(server.FIELDPUT(dm, cell));
  ASSERT_TRUE(server.FIELDPUT(dm + 1, negative));
  ASSERT_TRUE(server.FIELDPUT(c.plain_text_column, std::string("Arpa ışığı")));
  ASSERT_TRUE(server.FIELDPUT(c.code_column, 7.0));
  ASSERT_TRUE(server.commit());

  EXPECT_EQ(server.FIELDGET(dm), DbfValue(cell));
  EXPECT_EQ(server.FIELDGET(dm + 1), DbfValue(negative));
  // Reading by name and by the column's position must give the same value.
  EXPECT_EQ(server.FIELDGET(c.plain_text_column), server.FIELDGET(server.field_pos(c.plain_text_column)));
  ASSERT_TRUE(server.close());

  DbfTable plain;
  ASSERT_TRUE(plain.open(path));
  const std::string stored = plain.get_raw(dm);
  EXPECT_EQ(stored.size(), 11u);
  EXPECT_NE(stored, cell);
  // The stored bytes are exactly Crypt of the cell under the server's key, still 11 bytes, with no
  // digit, sign, point or blank left for a number parser.
  EXPECT_EQ(stored, Crypt(cell, server.crypt_key()));
  EXPECT_EQ(stored.find_first_of("0123456789-. ", 0), std::string::npos);
  EXPECT_FALSE(plain.get_number(dm).has_value());
  EXPECT_FALSE(plain.get_number(dm + 1).has_value());
  // Plain and numeric columns are stored as they are.
  EXPECT_EQ(plain.get_string(c.plain_text_column).substr(0, 15), "Arpa ışığı");
  EXPECT_EQ(plain.get_number(c.code_column), 7.0);
  plain.close();

  // An independent reader sees the layout and the plain columns; the nutrient is no number to it.
  EXPECT_EQ(test::dbfread_layout(path, test::kWithDecimals),
            test::layout_text(feed_library_fields(c.library), test::kWithDecimals));
  const auto rows = test::dbfread_records(path);
  ASSERT_EQ(rows.size(), 1u);
  // dbfread rows are zero-based, hence field_pos - 1.
  EXPECT_EQ(rows[0][static_cast<std::size_t>(server.field_pos(c.plain_text_column) - 1)], "Arpa ışığı");
  EXPECT_EQ(rows[0][static_cast<std::size_t>(server.field_pos(c.code_column) - 1)], "7");
  const std::string seen = rows[0][static_cast<std::size_t>(dm - 1)];
  // The reader decodes the high cipher bytes to multi-byte UTF-8, so characters are counted as
  // bytes that are not continuation bytes (not of the form 10xxxxxx); eleven means none was lost
  // or trimmed.
  EXPECT_EQ(std::count_if(seen.begin(), seen.end(), [](char ch) { return (ch & 0xC0) != 0x80; }), 11)
      << "all eleven characters survive a reader that strips blanks";
  EXPECT_EQ(seen.find_first_of("0123456789-. "), std::string::npos);
}

TEST_P(CryptDbServerLibrary, BlankValuesAreStoredBlank) {
  const auto& c = GetParam();
  CRYPTDBSERVER server;
  const std::string path = make_library(c.library, server);
  ASSERT_TRUE(server.APPEND());
  const int dm = server.field_pos(feed_library_info(c.library).dry_matter_column);
  // An all-blank value is stored unenciphered, and a nutrient column never written, dm + 5, reads
  // back as blanks too.
  ASSERT_TRUE(server.FIELDPUT(dm, std::string(11, ' ')));
  EXPECT_EQ(server.FIELDGET(dm), DbfValue(std::string(11, ' ')));
  EXPECT_EQ(server.FIELDGET(dm + 5), DbfValue(std::string(11, ' ')));
  ASSERT_TRUE(server.close());
  DbfTable plain;
  ASSERT_TRUE(plain.open(path));
  EXPECT_EQ(plain.get_raw(dm), std::string(11, ' '));
}

INSTANTIATE_TEST_SUITE_P(Libraries, CryptDbServerLibrary,
                         ::testing::Values(ServerCase{"DryMatter", FeedLibrary::DryMatter, "YM_ADI", "KOD"},
                                           ServerCase{"AirDry", FeedLibrary::AirDry, "GRUBU", "KOD"},
                                           ServerCase{"Nrc2001", FeedLibrary::Nrc2001, "FEEDNAME", "CODE"},
                                           ServerCase{"Inra2018", FeedLibrary::Inra2018, "YM_ADI", "KOD"},
                                           ServerCase{"Nasem21", FeedLibrary::Nasem21, "FD_NAME", "FD_INDEX"}),
                         test::RowName());

struct PriceCase {
  const char* name;
  FeedLibrary library;
  const char* column;
  bool enciphered;
};

class CryptDbServerPrice : public ::testing::TestWithParam<PriceCase> {};

TEST_P(CryptDbServerPrice, PriceAndWeightAreStoredAsTheirTableWants) {
  const auto& c = GetParam();
  CRYPTDBSERVER server;
  const std::string path = make_library(c.library, server);
  ASSERT_TRUE(server.APPEND());
  const int pos = server.field_pos(c.column);
  const int width = server.fields()[static_cast<std::size_t>(pos - 1)].width;
  // Right-aligned 12.5 at the column's width: for width 11 that is seven blanks followed by 12.5.
  const std::string value = std::string(static_cast<std::size_t>(width - 4), ' ') + "12.5";
  ASSERT_TRUE(server.FIELDPUT(c.column, value));
  EXPECT_EQ(server.FIELDGET(c.column), DbfValue(value));
  ASSERT_TRUE(server.close());
  DbfTable plain;
  ASSERT_TRUE(plain.open(path));
  // The raw bytes differ from the value exactly when the row says the column is enciphered.
  EXPECT_EQ(plain.get_raw(pos) != value, c.enciphered);
}

INSTANTIATE_TEST_SUITE_P(Columns, CryptDbServerPrice,
                         ::testing::Values(PriceCase{"DryMatterPrice", FeedLibrary::DryMatter, "FIATI", true},
                                           PriceCase{"AirDryPrice", FeedLibrary::AirDry, "FIATI", true},
                                           PriceCase{"AirDryWeight", FeedLibrary::AirDry, "WEIGHT", true},
                                           PriceCase{"DryMatterGroup", FeedLibrary::DryMatter, "GRUBU", false},
                                           PriceCase{"InraPrice", FeedLibrary::Inra2018, "FIATI", false},
                                           PriceCase{"NasemPrice", FeedLibrary::Nasem21, "FD_PRICE", false},
                                           PriceCase{"NasemConc", FeedLibrary::Nasem21, "FD_CONC", false}),
                         test::RowName());

TEST(CryptDbServer, ColumnByPositionNameAnyCaseOrMemberGivesTheSameValue) {
  CRYPTDBSERVER server;
  make_library(FeedLibrary::DryMatter, server);
  ASSERT_TRUE(server.APPEND());
  ASSERT_TRUE(server.NOIVARPUT("dm", std::string("      88.00")));
  const DbfValue expected = std::string("      88.00");
  // Position 5 is the DM column of this layout; the names dm, DM and Dm and the NOIVAR accessors
  // all reach the same cell.
  EXPECT_EQ(server.FIELDGET(5), expected);
  EXPECT_EQ(server.FIELDGET("DM"), expected);
  EXPECT_EQ(server.FIELDGET("Dm"), expected);
  EXPECT_EQ(server.NOIVARGET("DM"), expected);
}

TEST(CryptDbServer, MissingColumnReadsNothingAndWritesNothing) {
  CRYPTDBSERVER server;
  make_library(FeedLibrary::DryMatter, server);
  ASSERT_TRUE(server.APPEND());
  EXPECT_TRUE(is_empty(server.FIELDGET("NOSUCH")));
  // Positions 0 and 99 are out of range, like an unknown name; writes to them fail without setting
  // a status.
  EXPECT_TRUE(is_empty(server.FIELDGET(0)));
  EXPECT_TRUE(is_empty(server.FIELDGET(99)));
  EXPECT_FALSE(server.FIELDPUT("NOSUCH", std::string("1")));
  EXPECT_FALSE(server.FIELDPUT(99, std::string("1")));
  EXPECT_FALSE(server.has_status());
}

// A text column wider than a number cell, and a plain list replaced after the open: what is read is
// what was written, and the file holds the cipher of the whole width only where the list says.
TEST(CryptDbServer, WideTextAndReplacedPlainListReadBackAsWritten) {
  std::filesystem::create_directories(CISLPATH);
  const std::string path = CISLPATH + "/NOTES.DBF";
  ASSERT_FALSE(DbfTable::create(path, {{"NOTE", 'C', 40, 0}, {"NAME", 'C', 20, 0}}));
  CRYPTDBSERVER server;
  ASSERT_TRUE(server.INIT(path, false, false));
  // Key and plain list are set after INIT, replacing whatever the open gave this table.
  server.CRYPTKEY("KWPB");
  server.NOENCRYPT({"NAME"});
  const std::string note = "Kuru ot, ışıkta kurutulmuş ve balyalı";
  ASSERT_TRUE(server.APPEND());
  ASSERT_TRUE(server.FIELDPUT("NOTE", note));
  ASSERT_TRUE(server.FIELDPUT("NAME", std::string("Arpa")));
  ASSERT_TRUE(server.commit());
  // Values come back padded to the column width, 40 for NOTE and 20 for NAME.
  EXPECT_EQ(server.FIELDGET("NOTE"), DbfValue(utf8_pad_right(note, 40)));
  EXPECT_EQ(server.FIELDGET("NAME"), DbfValue(utf8_pad_right("Arpa", 20)));
  ASSERT_TRUE(server.close());

  DbfTable plain;
  ASSERT_TRUE(plain.open(path));
  // On disk NOTE is the cipher of the whole padded width after conversion to CP1254, while NAME,
  // on the plain list, is stored as text.
  EXPECT_EQ(plain.get_raw(1), Crypt(utf8_to_cp1254(utf8_pad_right(note, 40)), "KWPB"));
  EXPECT_EQ(plain.get_string(2), utf8_pad_right("Arpa", 20));
}

TEST(CryptDbServer, KeyAndPlainColumnsComeFromTheExactFileName) {
  std::filesystem::create_directories(CISLPATH);
  const std::string path = CISLPATH + "/matkumad7.dbf";
  ASSERT_FALSE(DbfTable::create(path, KMM_STRCREATE()));
  CRYPTDBSERVER server;
  ASSERT_TRUE(server.INIT(path, false, false));
  // A lower-case matkumad7.dbf gets no key and no plain columns, since the lookup uses the exact
  // file name.
  EXPECT_EQ(server.crypt_key(), "");
  EXPECT_TRUE(server.plain_columns().empty());

  CRYPTDBSERVER inra;
  make_library(FeedLibrary::Inra2018, inra);
  EXPECT_EQ(inra.crypt_key(), "QELB");
  // The INRA table does get its key and plain list, its name reads in upper case, and
  // is_plain_column ignores letter case.
  EXPECT_EQ(inra.dbf_name(), "IFUSKUMAD.DBF");
  EXPECT_TRUE(inra.is_plain_column("fiati"));
}

TEST(CryptDbServer, KeysComeFromTheUsersKeyFileWhenItGivesThem) {
  CRYPTDBSERVER before;
  make_library(FeedLibrary::DryMatter, before);
  EXPECT_EQ(before.crypt_key(), "KWPB");
  before.close();

  std::filesystem::create_directories(cipher_key_file().parent_path());
  // Only the [Keys] section counts, and blanks around name and value are trimmed, so MATKUMAD7.DBF
  // gets ABCD and the XXXX under [Other] is ignored.
  std::ofstream(cipher_key_file()) << "; keys\n[Other]\nMATKUMAD7.DBF=XXXX\n[Keys]\n MATKUMAD7.DBF = ABCD \n";
  CRYPTDBSERVER server;
  ASSERT_TRUE(server.INIT(library_path(FeedLibrary::DryMatter), false, false));
  EXPECT_EQ(server.crypt_key(), "ABCD");
  // Names the key file does not list keep their built-in keys.
  EXPECT_EQ(library_cipher_key("MATNRC7.DBF"), "PLIZ");
  EXPECT_EQ(nrc2001_opener_key(), "KWPB");
}

TEST(CryptDbServer, AppendThatKeepsFailingAsksAndCancelGivesFailure) {
  test::FakeRetryClock clock;
  test::FailingFileSystem files;
  CRYPTDBSERVER server;
  const std::string path = library_path(FeedLibrary::Inra2018);
  ASSERT_FALSE(DbfTable::create(path, INMAT_STRCREATE()));
  // With writes failing, the first record cannot be stored, so the next APPEND has to deal with
  // it.
  files.fail_writes_from = 1;
  ASSERT_TRUE(server.INIT(path, false, false, &files));
  // The first record cannot reach the disk, so the table takes no second one.
  ASSERT_TRUE(server.APPEND());
  ASSERT_TRUE(server.FIELDPUT("DM", std::string("      12.50")));
  // The second APPEND must first store the pending record; its failure raises a Retry/Cancel box
  // captioned with the table name, and Cancel makes APPEND fail.
  recorder().expect("Adding record:", BoxAnswer::Cancel);
  EXPECT_FALSE(server.APPEND());
  ASSERT_EQ(recorder().boxes().size(), 1u);
  EXPECT_EQ(recorder().boxes()[0].caption, "IFUSKUMAD.DBF");
  EXPECT_EQ(recorder().boxes()[0].buttons, BoxButtons::RetryCancel);
  EXPECT_EQ(recorder().boxes()[0].text.rfind("Adding record:\r\n\r\nError: ", 0), 0u);
  // The fake clock must have advanced by at least five seconds during the failed APPEND.
  EXPECT_GE(clock.now_.time_since_epoch(), std::chrono::seconds(5));
}

}  // namespace
}  // namespace zelk
