#include "core/library/crypt.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace zelk {
namespace {

constexpr int kPrintableFirst = 0x20;
constexpr int kPrintableCount = 0x7F - 0x20;  // 0x20..0x7E

// High bytes that may stand for a printable one: defined in Windows-1254, and neither the no-break
// space nor the soft hyphen, which some readers treat as blank or drop.
std::vector<std::uint8_t> partner_bytes() {
  std::vector<std::uint8_t> out;
  for (int b = 0x80; b <= 0xFF; ++b) {
    switch (b) {
      case 0x81: case 0x8D: case 0x8E: case 0x8F: case 0x90: case 0x9D: case 0x9E:  // undefined
      case 0xA0: case 0xAD:
        continue;
      default:
        out.push_back(static_cast<std::uint8_t>(b));
    }
  }
  return out;
}

std::uint64_t fnv1a(std::string_view key) {
  std::uint64_t h = 1469598103934665603ull;
  for (unsigned char c : key) {
    h ^= c;
    h *= 1099511628211ull;
  }
  return h;
}

std::uint64_t next_random(std::uint64_t& state) {
  // splitmix64: enough to shuffle a table from a key.
  std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

// One involution of the byte alphabet per position: printable byte j pairs with the high byte
// shuffled[(j + shift) mod n]. Distinct j give distinct partners, so the pairs are disjoint and the
// map is its own inverse; every byte outside the pairs maps to itself.
class Involutions {
 public:
  explicit Involutions(std::string_view key) : shuffled_(partner_bytes()), key_(key) {
    std::uint64_t state = fnv1a(key);
    for (std::size_t i = shuffled_.size() - 1; i > 0; --i) {
      std::swap(shuffled_[i], shuffled_[next_random(state) % (i + 1)]);
    }
    base_shift_ = next_random(state) % shuffled_.size();
    index_of_.fill(-1);
    for (std::size_t i = 0; i < shuffled_.size(); ++i) index_of_[shuffled_[i]] = static_cast<int>(i);
  }

  // Maps the bytes in place, each by the involution of its position.
  void apply(char* bytes, std::size_t size) {
    const std::size_t tabled = std::min(size, kTabledPositions);
    while (tables_.size() < tabled) add_table();
    for (std::size_t i = 0; i < tabled; ++i) {
      bytes[i] = static_cast<char>(tables_[i][static_cast<unsigned char>(bytes[i])]);
    }
    for (std::size_t i = tabled; i < size; ++i) {
      bytes[i] = static_cast<char>(map(i, static_cast<unsigned char>(bytes[i])));
    }
  }

 private:
  // Positions whose whole byte map is kept: a number cell is 11 bytes, and the longest text
  // columns of the libraries stay well below this.
  static constexpr std::size_t kTabledPositions = 64;

  std::uint8_t map(std::size_t position, std::uint8_t byte) const {
    const std::size_t n = shuffled_.size();
    const std::size_t key_byte =
        key_.empty() ? 0 : static_cast<unsigned char>(key_[position % key_.size()]);
    const std::size_t shift = (base_shift_ + 7 * position + key_byte) % n;
    if (byte >= kPrintableFirst && byte < kPrintableFirst + kPrintableCount) {
      return shuffled_[(byte - kPrintableFirst + shift) % n];
    }
    const int index = index_of_[byte];
    if (index < 0) return byte;
    const std::size_t j = (static_cast<std::size_t>(index) + n - shift) % n;
    return j < static_cast<std::size_t>(kPrintableCount) ? static_cast<std::uint8_t>(kPrintableFirst + j)
                                                         : byte;
  }

  void add_table() {
    const std::size_t position = tables_.size();
    auto& table = tables_.emplace_back();
    for (int b = 0; b < 256; ++b) table[static_cast<std::size_t>(b)] = map(position, static_cast<std::uint8_t>(b));
  }

  std::vector<std::uint8_t> shuffled_;
  std::string key_;
  std::size_t base_shift_ = 0;
  std::array<int, 256> index_of_{};
  // The byte map of each position from the first on, added as longer texts come.
  std::vector<std::array<std::uint8_t, 256>> tables_;
};

// The tables of a key are built once: a library's cells all share one key, and building them per
// cell was most of a library save's time. One key is kept per thread, the one used last.
Involutions& involutions_of(std::string_view key) {
  thread_local std::string cached_key;
  thread_local std::optional<Involutions> cached;
  if (!cached || cached_key != key) {
    cached.emplace(key);
    cached_key.assign(key);
  }
  return *cached;
}

}  // namespace

bool is_blank_text(std::string_view text) {
  for (char c : text) {
    if (c != ' ' && c != '\t' && c != '\r' && c != '\n') return false;
  }
  return true;
}

void crypt_in_place(std::span<char> bytes, std::string_view key) {
  const std::string_view text(bytes.data(), bytes.size());
  if (is_blank_text(text)) return;
  Involutions& involutions = involutions_of(key);
  involutions.apply(bytes.data(), bytes.size());
  // A text made only of the partners of blanks would turn blank. Such texts are left as they are
  // (mapping again gives them back): the set of them is closed under the byte map, so the whole
  // operation stays its own inverse.
  if (is_blank_text(text)) involutions.apply(bytes.data(), bytes.size());
}

std::string Crypt(std::string_view bytes, std::string_view key) {
  std::string out(bytes);
  crypt_in_place(out, key);
  return out;
}

}  // namespace zelk
