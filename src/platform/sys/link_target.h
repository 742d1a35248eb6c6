// Opening a link with the desktop's program. Only web and mail addresses (http, https, mailto) and
// files or folders that exist are opened, each handed to xdg-open as one argument; a file goes as its
// absolute path, so no argument can begin with "-" and be read as an option. Anything else is not
// opened, silently: a link that names nothing openable simply does nothing.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zelk {

// The argument xdg-open would get for the text; none when the text is not to be opened.
std::optional<std::string> link_argument(std::string_view text);
// Starts xdg-open on the text when link_argument allows it; TRUE when a program was started.
bool open_link_target(std::string_view text);

}  // namespace zelk
