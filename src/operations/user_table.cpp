/*
 * Keeps the user table: a DBF file of names and password hashes with a unique name index.
 * KONTPWDBF creates the table with the default user when it is missing, rewrites it when it still
 * holds clear passwords or a narrow password field, and builds the index when that is absent.
 * KSERVER opens the table after the same rewrite check. It then reads and writes one user row at a
 * time through seek, append and the password calls.
 */
#include "operations/user_table.h"

#include "core/data/append_retry.h"
#include "core/data/data_file_access.h"
#include "core/data/db_server_r.h"
#include "core/folders.h"
#include "core/messages.h"
#include "operations/ops_text.h"
#include "operations/password_hash.h"
#include "platform/dbf/dbf_file_io.h"

namespace zelk {
namespace {

constexpr const char* kCaption = "Error...";

// Warning box without an owner, the way every message of the user table shows.
void user_table_warning(const std::string& text) { UYARI(WindowHandle{}, std::string(kCaption), text); }

bool table_exists() { return existing_data_file(user_table_path()).has_value(); }

struct UserRow {
  std::string name;
  std::string password;  // as stored: a hash, a clear password, or blank
  bool deleted = false;
};

// Reads every row; nothing (and the reason in `error`) when the table cannot be opened.
std::optional<std::vector<UserRow>> read_rows(const std::string& path, bool& needs_migration, std::string& error) {
  DbfTable table;
  if (!table.open(path, {.shared = true, .read_only = true})) {
    error = table.status().description;
    return std::nullopt;
  }
  const int pos = table.field_pos("PASSWORD");
  // field_pos is 1-based and gives 0 for a missing field. So a missing field, or one narrower than
  // kPasswordWidth, calls for a rewrite.
  needs_migration = pos == 0 || table.fields()[pos - 1].width < kPasswordWidth;
  std::vector<UserRow> rows;
  // Deleted rows are read too, so the rewrite can keep them as deleted; the earlier setting is
  // restored afterwards.
  const bool hidden = set_hide_deleted(false);
  for (table.go_top(); !table.eof(); table.skip()) {
    UserRow row{table.get_string("KULL_ID"), table.get_string("PASSWORD"), table.deleted()};
    // Blank passwords stay blank; any other value that is not a hash marks the table for
    // rewriting.
    if (!ops_trim(row.password).empty() && !is_password_hash(row.password)) needs_migration = true;
    rows.push_back(std::move(row));
  }
  set_hide_deleted(hidden);
  table.close();
  return rows;
}

bool create_index_on(DbfTable& table) { return table.create_index(user_index_path(), {user_index_order()}); }

}  // namespace

std::string user_table_path() { return program_data_dir + "/" + kUserTableFile; }
std::string user_index_path() { return program_data_dir + "/" + kUserIndexFile; }

std::vector<DbfField> user_table_fields() {
  return {{"KULL_ID", 'C', kUserNameWidth, 0}, {"PASSWORD", 'C', kPasswordWidth, 0}};
}

DbfOrderDef user_index_order() { return DbfOrderDef::on_field("KULLIDX", "KULL_ID", true); }

bool CREAPWDBF() {
  const std::string path = user_table_path();
  // DbfTable::create reports failure with a true value; the negated call in
  // migrate_clear_passwords relies on the same convention.
  if (DbfTable::create(path, user_table_fields())) {
    user_table_warning("Unable to create protection file.");
    return false;
  }
  DBSERVERR table;
  if (!table.INIT(path, false, false)) {
    user_table_warning(std::string(kUserTableFile) + " Cannot open protection file: " +
                       table.status().description);
    return false;
  }
  if (!create_index_on(table)) {
    table.close();
    user_table_warning(std::string(kUserTableFile) + " autentication file indexing failed...");
    return false;
  }
  // The default password is hashed before the row exists, so the file never holds it in clear.
  const auto hash = hash_password(default_user_password());
  if (!hash || !table.APPEND()) {
    table.close();
    user_table_warning(std::string(kUserTableFile) + " Adding record to autentication file failed...");
    return false;
  }
  table.put("KULL_ID", std::string(kDefaultUserName));
  table.put("PASSWORD", *hash);
  const bool written = table.commit();
  // Close is attempted even when the commit failed, and both must succeed.
  return table.close() && written;
}

bool migrate_clear_passwords() {
  const auto found = existing_data_file(user_table_path());
  if (!found) return true;
  bool needed = false;
  std::string error;
  const auto rows = read_rows(*found, needed, error);
  if (!rows) {
    user_table_warning("Cannot open autentication file: " + error);
    return false;
  }
  // A table that already holds only hashes and blanks, in a wide enough field, is left as it is.
  if (!needed) return true;

  // The rows go to a new file beside the old one. The old file is replaced by rename only after
  // every row is written, so a failure leaves the old table whole.
  const std::string temp = *found + ".new";
  bool ok = !DbfTable::create(temp, user_table_fields());
  if (ok) {
    DbfTable fresh;
    ok = fresh.open(temp);
    for (const UserRow& row : *rows) {
      if (!ok) break;
      std::string stored = row.password;
      if (!ops_trim(stored).empty() && !is_password_hash(stored)) {
        const auto hash = hash_password(stored);
        ok = hash.has_value();
        if (!ok) break;
        stored = *hash;
      }
      // A blank password is not written, so it stays blank in the new file.
      ok = fresh.append() && fresh.put("KULL_ID", row.name) && (ops_trim(stored).empty() || fresh.put("PASSWORD", stored));
      // Deleted rows are copied and then marked deleted, which keeps the row count and order.
      if (ok && row.deleted) ok = fresh.delete_record();
    }
    ok = ok && fresh.commit();
    ok = fresh.close() && ok;
  }
  if (ok) ok = posix_file_system().rename(temp, *found).ok();
  if (!ok) {
    // The partly written new file is removed, and the old table stays as it was.
    posix_file_system().remove(temp);
    user_table_warning(std::string(kUserTableFile) +
                       " passwords could not be protected; nobody can log on until the file can be rewritten.");
    return false;
  }
  // The old index named rows of the old file; build it anew from the rewritten one.
  DbfTable table;
  // The rebuilt index is written to user_index_path in place of the old one.
  if (table.open(*found) && create_index_on(table)) return table.close();
  user_table_warning("Autentication file indexing failed...");
  return false;
}

bool KONTPWDBF() {
  if (!table_exists()) return CREAPWDBF();
  if (!migrate_clear_passwords()) return false;
  // An existing index is used as it is; only a missing one is built.
  if (existing_data_file(user_index_path())) return true;
  DBSERVERR table;
  if (!table.INIT(user_table_path(), false, false)) {
    user_table_warning("Cannot open autentication file: " + table.status().description);
    return false;
  }
  if (!create_index_on(table) || !table.commit()) {
    table.close();
    user_table_warning("Autentication file indexing failed...");
    return false;
  }
  return table.close();
}

KSERVER::KSERVER() {
  // A table copied in from an older installation may still hold clear passwords.
  if (!migrate_clear_passwords()) return;
  if (!table_.open(user_table_path(), {.shared = true, .read_only = false})) return;
  // The index is optional here; without it, no order is set.
  if (const auto index = existing_data_file(user_index_path())) {
    table_.open_index(*index, {user_index_order()});
    table_.set_order(1);
  }
  table_.go_top();
}

KSERVER::~KSERVER() { table_.close(); }

bool KSERVER::seek(std::string_view name) {
  // Goes to the top first, so every search starts from the same place whatever row was current.
  table_.go_top();
  return table_.seek(name, false, true);
}

bool KSERVER::append() {
  AppendAttempt attempt;
  attempt.append = [this] { return table_.append(); };
  // The table's error text and the captions are handed to append_with_retry for its messages.
  attempt.status = [this] { return append_error_text(table_); };
  attempt.caption = kUserTableFile;
  attempt.heading = "Adding Record:";
  return append_with_retry(attempt);
}

// At end of file there is no current row, so the name is empty.
std::string KSERVER::KULL_ID() const { return table_.eof() ? std::string() : table_.get_string("KULL_ID"); }

bool KSERVER::KULL_ID(std::string_view name) { return table_.put("KULL_ID", std::string(name)); }

bool KSERVER::password_matches(std::string_view typed) const {
  // With no current row there is no match, whatever was typed.
  if (table_.eof()) return false;
  return verify_password(table_.get_string("PASSWORD"), typed);
}

bool KSERVER::set_password(std::string_view typed) {
  const auto hash = hash_password(typed);
  // If hashing fails, nothing is written and the call returns false.
  return hash && table_.put("PASSWORD", *hash);
}

std::vector<std::string> KSERVER::user_names() {
  std::vector<std::string> names;
  if (!table_.is_open()) return names;
  // Walks the whole table, skipping blank names, and leaves the position at end of file, so a seek
  // is needed before another row can be read.
  for (table_.go_top(); !table_.eof(); table_.skip()) {
    std::string name = ops_trim(table_.get_string("KULL_ID"));
    if (!name.empty()) names.push_back(std::move(name));
  }
  return names;
}

}  // namespace zelk
