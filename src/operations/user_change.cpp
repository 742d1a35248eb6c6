/*
 * Checks a user change request in a fixed order: current password, then new password, its repeat,
 * and the name. It writes through the KSERVER only when every check passes, and otherwise returns
 * which check failed so the dialog can move focus there.
 */
#include "operations/user_change.h"

#include "core/messages.h"
#include "core/turkish_text.h"
#include "core/operation_globals.h"
#include "operations/ops_text.h"
#include "operations/user_table.h"

namespace zelk {
namespace {

void name_taken(WindowHandle owner) {
  notice_box(owner, "Warning...", "There is a user with the same name!");
}

}  // namespace

UserChangeResult change_user(KSERVER& server, const UserChangeRequest& request, WindowHandle owner) {
  if (!server.is_open() || !server.seek(CKULLANICI) || !server.password_matches(request.current_password)) {
    return UserChangeResult::WrongCurrentPassword;
  }
  if (request.new_password.empty()) return UserChangeResult::EmptyNewPassword;
  // Right-trimmed and upper-cased only for this comparison: "abc " and "ABC" match, while the
  // password itself is stored as typed.
  if (TRUPPERQV(ops_rtrim(request.new_password)) != TRUPPERQV(ops_rtrim(request.repeated_password))) {
    return UserChangeResult::RepeatDiffers;
  }
  const std::string name = TRUPPERQV(ops_trim(request.new_name));
  if (request.add_mode && name.empty()) return UserChangeResult::EmptyName;
  if (!name.empty()) {
    // In change mode, typing one's own name is no clash; seeking it would only find the user's own
    // row.
    const bool own_name = !request.add_mode && ops_trim(CKULLANICI) == name;
    if (!own_name && server.seek(name)) {
      name_taken(owner);
      return UserChangeResult::NameTaken;
    }
  }
  if (request.add_mode) {
    if (!server.append()) return UserChangeResult::NotSaved;
  } else if (!server.seek(CKULLANICI)) {
    return UserChangeResult::WrongCurrentPassword;
  }
  bool written = server.set_password(request.new_password);
  if (!name.empty()) written = server.KULL_ID(name) && written;
  // The commit runs even after a failed put, and any failure gives NotSaved.
  written = server.commit() && written;
  if (!written) {
    MESS2("The user record could not be written!");
    return UserChangeResult::NotSaved;
  }
  return UserChangeResult::Saved;
}

}  // namespace zelk
