/*
 * Reads a file whole as bytes and compares test output with a golden file. When the named
 * environment variable is set, the golden is rewritten first.
 */
#include "support/golden_file.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace zelk::test {

std::string read_file(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void expect_golden(const std::string& text, const std::filesystem::path& golden, const char* write_variable) {
  // The temporary stream is closed at the end of this statement, so the read below sees the new
  // bytes and the comparison passes.
  if (std::getenv(write_variable) != nullptr) std::ofstream(golden, std::ios::binary) << text;
  EXPECT_EQ(text, read_file(golden)) << "golden " << golden.filename().string();
}

}  // namespace zelk::test
