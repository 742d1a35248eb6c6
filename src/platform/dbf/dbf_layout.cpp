/*
 * Computes where each field sits in a record and turns a record's fixed-width bytes into typed
 * values and back. DbfLayout fixes every field's offset once, at construction. DbfRecordView
 * slices a field's bytes with raw(), and the typed getters parse that slice. encode_field and
 * encode_raw write a value into a caller's buffer of exactly the field's width, with numbers going
 * through format_number and text crossing between UTF-8 and Windows-1254. convert_for_field
 * changes a value's kind first, so that copying between differently typed fields gives a value
 * encode_field accepts.
 */
#include "platform/dbf/dbf_layout.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "platform/dbf/cp1254.h"

namespace zelk {
namespace {

// Only ASCII letters fold; Windows-1254 letters above 0x7F compare byte for byte.
char ascii_lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool same_name(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (ascii_lower(a[i]) != ascii_lower(b[i])) return false;
  }
  return true;
}

// Blanks and NUL bytes are both stripped from both ends, so a field filled with either reads as
// empty.
std::string_view trim_blanks(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\0')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\0')) s.remove_suffix(1);
  return s;
}

// A comma is taken as the decimal point and a leading plus is dropped, and the whole trimmed text
// must be consumed: " 12,5 " gives 12.5, while "12a" and a blank field give empty.
std::optional<double> parse_number(std::string_view s) {
  s = trim_blanks(s);
  if (s.empty()) return std::nullopt;
  std::string buf(s);
  for (char& c : buf) {
    if (c == ',') c = '.';
  }
  std::string_view v = buf;
  if (!v.empty() && v.front() == '+') v.remove_prefix(1);
  double out = 0;
  auto [ptr, ec] = std::from_chars(v.data(), v.data() + v.size(), out);
  if (ec != std::errc() || ptr != v.data() + v.size()) return std::nullopt;
  return out;
}

// Reads YYYYMMDD from the first eight bytes and ignores any bytes after them; only the ranges 1-12
// for the month and 1-31 for the day are checked, so a blank date gives empty.
std::optional<DbfDate> parse_date(std::string_view s) {
  if (s.size() < 8) return std::nullopt;
  int parts[3] = {0, 0, 0};
  const int lens[3] = {4, 2, 2};
  std::size_t at = 0;
  for (int k = 0; k < 3; ++k) {
    auto [ptr, ec] = std::from_chars(s.data() + at, s.data() + at + lens[k], parts[k]);
    if (ec != std::errc() || ptr != s.data() + at + lens[k]) return std::nullopt;
    at += static_cast<std::size_t>(lens[k]);
  }
  if (parts[1] < 1 || parts[1] > 12 || parts[2] < 1 || parts[2] > 31) return std::nullopt;
  return DbfDate{parts[0], parts[1], parts[2]};
}

// With no format given, to_chars writes the shortest text that reads back as the same double, so
// 2.5 gives "2.5"; on failure the text is empty.
std::string shortest_text(double v) {
  char buf[64];
  auto [ptr, ec] = std::to_chars(buf, buf + sizeof buf, v);
  return ec == std::errc() ? std::string(buf, ptr) : std::string();
}

}  // namespace

// Offsets start at 1 because byte 0 is the deletion flag: widths 10 and 5 give offsets 1 and 11
// and a record length of 16.
DbfLayout::DbfLayout(std::vector<DbfField> fields) : fields_(std::move(fields)) {
  offsets_.reserve(fields_.size());
  std::size_t at = 1;
  for (const auto& f : fields_) {
    offsets_.push_back(at);
    at += static_cast<std::size_t>(f.width);
  }
  record_length_ = at;
}

// On duplicate names the first field wins.
int DbfLayout::field_pos(std::string_view name) const {
  for (std::size_t i = 0; i < fields_.size(); ++i) {
    if (same_name(fields_[i].name, name)) return static_cast<int>(i + 1);
  }
  return 0;
}

std::string DbfLayout::field_name(int pos) const { return valid_pos(pos) ? field(pos).name : std::string(); }

std::string DbfRecordView::get_string(int pos) const { return cp1254_to_utf8(raw(pos)); }

std::string DbfRecordView::get_string(std::string_view name) const {
  return get_string(layout_->field_pos(name));
}

std::optional<double> DbfRecordView::get_number(int pos) const { return parse_number(raw(pos)); }

// Only the first byte decides, so a blank or "?" gives empty.
std::optional<bool> DbfRecordView::get_logical(int pos) const {
  const std::string_view r = raw(pos);
  if (r.empty()) return std::nullopt;
  switch (r[0]) {
    case 'T': case 't': case 'Y': case 'y': return true;
    case 'F': case 'f': case 'N': case 'n': return false;
    default: return std::nullopt;
  }
}

std::optional<DbfDate> DbfRecordView::get_date(int pos) const { return parse_date(raw(pos)); }

// Every type letter other than N, L and D reads as text, and an invalid position gives a
// default-constructed value.
DbfValue DbfRecordView::get(int pos) const {
  if (!layout_->valid_pos(pos)) return {};
  switch (layout_->field(pos).type) {
    case 'N': {
      auto n = get_number(pos);
      return n ? DbfValue(*n) : DbfValue();
    }
    case 'L': {
      auto b = get_logical(pos);
      return b ? DbfValue(*b) : DbfValue();
    }
    case 'D': {
      auto d = get_date(pos);
      return d ? DbfValue(*d) : DbfValue();
    }
    default:
      return get_string(pos);
  }
}

DbfValue DbfRecordView::get(std::string_view name) const { return get(layout_->field_pos(name)); }

