// The signature check of setup archives on any bytes, with a key fixed for the run.
// Properties:
//  0. The signature the signing steps make for an archive, its name and a version passes, and gives
//     that version back.
//  1. Changing any byte of the signature text (within its two lines) or of the archive, or adding a
//     byte inside the text, is refused.
//  2. The signature under another name is refused.
//  3. Any bytes as a signature text are refused (no forgery) and throw nothing.
#include <sodium.h>

#include <sstream>
#include <string>

#include "fuzz_support.h"
#include "update/update_signature.h"

using namespace zelk;

namespace {

struct Key {
  unsigned char public_key[crypto_sign_PUBLICKEYBYTES];
  unsigned char secret_key[crypto_sign_SECRETKEYBYTES];
  std::string public_base64;
  Key() {
    if (sodium_init() < 0) std::abort();
    unsigned char seed[crypto_sign_SEEDBYTES] = {7};
    crypto_sign_seed_keypair(public_key, secret_key, seed);
    public_base64 = base64_text(public_key, sizeof public_key);
  }
  std::string signature(const std::string& name, const std::string& version, const std::string& archive) const {
    std::istringstream in(archive);
    return signature_text(name, version, in, secret_key);
  }
};

const Key& key() {
  static const Key k;
  return k;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  const std::string name = "ZEK27-setup.tar.gz";
  const std::string file = fuzz::write_input(name, data, size);

  // 3: the input itself as a signature text of itself.
  ZELK_FUZZ_CHECK(verify_file_signature(file, name, input, key().public_base64) != SignatureCheck::Valid);

  if (size < 3) return 0;
  // The first bytes choose the version, the place and the byte of a change; the input is the archive.
  const std::string version = std::to_string(data[0] % 4) + "." + std::to_string(data[1]);
  const std::string sig = key().signature(name, version, input);
  std::string got;
  ZELK_FUZZ_CHECK(verify_file_signature(file, name, sig, key().public_base64, &got) == SignatureCheck::Valid);
  ZELK_FUZZ_CHECK(got == version);
  ZELK_FUZZ_CHECK(verify_file_signature(file, "ZEK27E-setup.tar.gz", sig, key().public_base64) !=
                  SignatureCheck::Valid);

  const std::size_t text_end = sig.size() - 1;  // the last line end is not part of the text
  const std::size_t at = (std::size_t{data[1]} << 8 | data[2]) % text_end;
  const char byte = static_cast<char>(data[size - 1]);
  if (sig[at] != byte) {
    std::string changed = sig;
    changed[at] = byte;
    ZELK_FUZZ_CHECK(verify_file_signature(file, name, changed, key().public_base64) != SignatureCheck::Valid);
  }
  if (at > 0) {
    std::string longer = sig;
    longer.insert(at, 1, byte);
    ZELK_FUZZ_CHECK(verify_file_signature(file, name, longer, key().public_base64) != SignatureCheck::Valid);
  }
  std::string archive = input;
  archive[at % size] = static_cast<char>(archive[at % size] ^ (data[0] | 1));
  const std::string other = fuzz::write_input("changed.tar.gz", reinterpret_cast<const std::uint8_t*>(archive.data()),
                                              archive.size());
  ZELK_FUZZ_CHECK(verify_file_signature(other, name, sig, key().public_base64) != SignatureCheck::Valid);
  return 0;
}
