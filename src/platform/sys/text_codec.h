// UTF-8 decoding and encoding that carries invalid bytes through unchanged, and the Turkish upper-case
// fold (i -> İ, ı -> I). The file-name resolver and the program's text helpers share them.
#pragma once

#include <string>
#include <string_view>

namespace zelk::text_codec {

std::u32string decode(std::string_view text);
std::string encode(std::u32string_view text);
// True for a character that stands for a byte of invalid UTF-8: no mapping may change it.
bool is_raw(char32_t c);
// The upper-casing of the code page without the Turkish rule: i and ı both become the plain I.
char32_t general_upper(char32_t c);
// The Turkish rule: i becomes İ; everything else as general_upper.
char32_t turkish_upper(char32_t c);
std::string turkish_upper_text(std::string_view text);

}  // namespace zelk::text_codec
