// scripts/check-layers run over a small scratch tree: the tree as main keeps it passes, and one include
// that breaks a rule fails the run and names the file, the include and the reason.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/row_name.h"
#include "support/test_env.h"

namespace zelk {
namespace {

namespace fs = std::filesystem;

// Writes text to root/file, making the folders on the way and overwriting any file already there.
void write(const fs::path& root, const std::string& file, const std::string& text) {
  const fs::path path = root / file;
  fs::create_directories(path.parent_path());
  std::ofstream(path) << text;
}

// Includes that keep every rule, one per kind of arrow the program has.
fs::path sound_tree() {
  // Each file holds one include a rule allows, from the platform layer up to app; several broken
  // rows reuse these paths and replace their content.
  const fs::path root = test::home_dir() / "layers";
  write(root, "src/platform/dbf/dbf_table.h", "#include <string>\n#include \"platform/sys/files.h\"\n");
  write(root, "src/core/problem/active_problem.cpp", "#include \"platform/dbf/dbf_table.h\"\n");
  write(root, "src/core/data/data_openers.cpp", "#include \"shell_api/shell_state.h\"\n");
  write(root, "src/solver/ky_optimizer.cpp", "#include \"core/problem/active_problem.h\"\n");
  write(root, "src/models/nrc/beef.cpp", "#include \"models/requirement_models.h\"\n");
  write(root, "src/shell_api/ui/shell_host.h", "#include \"operations/formula_codes.h\"\n");
  write(root, "src/formulation/ui/feed_grid.cpp",
        "#include \"shell_api/ui/shell_host.h\"\n#include \"models/requirement_models.h\"\n");
  write(root, "src/library/ui/bm_edit_win.cpp", "#include \"formulation/ui/grid_subclasses.h\"\n");
  write(root, "src/app/program_registrations.cpp",
        "#include \"formulation/ui/bbm_gir_win.h\"\n#include \"library/ui/bm_edit_win.h\"\n");
  return root;
}

// bash gets the script and the tree as $0 and $1, so blanks in either stay inside one argument;
// exec makes the exit code the script's own, and 2>&1 puts its error output into the captured
// text.
test::CommandResult check_layers(const fs::path& root) {
  const std::string script = std::string(ZELK_SOURCE_DIR) + "/scripts/check-layers";
  return test::run_command({"/bin/bash", "-c", "exec \"$0\" \"$1\" 2>&1", script, root.string()});
}

TEST(CheckLayers, PassesTheSoundTree) {
  const test::CommandResult result = check_layers(sound_tree());
  EXPECT_EQ(result.exit_code, 0) << result.output;
  // A passing run prints nothing at all.
  EXPECT_EQ(result.output, "");
}

TEST(CheckLayers, PassesTheRepository) {
  // The same check over the real source tree, so a real include that breaks a rule fails this
  // test.
  const test::CommandResult result = check_layers(ZELK_SOURCE_DIR);
  EXPECT_EQ(result.exit_code, 0) << result.output;
}

struct BrokenInclude {
  const char* name;
  const char* file;
  const char* include;
  const char* reason;  // a piece of the reason the script prints
};

// Each row names a file inside one layer and an include from a layer it may not reach; some files,
// such as src/solver/ky_optimizer.cpp, already exist in the sound tree and lose their good include
// when rewritten.
const BrokenInclude kBroken[] = {
    {"PlatformIncludesCore", "src/platform/gui/alert.cpp", "core/messages.h", "the platform layer"},
    {"CoreIncludesFormulation", "src/core/problem/matrix_helpers.cpp", "formulation/group_assignment_question.h",
     "the data layer"},
    {"CoreIncludesOperations", "src/core/data/data_openers.cpp", "operations/operations_table.h",
     "the data layer"},
    {"CoreIncludesModels", "src/core/problem/problem_load.cpp", "models/requirement_models.h", "the data layer"},
    {"SolverIncludesFormulation", "src/solver/ky_optimizer.cpp", "formulation/requirement_handover.h",
     "the optimisers"},
    {"SolverIncludesLibrary", "src/solver/gr_optimizer.cpp", "library/library_rows.h", "the optimisers"},
    {"ModelsIncludeFormulation", "src/models/nrc/beef_handover.h", "formulation/requirement_handover.h",
     "the requirement models"},
    {"ModelsIncludeApp", "src/models/nrc/ui/nrdcatle2001.cpp", "app/requirement_reports.h",
     "the requirement models"},
    {"ShellInterfaceIncludesAWindow", "src/shell_api/ui/window_openers.cpp", "formulation/ui/bbm_gir_win.h",
     "the shell's interface"},
    {"FormulationIncludesApp", "src/formulation/ui/bym_gir_win.h", "app/shell/shell_host.h",
     "the formulation windows"},
    {"LibraryIncludesApp", "src/library/ui/rm_edit_window.cpp", "app/mbm_wind.h", "the library upkeep"},
    {"OperationsIncludeApp", "src/operations/ui/kod_gir_win.cpp", "app/yeni_dosya_window.h",
     "the operations subsystem"},
    {"AFolderWithoutARowIncludesApp", "src/update/update_check.cpp", "app/shell/sshell_window.h",
     "only the shell includes the shell"},
    {"QtFreeHalfIncludesUi", "src/formulation/grid_layouts.cpp", "formulation/ui/feed_grid.h",
     "the Qt-free half"},
    {"QtFreeHalfIncludesPlatformGui", "src/core/messages.cpp", "platform/gui/alert.h", "the Qt-free half"},
};

class CheckLayersBroken : public ::testing::TestWithParam<BrokenInclude> {};

TEST_P(CheckLayersBroken, FailsAndSaysWhy) {
  const BrokenInclude& row = GetParam();
  const fs::path root = sound_tree();
  write(root, row.file, "#include <vector>\n\n#include \"" + std::string(row.include) + "\"\n");
  const test::CommandResult result = check_layers(root);
  // A broken tree must exit with exactly 1, not just any failure code.
  EXPECT_EQ(result.exit_code, 1) << result.output;
  // Example of the expected text: src/platform/gui/alert.cpp:3: includes "core/messages.h".
  EXPECT_NE(result.output.find(std::string(row.file) + ":3: includes \"" + row.include + "\""), std::string::npos)
      << result.output;
  EXPECT_NE(result.output.find(row.reason), std::string::npos) << result.output;
}

INSTANTIATE_TEST_SUITE_P(Cases, CheckLayersBroken, ::testing::ValuesIn(kBroken), test::RowName());

}  // namespace
}  // namespace zelk
