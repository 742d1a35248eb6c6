/*
 * Signs and checks setup archives with libsodium's Ed25519 multi-part API, and reads version
 * texts. Both sides feed the same state: signature_head over name and version, then the archive in
 * 64 KiB blocks, so a signature made by signature_text verifies only for the same name, version
 * and bytes. verify_file_signature checks the key, then the two-line text, then the file, and
 * returns the first step that fails as its SignatureCheck. Each public entry that uses the library
 * calls sodium_init first.
 */
#include "update/update_signature.h"

#include <sodium.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <fstream>
#include <optional>
#include <vector>

#include "update/update_utils.h"

#ifndef ZELK_UPDATE_PUBLIC_KEY
// A build that defines none of these has no key, no proposed address and version "0".
#define ZELK_UPDATE_PUBLIC_KEY ""
#endif
#ifndef ZELK_UPDATE_URL
#define ZELK_UPDATE_URL ""
#endif
#ifndef ZELK_PROGRAM_VERSION
#define ZELK_PROGRAM_VERSION "0"
#endif

namespace zelk {
namespace {

// The bytes of a base64 text, when it decodes to exactly `size` bytes and is the one text that encodes
// them: the decoder passes over bytes it does not know, so any other text is refused.
bool decode_exact(std::string_view t, unsigned char* out, std::size_t size) {
  std::size_t length = 0;
  if (sodium_base642bin(out, size, t.data(), t.size(), nullptr, &length, nullptr,
                        sodium_base64_VARIANT_ORIGINAL) != 0 ||
      length != size)
    return false;
  return base64_text(out, size) == t;
}

// The numbers of a version text; nothing when it is not one.
std::optional<std::vector<std::uint32_t>> version_parts(std::string_view text) {
  std::vector<std::uint32_t> parts;
  std::size_t at = 0;
  while (true) {
    const auto point = text.find('.', at);
    // The text up to the next point, or the tail after the last point.
    const std::string_view part = point == std::string_view::npos ? text.substr(at) : text.substr(at, point - at);
    std::uint32_t number = 0;
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), number);
    // Example: "2.7.10" gives 2, 7, 10; "2..7", "2.", a sign, a blank or a part of ten digits give
    // nothing. Nine digits always fit in 32 bits.
    if (part.empty() || part.size() > 9 || error != std::errc() || end != part.data() + part.size())
      return std::nullopt;
    parts.push_back(number);
    if (point == std::string_view::npos) return parts;
    at = point + 1;
  }
}

}  // namespace

std::string base64_text(const unsigned char* bytes, std::size_t size) {
  // ENCODED_LEN counts the terminating zero, so the text is cut at the first zero byte.
  std::string text(sodium_base64_ENCODED_LEN(size, sodium_base64_VARIANT_ORIGINAL), '\0');
  sodium_bin2base64(text.data(), text.size(), bytes, size, sodium_base64_VARIANT_ORIGINAL);
  text.resize(text.find('\0'));
  return text;
}

std::string signature_head(std::string_view name, std::string_view version) {
  // Each part ends in a newline ahead of the archive's bytes.
  return "ZELK setup archive\n" + std::string(name) + "\n" + std::string(version) + "\n";
}

namespace {

// The multi-part state over what is signed: the head, then every byte of the archive. FALSE when the
// archive could not be read to its end.
bool signed_state(crypto_sign_state& state, std::string_view name, std::string_view version, std::istream& archive) {
  crypto_sign_init(&state);
  const std::string head = signature_head(name, version);
  crypto_sign_update(&state, reinterpret_cast<const unsigned char*>(head.data()), head.size());
  // Fixed blocks keep memory use the same for any archive size.
  std::vector<char> block(64 * 1024);
  while (archive) {
    archive.read(block.data(), static_cast<std::streamsize>(block.size()));
    const auto got = archive.gcount();
    // The last, short read sets failbit but still reports its bytes in gcount, so they are hashed
    // before the loop ends.
    if (got > 0) crypto_sign_update(&state, reinterpret_cast<const unsigned char*>(block.data()), got);
  }
  // Reaching the end sets eof and fail, which are expected; only bad, a read error, counts as
  // unreadable.
  return !archive.bad();
}

}  // namespace

