/*
 * Turns a raw listing into what the update window's lists show and orders rows for a column sort.
 * GETDIR delegates to display_list, and setup_rows narrows its result to rows bearing the setup
 * file's exact name. list_cell derives each column's text from a row. ListSort keeps the sort
 * column and direction across clicks and compares two rows under them.
 */
#include "update/file_lists.h"

#include <cstdio>
#include <tuple>

namespace zelk {
namespace {


// Only operator< is used, so the same helper compares numbers, dates and tuples.
template <typename T>
int three_way(const T& a, const T& b) {
  return a < b ? -1 : (b < a ? 1 : 0);
}

std::string date_text(const ListingDate& d) {
  if (d.empty()) return {};
  char buf[16];
  // The modulos cap each field's digits so the text fits buf; day 7, month 3, year 2024 gives
  // 07/03/2024.
  std::snprintf(buf, sizeof buf, "%02d/%02d/%04d", d.day % 100, d.month % 100, d.year % 10000);
  return buf;
}

std::string name_part(const ListingRow& row) {
  if (row.name.find('[') != std::string::npos) return row.name;
  // Without a dot, find returns npos and substr keeps the whole name; setup.tar.gz gives setup
  // here, and type_part gives tar.gz.
  return row.name.substr(0, row.name.find('.'));
}

std::string type_part(const ListingRow& row) {
  if (row.name.find('[') != std::string::npos) return {};
  const auto dot = row.name.find('.');
  return dot == std::string::npos ? std::string() : row.name.substr(dot + 1);
}

}  // namespace

std::vector<ListingRow> GETDIR(const std::vector<ListingRow>& listing) { return display_list(listing, true); }

std::vector<ListingRow> setup_rows(const std::vector<ListingRow>& listing, std::string_view setup_file) {
  std::vector<ListingRow> kept;
  for (const ListingRow& row : GETDIR(listing))
    if (row.name == setup_file) kept.push_back(row);
  return kept;
}

std::uint64_t GETSIZE(const std::vector<ListingRow>& listing, std::string_view name) {
  // The exact name: "<archive>.sig" may be listed before the archive.
  for (const ListingRow& row : listing)
    if (row.name == name) return row.size;
  return 0;
}

std::string ADJUSTNAME(std::string_view text, std::size_t limit) {
  if (text.size() <= limit) return std::string(text);
  // text.size() exceeds limit here, so the start never underflows; abcdefgh with limit 4 starts at
  // 3 and gives ...defgh.
  return "..." + std::string(text.substr(text.size() - limit - 1));
}

std::string list_cell(const ListingRow& row, ListColumn column) {
  switch (column) {
    case ListColumn::NAME: return name_part(row);
    case ListColumn::EXT: return type_part(row);
    // A size text set on the row wins; otherwise the number is printed.
    case ListColumn::SIZE: return row.size_text.empty() ? std::to_string(row.size) : row.size_text;
    case ListColumn::DATE: return date_text(row.date);
    case ListColumn::TIME: return row.time;
    case ListColumn::ATTR: return row.attributes;
  }
  return {};
}

void ListSort::click(ListColumn clicked) {
  if (clicked == column) {
    // A second click on the same column flips the direction; a new column always starts ascending.
    ascending = !ascending;
  } else {
    column = clicked;
    ascending = true;
  }
}

int ListSort::compare(const ListingRow& a, const ListingRow& b) const {
  int result = 0;
  switch (column) {
    case ListColumn::NAME:
      // Rows order by the full name, type included, compared as text.
      result = three_way(std::tuple(a.name, type_part(a)), std::tuple(b.name, type_part(b)));
      break;
    case ListColumn::EXT:
      // Rows sharing a type keep full-name order among themselves.
      result = three_way(std::tuple(type_part(a), a.name), std::tuple(type_part(b), b.name));
      break;
    case ListColumn::SIZE: result = three_way(a.size, b.size); break;
    case ListColumn::DATE:
    // DATE and TIME share one key: the date first, then the time compared as text.
    case ListColumn::TIME: result = three_way(std::tuple(a.date, a.time), std::tuple(b.date, b.time)); break;
    // ATTR returns before the direction is applied, so every pair compares equal in both
    // directions.
    case ListColumn::ATTR: return 0;
  }
  // Descending only flips the sign, so equal rows still compare as 0.
  return ascending ? result : -result;
}

}  // namespace zelk
