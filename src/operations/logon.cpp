/*
 * Drives the start-up log-on without its window. LogonCheck::fill reads the operation codes
 * through the shared OISLSERVER table, adding a Base row to an empty table. It closes that table
 * before it creates a KSERVER for the user names. matches and attempt use that server, so fill
 * must run first. attempt counts wrong passwords up to kLogonTries and stores the user's KULL_ID
 * on success. complete_logon makes the chosen operation current, fills starter data into its root
 * and runs the plain-library conversion.
 */
#include "operations/logon.h"

#include "core/data/data_openers.h"
#include "core/folders.h"
#include "core/library/library_encipher.h"
#include "core/library/starter_data.h"
#include "core/messages.h"
#include "core/turkish_text.h"
#include "operations/operations_table.h"
#include "operations/ops_text.h"
#include "operations/user_table.h"

namespace zelk {
namespace {

void close_operations_table() {
  if (OISLSERVER) OISLSERVER->close();
  OISLSERVER.reset();
}

// The "Base" row of an empty operations table; false (message shown) when it cannot be appended.
bool add_base_row() {
  // Expects IDSERVEROPEN to have opened OISLSERVER. On success the table stays open, so fill's
  // loop reads the new row. On failure the table is closed here, so fill returns without closing
  // it again.
  DBSERVERR& table = *OISLSERVER;
  if (!table.APPEND()) {
    close_operations_table();
    MESS2("Adding records to the operation database failed...");
    return false;
  }
  const OperationRow row = default_operation_row();
  for (std::size_t i = 0; i < kOperationFields.size(); ++i) table.put(kOperationFields[i], row[i]);
  table.commit();
  return true;
}

}  // namespace

LogonCheck::LogonCheck() = default;
LogonCheck::~LogonCheck() = default;

bool LogonCheck::fill() {
  operations_.clear();
  users_.clear();
  failures_ = 0;
  if (!IDSERVEROPEN()) return false;
  // Only an empty table gets the Base row; a table that already has rows is read as it is.
  if (OISLSERVER->record_count() == 0 && !add_base_row()) return false;
  for (OISLSERVER->go_top(); !OISLSERVER->eof(); OISLSERVER->skip()) {
    std::string code = ops_trim(OISLSERVER->get_string("OPERCODE"));
    if (!code.empty()) operations_.push_back(std::move(code));
  }
  close_operations_table();
  server_ = std::make_unique<KSERVER>();
  // The seek in matches runs under the order set here.
  server_->set_order(1);
  users_ = server_->user_names();
  return true;
}

bool LogonCheck::matches(std::string_view user, std::string_view password) {
  if (!server_ || !server_->is_open()) return false;
  // An unknown name fails here, before any password is checked.
  if (!server_->seek(TRUPPERQV(ops_trim(user)))) return false;
  return server_->password_matches(password);
}

LogonAttempt LogonCheck::attempt(std::string_view user, std::string_view password, WindowHandle owner) {
  // A blank password is neither compared nor counted as a try.
  if (ops_trim(password).empty()) return LogonAttempt::EmptyPassword;
  LOGONOK = matches(user, password);
  if (LOGONOK) {
    LOGONID = server_->KULL_ID();
    return LogonAttempt::Succeeded;
  }
  // Example with five tries: after four failures failures_ is 4, so a fifth wrong password makes 4
  // + 1 >= 5. That pins the count at 5 and returns Exhausted with no message. Tries one to four
  // show the box and return Failed.
  if (failures_ + 1 >= kLogonTries) {
    failures_ = kLogonTries;
    return LogonAttempt::Exhausted;
  }
  ERRMESS(owner, "Invalid password!");
  ++failures_;
  return LogonAttempt::Failed;
}

void CRYPTCONTROL(WindowHandle owner) { convert_plain_libraries(owner); }

bool complete_logon(std::string_view operation_code, WindowHandle owner) {
  if (!set_current_operation(operation_code)) {
    ERRMESS(owner, "The operation code \"" + ops_trim(operation_code) +
                       "\" cannot be used as a folder name!");
    return false;
  }
  // An operation whose definition tables are still empty gets them (and, with them, the starter
  // feeds of its empty regular libraries) before anything reads its libraries.
  fill_starter_data(CISLPATH);
  CRYPTCONTROL(owner);
  return true;
}

}  // namespace zelk
