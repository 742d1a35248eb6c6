// Readers of web-server folder listings: the server kind from a response header, and one listing row
// from a line of an Apache, IIS or LiteSpeed page or of an FTP listing shown as HTML. Nothing of the
// program calls them yet; they never fail: a missing separator leaves a field empty.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "update/update_utils.h"

namespace zelk {

struct ServerKind {
  std::string kind;     // "APACHE", "IIS", "LITESPEED" or empty
  std::string version;  // IIS only: the three characters after "IIS/"
};

// The kind named by the header's "Server" line; `previous` when the header names none of the three.
ServerKind EXTRACTSERVERFROMRESPONSE(std::string_view header, const ServerKind& previous = {});

// The row of file `file` in a listing page (0 or 1 row). `ftp_address`: the session's address begins
// with "ftp".
std::vector<ListingRow> FINDFILEINPAGE(std::string_view page, const ServerKind& kind, std::string_view file,
                                       bool ftp_address);
std::vector<ListingRow> FTPDIRECTORY(std::string_view page);
// The row of file `file` in a listing page of any server (0 or 1 row), read from the link a place of
// the name stands in; unlike FINDFILEINPAGE, the name's letter case counts.
std::vector<ListingRow> FINDFILEINDIRECTORY(std::string_view page, std::string_view file);

// Line readers; `anchor` is the position of "<A HREF=" in the line.
std::optional<ListingRow> GETFILEAPACHE(std::string_view line, std::size_t anchor);
std::optional<ListingRow> GETFILE(std::string_view line, std::size_t anchor);
std::optional<ListingRow> GETFILEIIS(std::string_view line);
std::optional<ListingRow> GETFILEFTP(std::string_view line, std::size_t anchor);
// "02:30PM" -> "14:30:00"; "10:30AM" and "10:30" -> "10:30:00".
std::string GETVOTIME(std::string_view time);
std::string GETFNAME(std::string_view link, bool folder);

}  // namespace zelk
