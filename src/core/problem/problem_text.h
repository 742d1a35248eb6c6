// Small text helpers of the problem code: trimming, padding in characters (UTF-8 in memory, one
// character per byte in the file), the comma-separated items of the problem file's text stream, and
// numbers written as fixed-width texts. Where a shared helper already does the job (character counts,
// Turkish upper case, reading a cell) these names only pass on to it, so both can never drift apart.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zelk::problem_text {

std::string trim(std::string_view text);
std::string trim_right(std::string_view text);
bool is_blank(std::string_view text);

// Number of characters of a UTF-8 text.
std::size_t char_count(std::string_view text);
// The text cut or padded with blanks on the right to `width` characters.
std::string pad_right(std::string_view text, std::size_t width);
// The text centred in `width` characters (extra blank on the right), as the runtime's centring does.
std::string centre(std::string_view text, std::size_t width);

// Upper case of the Turkish alphabet (i to İ, ı to I, ç ğ ö ş ü to Ç Ğ Ö Ş Ü), as names and units
// are compared: TRUPPER.
std::string upper_tr(std::string_view text);
// The plain casing of the code page: i and I pair as in English, the other letters as in Turkish.
std::string upper_plain(std::string_view text);
std::string lower_plain(std::string_view text);

// Items of a comma-separated text: split at every comma; whatever follows the last comma is dropped.
std::vector<std::string> split_items(std::string_view text);
// Every item followed by a comma, the last one too.
std::string join_items(const std::vector<std::string>& items);

// The runtime's text-to-number conversion: the longest leading number after leading blanks, else 0
// (cell_value).
double val(std::string_view text);
// A number right-aligned in `width` characters with `decimals` decimals, rounded half up (MROUND).
// A number that does not fit shows as many asterisks as the width.
std::string str_num(double value, int width, int decimals);

}  // namespace zelk::problem_text
