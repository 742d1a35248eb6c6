// Passwords of the user table are kept only as salted, deliberately slow hashes (Argon2id through
// libsodium), never as the text typed. A password is normalised before it is hashed or checked the way
// every log-on compares it: blanks trimmed on both sides, then Turkish upper case, so "km57 " and
// "KM57" are the same password.
//
// Settings (file <config>/ZELK_Did27I/logon.ini, section [Logon]; a missing file or line gives the
// default):
//   DefaultPassword  the password of the default user of a new user table (default "KM57"). It is read
//                    only when the table is created and is never written by the program.
//   HashOpsLimit     Argon2id passes (default: libsodium's interactive limit)
//   HashMemLimit     Argon2id memory in bytes (default: libsodium's interactive limit)
// Checking a stored hash uses the cost written into that hash, so changing the cost never locks
// anyone out; only new hashes take the new cost.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace zelk {

struct PasswordHashCost {
  unsigned long long opslimit = 0;
  std::size_t memlimit = 0;
};

std::filesystem::path logon_settings_file();
PasswordHashCost password_hash_cost();
std::string default_user_password();

// Trimmed and in Turkish upper case.
std::string normalize_password(std::string_view typed);
// The hash of the normalised password; nothing when hashing failed (out of memory).
std::optional<std::string> hash_password(std::string_view typed);
// True when `stored` is a hash of this password. A blank or clear (unhashed) stored value never
// matches: clear tables are migrated before anyone checks against them.
bool verify_password(std::string_view stored, std::string_view typed);
// True when the stored text is one of our hashes (and not a password kept in clear).
bool is_password_hash(std::string_view stored);

}  // namespace zelk
