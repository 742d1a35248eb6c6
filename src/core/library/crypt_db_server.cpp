/*
 * Implements CRYPTDBSERVER over a privately inherited DbfTable. INIT opens the file and then calls
 * use_rules_of, which takes the key from cipher_keys and the plain columns from the library
 * layouts. mark_enciphered_columns caches a flag for each column, and it must run again whenever
 * the plain list or the table changes. FIELDGET, FIELDPUT and encode check that cache and pass
 * only non-blank text of enciphered columns through crypt_in_place, converting between UTF-8 and
 * Windows-1254 on the plain side. APPEND wraps the table's append in the shared retry.
 */
#include "core/library/crypt_db_server.h"

#include <algorithm>
#include <cctype>

#include "core/data/append_retry.h"
#include "core/data/data_file_access.h"
#include "core/data/db_server_r.h"
#include "core/library/cipher_keys.h"
#include "core/library/crypt.h"
#include "core/library/feed_library_layouts.h"
#include "platform/dbf/cp1254.h"

namespace zelk {
namespace {

bool same_name(std::string_view a, std::string_view b) {
  // The sizes must match before the characters are compared without regard to case.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::toupper(static_cast<unsigned char>(x)) == std::toupper(static_cast<unsigned char>(y));
         });
}

}  // namespace

bool CRYPTDBSERVER::INIT(const std::string& path, bool shared, bool read_only, DbfFileSystem* fs) {
  const bool opened = open(path, {.shared = shared, .read_only = read_only, .file_system = fs});
  // Only the file-name part counts, so the folder never changes the rules; they are chosen even
  // when the open failed.
  use_rules_of(file_name_part(path));
  return opened;
}

void CRYPTDBSERVER::NOENCRYPT(std::vector<std::string> plain_columns) {
  ANOCRYPTFLDS = std::move(plain_columns);
  // Without re-marking, the cached flags would still follow the old list.
  mark_enciphered_columns();
}

void CRYPTDBSERVER::use_rules_of(std::string_view table_file) {
  CDBFNAME = std::string(table_file);
  CCRYPTKEY = library_cipher_key(CDBFNAME);
  // Cleared so that a name outside the library list ends with no plain columns rather than the
  // previous table's.
  ANOCRYPTFLDS.clear();
  SETNOCRYPTFLDS();
}

void CRYPTDBSERVER::SETNOCRYPTFLDS() {
  if (const FeedLibraryInfo* info = feed_library_by_file(CDBFNAME)) {
    ANOCRYPTFLDS = feed_library_plain_columns(info->library);
  }
  mark_enciphered_columns();
}

bool CRYPTDBSERVER::is_plain_column(std::string_view name) const {
  return std::any_of(ANOCRYPTFLDS.begin(), ANOCRYPTFLDS.end(),
                     [&](const std::string& plain) { return same_name(plain, name); });
}

void CRYPTDBSERVER::mark_enciphered_columns() {
  enciphered_.clear();
  // Only character ('C') columns can be enciphered; the flag for field position p sits at index
  // p-1.
  for (const DbfField& field : fields()) enciphered_.push_back(field.type == 'C' && !is_plain_column(field.name));
}

bool CRYPTDBSERVER::enciphered(int pos) const {
  // Positions are 1-based; a position of 0 or below wraps to a huge size_t, fails the bound and
  // reads as not enciphered.
  const auto at = static_cast<std::size_t>(pos - 1);
  return at < enciphered_.size() && enciphered_[at];
}

DbfValue CRYPTDBSERVER::FIELDGET(int pos) const {
  if (!layout().valid_pos(pos)) return {};
  if (!enciphered(pos)) return get(pos);
  const std::string_view stored = record().raw(pos);
  // A blank stored cell was never enciphered, so the table reads it as it is.
  if (is_blank_text(stored)) return get(pos);
  // Deciphered where it will stay: a number cell fits the string itself, and is ASCII once plain.
  std::string text(stored);
  crypt_in_place(text, CCRYPTKEY);
  // Deciphered digits are plain ASCII and skip the conversion; only text with high bytes is
  // converted from Windows-1254.
  if (!is_ascii(text)) text = cp1254_to_utf8(text);
  return text;
}

DbfValue CRYPTDBSERVER::FIELDGET(std::string_view name) const { return FIELDGET(field_pos(name)); }

bool CRYPTDBSERVER::FIELDPUT(int pos, const DbfValue& value) {
  if (!layout().valid_pos(pos)) return false;
  const auto* text = std::get_if<std::string>(&value);
  // Plain columns, non-text values and blank text go through the table's ordinary put, so they are
  // stored unenciphered.
  if (!enciphered(pos) || text == nullptr || is_blank_text(*text)) return put(pos, value);
  return put_raw(pos, enciphered_bytes(pos, *text));
}

bool CRYPTDBSERVER::encode(int pos, const DbfValue& value, std::string& record) const {
  // `record` must be exactly one record long; otherwise nothing is written.
  if (!layout().valid_pos(pos) || record.size() != layout().record_length()) return false;
  const DbfField& field = layout().field(pos);
  char* out = record.data() + layout().offset(pos);
  const auto* text = std::get_if<std::string>(&value);
  if (!enciphered(pos) || text == nullptr || is_blank_text(*text)) return encode_field(field, value, out);
  encode_raw(field, enciphered_bytes(pos, *text), out);
  return true;
}

std::string CRYPTDBSERVER::enciphered_bytes(int pos, const std::string& text) const {
  std::string bytes = utf8_to_cp1254(text);
  // Padding comes before the cipher so that every byte of the width is enciphered: in an 11-byte
  // cell, "12.5" gains 7 blanks, and all 11 bytes become high bytes. Longer text is cut to the
  // width.
  bytes.resize(static_cast<std::size_t>(layout().field(pos).width), ' ');
  crypt_in_place(bytes, CCRYPTKEY);
  return bytes;
}

bool CRYPTDBSERVER::FIELDPUT(std::string_view name, const DbfValue& value) {
  return FIELDPUT(field_pos(name), value);
}

bool CRYPTDBSERVER::APPEND(bool release_locks) {
  AppendAttempt attempt;
  // The retry calls this closure again; status gives the error text to show, under the table's
  // file name.
  attempt.append = [this, release_locks] { return append(release_locks); };
  attempt.status = [this] { return append_error_text(*this); };
  attempt.caption = CDBFNAME;
  attempt.heading = "Adding record:";
  return append_with_retry(attempt);
}

}  // namespace zelk
