// The typing of the formatting edit (ODI_SLE). Number mode keeps a signed number with "," grouping the
// thousands and "." as the point, cut to the field's integer digits and decimals; date mode types over
// the mask "  .  .    " (dd.mm.yyyy) and steps the date with single keys.
#pragma once

#include <chrono>
#include <string>

#include "controls/edit/field_spec.h"

namespace zelk {

inline constexpr std::string_view kOdiDateMask = "  .  .    ";

struct OdiLimits {
  int integer_digits = 0;  // none until SETLEN: every digit is dropped
  int decimals = 0;
};

// SETLEN's rule: with decimals, the integer digits are what the point and the decimals leave of the width.
OdiLimits SETLEN(int length = 10, int decimals = 0);

struct OdiKey {
  int code = 0;              // the character typed, or 46 for the Delete key
  bool delete_key = false;   // the key-down of Delete (not a typed ".")
};

struct OdiEdit {
  std::string text;
  int start = 0;
  int finish = 0;
};

// SETPOS: a caret position between the shown text (with ",") and the same text without them.
int SETPOS(const std::string& shown, int pos, int ref, bool to_plain = false);

OdiEdit odi_number_key(const OdiLimits& limits, const OdiEdit& edit, OdiKey key);
// `today` is the day the "*" key writes.
OdiEdit odi_date_key(const OdiEdit& edit, OdiKey key, std::chrono::sys_days today);

// The date moved by whole calendar months; a day the target month lacks becomes its last day.
EditDate DATE_ADDMONTH(const EditDate& date, int months);

}  // namespace zelk
