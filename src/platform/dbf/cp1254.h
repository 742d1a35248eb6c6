// Text of the DBF tables is Windows-1254 on disk and UTF-8 in memory. One byte on disk is one
// character in memory, so widths in characters survive the conversion both ways.
#pragma once

#include <string>
#include <string_view>

namespace zelk {

// Decodes Windows-1254 bytes into UTF-8. The five byte values that the code page leaves undefined
// map to the control characters of the same number, so every byte survives a round trip.
std::string cp1254_to_utf8(std::string_view bytes);

// Encodes UTF-8 into Windows-1254, one byte per character. A character the code page lacks, and any
// malformed UTF-8 sequence, becomes `replacement`.
std::string utf8_to_cp1254(std::string_view utf8, char replacement = '?');

// True when every byte is below 0x80: such text is the same in both encodings.
bool is_ascii(std::string_view bytes);

}  // namespace zelk
