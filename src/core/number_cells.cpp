/*
 * Converts between typed text, doubles and 11-character cells. Typed text goes through normalise
 * (trim, comma to point, filtering, leading zeros, decimal padding or group separators). SDAYA
 * then right-aligns it, while SDAYA2 and SDAYA3 read it back with cell_value, round it with MROUND
 * and write it with number_cell. number_cell rounds on the shortest decimal text of the double
 * rather than on its binary value, and drops decimals until the text fits. The remaining helpers
 * guard division by zero, powers of negative bases and comparison at a given number of decimals.
 */
#include "core/number_cells.h"

#include <array>
#include <charconv>
#include <cmath>

namespace zelk {
namespace {

constexpr std::string_view kBlanks = " \t\r\n";

std::string_view trim(std::string_view text) {
  const auto first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(kBlanks);
  return text.substr(first, last - first + 1);
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

std::string empty_cell() { return std::string(kCellWidth, ' '); }

// Text of 11 or more characters keeps only its first 11 characters; shorter text gets blanks on
// the left.
std::string right_align(std::string_view text) {
  if (text.size() >= static_cast<std::size_t>(kCellWidth)) return std::string(text.substr(0, kCellWidth));
  return std::string(kCellWidth - text.size(), ' ') + std::string(text);
}

std::string keep_only(std::string_view text, std::string_view allowed) {
  std::string out;
  for (char c : text) {
    if (allowed.find(c) != std::string_view::npos) out += c;
  }
  return out;
}

// With no decimals wanted, a point is a digit-group separator only where it is one: a digit before it
// and exactly three digits after it, then the end or another point. The first point that is not a
// separator is the decimal point, and the fraction behind it is cut.
std::string whole_number_digits(std::string_view body) {
  std::string out;
  for (std::size_t i = 0; i < body.size(); ++i) {
    const char c = body[i];
    if (c != '.') {
      out += c;
      continue;
    }
    const bool digit_before = !out.empty();
    // For "1.200" the point at index 1 has "1" before it and "200" running to the end, so it is
    // skipped and the result is "1200". For "12.5" only one digit follows, so the loop stops at
    // "12". For ".5" nothing stands before the point, out stays empty and the result is "0".
    const bool three_after = i + 3 < body.size() && is_digit(body[i + 1]) && is_digit(body[i + 2]) &&
                             is_digit(body[i + 3]) &&
                             (i + 4 == body.size() || body[i + 4] == '.');
    if (!(digit_before && three_after)) break;
  }
  return out.empty() ? std::string("0") : out;
}

// Steps shared by the three normalisers: everything up to the padded or cut decimals. Returns an
// empty text when nothing of a number is left.
std::string normalise(std::string_view typed, int decimals, bool keep_sign) {
  std::string text(trim(typed));
  if (text.empty()) return {};
  for (char& c : text) {
    if (c == ',') c = '.';
  }
  if (keep_sign) {
    // Only a minus at the very front survives: every minus is erased and one is put back when the
    // first stood at index 0, so "5-3" becomes "53" and "-5-" becomes "-5".
    const auto first_minus = text.find('-');
    if (first_minus != std::string::npos) {
      std::erase(text, '-');
      if (first_minus == 0) text.insert(text.begin(), '-');
    }
    text = keep_only(text, "-.0123456789");
  } else {
    text = keep_only(text, ".0123456789");
  }
  if (text.empty()) return {};
  while (!text.empty() && text.front() == '0') text.erase(text.begin());
  if (text.empty()) text = "0";

  const bool negative = text.front() == '-';
  std::string body = negative ? text.substr(1) : text;
  if (decimals > 0) {
    const auto point = body.find('.');
    if (point != std::string::npos) {
      std::string after = body.substr(point + 1);
      std::erase(after, '.');
      // resize both pads and cuts: "3.1" with 2 decimals gives "3.10" and "3.14159" gives "3.14".
      // Later points are erased first, so "1.2.3" gives "1.23".
      after.resize(static_cast<std::size_t>(decimals), '0');
      body = body.substr(0, point) + "." + after;
    } else {
      body += "." + std::string(static_cast<std::size_t>(decimals), '0');
    }
    if (body.front() == '.') body.insert(body.begin(), '0');
  } else {
    body = whole_number_digits(body);
  }
  return negative ? "-" + body : body;
}

std::string rounded_cell(std::string_view typed, int decimals, int shown, bool keep_sign) {
  const std::string text = normalise(typed, decimals, keep_sign);
  if (text.empty()) return empty_cell();
  // Rounding uses the smaller of the two counts. SDAYA2("2.675", 3, 2) normalises to "2.675",
  // MROUND(2.675, 2) gives 2.68, and the cell shows "2.68".
  const int d = decimals > shown ? shown : decimals;
  return number_cell(MROUND(cell_value(text), d), shown);
}

// Rounds a plain decimal text (digits, optional point) half away from zero to `decimals` decimals.
std::string round_decimal_text(const std::string& int_part, const std::string& frac_part, int decimals) {
  std::string digits = int_part + frac_part.substr(0, std::min<std::size_t>(frac_part.size(), decimals));
  // Pads the kept fraction with zeros, so digits always holds exactly `decimals` digits after the
  // whole part.
  digits.append(static_cast<std::size_t>(decimals) - (digits.size() - int_part.size()), '0');
  // Only the first dropped digit decides. For "9.99" at 1 decimal, digits is "99" and the dropped
  // '9' rounds up. Both nines become 0 and a 1 is inserted, giving "100", which splits into "10"
  // and ".0".
  const bool up = frac_part.size() > static_cast<std::size_t>(decimals) && frac_part[decimals] >= '5';
  if (up) {
    int i = static_cast<int>(digits.size()) - 1;
    while (i >= 0 && digits[i] == '9') digits[i--] = '0';
    if (i >= 0) {
      ++digits[i];
    } else {
      digits.insert(digits.begin(), '1');
    }
  }
  const std::size_t int_len = digits.size() - static_cast<std::size_t>(decimals);
  std::string out = digits.substr(0, int_len);
  const auto nonzero = out.find_first_not_of('0');
  // Leading zeros of the whole part are dropped, but one "0" is kept for a whole part of zero.
  out = nonzero == std::string::npos ? "0" : out.substr(nonzero);
  if (decimals > 0) out += "." + digits.substr(int_len);
  return out;
}

std::string chgalpha(std::string_view text, std::string_view allowed) { return keep_only(trim(text), allowed); }

}  // namespace

double MROUND(double n, int decimals) {
  if (n == 0.0) return 0.0;
  const double p = std::pow(10.0, decimals);
  const double x = n * p;
  const double i = std::trunc(x);
  const double f = x - i;
  double rounded = i;
  // For 2.675 at 2 decimals, x is 267.4999999… and f lies within 1e-10 of 0.5, so 267 becomes 268
  // and the result is 2.68.
  if (f - 0.5 > 0.0 || std::fabs(f - 0.5) < 1e-10) rounded += 1.0;
  return rounded / p;
}

double MROUND2(double n, int decimals) {
  if (n == 0.0) return 0.0;
  const double p = std::pow(10.0, decimals);
  double x = n * p;
  // Rounds halves away from zero: -2.5 at 0 decimals gives ceil(-3.0) = -3.
  x = x >= 0.0 ? std::floor(x + 0.5) : std::ceil(x - 0.5);
  return x / p;
}

double cell_value(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && kBlanks.find(text[i]) != std::string_view::npos) ++i;
  bool negative = false;
  // A leading "+" is accepted and read as positive, although cells never hold one.
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  std::string number;
  while (i < text.size() && is_digit(text[i])) number += text[i++];
  std::string fraction;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && is_digit(text[i])) fraction += text[i++];
  }
  // Text without any digit, such as 11 blanks or 11 asterisks, reads as 0.
  if (number.empty() && fraction.empty()) return 0.0;
  // Rebuilding the number with digits on both sides of the point lets ".5" and "5." reach
  // from_chars as "0.5" and "5.0".
  const std::string canonical = (number.empty() ? "0" : number) + "." + (fraction.empty() ? "0" : fraction);
  double value = 0.0;
  std::from_chars(canonical.data(), canonical.data() + canonical.size(), value);
  return negative ? -value : value;
}

