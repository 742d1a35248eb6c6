// The work of the user name and password dialog: a new password (and name) for the logged-on user,
// or a new user, allowed only after the logged-on user's current password has been given.
#pragma once

#include <string_view>

#include "platform/channel/user_channel.h"

namespace zelk {

class KSERVER;

enum class UserChangeResult {
  Saved,
  WrongCurrentPassword,  // focus back to the current password
  EmptyNewPassword,      // focus to the new password
  RepeatDiffers,         // focus to the new password
  EmptyName,             // add mode: focus to the name
  NameTaken,             // "There is a user with the same name!" shown; focus to the name
  NotSaved,              // the table refused the append or the write (message shown); nothing changed
};

struct UserChangeRequest {
  std::string_view current_password;
  std::string_view new_password;
  std::string_view repeated_password;
  std::string_view new_name;
  bool add_mode = false;
};

// `server` stands on the logged-on user's row (found by CKULLANICI). In change mode an empty new name
// keeps the user's name, and a name another row holds is refused like in add mode.
UserChangeResult change_user(KSERVER& server, const UserChangeRequest& request, WindowHandle owner);

}  // namespace zelk
