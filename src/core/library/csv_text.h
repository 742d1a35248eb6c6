// Reading the comma-separated files of the starter data: a header line, then one record per line.
// Fields may be quoted ("Sodium chloride, pure"); a doubled quote inside quotes is one quote.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zelk {

using CsvRecord = std::vector<std::string>;

// Every non-empty line as a record, the header included.
std::vector<CsvRecord> parse_csv(std::string_view text);

}  // namespace zelk
