// Downloaded setup archives are offered only when they carry the signature of the build's update key:
// "<file>.sig" beside the archive holds a base64 Ed25519 signature of the whole archive in libsodium's
// multi-part form (crypto_sign_init / update / final_create), at most 1 KiB of text.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace zelk {

inline constexpr std::size_t kMaxSignatureText = 1024;

enum class SignatureCheck { Valid, NoKey, BadKey, BadSignatureText, Mismatch, Unreadable };

// Checks the file against the base64 signature and the base64 public key (32 bytes).
SignatureCheck verify_file_signature(const std::filesystem::path& file, std::string_view signature_base64,
                                     std::string_view public_key_base64);

// The build's update key (ZELK_UPDATE_PUBLIC_KEY, base64); empty in a build without one.
std::string update_public_key();
// The update address the source dialog proposes (ZELK_UPDATE_URL); "https://" when the build names none.
std::string default_update_url();

}  // namespace zelk
