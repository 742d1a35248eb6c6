// Plain-text files of the report pad: written UTF-8, read as UTF-8 when they are valid UTF-8 and
// otherwise as Windows-1254, the code page older reports were written in.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/text/utf8.h"

namespace zelk {

// The text of a file in UTF-8 (a leading byte-order mark dropped); nothing when it cannot be read.
std::optional<std::string> read_report_text(const std::string& path);
// The bytes of a file; nothing when it cannot be read.
std::optional<std::string> read_file_bytes(const std::string& path);

}  // namespace zelk
