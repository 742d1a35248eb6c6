// A signing key made per test run, and the signature files an update server would publish beside its
// archives: the version, then base64 Ed25519 in libsodium's multi-part form over the name, the version
// and the archive.
#pragma once

#include <sodium.h>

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

  static std::string base64(const unsigned char* bytes, std::size_t size) {
    std::string out(sodium_base64_ENCODED_LEN(size, sodium_base64_VARIANT_ORIGINAL), '\0');
    sodium_bin2base64(out.data(), out.size(), bytes, size, sodium_base64_VARIANT_ORIGINAL);
    out.resize(out.find('\0'));
    return out;
  }

  std::string public_base64() const { return base64(public_key, sizeof public_key); }

  // The text of "<name>.sig" for the content, signed as `version` (the running program's by default).
  std::string signature(std::string_view name, std::string_view content,
                        const std::string& version = program_version()) const {
    const std::string head = signature_head(name, version);
    crypto_sign_state state;
    crypto_sign_init(&state);
    crypto_sign_update(&state, reinterpret_cast<const unsigned char*>(head.data()), head.size());
    crypto_sign_update(&state, reinterpret_cast<const unsigned char*>(content.data()), content.size());
    unsigned char sig[crypto_sign_BYTES];
    crypto_sign_final_create(&state, sig, nullptr, secret_key);
    return version + "\n" + base64(sig, sizeof sig) + "\n";
  }
};

}  // namespace zelk::test
