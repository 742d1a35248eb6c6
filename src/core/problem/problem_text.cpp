/*
 * Text helpers for problem files. Several helpers only pass on to shared code: character counts,
 * padding, Turkish upper case and reading numbers. Plain casing maps each code point through
 * `upper_of` or `lower_of`. Items are joined with a comma after each and split back at commas.
 * `str_num` prints rounded numbers into a fixed width.
 */
#include "core/problem/problem_text.h"

#include <cmath>
#include <cstdio>

#include "core/number_cells.h"
#include "core/turkish_text.h"

namespace zelk::problem_text {
namespace {

// The code page's plain casing: i pairs with I as in English.
char32_t upper_of(char32_t c) {
  // ASCII letters move by 32 and dotless ı becomes I. The capitals of ğ and ş lie one code point
  // below them, and Latin-1 à to þ map 32 down, skipping ÷, which is no letter.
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

}  // namespace

std::string trim(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  // Only blanks are trimmed, not tabs: "  ab  " gives "ab", and an all-blank text gives an empty
  // one.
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
  // The left margin is rounded down. For "ab" in 5, `left` is 1, giving " ab  ".
  const std::size_t left = (width - n) / 2;
  return std::string(left, ' ') + pad_right(text, width - left);
}

std::string upper_tr(std::string_view text) { return TRUPPER(text); }

std::string upper_plain(std::string_view text) { return map_utf8_chars(text, upper_of); }

std::string lower_plain(std::string_view text) { return map_utf8_chars(text, lower_of); }

std::vector<std::string> split_items(std::string_view text) {
  std::vector<std::string> items;
  std::size_t start = 0;
  // "a,b,c" gives {"a", "b"}, and a text without a comma gives no items.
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
  // Negatives are rounded on their magnitude, so -x comes out as the negative of x's rounding.
  const double rounded = value < 0 ? -MROUND(-value, decimals) : MROUND(value, decimals);
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%*.*f", width, decimals, rounded);
  std::string out = buffer;
  if (out == std::string(width, ' ')) return out;
  // `snprintf` never cuts, so a longer result means the number did not fit: 123456.7 at width 5
  // gives "*****".
  if (static_cast<int>(out.size()) > width) return std::string(width, '*');
  // "-0.000" is what the runtime never shows.
  if (rounded == 0.0 && out.find('-') != std::string::npos) {
    std::snprintf(buffer, sizeof buffer, "%*.*f", width, decimals, 0.0);
    out = buffer;
  }
  return out;
}

}  // namespace zelk::problem_text
