// Reading our tables back with an independent reader (Debian's python3-dbfread) and a clock for the
// append retry that moves only when the code under test sleeps. Shared by tests/core/data and
// tests/core/library.
#pragma once

#include <gtest/gtest.h>

#include <cctype>
#include <sstream>
#include <string>
#include <vector>

#include "core/data/append_retry.h"
#include "platform/dbf/dbf_types.h"
#include "support/test_env.h"

namespace zelk::test {

// "NAME:T:width:decimals" per field, ";"-joined, names upper-cased, as dbfread sees the file.
inline std::string dbfread_fields(const std::string& path) {
  const auto result = run_python(
      "import sys, dbfread\n"
      "t = dbfread.DBF(sys.argv[1], encoding='cp1254', load=False)\n"
      "print(';'.join(f'{f.name.upper()}:{f.type}:{f.length}:{f.decimal_count}' for f in t.fields))\n",
      {path});
  EXPECT_EQ(result.exit_code, 0) << result.output;
  std::string out = result.output;
  while (!out.empty() && (out.back() == '\n' || out.back() == '\r')) out.pop_back();
  return out;
}

inline std::string expected_fields(const std::vector<DbfField>& fields) {
  std::string out;
  for (const auto& f : fields) {
    if (!out.empty()) out += ';';
    std::string name = f.name;
    for (auto& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    out += name + ":" + f.type + ":" + std::to_string(f.width) + ":" + std::to_string(f.decimals);
  }
  return out;
}

// Every record as dbfread gives it: one string per field, duplicate names included (str() of the
// value; "None" for no value).
inline std::vector<std::vector<std::string>> dbfread_records(const std::string& path) {
  const auto result = run_python(
      "import sys, dbfread\n"
      "t = dbfread.DBF(sys.argv[1], encoding='cp1254', recfactory=list)\n"
      "for r in t:\n"
      "    print('\\x1f'.join(str(v).replace('\\n', ' ') for _, v in r))\n",
      {path});
  EXPECT_EQ(result.exit_code, 0) << result.output;
  std::vector<std::vector<std::string>> rows;
  std::istringstream lines(result.output);
  std::string line;
  while (std::getline(lines, line)) {
    std::vector<std::string> row;
    std::size_t start = 0;
    for (;;) {
      const auto cut = line.find('\x1f', start);
      row.push_back(line.substr(start, cut == std::string::npos ? std::string::npos : cut - start));
      if (cut == std::string::npos) break;
      start = cut + 1;
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

class FakeRetryClock final : public RetryClock {
 public:
  FakeRetryClock() : previous_(install_retry_clock(this)) {}
  ~FakeRetryClock() override { install_retry_clock(previous_); }
  Clock::time_point now() override { return now_; }
  void sleep_for(std::chrono::milliseconds span) override { now_ += span; }
  Clock::time_point now_{};

 private:
  RetryClock* previous_;
};

}  // namespace zelk::test
