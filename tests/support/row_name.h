// The name ctest lists a row of a TEST_P table by: the row's own `name`, so a failing case says which row
// it is rather than a number.
#pragma once

#include <string>

namespace zelk::test {

// INSTANTIATE_TEST_SUITE_P(Cases, Suite, ::testing::ValuesIn(kRows), test::RowName());
struct RowName {
  template <class Info>
  std::string operator()(const Info& info) const {
    return std::string(info.param.name);
  }
};

}  // namespace zelk::test
