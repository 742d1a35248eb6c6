/*
 * Holds the key handlers of the formatting edit, as pure functions that map an OdiEdit and a key
 * to a new OdiEdit. In number mode the text is edited without its grouping. The caret is moved
 * into that plain form with SETPOS, the text is rebuilt by rebuild_number, and the caret is mapped
 * back into the grouped text. In date mode digits overwrite the fixed mask, Backspace and Delete
 * blank or shift digits, and single keys step the date, read with read_date, through
 * DATE_ADDMONTH. Number limits come from SETLEN.
 */
#include "controls/edit/odi_typing.h"

#include <algorithm>

namespace zelk {

namespace {

bool is_digit(int c) { return c >= '0' && c <= '9'; }

std::string without_commas(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (c != ',') out += c;
  }
  return out;
}

// Example: "1234567" becomes ",567", then ",234,567", and returns "1,234,567".
std::string grouped(std::string digits) {
  std::string groups;
  while (digits.size() > 3) {
    groups = "," + digits.substr(digits.size() - 3) + groups;
    digits.erase(digits.size() - 3);
  }
  return digits + groups;
}

// A leading sign is kept, and all separators are stripped before regrouping. The integer keeps its
// first integer_digits digits and the decimals keep their first digits. Example: limits {7, 2}
// turn "12,345.678" into "12,345.67". A typed point stays even with no decimals behind it.
std::string rebuild_number(const OdiLimits& limits, const std::string& text) {
  std::string sign;
  std::string rest = text;
  if (!rest.empty() && rest[0] == '-') {
    sign = "-";
    rest.erase(0, 1);
  }
  const auto point = rest.find('.');
  const auto digits = static_cast<std::size_t>(std::max(limits.integer_digits, 0));
  if (point == std::string::npos) return sign + grouped(without_commas(rest).substr(0, digits));
  const std::string integer = without_commas(rest.substr(0, point)).substr(0, digits);
  // A point typed inside a grouped number leaves its separators behind it: they are no decimals.
  const std::string decimals =
      without_commas(rest.substr(point + 1)).substr(0, static_cast<std::size_t>(std::max(limits.decimals, 0)));
  return sign + grouped(integer) + "." + decimals;
}

std::string date_mask_text(const EditDate& date) {
  return date ? date_text(*date, '.') : std::string(kOdiDateMask);
}

}  // namespace

// Example: width 10 with 2 decimals leaves 10 - 3 = 7 integer digits; with no decimals the whole
// width is digits.
OdiLimits SETLEN(int length, int decimals) {
  OdiLimits limits{length, decimals};
  if (decimals != 0) limits.integer_digits = length - (decimals + 1);
  return limits;
}

// To plain, the commas in the first pos characters are subtracted. Example: "1,234" at position 3
// holds one comma, so the plain position is 2. Back to shown, the commas in the first ref + 1
// characters are added.
int SETPOS(const std::string& shown, int pos, int ref, bool to_plain) {
  const auto commas_in = [&](int count) {
    const auto end = static_cast<std::size_t>(std::clamp(count, 0, static_cast<int>(shown.size())));
    return static_cast<int>(std::count(shown.begin(), shown.begin() + static_cast<std::ptrdiff_t>(end), ','));
  };
  return to_plain ? pos - commas_in(pos) : pos + commas_in(ref + 1);
}

// A selection is erased first. Without one, Delete removes the character after the caret and
// Backspace the one before it. Then the sign keys, the space (which clears the field), and digits
// or a point act on the plain text.
OdiEdit odi_number_key(const OdiLimits& limits, const OdiEdit& edit, OdiKey key) {
  std::string text = edit.text;
  int start = edit.start;
  const int finish = edit.finish;
  const bool backspace = !key.delete_key && key.code == 8;
  if (start != finish) {
    const int from = std::min(start, finish);
    text.erase(static_cast<std::size_t>(from), static_cast<std::size_t>(std::abs(finish - start)));
    start = from;
  } else if (key.delete_key || backspace) {
    const int p = key.delete_key ? start + 1 : start;
    if (p > 0 && p <= static_cast<int>(text.size())) {
      text.erase(static_cast<std::size_t>(p - 1), 1);
      start = p - 1;
    }
  }
  int plain = SETPOS(edit.text, start, start, true);
  char k = static_cast<char>(key.code);
  if (k == '-' && !key.delete_key && (text.empty() || text[0] != '-')) {
    text.insert(0, 1, '-');
    ++plain;
  } else if (k == '+' && !text.empty() && text[0] == '-') {
    text.erase(0, 1);
    if (plain > 0) --plain;
  } else if (k == ' ') {
    text.clear();
    plain = 0;
  } else if (!key.delete_key && (is_digit(k) || (limits.decimals > 0 && (k == '.' || k == ',')))) {
    // A "," counts as the point when the field has decimals, and a second point is never inserted.
    if (k == ',') k = '.';
    int at = start;
    // A caret at the very front of a negative number types behind the sign, never ahead of it.
    if (plain == 0 && !text.empty() && text[0] == '-') {
      at = 1;
      ++plain;
    }
    if (!(k == '.' && text.find('.') != std::string::npos)) {
      text.insert(static_cast<std::size_t>(std::clamp(at, 0, static_cast<int>(text.size()))), 1, k);
      ++plain;
    }
    if (k == '.') {
      // Counted on the text with the point in it: separators behind a point typed inside the number
      // are no longer before the caret.
      start = static_cast<int>(text.find('.')) + 1;
      plain = SETPOS(text, start, start, true);
    }
  }
  OdiEdit out;
  out.text = rebuild_number(limits, text);
  // The caret is mapped from the plain text into the regrouped one and limited to its length.
  const int caret = std::clamp(SETPOS(out.text, plain, start), 0, static_cast<int>(out.text.size()));
  out.start = out.finish = caret;
  return out;
}

