#include "core/problem/problem_text.h"

#include <cmath>
#include <cstdio>

#include "core/number_cells.h"
#include "core/turkish_text.h"

namespace zelk::problem_text {
namespace {

// Decodes one code point at `i` and advances past it; a truncated sequence ends at the text's end.
char32_t next_code_point(std::string_view s, std::size_t& i) {
  const auto c = static_cast<unsigned char>(s[i++]);
  const int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
  char32_t cp = extra == 0 ? c : extra == 1 ? (c & 0x1F) : extra == 2 ? (c & 0x0F) : (c & 0x07);
  for (int k = 0; k < extra && i < s.size(); ++k, ++i) {
    cp = (cp << 6) | (static_cast<unsigned char>(s[i]) & 0x3F);
  }
  return cp;
}

void append_utf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// The code page's plain casing: i pairs with I as in English.
char32_t upper_of(char32_t c) {
  if (c >= U'a' && c <= U'z') return c - 32;
  if (c == U'\u0131') return U'I';
  if (c == U'\u011F' || c == U'\u015F') return c - 1;
  if (c >= U'\u00E0' && c <= U'\u00FE' && c != U'\u00F7') return c - 32;
  return c;
}

char32_t lower_of(char32_t c) {
  if (c >= U'A' && c <= U'Z') return c + 32;
  if (c == U'\u0130') return U'i';
  if (c == U'\u011E' || c == U'\u015E') return c + 1;
  if (c >= U'\u00C0' && c <= U'\u00DE' && c != U'\u00D7') return c + 32;
  return c;
}

template <typename Map>
std::string map_chars(std::string_view text, Map map) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) append_utf8(out, map(next_code_point(text, i)));
  return out;
}

}  // namespace

std::string trim(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

std::string trim_right(std::string_view text) {
  const auto last = text.find_last_not_of(' ');
  if (last == std::string_view::npos) return {};
  return std::string(text.substr(0, last + 1));
}

bool is_blank(std::string_view text) { return text.find_first_not_of(' ') == std::string_view::npos; }

std::size_t char_count(std::string_view text) { return utf8_length(text); }

std::string pad_right(std::string_view text, std::size_t width) { return utf8_pad_right(text, width); }

std::string centre(std::string_view text, std::size_t width) {
  const std::size_t n = char_count(text);
  if (n >= width) return pad_right(text, width);
  const std::size_t left = (width - n) / 2;
  return std::string(left, ' ') + pad_right(text, width - left);
}

std::string upper_tr(std::string_view text) { return TRUPPER(text); }

std::string upper_plain(std::string_view text) { return map_chars(text, upper_of); }

std::string lower_plain(std::string_view text) { return map_chars(text, lower_of); }

std::vector<std::string> split_items(std::string_view text) {
  std::vector<std::string> items;
  std::size_t start = 0;
  for (std::size_t comma = text.find(','); comma != std::string_view::npos;
       comma = text.find(',', start)) {
    items.emplace_back(text.substr(start, comma - start));
    start = comma + 1;
  }
  return items;
}

std::string join_items(const std::vector<std::string>& items) {
  std::string out;
  for (const auto& item : items) {
    out += item;
    out += ',';
  }
  return out;
}

double val(std::string_view text) { return cell_value(text); }

std::string str_num(double value, int width, int decimals) {
  const double rounded = value < 0 ? -MROUND(-value, decimals) : MROUND(value, decimals);
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%*.*f", width, decimals, rounded);
  std::string out = buffer;
  if (out == std::string(width, ' ')) return out;
  if (static_cast<int>(out.size()) > width) return std::string(width, '*');
  // "-0.000" is what the runtime never shows.
  if (rounded == 0.0 && out.find('-') != std::string::npos) {
    std::snprintf(buffer, sizeof buffer, "%*.*f", width, decimals, 0.0);
    out = buffer;
  }
  return out;
}

}  // namespace zelk::problem_text
