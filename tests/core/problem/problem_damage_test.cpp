// Problem files that fuzzing found to break the loader, each kept as the smallest file that shows the
// fault (tests/fixtures/damaged/). With ZELK_WRITE_FIXTURES set the files are made again from the
// examples; otherwise the committed files are loaded.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "shell_api/shell_state.h"
#include "core/problem/problem_examples.h"
#include "core/problem/problem_file.h"
#include "core/problem/problem_load.h"
#include "core/problem/problem_save.h"
#include "core/problem/problem_text.h"
#include "support/recording_channel.h"
#include "support/test_env.h"

namespace zelk {
namespace {

namespace fs = std::filesystem;
using problem_text::trim;
using test::home_dir;

class DamagedProblem : public ::testing::Test {
 protected:
  void SetUp() override {
    LRMATRIS = false;
    active_problem().reset();
  }
  void TearDown() override { active_problem().reset(); }

  // Saves the active problem into a new file, lets `damage` change the table, and returns the file
  // to load: the committed fixture, or (with ZELK_WRITE_FIXTURES) the new file, written there too.
  std::string prepare(const std::string& fixture, void (*damage)(DbfTable&)) {
    const std::string made = (home_dir() / fixture).string();
    if (std::getenv("ZELK_WRITE_FIXTURES") != nullptr) {
      test::create_problem_file(made);
      DbfTable t;
      EXPECT_TRUE(t.open(made));
      test::mark_everything_changed();
      EXPECT_TRUE(PRBDBFUPDATE(t).saved());
      if (damage != nullptr) damage(t);
      EXPECT_TRUE(t.close());
      fs::copy_file(made, test::fixture("damaged") / fixture, fs::copy_options::overwrite_existing);
    }
    active_problem().reset();
    return test::copy_fixture("damaged/" + fixture).string();
  }
  int load(const std::string& path) {
    DbfTable t;
    EXPECT_TRUE(t.open(path));
    return AKTPRODIZOLUSTUR(WindowHandle{}, t).IRET;
  }
  int save(const std::string& path) {
    DbfTable t;
    EXPECT_TRUE(t.open(path));
    test::mark_everything_changed();
    return PRBDBFUPDATE(t).saved() ? 1 : 0;
  }
};

// Sets the stream line after "BIT_Bilgileri_Kaydi" to a model tag without its comma.
void cut_model_line(DbfTable& t) {
  for (std::uint32_t r = 1; r <= t.record_count(); ++r) {
    ASSERT_TRUE(t.go_to(r));
    if (trim(t.get_string("YMBMAT")) != kModelMarker) continue;
    ASSERT_TRUE(t.go_to(r + 1));
    ASSERT_TRUE(t.put("YMBMAT", std::string("NRC_DC_89")));
    ASSERT_TRUE(t.commit());
    return;
  }
  FAIL() << "no model marker";
}

TEST_F(DamagedProblem, ModelTagWithoutItsCommaIsIgnored) {
  test::make_nrc_ration();
  active_problem().CREQMODEL = "NRC_DC_89";
  active_problem().NNRC89TYPE = 2;
  active_problem().ANRC89LACT = {"600", "35", "3.5", "2", "1", "0", "4", "5", "6"};
  const std::string path = prepare("model_tag_without_comma.ZVD", cut_model_line);
  ASSERT_EQ(load(path), 1);
  EXPECT_EQ(active_problem().CREQMODEL, "");
  EXPECT_EQ(active_problem().NNRC89TYPE, 0);
  EXPECT_EQ(active_problem().AAKTYMADI.size(), 3u);
}

// The code before the name may hold "-" itself: the name is what follows the whole code.
TEST_F(DamagedProblem, InraCodeWithADashSurvivesSaves) {
  test::make_inra_ration();
  active_problem().AAKTYMADI[0] = "FV-1";
  active_problem().AAKTYM[0][feed_col::YMNAME] = "FV-1-Çayır otu";
  const std::string path = prepare("inra_code_with_dash.ZVD", nullptr);
  for (int round = 0; round < 3; ++round) {
    ASSERT_EQ(load(path), 1);
    EXPECT_EQ(active_problem().AAKTYMADI[0], "FV-1");
    EXPECT_EQ(trim(active_problem().AAKTYM[0][feed_col::YMNAME]), "FV-1-Çayır otu");
    ASSERT_EQ(save(path), 1);
  }
}

// Feeds blanked out of a file whose stream still holds its matrix rows.
void drop_feeds(DbfTable& t) {
  for (std::uint32_t r = 1; r <= t.record_count(); ++r) {
    ASSERT_TRUE(t.go_to(r));
    ASSERT_TRUE(t.put("YMADI", std::string()));
  }
  ASSERT_TRUE(t.commit());
}

TEST_F(DamagedProblem, StrayMatrixRowsAreEvenedOutWithoutFeeds) {
  test::make_compound_feed();
  const std::size_t nutrients = active_problem().AAKTBMADI.size();
  const std::size_t groups = active_problem().AAKTGRPADI.size();
  const std::string path = prepare("matrix_rows_without_feeds.ZVD", drop_feeds);
  ASSERT_EQ(load(path), 1);
  const ActiveProblem& p = active_problem();
  EXPECT_TRUE(p.AAKTYMADI.empty());
  EXPECT_EQ(p.AAKTMAT.size(), nutrients);
  EXPECT_EQ(p.AAKTGMAT.size(), groups);
  for (const auto& row : p.AAKTMAT) EXPECT_TRUE(row.empty());
  for (const auto& row : p.AAKTGMAT) EXPECT_TRUE(row.empty());
}

// A blank feed record between two feeds (a hand-edited file): a save without a solve keeps each
// feed's saved solution with that feed, not with the record it happens to land in.
TEST_F(DamagedProblem, SavedSolutionStaysWithItsFeedPastABlankRecord) {
  test::make_small_compound_feed();
  ActiveProblem& p = active_problem();
  for (std::size_t j = 0; j < p.AAKTYM.size(); ++j) {
    p.AAKTYM[j][feed_col::k::YMKCOZUM] = problem_text::str_num(10.0 * static_cast<double>(j + 1), 11, 3);
  }
  p.NCOZSAY = 0;
  const std::string path = prepare("blank_feed_record.ZVD", [](DbfTable& t) {
    ASSERT_TRUE(t.go_to(2));
    ASSERT_TRUE(t.put("YMADI", std::string()));
    ASSERT_TRUE(t.commit());
  });
  ASSERT_EQ(load(path), 1);
  std::vector<std::pair<std::string, std::string>> before;
  for (std::size_t j = 0; j < p.AAKTYM.size(); ++j) before.emplace_back(p.AAKTYMADI[j], p.AAKTYM[j][feed_col::k::YMKCOZUM]);
  ASSERT_EQ(before.size(), 4u);
  ASSERT_EQ(save(path), 1);
  ASSERT_EQ(load(path), 1);
  for (std::size_t j = 0; j < p.AAKTYM.size(); ++j) {
    EXPECT_EQ(p.AAKTYMADI[j], before[j].first);
    EXPECT_EQ(p.AAKTYM[j][feed_col::k::YMKCOZUM], before[j].second) << before[j].first;
  }
}

}  // namespace
}  // namespace zelk
