// Text helpers: character counting on UTF-8, Turkish upper case, transliteration, cleaning of file and
// column names, splitting and joining.
//
// Text in memory is UTF-8, so a Turkish letter takes two bytes while a DBF column counts it as one
// character: everything here that pads, cuts, measures or gives positions counts characters (code
// points), never bytes. Bytes that are not valid UTF-8 are kept as they are and count as one
// character each, so no helper loses data.
//
// Turkish upper case: i -> İ, ı -> I, ç ğ ö ş ü -> Ç Ğ Ö Ş Ü, a-z -> A-Z; the other lower-case
// letters of the Turkish Windows code page (â î û é ...) take their capitals as well. The dotted i is
// replaced first because a general upper-casing would turn it into the plain I.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace zelk {

// --- character counts on UTF-8 ---------------------------------------------------------------------

// Number of characters.
std::size_t utf8_length(std::string_view text);
// The first n characters (the whole text when shorter).
std::string utf8_left(std::string_view text, std::size_t n);
// The last n characters (the whole text when shorter).
std::string utf8_right(std::string_view text, std::size_t n);
// n characters from the 0-based character position `from` (fewer at the end of the text).
std::string utf8_mid(std::string_view text, std::size_t from, std::size_t n);
// Exactly n characters: blanks added on the right, or the text cut to its first n characters.
std::string utf8_pad_right(std::string_view text, std::size_t n);
// Exactly n characters: blanks added on the left (right-aligned), or the text cut to its first n.
std::string utf8_pad_left(std::string_view text, std::size_t n);

// Maps every character of UTF-8 text; bytes that are not valid UTF-8 stay as they are, so a caller's
// damaged text is never changed beyond its own characters.
std::string map_utf8_chars(std::string_view text, char32_t (*map)(char32_t));

// --- Turkish upper case ----------------------------------------------------------------------------

// Four names for one result: each is called by its own name across the program, and all four give
// the Turkish upper case of the text (same number of characters).
std::string TRUPPER(std::string_view text);
std::string TRUPPERQV(std::string_view text);
std::string QVTRUPPER(std::string_view text);
std::string TRUPPERQVK(std::string_view text);

// ASCII upper case: a-z -> A-Z, every other byte as it is (file extensions, command lines, names
// that are compared as the system spells them).
std::string upper_ascii(std::string_view text);

// The type-ahead search of the pickers: TRUE when `typed` occurs in `field`, both in Turkish upper
// case. Typed text is only ever matched, never evaluated as an expression.
bool turkish_upper_contains(std::string_view field, std::string_view typed);

// --- transliteration and sort key ------------------------------------------------------------------

// Turkish letters to plain ASCII letters of the same case (ş->s, İ->I, ı->i, ...); nothing else changes.
std::string TRENDIRECT2(std::string_view text);
std::string TRENDIRECT(std::string_view text);
// General upper case, then the Turkish capitals to plain ASCII: "Çiğ Süt Işık" -> "CIG SUT ISIK".
std::string TRENUPPER(std::string_view text);
// Sort key: general upper case, then Ç Ğ İ Ö Ü Ş (and ç ğ ö ü ş) become "C[", "G[", "I[", "O[", "U[",
// "S[", which sort right after their base letters. The plain I stays "I".
std::string TURKCE(std::string_view text);

// --- names for files and columns -------------------------------------------------------------------

// Trims blanks, then replaces each of | : . \ * / < > by "_".
std::string CHRCONT(std::string_view text);
// Trims blanks, then replaces each of ~ ` ! @ # $ % ^ & * ( ) + \ - | / = ? . , < > ' ; : [ ] { }, the
// blank and the double quote by "_".
std::string CHRCONTAMPLE(std::string_view text);
// The path with its file name passed through CHRCONT and TRUPPERQV; the folder and the extension stay.
// The name starts after the last "\" when the path has one (a stored Windows name, whose name may
// hold a "/"), otherwise after the last "/".
std::string SCHARFROMBASE(std::string_view path);

// --- splitting and joining -------------------------------------------------------------------------

// Pieces between occurrences of `separator`; empty pieces between two separators stay, a blank rest
// after the last separator does not count. An empty text gives an empty list.
std::vector<std::string> QVSTRING2ARRAY(std::string_view text, std::string_view separator);
// Ascending 1-based character positions of every occurrence of every character of `separators`.
std::vector<std::size_t> ASEPPOSINSTR(std::string_view text, std::string_view separators);
// Words of the text, each keeping its closing separator; the rest after the last separator is the
// last word unless an equal word is already there. No separator gives an empty list.
std::vector<std::string> STRING2ARRAYUSINGSEPS(std::string_view text, std::string_view separators);
// Joins the items, in order, into `parts` texts of items/parts items each (rounded down), the rest
// going to the last text; items are followed by a blank except the very last one. Fewer than two
// items, fewer than two parts or more parts than items give an empty list.
std::vector<std::string> SPLITARRAYASASTRING(const std::vector<std::string>& items, std::size_t parts);

}  // namespace zelk
