/*
 * Implements the table server's open and its append with retry. APPEND bundles three things for
 * append_with_retry: the table's own append, the error text of its status, and the table's file
 * name as the box caption.
 */
#include "core/data/db_server_r.h"

#include "core/data/append_retry.h"
#include "core/data/data_file_access.h"

namespace zelk {

std::string append_error_text(const DbfTable& table) {
  if (!table.has_status()) return "?";
  const DbfStatus status = table.status();
  return "Error: " + status.caption + "\r\n" + status.description;
}

bool DBSERVERR::INIT(const std::string& path, bool shared, bool read_only, DbfFileSystem* fs) {
  return open(path, {.shared = shared, .read_only = read_only, .file_system = fs});
}

bool DBSERVERR::APPEND(bool release_locks) {
  AppendAttempt attempt;
  attempt.append = [this, release_locks] { return append(release_locks); };
  attempt.status = [this] { return append_error_text(*this); };
  attempt.caption = label();
  attempt.heading = "Adding Record:";
  return append_with_retry(attempt);
}

std::string DBSERVERR::label() const { return file_name_part(path()); }

}  // namespace zelk