std::string signature_text(std::string_view name, std::string_view version, std::istream& archive,
                           const unsigned char* secret_key) {
  // A library start failure gives the same empty text as an unreadable archive.
  if (sodium_init() < 0) return {};
  crypto_sign_state state;
  if (!signed_state(state, name, version, archive)) return {};
  unsigned char signature[crypto_sign_BYTES];
  crypto_sign_final_create(&state, signature, nullptr, secret_key);
  // The two lines verify_file_signature reads back: the version, then the base64 signature, each
  // ending in a newline.
  return std::string(version) + "\n" + base64_text(signature, sizeof signature) + "\n";
}

SignatureCheck verify_file_signature(const std::filesystem::path& file, std::string_view name,
                                     std::string_view signature_text, std::string_view public_key_base64,
                                     std::string* version) {
  if (sodium_init() < 0) return SignatureCheck::Unreadable;
  // An empty key is NoKey, kept apart from a malformed one (BadKey), so the fetch can be reported
  // as a warning rather than an error.
  if (trim_text(public_key_base64).empty()) return SignatureCheck::NoKey;
  unsigned char key[crypto_sign_PUBLICKEYBYTES];
  if (!decode_exact(trim_text(public_key_base64), key, sizeof key)) return SignatureCheck::BadKey;
  // The length is checked before any parsing.
  if (signature_text.size() > kMaxSignatureText) return SignatureCheck::BadSignatureText;
  // Exactly the two lines; only the end of the text may carry line ends or blanks.
  std::string_view text = signature_text;
  const auto last = text.find_last_not_of(" \t\r\n");
  // Only trailing blanks are cut; a leading blank stays and makes the version line invalid.
  text = text.substr(0, last == std::string_view::npos ? 0 : last + 1);
  const auto line_end = text.find('\n');
  // A text of one line has no signature and is refused.
  if (line_end == std::string_view::npos) return SignatureCheck::BadSignatureText;
  const std::string signed_version(text.substr(0, line_end));
  unsigned char signature[crypto_sign_BYTES];
  // The signature line must be the whole rest of the text: a third line would make decode_exact
  // refuse it, since the re-encoded bytes cannot match.
  if (!valid_version(signed_version) || !decode_exact(text.substr(line_end + 1), signature, sizeof signature))
    return SignatureCheck::BadSignatureText;
  std::ifstream in(file, std::ios::binary);
  if (!in) return SignatureCheck::Unreadable;
  crypto_sign_state state;
  // The head is built from the version in the text; this function does not compare it with the
  // running program's version.
  if (!signed_state(state, name, signed_version, in)) return SignatureCheck::Unreadable;
  if (crypto_sign_final_verify(&state, signature, key) != 0) return SignatureCheck::Mismatch;
  // The version is written only for a Valid result.
  if (version) *version = signed_version;
  return SignatureCheck::Valid;
}

bool valid_version(std::string_view version) { return version_parts(version).has_value(); }

int compare_versions(std::string_view a, std::string_view b) {
  std::vector<std::uint32_t> x = version_parts(a).value_or(std::vector<std::uint32_t>{});
  std::vector<std::uint32_t> y = version_parts(b).value_or(std::vector<std::uint32_t>{});
  // The shorter list is padded with zeros so "2.7" equals "2.7.0"; the vectors then compare number
  // by number, so "2.10" is newer than "2.9".
  const std::size_t n = std::max(x.size(), y.size());
  x.resize(n, 0);
  y.resize(n, 0);
  return x < y ? -1 : (y < x ? 1 : 0);
}

std::string update_public_key() { return ZELK_UPDATE_PUBLIC_KEY; }

std::string program_version() { return ZELK_PROGRAM_VERSION; }

std::string default_update_url() {
  const std::string url = ZELK_UPDATE_URL;
  return url.empty() ? "https://" : url;
}

}  // namespace zelk