std::string number_cell(double value, int decimals) {
  // Infinity and NaN fill the cell with asterisks at once.
  if (!std::isfinite(value)) return std::string(kCellWidth, '*');
  if (decimals < 0) decimals = 0;
  // 512 characters hold the fixed form of any finite double, whose whole part has at most 309
  // digits.
  std::array<char, 512> buffer{};
  // Fixed format without a precision gives the shortest text that reads back as the same double,
  // so 2.675 becomes "2.675" and rounds as text to "2.68".
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(value),
                                    std::chars_format::fixed);
  const std::string shortest(buffer.data(), result.ptr);
  const auto point = shortest.find('.');
  const std::string int_part = shortest.substr(0, point);
  const std::string frac_part = point == std::string::npos ? std::string() : shortest.substr(point + 1);
  // 123456789.5 at 2 decimals gives "123456789.50", 12 characters; the loop then tries 1 decimal
  // and returns "123456789.5", which fits.
  for (int d = decimals; d >= 0; --d) {
    std::string text = round_decimal_text(int_part, frac_part, d);
    // A value that rounds to zero gets no minus: -0.004 at 2 decimals shows "0.00".
    const bool zero = text.find_first_not_of("0.") == std::string::npos;
    if (value < 0.0 && !zero) text.insert(text.begin(), '-');
    if (text.size() <= static_cast<std::size_t>(kCellWidth)) return right_align(text);
  }
  return std::string(kCellWidth, '*');
}

