#include "core/problem/example_problems.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "shell_api/match_question.h"
#include "shell_api/shell_state.h"
#include "core/folders.h"
#include "core/library/starter_data.h"
#include "core/problem/problem_load.h"
#include "core/problem/problem_save.h"
#include "core/problem/problem_text.h"
#include "platform/dbf/dbf_table.h"
#include "support/starter_folder.h"
#include "support/test_env.h"

namespace zelk::test {
namespace {

namespace fs = std::filesystem;
using problem_text::trim;

// The registry's example rows: file name and kind.
struct RegistryExample {
  const char* file;
  char type;
};
constexpr RegistryExample kRegistryExamples[] = {
    {"EXAMPLE1.ZVD", 'K'},         {"EXAMPLE2.ZVD", 'K'},          {"EXAMPLE3.ZVD", 'K'},
    {"EXAMPLE4.ZVD", 'K'},         {"EXAMPLE5.ZVD", 'K'},          {"EXAMPLE6.ZVD", 'G'},
    {"EXAMPLE BEEF RATION.ZVD", 'G'}, {"EXAMPLE BULL RATION.ZVD", 'G'}, {"EXAMPLE HEIFER RATION.ZVD", 'G'},
    {"EXAMPLE MILK RATION.ZVD", 'G'}};

bool has(const std::vector<std::string>& list, const std::string& name) {
  return std::find(list.begin(), list.end(), name) != list.end();
}

// Every name is a feed or a column of the library the example's kind reads, besides the standard
// row; between them the examples use a ratio, a group and fixed, lower and upper limits.
TEST(ExampleProblems, NameTheRegistryFilesAndOnlyLibraryFeedsAndColumns) {
  const auto examples = example_problems();
  ASSERT_EQ(examples.size(), std::size(kRegistryExamples));
  std::set<std::string> kinds_of_limit;
  bool ratio = false, group = false;
  for (std::size_t e = 0; e < examples.size(); ++e) {
    const ExampleProblem& x = examples[e];
    SCOPED_TRACE(x.file);
    EXPECT_EQ(x.file, kRegistryExamples[e].file);
    EXPECT_EQ(x.type, kRegistryExamples[e].type);
    const FeedLibrary kind = x.type == 'K' ? FeedLibrary::AirDry : FeedLibrary::DryMatter;
    std::vector<std::string> feeds, columns, used_feeds, used_nutrients;
    for (const auto& f : starter_feeds(kind)) feeds.push_back(f.name);
    for (const auto& d : starter_definitions(kind)) columns.push_back(d.ABRRE);
    for (const auto& row : x.feeds) {
      EXPECT_TRUE(has(feeds, row.name)) << row.name;
      used_feeds.push_back(row.name);
    }
    const std::string standard = x.type == 'K' ? "WEIGHT" : "DMI";
    EXPECT_EQ(x.nutrients.front().name, standard);
    for (const auto& row : x.nutrients) {
      EXPECT_TRUE(row.name == standard || has(columns, row.name)) << row.name;
      used_nutrients.push_back(row.name);
    }
    if (x.type == 'G') {
      EXPECT_TRUE(has(used_nutrients, "DM")) << "the costs per kg DM need it";
    }
    for (const auto& row : x.ratios) {
      EXPECT_TRUE(has(used_nutrients, row.name) && has(used_nutrients, row.second)) << row.name;
      ratio = true;
    }
    for (const auto& row : x.groups) {
      for (const auto& m : row.members) EXPECT_TRUE(has(used_feeds, m)) << m;
      group = true;
    }
    for (const auto* rows : {&x.feeds, &x.nutrients, &x.ratios, &x.groups}) {
      for (const auto& row : *rows) {
        if (!row.limits.fix.empty()) kinds_of_limit.insert("fixed");
        if (!row.limits.low.empty()) kinds_of_limit.insert("lower");
        if (!row.limits.high.empty()) kinds_of_limit.insert("upper");
      }
    }
  }
  EXPECT_TRUE(ratio && group);
  EXPECT_EQ(kinds_of_limit, (std::set<std::string>{"fixed", "lower", "upper"}));
}

// An operation folder after the start-up: the libraries with their starter data and the examples.
class ExampleFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    previous_ = install_match_question(&match_);
    ASSERT_EQ(prepare_starter_folder(CDATAROOT), 10);
  }
  void TearDown() override {
    install_match_question(previous_);
    LRMATRIS = false;
    active_problem().reset();
  }
  static void load(const std::string& file, bool from_library) {
    LRMATRIS = from_library;
    active_problem().reset();
    DbfTable table;
    ASSERT_TRUE(table.open(CDATAROOT + "/Data/" + file));
    ASSERT_EQ(AKTPRODIZOLUSTUR(WindowHandle{}, table).IRET, 1);
  }
  NoMatchingExpected match_;
  MatchQuestion* previous_ = nullptr;
};

