/*
 * Finds feed libraries whose stored values are still plain and rewrites them through a
 * CRYPTDBSERVER set up with the library's rules. encipher_plain_library opens the table
 * exclusively and takes a sample through sample_library; ISRMCRYPT then decides whether the table
 * is already converted. Otherwise write_enciphered_copy writes each record into a temporary table,
 * which is renamed over the original. The REFMATCRYPT routines each convert one library, and
 * convert_plain_libraries runs all five in turn behind a progress window.
 */
#include "core/library/library_encipher.h"

#include <array>
#include <string>

#include "core/problem/problem_text.h"
#include "core/data/data_file_access.h"
#include "core/data/data_openers.h"
#include "core/folders.h"
#include "core/library/crypt_db_server.h"
#include "core/messages.h"
#include "platform/dbf/dbf_table.h"

namespace zelk {
namespace {

// Three values are enough, because a single enciphered value in the joined sample is enough to
// make ISRMCRYPT true.
constexpr std::size_t kSampleValues = 3;

struct ConversionRow {
  FeedLibrary library;
  // The ranges start after each table's key columns. INRA has 8 key columns, so fields 9 to 16 are
  // its first eight nutrients, from DM on. The dry-matter library has 4, so fields 8 to 15 are its
  // nutrients from the fourth to the eleventh.
  int first_sampled;  // field numbers from 1, in the table's own order
  int last_sampled;
  const char* open_failed;
};

constexpr std::array<ConversionRow, 5> kConversions{{
    {FeedLibrary::DryMatter, 8, 15, "MATKUMAD7.DBF data file could not be opened: "},
    {FeedLibrary::Nrc2001, 8, 15, "ZNRC01KUMAD.DBF data file could not be opened: "},
    {FeedLibrary::AirDry, 8, 15, "MATNRC7.DBF data file could not be opened: "},
    {FeedLibrary::Inra2018, 9, 16, "IFUSKUMAD.DBF data file could not be opened! : "},
    {FeedLibrary::Nasem21, 9, 16, "NASEMKUMAD.DBF data file could not be opened! : "},
}};

// Falls back to the dry-matter row, so a reference is always returned.
const ConversionRow& conversion_row(FeedLibrary library) {
  for (const auto& row : kConversions) {
    if (row.library == library) return row;
  }
  return kConversions.front();
}

using problem_text::trim;

// Up to three non-empty values of the given fields, record after record from the top.
std::string sample_fields(DbfTable& table, int first, int last) {
  std::string sample;
  std::size_t taken = 0;
  // Values from several records and fields are joined with no separator, which is harmless because
  // ISRMCRYPT looks only at single characters. For example "12.5", "-3" and "0.7" give
  // "12.5-30.7", which counts as plain.
  for (table.go_top(); !table.eof() && taken < kSampleValues; table.skip()) {
    for (int pos = first; pos <= last && taken < kSampleValues; ++pos) {
      // Stops at the table's last field, so a table with fewer fields is sampled only up to its
      // end.
      if (!table.layout().valid_pos(pos)) break;
      const std::string value = trim(table.get_string(pos));
      // Blank cells are skipped so that leading empty records do not leave the sample short.
      if (value.empty()) continue;
      sample += value;
      ++taken;
    }
  }
  return sample;
}

// The text columns that the library's server enciphers, by position.
std::vector<int> enciphered_columns(const DbfTable& table, FeedLibrary library) {
  // The rules are set up the same way write_enciphered_copy sets up its server, so the columns
  // checked here are exactly the ones the copy would encipher.
  CRYPTDBSERVER rules;
  rules.use_rules_of(feed_library_info(library).table_file);
  apply_library_opener_rules(rules, library);
  std::vector<int> out;
  for (int pos = 1; pos <= table.field_count(); ++pos) {
    const DbfField& field = table.layout().field(pos);
    if (field.type == 'C' && !rules.is_plain_column(field.name)) out.push_back(pos);
  }
  return out;
}

// What the table's stored values say: empty when every value that would be enciphered is blank.
std::string sample_library(DbfTable& table, FeedLibrary library) {
  const ConversionRow& row = conversion_row(library);
  std::string sample = sample_fields(table, row.first_sampled, row.last_sampled);
  if (!sample.empty()) return sample;
  // The sampled fields are empty throughout: any other enciphered column decides.
  for (int pos : enciphered_columns(table, library)) {
    sample = sample_fields(table, pos, pos);
    if (!sample.empty()) break;
  }
  return sample;
}

void conversion_failed(const char* table_file, const std::string& reason) {
  MESS2(std::string(table_file) + " file could not be enciphered! : " + reason);
}

// Writes every record of `original` through an enciphering server into a new table at `temp`.
// False after a message.
bool write_enciphered_copy(DbfTable& original, const std::string& temp, FeedLibrary library,
                           DbfFileSystem* fs) {
  const char* table_file = feed_library_info(library).table_file;
  // A returned error means the temporary table could not be created; its description goes into the
  // message.
  if (auto failed = DbfTable::create(temp, original.fields(), fs)) {
    conversion_failed(table_file, failed->description);
    return false;
  }
  CRYPTDBSERVER out;
  out.INIT(temp, false, false, fs);
  if (out.has_status() || !out.is_open()) {
    conversion_failed(table_file, out.status().description);
    return false;
  }
  // The library's rules are applied after opening and before the first FIELDPUT, so every value is
  // written under them.
  out.use_rules_of(table_file);
  apply_library_opener_rules(out, library);
  const int fields = original.field_count();
  for (original.go_top(); !original.eof(); original.skip()) {
    if (!out.APPEND()) return false;  // the user gave up in the append box
    for (int pos = 1; pos <= fields; ++pos) {
      // A FIELDPUT that fails without setting a status does not stop the copy; only a failure that
      // carries a status aborts it with a message.
      if (!out.FIELDPUT(pos, original.get(pos)) && out.has_status()) {
        conversion_failed(table_file, out.status().description);
        return false;
      }
    }
  }
  // The commit comes before the close, and both must succeed before the caller renames the
  // temporary table.
  if (!out.commit() || !out.close()) {
    conversion_failed(table_file, out.status().description);
    return false;
  }
  return true;
}

}  // namespace

// Examples: "12.5" and "-3" give false, "4A" gives true, and the empty text gives false, so an
// empty sample never counts as enciphered.
bool ISRMCRYPT(std::string_view text) {
  for (char c : text) {
    if (!(c >= '0' && c <= '9') && c != '.' && c != '-') return true;
  }
  return false;
}

bool encipher_plain_library(FeedLibrary library, DbfFileSystem* fs) {
  const FeedLibraryInfo& info = feed_library_info(library);
  const ConversionRow& row = conversion_row(library);
  const auto path = existing_data_file(CISLPATH + "/" + info.table_file);
  if (!path) {
    show_file_not_found(std::string(info.table_file) + " file not found..!");
    return false;
  }
  // Made writable first, because the open that follows is exclusive and read-write.
  make_writable(*path);
  DbfTable original;
  if (!original.open(*path, {.shared = false, .read_only = false})) {
    MESS2(row.open_failed + original.status().description);
    return false;
  }
  const std::string sample = sample_library(original, library);
  // An empty sample means there is nothing to convert, which also counts as success.
  if (sample.empty() || ISRMCRYPT(sample)) return true;  // enciphered, or nothing to encipher

  const std::string temp = *path + ".enciphering";
  // Renames and removals go through the given file system or the POSIX one, while the copy itself
  // receives fs unchanged.
  DbfFileSystem& files = fs != nullptr ? *fs : posix_file_system();
  bool ok = write_enciphered_copy(original, temp, library, fs);
  if (ok) {
    // The original stays locked until the new table has taken its name.
    const IoResult moved = files.rename(temp, *path);
    if (!moved.ok()) conversion_failed(info.table_file, io_error_text(moved.error));
    ok = moved.ok();
  }
  // The temporary table is removed whether the copy or the rename failed, so the original keeps
  // its name and contents.
  if (!ok) files.remove(temp);
  original.close();
  return ok;
}

void REFMATCRYPT(int) { encipher_plain_library(FeedLibrary::DryMatter); }
void REFMATCRYPT2(int) { encipher_plain_library(FeedLibrary::Nrc2001); }
void REFMATCRYPT3(int) { encipher_plain_library(FeedLibrary::AirDry); }
void REFMATCRYPT4(int) { encipher_plain_library(FeedLibrary::Inra2018); }
void REFMATCRYPT5(int) { encipher_plain_library(FeedLibrary::Nasem21); }

// Return values are not checked, so a failure in one library shows its own message and does not
// stop the libraries after it.
void convert_plain_libraries(WindowHandle owner) {
  auto progress = user_channel().open_progress(owner);
  progress->remove_stop_button();
  progress->show();
  user_channel().pause_ms(100);
  REFMATCRYPT(0);
  REFMATCRYPT2(0);
  REFMATCRYPT3(0);
  REFMATCRYPT4(0);
  REFMATCRYPT5(0);
  progress->hide();
}

}  // namespace zelk
