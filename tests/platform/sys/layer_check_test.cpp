// The layer check that CI runs: the repository passes it, and a tree with an upward include fails it.
#include <gtest/gtest.h>

#include <filesystem>
#include <cstdlib>
#include <fstream>
#include <vector>

#include "support/row_name.h"
#include "support/test_env.h"

namespace zelk {
namespace {

namespace fs = std::filesystem;

// The script in the source tree, whose location the build supplies as ZELK_SOURCE_DIR.
const std::string kScript = std::string(ZELK_SOURCE_DIR) + "/scripts/check-layers";

// Creates any missing parent folders first, so a case can name a file deep in a tree that does not
// exist yet.
void write(const fs::path& file, const std::string& text) {
  fs::create_directories(file.parent_path());
  std::ofstream(file) << text;
}

TEST(LayerCheck, TheRepositoryPasses) {
  EXPECT_EQ(test::run_command({"/bin/bash", kScript, ZELK_SOURCE_DIR}).exit_code, 0);
}

struct UpwardCase {
  const char* name;
  const char* file;
  const char* include;
  bool fails;
};

class LayerCheckCases : public ::testing::TestWithParam<UpwardCase> {};

// Each case builds a small tree with a real core header and one source file holding one include. A
// nonzero exit from the script counts as a report.
TEST_P(LayerCheckCases, ReportsOnlyUpwardIncludes) {
  const fs::path root = test::home_dir() / "tree";
  write(root / "src/core/helper.h", "#pragma once\n");
  write(root / GetParam().file, std::string("#include \"") + GetParam().include + "\"\n");
  const auto result = test::run_command({"/bin/bash", kScript, root.string()});
  EXPECT_EQ(result.exit_code != 0, GetParam().fails);
}

// Platform code may not include core, platform/gui may not include app, and core and solver code
// may not include ui or platform/gui headers. Platform on platform, ui on core and app on ui all
// pass.
INSTANTIATE_TEST_SUITE_P(
    Includes, LayerCheckCases,
    ::testing::Values(UpwardCase{"PlatformOnCore", "src/platform/sys/a.cpp", "core/helper.h", true},
                      UpwardCase{"PlatformGuiOnApp", "src/platform/gui/b.cpp", "app/shell/x.h", true},
                      UpwardCase{"QtFreeOnUi", "src/core/c.cpp", "formulation/ui/grid.h", true},
                      UpwardCase{"QtFreeOnPlatformGui", "src/solver/d.cpp", "platform/gui/modal_runner.h", true},
                      UpwardCase{"PlatformOnPlatform", "src/platform/dbf/e.cpp", "platform/sys/x.h", false},
                      UpwardCase{"UiOnCore", "src/operations/ui/f.cpp", "core/helper.h", false},
                      UpwardCase{"AppOnUi", "src/app/g.cpp", "operations/ui/x.h", false}),
    test::RowName());

}  // namespace
}  // namespace zelk

namespace zelk {
namespace {

// scripts/run on a copy whose setup step leaves a mark: without a display it stops before setting up
// or building anything.
TEST(RunScript, WithoutADisplayStopsBeforeBuilding) {
  // Only scripts/run is copied. scripts/setup is replaced by a stub that leaves the mark and
  // fails, so the mark shows whether setup was ever reached.
  const fs::path root = test::home_dir() / "repo";
  fs::create_directories(root / "scripts");
  fs::copy_file(std::string(ZELK_SOURCE_DIR) + "/scripts/run", root / "scripts/run");
  const fs::path mark = root / "setup-ran";
  write(root / "scripts/setup", "#!/bin/sh\ntouch '" + mark.string() + "'\nexit 1\n");
  fs::permissions(root / "scripts/setup", fs::perms::owner_all);
  // set records whether the variable existed, so a variable that was unset is not brought back as
  // an empty one.
  struct Saved {
    const char* name;
    std::string value;
    bool set;
  };
  std::vector<Saved> saved;
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
    const char* value = std::getenv(name);
    saved.push_back({name, value ? value : "", value != nullptr});
    unsetenv(name);
  }
  // The display variables are restored before the checks, so the rest of the test process sees
  // them again.
  const auto result = test::run_command({"/bin/bash", (root / "scripts/run").string()});
  for (const Saved& s : saved)
    if (s.set) setenv(s.name, s.value.c_str(), 1);
  EXPECT_NE(result.exit_code, 0);
  // Neither the setup mark nor a build folder may exist, which shows the script stopped before
  // both.
  EXPECT_FALSE(fs::exists(mark));
  EXPECT_FALSE(fs::exists(root / "build"));
}

}  // namespace
}  // namespace zelk
