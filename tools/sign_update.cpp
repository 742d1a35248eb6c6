// zelk_sign_update: the signing steps of setup archives, for whoever publishes updates.
//   zelk_sign_update new-key KEYFILE
//     makes a signing key: the secret key goes into KEYFILE (a new file, mode 0600), the public key to
//     standard output, for the build's -DZELK_UPDATE_PUBLIC_KEY=<public key>.
//   zelk_sign_update sign KEYFILE ARCHIVE VERSION
//     writes ARCHIVE.sig beside the archive: the archive signed with its file name and VERSION (numbers
//     joined by points, "2.7.1"). The program keeps an archive only under that name, and only when
//     VERSION is not older than its own.
#include <fcntl.h>
#include <sodium.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "core/file_helpers.h"
#include "update/update_signature.h"

namespace {
namespace fs = std::filesystem;
using namespace zelk;

int fail(const std::string& text) {
  std::fprintf(stderr, "zelk_sign_update: %s\n", text.c_str());
  return 1;
}

int usage() {
  return fail("usage: zelk_sign_update new-key KEYFILE | zelk_sign_update sign KEYFILE ARCHIVE VERSION");
}

int new_key(const std::string& key_file) {
  unsigned char public_key[crypto_sign_PUBLICKEYBYTES];
  unsigned char secret_key[crypto_sign_SECRETKEYBYTES];
  crypto_sign_keypair(public_key, secret_key);
  const std::string text = base64_text(secret_key, sizeof secret_key) + "\n";
  sodium_memzero(secret_key, sizeof secret_key);
  // Never over an existing key, and readable by its owner alone.
  const int fd = ::open(key_file.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
  if (fd < 0) return fail("cannot make the key file (it must not exist yet): " + key_file);
  const bool written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size()) && ::fsync(fd) == 0;
  if (::close(fd) != 0 || !written) {
    ::unlink(key_file.c_str());
    return fail("cannot write the key file: " + key_file);
  }
  std::printf("%s\n", base64_text(public_key, sizeof public_key).c_str());
  return 0;
}

int sign(const std::string& key_file, const fs::path& archive, const std::string& version) {
  if (!valid_version(version)) return fail("the version must be numbers joined by points (2.7.1): " + version);
  std::ifstream key_in(key_file, std::ios::binary);
  const std::string key_text((std::istreambuf_iterator<char>(key_in)), std::istreambuf_iterator<char>());
  unsigned char secret_key[crypto_sign_SECRETKEYBYTES];
  std::size_t length = 0;
  const auto end = key_text.find_last_not_of(" \t\r\n");
  if (!key_in.good() && !key_in.eof()) return fail("cannot read the key file: " + key_file);
  if (end == std::string::npos ||
      sodium_base642bin(secret_key, sizeof secret_key, key_text.data(), end + 1, nullptr, &length, nullptr,
                        sodium_base64_VARIANT_ORIGINAL) != 0 ||
      length != sizeof secret_key)
    return fail("the key file holds no signing key: " + key_file);
  std::ifstream in(archive, std::ios::binary);
  if (!in) return fail("cannot read the archive: " + archive.string());
  const std::string name = archive.filename().string();
  const std::string text = signature_text(name, version, in, secret_key);
  unsigned char public_key[crypto_sign_PUBLICKEYBYTES];
  crypto_sign_ed25519_sk_to_pk(public_key, secret_key);
  sodium_memzero(secret_key, sizeof secret_key);
  if (text.empty()) return fail("cannot read the archive: " + archive.string());
  const fs::path sig = archive.string() + ".sig";
  if (!write_file_atomically(sig, text)) return fail("cannot write " + sig.string());
  // What the program will check, checked once here.
  if (verify_file_signature(archive, name, text, base64_text(public_key, sizeof public_key)) != SignatureCheck::Valid)
    return fail("the archive changed while it was signed: " + archive.string());
  std::printf("%s\n", sig.string().c_str());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (sodium_init() < 0) return fail("libsodium cannot start");
  const std::string command = argc > 1 ? argv[1] : "";
  if (command == "new-key" && argc == 3) return new_key(argv[2]);
  if (command == "sign" && argc == 5) return sign(argv[2], argv[3], argv[4]);
  return usage();
}
