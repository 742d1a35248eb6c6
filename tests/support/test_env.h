// Every test case runs in a world of its own: a fresh temporary HOME with its XDG folders and a
// program folder, the folder globals pointing into it, and a new recorder as the user channel.
// Nothing a test writes reaches a real user's files, and no case sees what another left behind.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace zelk::test {

// Debian's interpreter, which sees the python3-dbf* modules; another python3 may come first on PATH.
inline constexpr const char* kPython = "/usr/bin/python3";

// The temporary HOME of the running test.
const std::filesystem::path& home_dir();
// The program folder of the running test (CPROGDIR points here).
const std::filesystem::path& program_dir();
// A folder of the fixture tree (tests/fixtures/<sub>), read-only by convention.
std::filesystem::path fixture(const std::string& sub);
// Copies a fixture file or folder into the test's HOME and returns the copy's path: tests change copies.
std::filesystem::path copy_fixture(const std::string& sub);

// Runs a command without a shell; returns its exit code and collects its standard output.
struct CommandResult {
  int exit_code = -1;
  std::string output;
};
CommandResult run_command(const std::vector<std::string>& argv);
// Runs a Python snippet with Debian's interpreter; arguments are passed as sys.argv[1:].
CommandResult run_python(const std::string& code, const std::vector<std::string>& args = {});

// Installs the per-test environment listener (called by the test mains).
void install_test_environment();

}  // namespace zelk::test
