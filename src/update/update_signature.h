// Downloaded setup archives are offered only when they carry the signature of the build's update key.
// "<file>.sig" beside the archive is a text of at most 1 KiB, two lines: the archive's version
// ("2.7.1": numbers and points) and the base64 Ed25519 signature, in libsodium's multi-part form
// (crypto_sign_init / update / final_create), of signature_head(file, version) followed by the whole
// archive. The archive's name and version are signed with it, so a server can neither pass one archive
// off as the other nor offer an older signed archive as new.
#pragma once

#include <cstddef>
#include <filesystem>
#include <iosfwd>
#include <string>
#include <string_view>

namespace zelk {

inline constexpr std::size_t kMaxSignatureText = 1024;

enum class SignatureCheck { Valid, NoKey, BadKey, BadSignatureText, Mismatch, Unreadable };

// The bytes as base64 text (the standard alphabet, with padding), as keys and signatures are written.
std::string base64_text(const unsigned char* bytes, std::size_t size);

// What is signed ahead of the archive's bytes.
std::string signature_head(std::string_view name, std::string_view version);

// The signing side, for the signing tool (tools/) and the tests; the program never signs. The text of
// "<name>.sig" for the archive read from `archive`, signed as `version` with the 64-byte libsodium
// secret key; empty when the archive cannot be read.
std::string signature_text(std::string_view name, std::string_view version, std::istream& archive,
                           const unsigned char* secret_key);

// Checks the file, under the name it is published as, against the text of its "<file>.sig" and the
// base64 public key (32 bytes). Only the canonical text is read: the two lines as the signing steps
// write them (blanks and line ends only at its end) and the one base64 text of the signature's bytes.
// `version`, when given, receives the signed version of a Valid archive.
SignatureCheck verify_file_signature(const std::filesystem::path& file, std::string_view name,
                                     std::string_view signature_text, std::string_view public_key_base64,
                                     std::string* version = nullptr);

// A version is one or more whole numbers joined by points ("2.7", "2.7.10"), each of at most 9 digits.
bool valid_version(std::string_view version);
// Below 0 when `a` is the lower version, 0 when both are the same ("2.7" and "2.7.0" are), above 0
// when `a` is newer. Both must be valid.
int compare_versions(std::string_view a, std::string_view b);

// The build's update key (ZELK_UPDATE_PUBLIC_KEY, base64); empty in a build without one.
std::string update_public_key();
// The version of this build (the project's version); a signed archive older than it is not kept.
std::string program_version();
// The update address the source dialog proposes (ZELK_UPDATE_URL); "https://" when the build names none.
std::string default_update_url();

}  // namespace zelk
