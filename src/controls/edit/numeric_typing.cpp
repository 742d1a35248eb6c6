/*
 * Handles one key of calculator-style typing in a numeric field. PROCESSNUM packs the spec, the
 * shown state and the key into a Work record, then runs these steps in order: take_selection,
 * leave_selection, split (the text into integer and fraction), and then either fresh_entry or
 * typing. Every step that changes the number rewrites w.text through SETFIELD, so the text always
 * keeps the picture's layout. The result's value is read back from that text with VAL and shown
 * again with TRANSFORM. The steps share state only through the Work record.
 */
#include "controls/edit/numeric_typing.h"

#include <algorithm>

namespace zelk {

namespace {

// 1-based position of the first point, 0 when there is none.
int point_position(const std::string& text) {
  // Example: in "  12.50" the point is at index 4, so the result is 5.
  const auto at = text.find(kDecimalSeparator);
  return at == std::string::npos ? 0 : static_cast<int>(at) + 1;
}

bool is_digit(char c) { return c >= '0' && c <= '9'; }

bool is_move_code(int code) {
  return code == kKeyTab || code == kKeyEnd || code == kKeyHome || code == kKeyLeft || code == kKeyRight;
}

std::string leading_trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(' ');
  return first == std::string::npos ? std::string() : text.substr(first);
}

std::string first_chars(const std::string& text, int count) {
  return text.substr(0, static_cast<std::size_t>(std::max(count, 0)));
}

// Holds the state of one key through all the steps. right means the caret stands behind the point.
// consumed means the key was used up on a selection. update set to false stops fresh_entry from
// rewriting the text. fraction_pos is the caret's 1-based place inside the fraction.
struct Work {
  const FieldSpec& spec;
  NumericKey key;
  char key_char;
  int start;
  int finish;
  int caret;
  std::string text;
  int decimals;
  bool right = false;
  std::string integer;
  std::string fraction;
  int fraction_pos = 0;
  bool consumed = false;
  bool update = true;
  NumericResult out;
};

// If the whole text is selected, the field goes into fresh entry. A partial selection is cut out
// of the text instead. Delete and Backspace are marked consumed here, so delete_digit does not
// remove a second character. A typed character is also marked consumed, so digit_right does not
// move the caret forward again.
void take_selection(Work& w, const std::string& shown) {
  if (w.start == w.finish || w.out.new_entry) return;
  if (w.start == 0 && w.finish == static_cast<int>(w.text.size())) {
    w.out.new_entry = true;
  } else {
    w.text.erase(static_cast<std::size_t>(w.start), static_cast<std::size_t>(w.finish - w.start));
    w.caret = w.finish;
  }
  if (w.key.code == kKeyDelete || w.key.code == kKeyBackspace) {
    ++w.start;
    w.consumed = true;
  } else {
    w.consumed = w.key.is_char;
  }
  (void)shown;
}

// A move key pressed in fresh entry, or over a selection, puts back the shown text and ends fresh
// entry. With decimals the caret goes just left of the point; without them it goes to the
// selection's end.
void leave_selection(Work& w, const std::string& shown) {
  if (!is_move_code(w.key.code) || !(w.out.new_entry || w.start != w.finish)) return;
  w.text = shown;
  w.out.new_entry = false;
  if (w.decimals > 0) {
    w.start = w.caret = point_position(w.text) - 1;
  } else {
    w.start = w.caret = w.finish;
  }
}

// A text with no point, such as a row of asterisks, counts as 0.0. Example: " 12.50" splits into
// integer " 12" and fraction "50". A caret at 4, just behind the point, gives fraction_pos 1.
void split(Work& w) {
  if (w.decimals > 0) {
    const int point = point_position(w.text);
    if (point == 0) {
      w.integer = "0";
      w.fraction = "0";
    } else {
      w.integer = w.text.substr(0, static_cast<std::size_t>(point - 1));
      w.fraction = w.text.substr(static_cast<std::size_t>(point));
    }
    if (w.right) w.fraction_pos = w.start - static_cast<int>(w.integer.size());
  } else {
    w.integer = w.text;
    w.fraction.clear();
  }
}

// Only the field's number of decimals is kept, so extra digits pushed in by digit_right are
// dropped.
std::string joined(const Work& w) { return w.integer + kDecimalSeparator + first_chars(w.fraction, w.decimals); }

// Starts a new number from the first key. A point gives 0 with the caret behind the point; a
// second point in that state changes nothing (update stays false). "-" gives 0 and makes the next
// digit negative. Any other key becomes the integer part.
void fresh_entry(Work& w) {
  const std::string zeros(static_cast<std::size_t>(w.decimals), '0');
  if (w.key_char == kDecimalSeparator && w.key.is_char) {
    if (w.right) {
      w.update = false;
    } else {
      w.right = true;
      w.integer = "0";
      w.fraction = zeros;
      ++w.caret;
    }
  } else if (w.key_char == '-') {
    w.out.negative = true;
    w.integer = "0";
    w.fraction = zeros;
  } else {
    w.integer = std::string(1, w.key_char);
    w.fraction = zeros;
  }
  if (!w.update) return;
  w.text = SETFIELD(w.spec, w.integer + kDecimalSeparator + w.fraction);
  w.out.new_entry = false;
  const int point = point_position(w.text);
  if (w.decimals > 0) {
    w.caret = w.right ? point : point - 1;
  } else {
    w.caret = static_cast<int>(w.text.size());
  }
}

// Example: " 12.75" with the caret between 7 and 5 gives fraction_pos 2, which becomes 1, so the
// first decimal is erased and the result is 12.5. Left of the point, the integer character just
// before the caret is removed. When the number becomes 0, the caret goes back left of the point.
void delete_digit(Work& w) {
  if (w.consumed) return;
  if (w.right) {
    --w.fraction_pos;
    if (w.fraction_pos <= 0) {
      // Right behind the point there is no digit to its left: the caret steps over the point.
      --w.caret;
      return;
    }
    if (w.fraction_pos == 1) {
      w.fraction.erase(0, 1);
    } else {
      w.fraction = first_chars(w.fraction, w.fraction_pos - 1) +
                   (static_cast<std::size_t>(w.fraction_pos) < w.fraction.size()
                        ? w.fraction.substr(static_cast<std::size_t>(w.fraction_pos))
                        : std::string()) +
                   std::string(static_cast<std::size_t>(std::max(w.decimals - 1, 0)), '0');
    }
    --w.caret;
  } else {
    // The cut position is limited to the integer's length, so a caret behind the integer part does
    // not index past it.
    const auto from = static_cast<std::size_t>(std::min<int>(w.start, static_cast<int>(w.integer.size())));
    if (w.start > 1) {
      w.integer = w.integer.substr(0, static_cast<std::size_t>(w.start - 1)) + w.integer.substr(from);
    } else {
      w.integer = w.integer.substr(from);
    }
  }
  w.text = SETFIELD(w.spec, joined(w));
  if (VAL(w.text) == 0) {
    w.caret = w.decimals > 0 ? point_position(w.text) - 1 : static_cast<int>(w.text.size());
  }
}

// A caret standing in the leading blanks first moves to just before the first digit. Example:
// integer "   12" with start 1 moves to start 3, so the digit goes in ahead of "12". When the
// trimmed number already fills the width, the key only beeps.
void digit_left(Work& w, int length) {
  const int size = static_cast<int>(w.integer.size());
  if (w.start > 0 && w.start <= size && w.integer[static_cast<std::size_t>(w.start - 1)] == ' ') {
    while (w.start <= size && w.integer[static_cast<std::size_t>(w.start - 1)] == ' ' && w.start < size) ++w.start;
    --w.start;
    w.caret = w.start;
  }
  std::string whole = leading_trimmed(w.integer);
  if (w.decimals > 0) whole += kDecimalSeparator + first_chars(w.fraction, w.decimals);
  // Example: width 7 with 2 decimals; "1234.50" has 7 characters, so no digit goes in.
  if (static_cast<int>(whole.size()) < length) {
    w.integer.insert(static_cast<std::size_t>(std::clamp(w.start, 0, size)), 1, w.key_char);
  } else {
    w.out.beep = true;
  }
  std::string full = w.decimals > 0 ? joined(w) : w.integer;
  // The leftmost characters are cut off, so the newest digits on the right stay.
  if (static_cast<int>(full.size()) > length) full = full.substr(full.size() - static_cast<std::size_t>(length));
  // A pending negative from fresh entry is applied once, with this digit, and then cleared.
  w.text = SETFIELD(w.spec, (w.out.negative ? "-" : "") + full);
  w.out.negative = false;
  w.out.modified = true;
}

// At fraction_pos 1 the digit goes in front and the others shift right. Example: "50" with key 7
// gives "750", which joined cuts to "75", so 12.50 becomes 12.75. At a later position the digit
// replaces everything from there on.
void digit_right(Work& w) {
  if (w.fraction_pos == 1) {
    w.fraction = w.key_char + w.fraction;
  } else {
    w.fraction = first_chars(w.fraction, w.fraction_pos - 1) + w.key_char;
  }
  w.text = SETFIELD(w.spec, (w.out.negative ? "-" : "") + joined(w));
  w.out.negative = false;
  if (!w.consumed) ++w.caret;
}

// Routes the key. "-" adds a sign only when none is shown, and "+" multiplies a negative number by
// -1. The first point moves the caret into the fraction. Digits go right or left of the point
// according to where the caret is.
void typing(Work& w, int length) {
  const bool deletion = !w.key.is_char && (w.key.code == kKeyBackspace || w.key.code == kKeyDelete);
  if (deletion) {
    delete_digit(w);
  } else if (w.key.code == kKeyEnd || w.key.code == kKeyHome || w.key.code == kKeyLeft || w.key.code == kKeyRight) {
    // the edit moves the caret itself
  } else if (w.key_char == '-' && w.text.find('-') == std::string::npos) {
    w.text = SETFIELD(w.spec, "-" + joined(w));
  } else if (w.key_char == '+' && w.text.find('-') != std::string::npos) {
    w.text = SETFIELD(w.spec, joined(w), -1);
  } else if (w.key_char == kDecimalSeparator) {
    if (!w.right && w.decimals > 0) {
      w.right = true;
      ++w.caret;
    }
  } else if (is_digit(w.key_char)) {
    if (w.right) {
      digit_right(w);
    } else {
      digit_left(w, length);
    }
  }
}

}  // namespace

