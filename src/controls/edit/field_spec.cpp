/*
 * Turns numbers into right-aligned text of a field's width and decimals, reads such text back
 * leniently, and converts dates to and from day, month, year text. TRANSFORM, SETFIELD and ZEROPAD
 * all round through fixed(), so one value gives the same digits in each form. Negative lengths or
 * decimals count as zero.
 */
#include "controls/edit/field_spec.h"

#include <cmath>
#include <cstdio>

namespace zelk {

namespace {

std::string fixed(double value, int decimals) {
  const double scale = std::pow(10.0, decimals);
  // The shortest decimal form first, so 2.675 rounds as written rather than as stored.
  char shortest[64];
  std::snprintf(shortest, sizeof shortest, "%.15g", value);
  double rounded = std::round(std::strtod(shortest, nullptr) * scale) / scale;
  if (rounded == 0) rounded = 0;  // no "-0.00"
  char out[64];
  std::snprintf(out, sizeof out, "%.*f", decimals, rounded);
  return out;
}

// Reads at most two digits and advances `at` past them: "123" gives 12 and leaves `at` on the "3".
// Gives -1 when no digit is there.
int two_digits(std::string_view text, std::size_t& at) {
  int value = 0;
  int digits = 0;
  while (at < text.size() && digits < 2 && text[at] >= '0' && text[at] <= '9') {
    value = value * 10 + (text[at] - '0');
    ++at;
    ++digits;
  }
  return digits == 0 ? -1 : value;
}

}  // namespace

// Text wider than the field becomes all stars, e.g. length 5 and 2 decimals for 123.456 gives
// "123.46", six characters, so "*****". A length of 0 gives "".
std::string TRANSFORM(const FieldSpec& spec, double value) {
  const int decimals = spec.decimals > 0 ? spec.decimals : 0;
  std::string text = fixed(value, decimals);
  const auto width = static_cast<std::size_t>(spec.length > 0 ? spec.length : 0);
  if (text.size() > width) return std::string(width, '*');
  return std::string(width - text.size(), ' ') + text;
}

// Skips blanks, then a sign and blanks after it, then reads digits up to the first other
// character. Text without digits reads as 0, so " - 12x" gives -12 and "abc" gives 0.
double VAL(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  double sign = 1;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
    if (text[i] == '-') sign = -1;
    ++i;
    while (i < text.size() && text[i] == ' ') ++i;
  }
  double value = 0;
  bool any = false;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i, any = true) value = value * 10 + (text[i] - '0');
  if (i < text.size() && text[i] == kDecimalSeparator) {
    double place = 0.1;
    for (++i; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i, place /= 10, any = true) {
      value += (text[i] - '0') * place;
    }
  }
  return any ? sign * value : 0.0;
}

// Each thousands character is dropped before reading, so "1.234" with "." as thousands reads as
// 1234, times factor.
std::string SETFIELD(const FieldSpec& spec, std::string_view text, double factor, char thousands) {
  std::string plain;
  plain.reserve(text.size());
  for (char c : text) {
    if (c != thousands) plain += c;
  }
  return TRANSFORM(spec, VAL(plain) * factor);
}

// Example: length 6, 1 decimal, -3.25 gives "3.3" (rounded half away from zero), padded to width 5
// as "003.3", then "-003.3". A value that rounds to zero gets no minus. Text longer than the width
// is not cut.
std::string ZEROPAD(const FieldSpec& spec, double value) {
  const int decimals = spec.decimals > 0 ? spec.decimals : 0;
  std::string digits = fixed(std::fabs(value), decimals);
  const bool negative = value < 0 && VAL(digits) != 0;
  const auto width = static_cast<std::size_t>(spec.length > 0 ? spec.length : 0) - (negative ? 1 : 0);
  if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
  return negative ? "-" + digits : digits;
}

std::string date_text(std::chrono::sys_days date, char separator) {
  const std::chrono::year_month_day ymd(date);
  char out[16];
  std::snprintf(out, sizeof out, "%02u%c%02u%c%04d", static_cast<unsigned>(ymd.day()), separator,
                static_cast<unsigned>(ymd.month()), separator, static_cast<int>(ymd.year()));
  return out;
}

std::string date_text(const EditDate& date) { return date ? date_text(*date, '/') : std::string(); }

// The year must have exactly four digits and only blanks may follow it. A date the calendar lacks,
// such as 31/02/2024, gives no value.
EditDate read_date(std::string_view text, char separator) {
  std::size_t at = 0;
  while (at < text.size() && text[at] == ' ') ++at;
  const int day = two_digits(text, at);
  if (day < 0 || at >= text.size() || text[at] != separator) return std::nullopt;
  ++at;
  const int month = two_digits(text, at);
  if (month < 0 || at >= text.size() || text[at] != separator) return std::nullopt;
  ++at;
  int year = 0;
  int digits = 0;
  for (; at < text.size() && text[at] >= '0' && text[at] <= '9' && digits < 4; ++at, ++digits) {
    year = year * 10 + (text[at] - '0');
  }
  while (at < text.size() && text[at] == ' ') ++at;
  if (digits != 4 || at != text.size()) return std::nullopt;
  const std::chrono::year_month_day ymd{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                                        std::chrono::day(static_cast<unsigned>(day))};
  if (!ymd.ok()) return std::nullopt;
  return std::chrono::sys_days(ymd);
}

}  // namespace zelk