// Worked example: 9.995 with two decimals gives the digits "9.995"; the first dropped digit is 5,
// so "999" carries to "1000" and the result is "10.00", padded on the left to the width.
std::string format_number(double value, int width, int decimals) {
  const auto stars = std::string(static_cast<std::size_t>(width), '*');
  if (!std::isfinite(value)) return stars;
  // Round the shortest decimal text that reads back as the value, half away from zero: 2.675 is
  // typed as 2.675 and must give 2.68, although the double lies a hair below it. Scaling the double
  // instead loses or adds a unit of the last decimal once value x 10^decimals nears 2^53.
  char buffer[400];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::fixed);
  if (result.ec != std::errc()) return stars;
  std::string digits(buffer, result.ptr);
  const auto point = digits.find('.');
  std::string whole = point == std::string::npos ? digits : digits.substr(0, point);
  std::string frac = point == std::string::npos ? std::string() : digits.substr(point + 1);
  // Negative decimals are treated as zero.
  const auto keep = static_cast<std::size_t>(std::max(decimals, 0));
  // Only the first dropped digit decides, and it is applied to the magnitude with the sign added
  // afterwards, which rounds half away from zero.
  const bool round_up = frac.size() > keep && frac[keep] >= '5';
  frac.resize(keep, '0');
  std::string number = whole + frac;  // the kept digits, the decimal point left out
  if (round_up) {
    std::size_t i = number.size();
    while (i > 0 && number[i - 1] == '9') number[--i] = '0';
    if (i == 0) {
      number.insert(number.begin(), '1');
    } else {
      ++number[i - 1];
    }
  }
  std::string text = number.substr(0, number.size() - keep);
  if (keep > 0) text += '.' + number.substr(number.size() - keep);
  // A negative value that rounds to all zeros loses its sign: -0.004 with two decimals gives
  // "0.00", not "-0.00".
  const bool zero = number.find_first_not_of('0') == std::string::npos;
  if (value < 0 && !zero) text.insert(text.begin(), '-');
  // The width counts the sign and the point.
  if (static_cast<int>(text.size()) > width) return stars;
  return std::string(static_cast<std::size_t>(width) - text.size(), ' ') + text;
}

// Copies at most the width in bytes and pads the rest with blanks, so longer text is cut.
void encode_raw(const DbfField& field, std::string_view bytes, char* out) {
  const auto width = static_cast<std::size_t>(field.width);
  const std::size_t n = bytes.size() < width ? bytes.size() : width;
  if (n > 0) std::memcpy(out, bytes.data(), n);  // an empty view may carry a null pointer
  std::memset(out + n, ' ', width - n);
}

// The value's kind must match the field exactly (a number given to a 'C' field returns false), so
// callers copying across types go through convert_for_field first.
bool encode_field(const DbfField& field, const DbfValue& value, char* out) {
  if (is_empty(value)) {
    encode_raw(field, {}, out);
    return true;
  }
  switch (field.type) {
    case 'C':
      if (const auto* s = std::get_if<std::string>(&value)) {
        encode_raw(field, utf8_to_cp1254(*s), out);
        return true;
      }
      return false;
    case 'N':
      if (const auto* d = std::get_if<double>(&value)) {
        encode_raw(field, format_number(*d, field.width, field.decimals), out);
        return true;
      }
      return false;
    case 'L':
      if (const auto* b = std::get_if<bool>(&value)) {
        encode_raw(field, *b ? "T" : "F", out);
        return true;
      }
      return false;
    case 'D':
      if (const auto* d = std::get_if<DbfDate>(&value)) {
        char buf[16];
        // The modulo keeps each part within its digit count, so non-negative parts always give
        // eight bytes.
        std::snprintf(buf, sizeof buf, "%04d%02d%02d", d->year % 10000, d->month % 100, d->day % 100);
        encode_raw(field, buf, out);
        return true;
      }
      return false;
    default:
      return false;
  }
}

// Empty passes through unchanged. A value that cannot be converted becomes empty, which
// encode_field writes as blanks: "abc" for an 'N' field gives empty. An unknown field type always
// gives empty.
DbfValue convert_for_field(const DbfField& field, const DbfValue& value) {
  if (is_empty(value)) return value;
  switch (field.type) {
    case 'C':
      if (const auto* d = std::get_if<double>(&value)) return shortest_text(*d);
      if (const auto* b = std::get_if<bool>(&value)) return std::string(*b ? "T" : "F");
      if (const auto* t = std::get_if<DbfDate>(&value)) {
        char buf[16];
        std::snprintf(buf, sizeof buf, "%04d%02d%02d", t->year % 10000, t->month % 100, t->day % 100);
        return std::string(buf);
      }
      return value;
    case 'N':
      if (const auto* s = std::get_if<std::string>(&value)) {
        auto n = parse_number(*s);
        return n ? DbfValue(*n) : DbfValue();
      }
      return std::holds_alternative<double>(value) ? value : DbfValue();
    case 'L':
      if (const auto* s = std::get_if<std::string>(&value)) {
        // Surrounding blanks are ignored, so " T " reads as true.
        const auto t = trim_blanks(*s);
        if (t == "T" || t == "t" || t == "Y" || t == "y") return true;
        if (t == "F" || t == "f" || t == "N" || t == "n") return false;
        return DbfValue();
      }
      return std::holds_alternative<bool>(value) ? value : DbfValue();
    case 'D':
      if (const auto* s = std::get_if<std::string>(&value)) {
        auto d = parse_date(*s);
        return d ? DbfValue(*d) : DbfValue();
      }
      return std::holds_alternative<DbfDate>(value) ? value : DbfValue();
    default:
      return DbfValue();
  }
}

}  // namespace zelk