// A text of the wrong length is first fitted to the mask: each blank of the mask takes the text's
// character at the same place. Digits overwrite from the caret, and a selection is reset to the
// mask first. Example: a digit typed at index 1 steps the caret past the point to 3.
OdiEdit odi_date_key(const OdiEdit& edit, OdiKey key, std::chrono::sys_days today) {
  std::string text = edit.text;
  if (text.size() != kOdiDateMask.size()) {
    std::string masked(kOdiDateMask);
    for (std::size_t i = 0; i < masked.size() && i < text.size(); ++i) {
      if (masked[i] == ' ') masked[i] = text[i];
    }
    text = masked;
  }
  int s = edit.start;
  const int f = edit.finish;
  const int code = key.code;
  OdiEdit out{text, s, f};
  if (is_digit(code) && s < 10) {
    if (s != f) {
      for (int i = s; i < f && i < 10; ++i) text[static_cast<std::size_t>(i)] = kOdiDateMask[static_cast<std::size_t>(i)];
    }
    // A caret right before a point types into the day or month behind it, never over the point.
    while (kOdiDateMask[static_cast<std::size_t>(s)] != ' ') ++s;
    text[static_cast<std::size_t>(s)] = static_cast<char>(code);
    while (s + 1 < 10 && kOdiDateMask[static_cast<std::size_t>(s + 1)] != ' ') ++s;
    return {text, s + 1, s + 1};
  }
  // With a selection, these keys only collapse the caret to its start. Backspace steps over a
  // point and blanks the digit before it. Delete shifts the later digits left across the points.
  // Example: "12.34.5678" with the caret at 0 becomes "23.45.678 ".
  if (code == 8 || code == 46) {
    if (s != f) return {text, s, s};
    if (code == 8) {
      if (s > 0 && text[static_cast<std::size_t>(s - 1)] == '.') --s;
      if (s > 0) {
        text[static_cast<std::size_t>(s - 1)] = ' ';
        --s;
      }
    } else if (s < 10) {
      std::string rest = text;
      rest.erase(static_cast<std::size_t>(s), 1);
      rest += ' ';
      rest.erase(std::remove(rest.begin(), rest.end(), '.'), rest.end());
      rest = rest.substr(0, 8);
      text = rest.substr(0, 2) + "." + rest.substr(2, 2) + "." + rest.substr(4);
    }
    return {text, s, s};
  }
  // D or "+" moves a day forward and d or "-" a day back; M/m move a month and Y/y twelve months.
  // "*" writes today and the space empties the date. The day steps leave an empty date unchanged,
  // while the month steps keep it empty.
  const EditDate date = read_date(text, '.');
  EditDate moved = date;
  switch (code) {
    case '+': case 'D': if (!date) return out; moved = *date + std::chrono::days(1); break;
    case '-': case 'd': if (!date) return out; moved = *date - std::chrono::days(1); break;
    case 'M': moved = DATE_ADDMONTH(date, 1); break;
    case 'm': moved = DATE_ADDMONTH(date, -1); break;
    case 'Y': moved = DATE_ADDMONTH(date, 12); break;
    case 'y': moved = DATE_ADDMONTH(date, -12); break;
    case '*': moved = today; break;
    case ' ': moved = std::nullopt; break;
    default: return out;
  }
  // The field holds four digits of year: a step past year 0 or 9999 would show what it cannot read back.
  if (moved) {
    const int year = static_cast<int>(std::chrono::year_month_day(*moved).year());
    if (year < 0 || year > 9999) return out;
  }
  // The new date replaces the whole text, and the caret goes to its end.
  const std::string shown = date_mask_text(moved);
  const int end = static_cast<int>(shown.size());
  return {shown, end, end};
}

// Example: day 31 moved into a 30-day month becomes day 30.
EditDate DATE_ADDMONTH(const EditDate& date, int months) {
  if (!date) return std::nullopt;
  using namespace std::chrono;
  const year_month_day ymd(*date);
  const year_month target = year_month(ymd.year(), ymd.month()) + std::chrono::months(months);
  const day last = year_month_day_last(target.year(), month_day_last(target.month())).day();
  return sys_days(year_month_day(target.year(), target.month(), std::min(ymd.day(), last)));
}

}  // namespace zelk
