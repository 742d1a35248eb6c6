// The typing rules of the number and date fields on any keys: the first byte chooses the rules (the
// formatting edit's number mode, its date mode, or the calculator typing of a numeric field), the next
// two the picture, then every two bytes are a key and where the caret or selection stands for it.
// Properties, after every key:
//  1. Number mode: the text is empty or a number as the field shows one: an optional "-", the integer
//     digits grouped in threes by "," and at most the field's integer digits, then, with decimals, an
//     optional "." and at most that many decimals. The caret stands inside the text.
//  2. Date mode: the text keeps the mask's shape (dd.mm.yyyy: the points in place, digits or blanks
//     elsewhere); a key that steps or sets the date leaves the text as it was, empties it, or shows a
//     date that reads back.
//  3. Calculator typing: the text is as wide as the picture and is either a number that formats to
//     itself (it reads back as the value returned) or the picture's asterisks.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>

#include "controls/edit/numeric_typing.h"
#include "controls/edit/odi_typing.h"
#include "fuzz_support.h"

using namespace zelk;

namespace {

bool digit(char c) { return c >= '0' && c <= '9'; }

// An optional "-", grouped integer digits, an optional point and decimals, within the limits.
bool shown_number(const std::string& text, const OdiLimits& limits) {
  std::size_t at = text.starts_with('-') ? 1 : 0;
  const std::size_t point = text.find('.');
  const std::string integer = text.substr(at, point == std::string::npos ? std::string::npos : point - at);
  int digits = 0;
  for (std::size_t i = 0; i < integer.size(); ++i) {
    // Counted from the right, every fourth character is a separator.
    const bool separator_place = (integer.size() - i) % 4 == 0;
    if (separator_place ? integer[i] != ',' : !digit(integer[i])) return false;
    digits += separator_place ? 0 : 1;
  }
  if (!integer.empty() && integer.front() == ',') return false;
  if (digits > limits.integer_digits) return false;
  if (point == std::string::npos) return true;
  if (limits.decimals <= 0) return false;
  const std::string fraction = text.substr(point + 1);
  return static_cast<int>(fraction.size()) <= limits.decimals && std::all_of(fraction.begin(), fraction.end(), digit);
}

bool mask_shape(const std::string& text) {
  if (text.size() != kOdiDateMask.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (kOdiDateMask[i] == '.' ? text[i] != '.' : !(digit(text[i]) || text[i] == ' ')) return false;
  }
  return true;
}

bool steps_the_date(int code) {
  return code == '+' || code == '-' || code == 'd' || code == 'D' || code == 'm' || code == 'M' ||
         code == 'y' || code == 'Y' || code == '*' || code == ' ';
}

// Keys worth typing: digits, the point and comma, the signs, the date keys, Backspace and Delete, the
// moving keys, and now and then any other byte.
int key_of(std::uint8_t byte) {
  static const char kKeys[] = "0123456789.,-+ dDmMyY*xq\b";
  return byte < 200 ? kKeys[byte % (sizeof kKeys - 1)] : byte;
}

// The caret, or a selection when the top bit is set, somewhere in the text.
void place(std::uint8_t byte, const std::string& text, int& start, int& finish) {
  const int room = static_cast<int>(text.size()) + 1;
  const int a = byte % room;
  const int b = (byte / 16) % room;
  start = std::min(a, b);
  finish = byte & 0x80 ? std::max(a, b) : start;
}

void odi_number(const std::uint8_t* data, std::size_t size) {
  const int length = 1 + data[0] % 16;
  const OdiLimits limits = SETLEN(length, std::min(data[1] % 8, length - 1));
  OdiEdit edit;
  for (std::size_t i = 2; i + 1 < size; i += 2) {
    place(data[i + 1], edit.text, edit.start, edit.finish);
    const bool delete_key = data[i] == 255;
    edit = odi_number_key(limits, edit, {delete_key ? 46 : key_of(data[i]), delete_key});
    ZELK_FUZZ_CHECK(shown_number(edit.text, limits));
    ZELK_FUZZ_CHECK(edit.start >= 0 && edit.start <= static_cast<int>(edit.text.size()));
  }
}

void odi_date(const std::uint8_t* data, std::size_t size) {
  using namespace std::chrono;
  // From the empty mask or a date of the field's whole range (years 0 to 9999).
  const int first = (data[0] << 8 | data[1]) * 56;
  OdiEdit edit{data[0] & 1 ? date_text(sys_days(year(0) / 1 / 1) + days(first % 3652425), '.')
                           : std::string(kOdiDateMask),
               0, 0};
  const sys_days today = sys_days(year(2026) / 12 / 13);
  for (std::size_t i = 2; i + 1 < size; i += 2) {
    const int a = data[i + 1] % 11;
    const int b = (data[i + 1] / 11) % 11;
    edit.start = std::min(a, b);
    edit.finish = data[i + 1] >= 121 ? std::max(a, b) : edit.start;
    const std::string before = edit.text;
    const bool delete_key = data[i] == 255;
    const int code = delete_key ? 46 : key_of(data[i]);
    edit = odi_date_key(edit, {code, delete_key}, today);
    ZELK_FUZZ_CHECK(mask_shape(edit.text));
    if (steps_the_date(code)) {
      ZELK_FUZZ_CHECK(edit.text == before || edit.text == kOdiDateMask || read_date(edit.text, '.'));
    }
  }
}

void calculator(const std::uint8_t* data, std::size_t size) {
  const int length = 1 + data[0] % 16;
  const FieldSpec picture{'N', length, std::min(data[1] % 8, std::max(length - 2, 0))};
  NumericState state{TRANSFORM(picture, 0), 0, 0, true, false};
  for (std::size_t i = 2; i + 1 < size; i += 2) {
    place(data[i + 1], state.text, state.start, state.finish);
    if (data[i + 1] == 0xFF) state.new_entry = true;  // a double click
    // Key-downs of Backspace, Delete and the moving keys, else a typed character.
    static const int kDowns[] = {kKeyBackspace, kKeyDelete, kKeyHome, kKeyEnd, kKeyLeft, kKeyRight, kKeyTab};
    const NumericKey key =
        data[i] >= 249 ? NumericKey{kDowns[data[i] - 249], false} : NumericKey{key_of(data[i]), true};
    const NumericResult r = PROCESSNUM(picture, state, key);
    ZELK_FUZZ_CHECK(static_cast<int>(r.text.size()) == length);
    ZELK_FUZZ_CHECK(r.text == std::string(static_cast<std::size_t>(length), '*') ||
                    SETFIELD(picture, r.text) == r.text);
    ZELK_FUZZ_CHECK(std::isfinite(r.value));
    ZELK_FUZZ_CHECK(r.caret >= 0 && r.caret <= length);
    state = {r.text, r.caret, r.caret, r.new_entry, r.negative};
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 3) return 0;
  switch (data[0] % 3) {
    case 0: odi_number(data + 1, size - 1); break;
    case 1: odi_date(data + 1, size - 1); break;
    default: calculator(data + 1, size - 1); break;
  }
  return 0;
}
