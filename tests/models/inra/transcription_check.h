// The INRA model tests compare every figure of a separate python3 transcription's table (case;quantity;
// value) with the C++ models' figures for the same cases.
#pragma once

#include <cstddef>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "support/test_env.h"

namespace zelk::inra::test {

using Quantities = std::map<std::string, double>;
using TranscriptionCases = std::map<std::string, std::function<Quantities()>>;

// Every line of the fixture `csv` agrees to 1e-9; every case is met; more than `at_least` figures.
inline void expect_transcription(const std::string& csv, const TranscriptionCases& cases, std::size_t at_least) {
  std::ifstream in(zelk::test::fixture("models") / csv);
  ASSERT_TRUE(in) << "the transcription's table is missing";
  std::map<std::string, Quantities> computed;
  std::string line;
  std::size_t compared = 0;
  std::set<std::string> seen;
  while (std::getline(in, line)) {
    std::stringstream fields(line);
    std::string name, quantity, value;
    std::getline(fields, name, ';');
    std::getline(fields, quantity, ';');
    std::getline(fields, value);
    ASSERT_TRUE(cases.count(name)) << name;
    if (!computed.count(name)) computed[name] = cases.at(name)();
    ASSERT_TRUE(computed[name].count(quantity)) << name << " " << quantity;
    EXPECT_NEAR(computed[name].at(quantity), std::stod(value), 1e-9) << name << " " << quantity;
    seen.insert(name);
    ++compared;
  }
  EXPECT_EQ(seen.size(), cases.size());
  EXPECT_GT(compared, at_least);
}

}  // namespace zelk::inra::test
