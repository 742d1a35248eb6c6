/*
 * Checks that DATAFILECREATE makes an empty 28-field table for each of three kinds, whose third
 * field's width depends on the kind, and that opening it through OAKTSERVER sets PROBFILEDIR and
 * PROBFILENAME until the server is dropped. A path in a missing folder must fail with a message
 * naming it.
 */
#include "shell_api/data_file_create.h"

#include <gtest/gtest.h>

#include "shell_api/shell_state.h"
#include "core/problem/report_files.h"
#include "support/recording_channel.h"
#include "support/test_env.h"

namespace zelk {
namespace {

using test::home_dir;

struct KindCase {
  const char* label;
  const char* file;
  int kind;
  // Expected width of the third field: 12 for kinds 1 and 2, 11 for kind 3.
  int limit_width;
};
class Datafilecreate : public ::testing::TestWithParam<KindCase> {};

TEST_P(Datafilecreate, CreatesAnEmptyTableOfTheKind) {
  const std::string path = (home_dir() / GetParam().file).string();
  ASSERT_TRUE(DATAFILECREATE(path, GetParam().kind));
  OAKTSERVER = std::make_shared<DBSERVERR>();
  ASSERT_TRUE(OAKTSERVER->open(path));
  EXPECT_EQ(OAKTSERVER->record_count(), 0u);
  EXPECT_EQ(OAKTSERVER->field_count(), 28);
  EXPECT_EQ(OAKTSERVER->fields()[2].width, GetParam().limit_width);
  EXPECT_EQ(PROBFILEDIR(), home_dir().string());
  // PROBFILENAME carries no extension: for "Yem.ZKD" it is "Yem", and the path's last three
  // characters supply "ZKD".
  EXPECT_EQ(PROBFILENAME() + "." + path.substr(path.size() - 3), GetParam().file);
  OAKTSERVER.reset();
  // Dropping OAKTSERVER's server must clear PROBFILENAME.
  EXPECT_EQ(PROBFILENAME(), "");
}
INSTANTIATE_TEST_SUITE_P(Kinds, Datafilecreate,
                         ::testing::Values(KindCase{"Problem", "Süt İneği.ZVD", 1, 12},
                                           KindCase{"CompoundCopy", "Yem.ZKD", 2, 12},
                                           KindCase{"RationCopy", "Rasyon.RVD", 3, 11}),
                         [](const auto& info) { return info.param.label; });

TEST(DatafilecreateFailure, NamesTheFile) {
  // The folder "yok" is never made, so the file cannot be created there.
  const std::string path = (home_dir() / "yok" / "Yeni.ZVD").string();
  test::recorder().expect(path + " file could not be created...");
  EXPECT_FALSE(DATAFILECREATE(path, 1));
}

}  // namespace
}  // namespace zelk
