// Golden files: a test's output compared byte for byte with a checked file of the fixture tree. With
// the named variable set in the environment the golden is first written anew from the output, to be
// checked by hand before it is committed.
#pragma once

#include <filesystem>
#include <string>

namespace zelk::test {

// The whole file as bytes; empty when it cannot be read.
std::string read_file(const std::filesystem::path& path);

void expect_golden(const std::string& text, const std::filesystem::path& golden,
                   const char* write_variable = "ZELK_WRITE_GOLDEN");

}  // namespace zelk::test
