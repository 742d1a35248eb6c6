// Listing pages that cost a reader the most: the asked name stands in every row, inside a longer name
// ("xasked.zipx"), and its own row comes last, so that every place of the name is read and refused
// before the one that counts. Rows are parted by `separator`, after `head`.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace zelk::test {

inline constexpr std::string_view kAskedFile = "asked.zip";

// A page of at least `bytes` characters before its last row, the asked one ("9K", 12 January 2009).
inline std::string long_listing_page(std::string_view head, std::string_view separator, std::size_t bytes) {
  const std::string longer = "x" + std::string(kAskedFile) + "x";
  const std::string row = "<A HREF=\"" + longer + "\">" + longer + "</A> 01-FEB-2008 09:00  1K";
  std::string page(head);
  page.reserve(bytes + row.size() * 2);
  while (page.size() < bytes) page.append(row).append(separator);
  const std::string asked(kAskedFile);
  return page + "<A HREF=\"" + asked + "\">" + asked + "</A> 12-JAN-2009 10:30  9K";
}

}  // namespace zelk::test