// length is the width of the shown text, and digit_left uses it as the room for the number.
NumericResult PROCESSNUM(const FieldSpec& spec, const NumericState& state, NumericKey key) {
  Work w{spec, key, static_cast<char>(key.code), state.start, state.finish, state.start, state.text,
         spec.decimals, false, {}, {}, 0, false, true, {}};
  w.out.new_entry = state.new_entry;
  w.out.negative = state.negative;
  const int length = static_cast<int>(state.text.size());
  // Example: in "  12.50" the point is at position 5; a start of 5 (behind it) sets right, while a
  // start of 4 (before it) does not.
  if (w.decimals > 0) w.right = point_position(w.text) < w.start + 1;
  take_selection(w, state.text);
  leave_selection(w, state.text);
  split(w);
  if (w.out.new_entry) {
    // A field showing asterisks (a number too wide for it) has no point to stand right of: the new
    // number starts left of it, as on a field that shows a number.
    if (point_position(w.text) == 0) w.right = false;
    fresh_entry(w);
  } else {
    typing(w, length);
  }
  // The value is read back from the typed text and formatted again, so the result always has the
  // picture's form; the caret is then limited to that text.
  w.out.value = VAL(w.text);
  w.out.text = TRANSFORM(spec, w.out.value);
  w.out.caret = std::clamp(w.caret, 0, static_cast<int>(w.out.text.size()));
  return w.out;
}

}  // namespace zelk
