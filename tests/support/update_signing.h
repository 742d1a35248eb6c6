// A signing key made per test run, and the signature files an update server would publish beside its
// archives: the version, then base64 Ed25519 in libsodium's multi-part form over the name, the version
// and the archive.
#pragma once

#include <sodium.h>

#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>

#include "update/update_signature.h"

namespace zelk::test {

struct SigningKey {
  unsigned char public_key[crypto_sign_PUBLICKEYBYTES];
  unsigned char secret_key[crypto_sign_SECRETKEYBYTES];

  SigningKey() {
    if (sodium_init() < 0) throw std::runtime_error("libsodium");
    crypto_sign_keypair(public_key, secret_key);
  }

  std::string public_base64() const { return base64_text(public_key, sizeof public_key); }

  // The text of "<name>.sig" for the content, signed as `version` (the running program's by default).
  std::string signature(std::string_view name, std::string_view content,
                        const std::string& version = program_version()) const {
    std::istringstream archive{std::string(content)};
    return signature_text(name, version, archive, secret_key);
  }
};

}  // namespace zelk::test
