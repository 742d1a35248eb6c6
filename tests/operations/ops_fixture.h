// Shared helpers of the operation, user and registry tests: cheap password hashing, an independent
// reader for the tables, small problem files, and a search of everything the program wrote.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/folders.h"
#include "platform/dbf/dbf_table.h"
#include "operations/formula_codes.h"
#include "core/operation_globals.h"
#include "operations/password_hash.h"
#include "support/dbfread.h"
#include "support/golden_file.h"
#include "support/test_env.h"

namespace zelk::test {

// Argon2id at its lowest cost, so the sanitizer build stays fast; real installations keep the
// interactive default.
inline void write_cheap_hash_settings() {
  const auto file = logon_settings_file();
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file) << "[Logon]\r\nHashOpsLimit=1\r\nHashMemLimit=8192\r\n";
}

class OperationsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    write_cheap_hash_settings();
    // Globals outlive a test case; every case starts from a fresh start-up.
    LCOKISLETME = false;
    CKULLANICI.clear();
    AFKODLIST.clear();
  }
};

// The shell's formula combo as the operation commands see it: what they fill in and select.
class FakeCombo final : public FormulaCodeCombo {
 public:
  explicit FakeCombo(int current_item = -1) : current(current_item) {}
  void fill(const FormulaCodeList& list) override { items = list; }
  int current_item() const override { return current; }
  void select_item(int item) override { current = item; }
  void repaint() override { ++repaints; }
  FormulaCodeList items;
  int current;
  int repaints = 0;
};

// Registry tests that want a registry of their own rows: the start-up's example problems are taken
// away, so the first listing drops the example rows as it drops every row without a file.
inline void remove_example_problems() {
  for (const auto& entry : std::filesystem::directory_iterator(CDATAROOT + "/Data")) {
    if (entry.path().filename().string().rfind("EXAMPLE", 0) == 0) std::filesystem::remove(entry.path());
  }
}

inline std::string read_bytes(const std::filesystem::path& path) { return read_file(path); }

// Files under the test's HOME and program folder whose bytes hold `needle`.
inline std::vector<std::string> files_containing(const std::string& needle) {
  std::vector<std::string> hits;
  for (const auto& root : {home_dir(), program_dir()}) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
      if (entry.is_regular_file() && read_bytes(entry.path()).find(needle) != std::string::npos) {
        hits.push_back(entry.path().string());
      }
    }
  }
  return hits;
}

// A problem file with its parameter record: type "K" or "G", requirement system digit (empty: a
// line of fewer than eight items).
inline void write_problem_file(const std::string& path, const std::string& type, const std::string& system) {
  ASSERT_FALSE(DbfTable::create(path, {{"YMBMAT", 'C', 1024, 0}}));
  DbfTable t;
  ASSERT_TRUE(t.open(path));
  std::string line = type + ",1000.00,TL,Kg,,,,";
  if (!system.empty()) line = type + ",1000.00,TL,Kg,x,y,1," + system + ",";
  for (const std::string& text : {std::string("first"), std::string("Prm_Bilgileri_Kaydi"), line}) {
    ASSERT_TRUE(t.append());
    ASSERT_TRUE(t.put("YMBMAT", text));
  }
  ASSERT_TRUE(t.close());
}

}  // namespace zelk::test
