/*
 * Converts UTF-8 bytes to code points and back so that text can be upper-cased one character at a
 * time, with the Turkish i rules. decode never fails: a byte that starts no well-formed sequence
 * becomes one code point in 0xDC80..0xDCFF, and encode writes that code point back as the same
 * byte. The case mappings leave those code points untouched, so turkish_upper_text changes only
 * letters.
 */
#include "platform/sys/text_codec.h"

namespace zelk::text_codec {
namespace {

// Bytes that are not valid UTF-8 travel as 0xDC80 + byte, a range that valid UTF-8 never decodes to,
// and are written back unchanged.
constexpr char32_t kRawByteBase = 0xDC00;

}  // namespace

bool is_raw(char32_t c) { return c >= 0xDC80 && c <= 0xDCFF; }

std::u32string decode(std::string_view text) {
  std::u32string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    const auto b0 = static_cast<unsigned char>(text[i]);
    int length = 0;
    char32_t c = 0;
    if (b0 < 0x80) {
      length = 1;
      c = b0;
    } else if ((b0 & 0xE0) == 0xC0 && b0 >= 0xC2) {
      length = 2;
      c = b0 & 0x1F;
    } else if ((b0 & 0xF0) == 0xE0) {
      length = 3;
      c = b0 & 0x0F;
    } else if ((b0 & 0xF8) == 0xF0 && b0 <= 0xF4) {
      length = 4;
      c = b0 & 0x07;
    }
    // This fails for a lead byte with no length (a stray continuation byte, 0xC0, 0xC1, 0xF5 and
    // above) and for a sequence cut off by the end of the text.
    bool valid = length > 0 && i + length <= text.size();
    for (int k = 1; valid && k < length; ++k) {
      const auto b = static_cast<unsigned char>(text[i + k]);
      if ((b & 0xC0) != 0x80) valid = false;
      c = (c << 6) | (b & 0x3F);
    }
    // Rejects three-byte overlong forms and UTF-16 surrogates; two-byte overlongs were already
    // excluded by requiring a lead of at least 0xC2.
    if (valid && length == 3 && (c < 0x800 || (c >= 0xD800 && c <= 0xDFFF))) valid = false;
    if (valid && length == 4 && (c < 0x10000 || c > 0x10FFFF)) valid = false;
    // Only the lead byte is consumed, so the bytes after it are examined again: C3 28 becomes
    // 0xDCC3 and then '('.
    if (!valid) {
      out += kRawByteBase + b0;
      ++i;
      continue;
    }
    out += c;
    i += static_cast<std::size_t>(length);
  }
  return out;
}

std::string encode(std::u32string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char32_t c : text) {
    if (is_raw(c)) {
      out += static_cast<char>(c - kRawByteBase);
    } else if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      out += static_cast<char>(0xE0 | (c >> 12));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (c >> 18));
      out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

char32_t general_upper(char32_t c) {
  if (c >= U'a' && c <= U'z') return c - 32;
  if (c == U'ı') return U'I';
  // Latin-1 lower-case letters sit exactly 32 above their capitals; 0xF7 (÷) is the one code point
  // in that range left alone.
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;  // à..þ, ç, ö, ü and the others
  switch (c) {
    case U'ÿ': return U'Ÿ';
    case U'ğ': return U'Ğ';
    case U'ş': return U'Ş';
    case U'š': return U'Š';
    case U'œ': return U'Œ';
    default: return c;
  }
}

// Example: "ıi" becomes "Iİ" here, while general_upper would give "II".
char32_t turkish_upper(char32_t c) { return c == U'i' ? U'İ' : general_upper(c); }

std::string turkish_upper_text(std::string_view text) {
  std::u32string chars = decode(text);
  for (char32_t& c : chars) c = turkish_upper(c);
  return encode(chars);
}

}  // namespace zelk::text_codec