std::string SDAYA(std::string_view text, int decimals) {
  // Unlike SDAYA2 and SDAYA3 no rounding happens here; the normalised text is only aligned.
  const std::string normalised = normalise(text, decimals, true);
  if (normalised.empty()) return empty_cell();
  return right_align(normalised);
}

std::string SDAYA2(std::string_view text, int decimals, int shown) {
  return rounded_cell(text, decimals, shown, false);
}

std::string SDAYA3(std::string_view text, int decimals, int shown) {
  return rounded_cell(text, decimals, shown, true);
}

std::string CHGALPHA1(std::string_view text) { return chgalpha(text, "-.,0123456789"); }
std::string CHGALPHA2(std::string_view text) { return chgalpha(text, ".,0123456789"); }

double RDIV(double a, double b) {
  // A zero numerator returns 0 without dividing, so 0/0 gives 0 rather than NaN.
  if (b == 0.0 || a == 0.0) return 0.0;
  return a / b;
}

double POWER(double x, double y) {
  if (y == 0.0) return 1.0;
  if (y == 1.0) return x;
  if (y < 0.0) {
    if (x == 0.0) throw PowerError("zero cannot be raised to a negative power");
    // A negative exponent recurses on its absolute value: POWER(2, -2) = 1 / POWER(2, 2) = 0.25.
    return 1.0 / POWER(x, -y);
  }
  if (x == 0.0) return 0.0;
  // With y ≥ 1 or a positive base, std::pow does the work, so POWER(-2, 3) = -8.
  if (y >= 1.0 || x > 0.0) return std::pow(x, y);
  if (std::fmod(1.0 / y, 2.0) == 0.0) throw PowerError("a negative number has no even root");
  // The odd root of a negative base is taken on |x| and negated.
  return -std::exp(y * std::log(-x));
}

bool FLOATEQUAL(double a, double b, int decimals) {
  // At 2 decimals eps is 0.01. 1.004 against 1.000 rounds the difference to 0.00 and counts as
  // equal; 1.006 rounds it to 0.01 and does not.
  const double eps = MROUND(1.0 / std::pow(10.0, decimals), decimals);
  return MROUND(std::fabs(a - b), decimals) < eps;
}

}  // namespace zelk
