#include "platform/dbf/cp1254.h"

#include "platform/text/utf8.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace zelk {
namespace {

// Code points of the bytes 0x80..0xFF. The holes of the code page (0x81, 0x8D-0x90, 0x9D, 0x9E)
// keep their own value as C1 controls, as Windows does, so no byte is ever lost.
constexpr std::array<char16_t, 128> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x008E, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x009E, 0x0178,
    0x00A0, 0x00A1, 0x00A2, 0x00A3, 0x00A4, 0x00A5, 0x00A6, 0x00A7,
    0x00A8, 0x00A9, 0x00AA, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x00AF,
    0x00B0, 0x00B1, 0x00B2, 0x00B3, 0x00B4, 0x00B5, 0x00B6, 0x00B7,
    0x00B8, 0x00B9, 0x00BA, 0x00BB, 0x00BC, 0x00BD, 0x00BE, 0x00BF,
    0x00C0, 0x00C1, 0x00C2, 0x00C3, 0x00C4, 0x00C5, 0x00C6, 0x00C7,
    0x00C8, 0x00C9, 0x00CA, 0x00CB, 0x00CC, 0x00CD, 0x00CE, 0x00CF,
    0x011E, 0x00D1, 0x00D2, 0x00D3, 0x00D4, 0x00D5, 0x00D6, 0x00D7,
    0x00D8, 0x00D9, 0x00DA, 0x00DB, 0x00DC, 0x0130, 0x015E, 0x00DF,
    0x00E0, 0x00E1, 0x00E2, 0x00E3, 0x00E4, 0x00E5, 0x00E6, 0x00E7,
    0x00E8, 0x00E9, 0x00EA, 0x00EB, 0x00EC, 0x00ED, 0x00EE, 0x00EF,
    0x011F, 0x00F1, 0x00F2, 0x00F3, 0x00F4, 0x00F5, 0x00F6, 0x00F7,
    0x00F8, 0x00F9, 0x00FA, 0x00FB, 0x00FC, 0x0131, 0x015F, 0x00FF,
};

int encode_code_point(char32_t cp) {
  if (cp < 0x80) return static_cast<int>(cp);
  for (std::size_t i = 0; i < kHigh.size(); ++i) {
    if (kHigh[i] == cp) return static_cast<int>(0x80 + i);
  }
  return -1;
}

// Reads one UTF-8 sequence at `i`; returns the code point or -1 for a malformed sequence, and moves
// `i` past what it consumed (at least one byte).
long decode_one(std::string_view s, std::size_t& i) {
  const auto cp = decode_utf8(s, i);
  return cp ? static_cast<long>(*cp) : -1;
}

}  // namespace

bool is_ascii(std::string_view bytes) {
  // Eight bytes at a time: the library scans test every field of every record.
  const char* p = bytes.data();
  std::size_t n = bytes.size();
  std::uint64_t seen = 0;
  for (; n >= 8; n -= 8, p += 8) {
    std::uint64_t word;
    std::memcpy(&word, p, 8);
    seen |= word;
  }
  for (; n > 0; --n, ++p) seen |= static_cast<unsigned char>(*p);
  return (seen & 0x8080808080808080ull) == 0;
}

std::string cp1254_to_utf8(std::string_view bytes) {
  if (is_ascii(bytes)) return std::string(bytes);
  std::string out;
  out.reserve(bytes.size() + 8);
  for (char c : bytes) {
    const auto b = static_cast<unsigned char>(c);
    if (b < 0x80) {
      out.push_back(c);
    } else {
      append_utf8(out, kHigh[b - 0x80]);
    }
  }
  return out;
}

std::string utf8_to_cp1254(std::string_view utf8, char replacement) {
  if (is_ascii(utf8)) return std::string(utf8);
  std::string out;
  out.reserve(utf8.size());
  std::size_t i = 0;
  while (i < utf8.size()) {
    const long cp = decode_one(utf8, i);
    const int byte = cp < 0 ? -1 : encode_code_point(static_cast<char32_t>(cp));
    out.push_back(byte < 0 ? replacement : static_cast<char>(byte));
  }
  return out;
}

}  // namespace zelk
