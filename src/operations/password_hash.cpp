/*
 * Hashes and verifies user-table passwords in libsodium's Argon2id string format. It reads the
 * cost and the default password from the [Logon] section of logon.ini, next to the cipher key
 * file. Every password goes through normalize_password before it is hashed or checked, and
 * libsodium is initialised once, on first use.
 */
#include "operations/password_hash.h"

#include <sodium.h>

#include <cstdlib>
#include <fstream>
#include <vector>

#include "core/library/cipher_keys.h"
#include "core/turkish_text.h"
#include "operations/ops_text.h"
#include "platform/sys/ini_file.h"

namespace zelk {
namespace {

constexpr const char* kDefaultPassword = "KM57";
constexpr std::string_view kHashPrefix = "$argon2id$";

bool sodium_ready() {
  // The static local runs sodium_init once per process; a failed init keeps both hashing and
  // checking off.
  static const bool ready = sodium_init() >= 0;
  return ready;
}

std::optional<std::string> read_logon_setting(std::string_view name) {
  return read_ini_value(logon_settings_file(), "Logon", name);
}

unsigned long long number_setting(std::string_view name, unsigned long long fallback,
                                  unsigned long long lowest, unsigned long long highest) {
  const auto text = read_logon_setting(name);
  if (!text || text->empty()) return fallback;
  char* end = nullptr;
  const unsigned long long value = std::strtoull(text->c_str(), &end, 10);
  // The whole text must be a base-10 number within [lowest, highest]. For "12x", end points at
  // 'x', so the fallback is used, as it is for any value out of range.
  if (end == nullptr || *end != '\0' || value < lowest || value > highest) return fallback;
  return value;
}

}  // namespace

std::filesystem::path logon_settings_file() { return cipher_key_file().parent_path() / "logon.ini"; }

PasswordHashCost password_hash_cost() {
  PasswordHashCost cost;
  cost.opslimit = number_setting("HashOpsLimit", crypto_pwhash_OPSLIMIT_INTERACTIVE,
                                 crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_OPSLIMIT_SENSITIVE);
  cost.memlimit = static_cast<std::size_t>(
      number_setting("HashMemLimit", crypto_pwhash_MEMLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_MIN,
                     crypto_pwhash_MEMLIMIT_SENSITIVE));
  return cost;
}

std::string default_user_password() {
  const auto value = read_logon_setting("DefaultPassword");
  return value && !value->empty() ? *value : std::string(kDefaultPassword);
}

std::string normalize_password(std::string_view typed) { return TRUPPERQV(ops_trim(typed)); }

std::optional<std::string> hash_password(std::string_view typed) {
  if (!sodium_ready()) return std::nullopt;
  const std::string clear = normalize_password(typed);
  const PasswordHashCost cost = password_hash_cost();
  // crypto_pwhash_STRBYTES leaves room for the terminating zero, so the filled buffer reads as a C
  // string.
  std::vector<char> out(crypto_pwhash_STRBYTES, '\0');
  if (crypto_pwhash_str(out.data(), clear.data(), clear.size(), cost.opslimit, cost.memlimit) != 0) {
    return std::nullopt;
  }
  // On success the normalised text is overwritten with zeros before the hash is returned.
  sodium_memzero(const_cast<char*>(clear.data()), clear.size());
  return std::string(out.data());
}

bool is_password_hash(std::string_view stored) {
  // Blanks around the stored field are ignored; a value shorter than the prefix simply compares
  // unequal.
  return ops_trim(stored).substr(0, kHashPrefix.size()) == kHashPrefix;
}

bool verify_password(std::string_view stored, std::string_view typed) {
  const std::string hash = ops_trim(stored);
  if (!is_password_hash(hash) || !sodium_ready()) return false;
  const std::string clear = normalize_password(typed);
  // A password that normalises to nothing never matches, even against a valid hash.
  if (clear.empty()) return false;
  return crypto_pwhash_str_verify(hash.c_str(), clear.data(), clear.size()) == 0;
}

}  // namespace zelk
