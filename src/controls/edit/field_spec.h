// The field specification of an edit: its value type ("C" text, "N" number, "D" date), its width and
// its decimals, and the texts it writes and reads. Numbers use "." as the point and are right-aligned
// in the width; dates are dd/mm/yyyy, as the program sets its conventions at start.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace zelk {

// A day of the calendar; the empty value is the null date.
using EditDate = std::optional<std::chrono::sys_days>;

struct FieldSpec {
  char type = 'C';
  int length = 10;
  int decimals = 0;
};

inline constexpr char kDecimalSeparator = '.';
inline constexpr char kThousandsSeparator = ',';

// The number as the picture shows it: `decimals` decimals (half away from zero), right-aligned in
// `length`; a number wider than the field is `length` asterisks, as a full field shows it.
std::string TRANSFORM(const FieldSpec& spec, double value);
// The leading number of a text: blanks are skipped, also between a sign and the digits ("-   12.5"
// is -12.5); no number gives 0.
double VAL(std::string_view text);
// The text's number (thousands separators left out) times the factor, as the picture shows it.
std::string SETFIELD(const FieldSpec& spec, std::string_view text, double factor = 1.0,
                     char thousands = kThousandsSeparator);
// The number written with leading zeros to the field's width, with the field's decimals.
std::string ZEROPAD(const FieldSpec& spec, double value);

// dd/mm/yyyy; the null date is an empty text.
std::string date_text(const EditDate& date);
// A date typed as d/m/yyyy (one or two digits for day and month); anything else is the null date.
EditDate read_date(std::string_view text, char separator = '/');
// The date as dd<sep>mm<sep>yyyy.
std::string date_text(std::chrono::sys_days date, char separator);

}  // namespace zelk