class ExampleFile : public ExampleFolder, public ::testing::WithParamInterface<RegistryExample> {
 protected:
  void load(bool from_library) { ExampleFolder::load(GetParam().file, from_library); }
};

// The stored matrix is the one the library gives: loading with the matrix taken from the library
// asks nothing and gives the same matrix, units and prices as loading the stored one.
TEST_P(ExampleFile, LoadsTheSameFromTheLibraryAsStored) {
  load(true);
  const ActiveProblem from_library = active_problem();
  load(false);
  const ActiveProblem& stored = active_problem();
  EXPECT_EQ(stored.type(), GetParam().type);
  ASSERT_FALSE(stored.AAKTMAT.empty());
  EXPECT_EQ(stored.AAKTMAT, from_library.AAKTMAT);
  EXPECT_EQ(stored.AAKTBMBIRIM, from_library.AAKTBMBIRIM);
  EXPECT_EQ(stored.AAKTBMADI, from_library.AAKTBMADI);
  ASSERT_EQ(stored.AAKTYM.size(), from_library.AAKTYM.size());
  for (std::size_t i = 0; i < stored.AAKTYM.size(); ++i) {
    EXPECT_EQ(problem_text::val(stored.AAKTYM[i][feed_col::YMPRICE]),
              problem_text::val(from_library.AAKTYM[i][feed_col::YMPRICE])) << stored.AAKTYMADI[i];
  }
  EXPECT_FALSE(stored.asks_to_save()) << "a stored example needs no conversion at load";
}
INSTANTIATE_TEST_SUITE_P(Registry, ExampleFile, ::testing::ValuesIn(kRegistryExamples),
                         [](const auto& info) {
                           std::string name = info.param.file;
                           name = name.substr(0, name.find('.'));
                           name.erase(std::remove(name.begin(), name.end(), ' '), name.end());
                           return name;
                         });

// A compound feed stored with its energy per kcal, loaded with the matrix from the library: the
// limits become per Mcal at load, and so do the library's values.
TEST_F(ExampleFolder, KcalLimitsAndLibraryValuesAreConvertedTogether) {
  const std::string file = "EXAMPLE1.ZVD";
  load(file, false);
  ActiveProblem& p = active_problem();
  const auto me = std::find(p.AAKTBMADI.begin(), p.AAKTBMADI.end(), "ME_PO");
  ASSERT_NE(me, p.AAKTBMADI.end());
  const auto j = static_cast<std::size_t>(me - p.AAKTBMADI.begin());
  EXPECT_EQ(p.AAKTBMBIRIM[j], "MCal/Kg");
  const CellRow stored_row = p.AAKTMAT[j];
  const std::string low = p.AAKTBM[j][nutrient_col::BMLLIMIT];
  // The same problem with the row per kcal, as an older file keeps it.
  p.AAKTBM[j][nutrient_col::BMUNIT] = problem_text::pad_right("kcal/kg", 11);
  p.AAKTBM[j][nutrient_col::BMLLIMIT] = problem_text::str_num(problem_text::val(low) * 1000, 11, 3);
  p.LBMCHG = true;
  {
    DbfTable table;
    ASSERT_TRUE(table.open(CDATAROOT + "/Data/" + file));
    ASSERT_TRUE(PRBDBFUPDATE(table).saved());
  }
  load(file, true);
  EXPECT_EQ(active_problem().AAKTBMBIRIM[j], "MCal/Kg");
  EXPECT_EQ(active_problem().AAKTMAT[j], stored_row);
  EXPECT_EQ(problem_text::val(active_problem().AAKTBM[j][nutrient_col::BMLLIMIT]), problem_text::val(low));
}

}  // namespace
}  // namespace zelk::test
