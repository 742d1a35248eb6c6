// The two file lists of the update window as data: display rows of a raw listing, the one row they
// keep (the setup file's), the cells each column shows and the order a column click sorts by.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "update/update_utils.h"

namespace zelk {

// Display rows: the parent row "[..]" (from the last folder whose name begins with "..", else today,
// now and "D"), the other folders in brackets (names beginning with a single "." left out), then the
// files, each group in listing order.
std::vector<ListingRow> GETDIR(const std::vector<ListingRow>& listing);
// The display rows whose name is exactly `setup_file`: each list shows only the setup file.
std::vector<ListingRow> setup_rows(const std::vector<ListingRow>& listing, std::string_view setup_file);
// The size of the first listing row named `name` exactly; 0 when none.
std::uint64_t GETSIZE(const std::vector<ListingRow>& listing, std::string_view name);
// "..." and the last limit + 1 characters when the text is longer than the limit.
std::string ADJUSTNAME(std::string_view text, std::size_t limit);

enum class ListColumn { NAME, EXT, SIZE, DATE, TIME, ATTR };
inline constexpr ListColumn kListColumns[] = {ListColumn::NAME, ListColumn::EXT,  ListColumn::SIZE,
                                           ListColumn::DATE, ListColumn::TIME, ListColumn::ATTR};

// What a row shows under the column: the name before its first "." and the rest as the type (a
// bracketed folder name is not split), the size or "<Dir>", the date as dd/mm/yyyy, the time, the
// attribute letters.
std::string list_cell(const ListingRow& row, ListColumn column);

// The sort of a list: the first click on a column sorts by it ascending, a second click descending.
// The list starts sorted ascending by name.
struct ListSort {
  ListColumn column = ListColumn::NAME;
  bool ascending = true;
  void click(ListColumn clicked);
  // Below 0 when `a` goes before `b`. Names and types compare as texts, sizes as numbers, dates as
  // calendar dates then times; ATTR keeps the order.
  int compare(const ListingRow& a, const ListingRow& b) const;
};

}  // namespace zelk
