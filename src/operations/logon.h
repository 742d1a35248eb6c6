// The start-up log-on without its window: the lists of operations and users, the check of a password
// with its count of failed tries, and what a good log-on makes current.
//
// A try is a confirmed password (OK, Enter, or leaving the field), never a keystroke: a password
// compared as it is typed would tell, letter by letter, when it is right, and the limit of five tries
// would mean nothing.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/channel/user_channel.h"

namespace zelk {

class KSERVER;

inline constexpr unsigned kLogonTries = 5;

enum class LogonAttempt {
  EmptyPassword,  // nothing typed: not a try
  Failed,         // wrong name or password; "Invalid password!" was shown, another try is left
  Exhausted,      // the fifth wrong try: the log-on ends without a message
  Succeeded,
};

class LogonCheck {
 public:
  LogonCheck();
  ~LogonCheck();
  LogonCheck(const LogonCheck&) = delete;
  LogonCheck& operator=(const LogonCheck&) = delete;

  // Reads the operation codes (an empty operations table first gets its "Base" row) and the user
  // names. False when the operations table could not be used (its opener or this step showed why).
  bool fill();
  const std::vector<std::string>& operations() const { return operations_; }
  const std::vector<std::string>& users() const { return users_; }

  // Compares without counting: true when the password is this user's.
  bool matches(std::string_view user, std::string_view password);
  // One try. `owner` owns the "Invalid password!" box.
  LogonAttempt attempt(std::string_view user, std::string_view password, WindowHandle owner);
  unsigned failed_attempts() const { return failures_; }

  // After a success: the stored name of the user (KULL_ID, 20 characters as stored).
  bool LOGONOK = false;
  std::string LOGONID;

 private:
  std::unique_ptr<KSERVER> server_;
  std::vector<std::string> operations_;
  std::vector<std::string> users_;
  unsigned failures_ = 0;
};

// Makes the operation current (code, folders, search path) and runs CRYPTCONTROL. False, with a
// message, when the code cannot name a folder.
bool complete_logon(std::string_view operation_code, WindowHandle owner);
// The plain-library conversion of the chosen operation under the progress window.
void CRYPTCONTROL(WindowHandle owner);

}  // namespace zelk
