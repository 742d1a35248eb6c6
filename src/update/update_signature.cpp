#include "update/update_signature.h"

#include <sodium.h>

#include <fstream>
#include <vector>

#include "update/update_utils.h"

#ifndef ZELK_UPDATE_PUBLIC_KEY
#define ZELK_UPDATE_PUBLIC_KEY ""
#endif
#ifndef ZELK_UPDATE_URL
#define ZELK_UPDATE_URL ""
#endif

namespace zelk {
namespace {

// The bytes of a base64 text, when it decodes to exactly `size` bytes.
bool decode_exact(std::string_view text, unsigned char* out, std::size_t size) {
  const std::string t = trim_text(text);
  std::size_t length = 0;
  if (sodium_base642bin(out, size, t.data(), t.size(), nullptr, &length, nullptr,
                        sodium_base64_VARIANT_ORIGINAL) != 0)
    return false;
  return length == size;
}

}  // namespace

SignatureCheck verify_file_signature(const std::filesystem::path& file, std::string_view signature_base64,
                                     std::string_view public_key_base64) {
  if (sodium_init() < 0) return SignatureCheck::Unreadable;
  if (trim_text(public_key_base64).empty()) return SignatureCheck::NoKey;
  unsigned char key[crypto_sign_PUBLICKEYBYTES];
  if (!decode_exact(public_key_base64, key, sizeof key)) return SignatureCheck::BadKey;
  unsigned char signature[crypto_sign_BYTES];
  if (signature_base64.size() > kMaxSignatureText || !decode_exact(signature_base64, signature, sizeof signature))
    return SignatureCheck::BadSignatureText;
  std::ifstream in(file, std::ios::binary);
  if (!in) return SignatureCheck::Unreadable;
  crypto_sign_state state;
  crypto_sign_init(&state);
  std::vector<char> block(64 * 1024);
  while (in) {
    in.read(block.data(), static_cast<std::streamsize>(block.size()));
    const auto got = in.gcount();
    if (got > 0) crypto_sign_update(&state, reinterpret_cast<const unsigned char*>(block.data()), got);
  }
  if (in.bad()) return SignatureCheck::Unreadable;
  return crypto_sign_final_verify(&state, signature, key) == 0 ? SignatureCheck::Valid : SignatureCheck::Mismatch;
}

std::string update_public_key() { return ZELK_UPDATE_PUBLIC_KEY; }

std::string default_update_url() {
  const std::string url = ZELK_UPDATE_URL;
  return url.empty() ? "https://" : url;
}

}  // namespace zelk
