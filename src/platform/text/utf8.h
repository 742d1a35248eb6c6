// UTF-8 code points: the one encoder and decoder that the code-page and rich-text layers share.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zelk {

// Appends the code point's UTF-8 bytes.
void append_utf8(std::string& out, char32_t cp);
std::string utf8_of(char32_t cp);

// The code point at `i`, and `i` moved past it; nothing for a malformed sequence (`i` then moves past
// the bytes read, at least one).
std::optional<char32_t> decode_utf8(std::string_view text, std::size_t& i);

// Strict UTF-8: no overlong forms, no surrogates, nothing past U+10FFFF, no cut-off sequence.
bool is_valid_utf8(std::string_view bytes);

}  // namespace zelk
