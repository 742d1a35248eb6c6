// Calculator-style typing into a numeric field: the number stays right-aligned in the picture, digits
// typed left of the point push the others left, the point jumps the caret into the fraction, "-" and
// "+" change the sign, Backspace and Delete remove the digit left of the caret. A field in the
// fresh-entry state (new, double-clicked, or wholly selected) starts a new number at the next key.
#pragma once

#include <string>

#include "controls/edit/field_spec.h"

namespace zelk {

// Key codes as the edit hands them over: a key-down carries the key's code, a typed character its
// character code (so the Delete key and a typed "." share 46, Backspace and its character 8).
inline constexpr int kKeyBackspace = 8;
inline constexpr int kKeyTab = 9;
inline constexpr int kKeyEnd = 35;
inline constexpr int kKeyHome = 36;
inline constexpr int kKeyLeft = 37;
inline constexpr int kKeyRight = 39;
inline constexpr int kKeyDelete = 46;

struct NumericKey {
  int code = 0;
  bool is_char = false;  // a typed character, else a key-down
};

struct NumericState {
  std::string text;    // the text as shown
  int start = 0;       // selection, 0-based
  int finish = 0;
  bool new_entry = true;
  bool negative = false;  // the next digit makes the number negative
};

struct NumericResult {
  std::string text;  // the new text as the picture shows it
  double value = 0;
  int caret = 0;
  bool new_entry = false;
  bool negative = false;
  bool beep = false;
  bool modified = false;  // a digit went in left of the point
};

// One key of numeric typing (PROCESSNUM).
NumericResult PROCESSNUM(const FieldSpec& spec, const NumericState& state, NumericKey key);

}  // namespace zelk
