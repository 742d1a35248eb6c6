// Texts a file server sends about its files: whether a name is one plain path segment, and one line
// of an FTP MLSD listing. A server is not trusted: a name that could reach another folder or end a
// command is refused, and a number that does not fit is left out, never thrown on.
#pragma once

#include <optional>
#include <string_view>

#include "platform/net/transfer_session.h"

namespace zelk::net {

// TRUE for one plain path segment: not empty, not "." or "..", no "/" or "\", no control byte.
bool plain_name(std::string_view name);

// One MLSD line: "fact=value;fact=value; name". Nothing for the current folder's own line and for a
// name that is not plain; the parent folder's line is named "..". A size or date that cannot be read
// (or does not fit) is left unset.
std::optional<RemoteEntry> mlsd_entry(std::string_view line);

}  // namespace zelk::net
