// The rows of the producer detail list: the current operation's details beside the registration of
// the open problem file.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zelk {

struct ProducerDetailRow {
  std::string NUM;      // the row number right-aligned in 2
  std::string ISLDESC;  // an operation line, or 35 blanks
  std::string RKYDESC;  // a formula line, or 35 blanks
  bool operator==(const ProducerDetailRow&) const = default;
};

// Empty when the operations table or the registry cannot be opened (their openers said why).
std::vector<ProducerDetailRow> producer_detail_rows(std::string_view open_problem_path);

}  // namespace zelk
