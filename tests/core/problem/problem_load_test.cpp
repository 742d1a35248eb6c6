/*
 * Tests that load a problem file into the active problem. Each test builds an example, saves every
 * part of it with PRBDBFUPDATE into a fresh file, sometimes overwrites one stored field with poke,
 * then loads with AKTPRODIZOLUSTUR and checks the lists, the flags and the IRET result, which is 1
 * after a load and 0 after a refusal or a cancel. A derived fixture installs a fake feed library
 * and scripted match answers, so that a load with LRMATRIS set rebuilds the matrix from library
 * columns. A final suite compares the committed fixture files with the examples, or rewrites those
 * files when an environment variable asks for it.
 */
#include "core/problem/problem_load.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <map>

#include "shell_api/match_question.h"
#include "shell_api/shell_state.h"
#include "core/problem/matrix_helpers.h"
#include "core/problem/problem_examples.h"
#include "core/problem/problem_file.h"
#include "core/problem/problem_save.h"
#include "core/problem/problem_text.h"
#include "support/recording_channel.h"
#include "support/test_env.h"

namespace zelk {
namespace {

namespace fs = std::filesystem;
using problem_text::trim;
using test::home_dir;
using test::recorder;

class ProblemLoad : public ::testing::Test {
 protected:
  void SetUp() override {
    // LRMATRIS is global, so it is cleared before and after each test to keep one test's library
    // loading out of the next.
    LRMATRIS = false;
    active_problem().reset();
    path_ = (home_dir() / "Yükleme.ZVD").string();
    test::create_problem_file(path_);
    // Every test gets a new, empty problem file opened in table_.
    ASSERT_TRUE(table_.open(path_));
  }
  void TearDown() override {
    LRMATRIS = false;
    table_.close();
    active_problem().reset();
  }
  void save_example() {
    // Marks every part changed so the save writes the whole problem. The reset that follows makes
    // the next load start from an empty problem.
    test::mark_everything_changed();
    ASSERT_TRUE(PRBDBFUPDATE(table_).saved());
    active_problem().reset();
  }
  // Writes one field of record r (1-based) straight into the file.
  void poke(std::uint32_t r, const char* field, const std::string& value) {
    // Each step asserts, so a missing record or field stops the helper before the changed file is
    // loaded.
    ASSERT_TRUE(table_.go_to(r));
    ASSERT_TRUE(table_.put(field, value));
    ASSERT_TRUE(table_.commit());
  }
  int load() { return AKTPRODIZOLUSTUR(WindowHandle{}, table_).IRET; }

  std::string path_;
  DbfTable table_;
};

// A compound feed kept ME_RU per kcal: loading turns it per Mcal. Both the rows and the matrix are
// then marked changed, so a save stores them together and the next load does not divide again.
TEST_F(ProblemLoad, KcalUnitIsConvertedOnceAcrossSaves) {
  // Row 2 becomes ME_RU in kcal/kg. Loading divides by 1000: fix 2650 becomes 2.650, lower 2600
  // becomes 2.600, matrix 3300 becomes 3.3000, and the blank cell stays blank.
  test::make_small_compound_feed();
  ActiveProblem& p = active_problem();
  p.AAKTBM[2][nutrient_col::BMNAME] = problem_text::pad_right("ME_RU", 15);
  p.AAKTBM[2][nutrient_col::BMUNIT] = problem_text::pad_right("kcal/kg", 11);
  p.AAKTBM[2][nutrient_col::BMFIX] = "   2650.000";
  p.AAKTBM[2][nutrient_col::BMLLIMIT] = "   2600.000";
  p.AAKTBMADI[2] = "ME_RU";
  p.AAKTMAT[2] = {"  2650.0000", "  3300.0000", kBlankCell, "  2400.0000", "     0.0000"};
  save_example();

  ASSERT_EQ(load(), 1);
  EXPECT_EQ(p.AAKTBMBIRIM[2], "MCal/Kg");
  EXPECT_EQ(p.AAKTBM[2][nutrient_col::BMFIX], "      2.650");
  EXPECT_EQ(p.AAKTBM[2][nutrient_col::BMLLIMIT], "      2.600");
  EXPECT_EQ(p.AAKTMAT[2], (CellRow{"     2.6500", "     3.3000", kBlankCell, "     2.4000", "     0.0000"}));
  EXPECT_TRUE(p.LBMCHG && p.LMATCHG);
  // Saves the converted problem and loads it again. The value 3.3000 must stay 3.3000 rather than
  // be divided a second time, and the load leaves nothing to save.
  ASSERT_TRUE(PRBDBFUPDATE(table_).saved());
  p.reset();
  ASSERT_EQ(load(), 1);
  EXPECT_EQ(p.AAKTMAT[2][1], "     3.3000");
  EXPECT_EQ(p.AAKTBM[2][nutrient_col::BMFIX], "      2.650");
  EXPECT_FALSE(p.asks_to_save());
}

TEST_F(ProblemLoad, RationKeepsItsKcalUnit) {
  // A ration's kcal unit is kept as written, and its matrix cell 1.45 comes back undivided.
  test::make_nrc_ration();
  active_problem().AAKTBM[1][nutrient_col::BMNAME] = problem_text::pad_right("ME_RU", 15);
  active_problem().AAKTBM[1][nutrient_col::BMUNIT] = problem_text::pad_right("KCAL/KG", 11);
  save_example();
  ASSERT_EQ(load(), 1);
  EXPECT_EQ(active_problem().AAKTBMBIRIM[1], "KCAL/KG");
  EXPECT_EQ(active_problem().AAKTMAT[1][1], "     1.4500");
}

TEST_F(ProblemLoad, OldNamesBecomeStandardNames) {
  test::make_small_compound_feed();
  ActiveProblem& p = active_problem();
  // Two old names are mapped to standard ones on load: Ağırlık becomes WEIGHT and KMO becomes DM.
  // The padded row name changes too, yet the problem is not marked as needing a save.
  p.AAKTBM[0][nutrient_col::BMNAME] = problem_text::pad_right("Ağırlık", 15);
  p.AAKTBM[1][nutrient_col::BMNAME] = problem_text::pad_right("KMO", 15);
  save_example();
  ASSERT_EQ(load(), 1);
  EXPECT_EQ(p.AAKTBMADI[0], "WEIGHT");
  EXPECT_EQ(p.AAKTBMADI[1], "DM");
  EXPECT_EQ(p.AAKTBM[0][nutrient_col::BMNAME], problem_text::pad_right("WEIGHT", 15));
  EXPECT_FALSE(p.asks_to_save());
}

struct HeaderCase {
  const char* label;
  // `basis` is the NRASYONBAZ expected after the load, and `marked` is whether LBAZCHG must be
  // set. Only the non-digit "1.00" falls back to basis 1 and marks the basis changed.
  const char* seventh;  // the basis item of the stored header
  int basis;
  bool marked;
};
class RationHeader : public ProblemLoad, public ::testing::WithParamInterface<HeaderCase> {};
TEST_P(RationHeader, ReadsTheBasis) {
  test::make_nrc_ration();
  save_example();
  // The items, in order: kind, two more, currency and unit, then cost, total, the basis item,
  // system 1, net energy and one description line. The string replaces record 5's YMBMAT, where
  // the save puts the header.
  const std::string header = "G,25,TL,Kg,    142.500,     21.750," + std::string(GetParam().seventh) +
                             ",1,    12.3456,Cow,";
  poke(5, "YMBMAT", header);
  ASSERT_EQ(load(), 1);
  EXPECT_EQ(active_problem().NRASYONBAZ, GetParam().basis);
  EXPECT_EQ(active_problem().LBAZCHG, GetParam().marked);
  // The fifth and sixth header items are read back as numbers: 142.5 and 21.75.
  EXPECT_EQ(active_problem().NKAYMALIYET, 142.5);
  EXPECT_EQ(active_problem().NKAYTOPLAM, 21.75);
  EXPECT_EQ(active_problem().AAKTADESC, (std::vector<std::string>{"Cow"}));
}
INSTANTIATE_TEST_SUITE_P(Basis, RationHeader,
                         ::testing::Values(HeaderCase{"DryMatter", "2", 2, false},
                                           HeaderCase{"AsFed", "1", 1, false},
                                           HeaderCase{"NotADigit", "1.00", 1, true}),
                         [](const auto& info) { return info.param.label; });

TEST_F(ProblemLoad, InraCodeInTheFirstRecordMakesAnInraRation) {
  test::make_nrc_ration();
  save_example();
  // An INRA code in the first record switches the whole problem to system 2. The feed key becomes
  // the code, and the shown name becomes "code-name".
  poke(1, "INRAFKOD", "FV0123");
  ASSERT_EQ(load(), 1);
  EXPECT_EQ(active_problem().NREQSYSTEM, 2);
  EXPECT_EQ(active_problem().AAKTYMADI[0], "FV0123");
  EXPECT_EQ(trim(active_problem().AAKTYM[0][feed_col::YMNAME]), "FV0123-Yonca kuru otu");
}

TEST_F(ProblemLoad, BlankFeedRecordIsSkippedAndMatrixStopsAtTheMarker) {
  test::make_small_compound_feed();
  save_example();
  // Blanking record 2's name drops Mısır from the feeds. The matrix still has three rows, one per
  // nutrient, because it is read only up to the marker record.
  poke(2, "YMADI", "");
  ASSERT_EQ(load(), 1);
  EXPECT_EQ(active_problem().AAKTYMADI,
            (std::vector<std::string>{"Arpa", "Buğday kepeği", "Soya küspesi", "Kireç taşı"}));
  EXPECT_EQ(active_problem().AAKTMAT.size(), 3u);
}

TEST_F(ProblemLoad, FileWithoutHeaderIsRefused) {
  test::make_small_compound_feed();
  save_example();
  // A header record with only two items is refused with a message. The load returns 0 and no feeds
  // are left in memory.
  poke(5, "YMBMAT", "K,1000,");
  recorder().expect("Yükleme.ZVD file has no valid problem header");
  EXPECT_EQ(load(), 0);
  EXPECT_TRUE(active_problem().AAKTYM.empty());
}

// The animal of one problem used to stay in memory and be stored with the next problem saved.
TEST_F(ProblemLoad, ModelInputsOfAnEarlierProblemDoNotRideAlong) {
  test::make_nrc_ration();
  save_example();
  ASSERT_EQ(load(), 1);
  EXPECT_EQ(active_problem().CREQMODEL, "NRC_BC_01");
  EXPECT_EQ(active_problem().ABCPAGE4, (std::vector<std::string>{"T", "F"}));
  EXPECT_EQ(active_problem().NBCP1DEGER, 1.2);

  // Saves the problem without a model. Stale model values are then put back in memory, and the
  // load must clear them because the file holds none.
  active_problem().CREQMODEL.clear();
  test::mark_everything_changed();
  ASSERT_TRUE(PRBDBFUPDATE(table_).saved());
  active_problem().CREQMODEL = "NRC_BC_01";
  active_problem().ABCPAGE1 = {"stale"};
  ASSERT_EQ(load(), 1);
  EXPECT_EQ(active_problem().CREQMODEL, "");
  EXPECT_TRUE(active_problem().ABCPAGE1.empty());
}

TEST_F(ProblemLoad, LactatingCowInputsLoadBack) {
  test::make_nrc_ration();
  ActiveProblem& p = active_problem();
  // NRC_DC_89 with type 2 stores the lactation list, which comes back item for item.
  p.CREQMODEL = "NRC_DC_89";
  p.NNRC89TYPE = 2;
  p.ANRC89LACT = {"600", "35", "3.5", "2", "1", "0", "4", "5", "6"};
  save_example();
  ASSERT_EQ(load(), 1);
  EXPECT_EQ(p.NNRC89TYPE, 2);
  EXPECT_EQ(p.ANRC89LACT, (std::vector<std::string>{"600", "35", "3.5", "2", "1", "0", "4", "5", "6"}));
}

// A dry cow's cow data (the fifth record) come back; a file of four records loads too.
TEST_F(ProblemLoad, BeefCowDataComeBackWhenStored) {
  test::make_nrc_ration();
  active_problem().NBCTYPE = 3;
  save_example();
  // Reads the raw records and trims YMBMAT. Everything after the model marker is the model line
  // ("NRC_BC_01,3,") followed by the four page lists, each ending in a comma.
  const auto stored = read_problem_table(table_);
  ASSERT_TRUE(stored.has_value());
  std::vector<std::string> stream;
  for (std::size_t r = 0; r < stored->size(); ++r) stream.push_back(trim(stored->text(r, "YMBMAT")));
  const auto marker = std::find(stream.begin(), stream.end(), "BIT_Bilgileri_Kaydi");
  ASSERT_NE(marker, stream.end());
  EXPECT_EQ(std::vector<std::string>(marker + 1, stream.end()),
            (std::vector<std::string>{"NRC_BC_01,3,", "1,450,2,0,3,1.2,6,7,8,9,10,11,12,", "a,b,c,", "20,15.5,",
                                      "T,F,"}));
  ASSERT_EQ(load(), 1);
  const ActiveProblem& p = active_problem();
  EXPECT_EQ(p.NBCTYPE, 3);
  EXPECT_EQ(p.ABCPAGE3, (std::vector<std::string>{"20", "15.5"}));
  EXPECT_EQ(p.ABCPAGE4, (std::vector<std::string>{"T", "F"}));

  // With page 4 emptied, the save writes only four records after the marker. The stale page 4 in
  // memory must be emptied by the load, while the type and page 3 survive.
  active_problem().ABCPAGE4.clear();
  save_example();
  active_problem().ABCPAGE4 = {"stale"};
  ASSERT_EQ(load(), 1);
  EXPECT_EQ(active_problem().NBCTYPE, 3);
  EXPECT_EQ(active_problem().ABCPAGE3, (std::vector<std::string>{"20", "15.5"}));
  EXPECT_TRUE(active_problem().ABCPAGE4.empty());
}

// --- Matrix from the feed library -------------------------------------------------------------

class Library final : public OpenProblemLibrary {
 public:
  // Column names in file order; the tests put the four non-nutrient columns first.
  std::vector<std::string> fields;
  // The tests set this to 4, so DM, CP and CALCIUM count as nutrient columns 1 to 3.
  int keys = 0;
  std::vector<std::map<std::string, std::string, std::less<>>> rows;
  std::map<std::string, std::string, std::less<>> units;
  // A zero-based cursor; go_to takes a 1-based record number, so go_to(1) selects rows[0].
  std::size_t at = 0;
  std::vector<std::string> field_names() override { return fields; }
  int key_columns() override { return keys; }
  std::size_t record_count() override { return rows.size(); }
  void go_to(std::size_t r) override { at = r - 1; }
  bool open_definitions() override { return true; }
  std::string value(std::string_view c) override {
    const auto f = rows.at(at).find(c);
    // A column the row lacks reads as 11 blanks, the width of a blank cell. This is how the
    // library's unset DM values show up.
    return f == rows.at(at).end() ? std::string(11, ' ') : f->second;
  }
  std::string definition_unit(std::string_view c) override {
    const auto f = units.find(c);
    // A column without a definition has an empty unit.
    return f == units.end() ? std::string() : f->second;
  }
};

class Libraries final : public ProblemLibraryOpener {
 public:
  Library air_dry;
  // Every library kind gets a copy of air_dry. `opened` records that some library was opened at
  // all.
  std::unique_ptr<OpenProblemLibrary> open(ProblemLibrary which) override {
    opened = true;
    return std::make_unique<Library>(air_dry);
  }
  bool opened = false;
};

class Matches final : public MatchQuestion {
 public:
  std::deque<MatchAnswer> answers;
  std::vector<std::string> captions, names;
  // Gives back the queued answers in order and records each caption and name asked about. In these
  // tests the first number chooses the action (0 cancels, 1 picks, 2 skips) and the second is a
  // 1-based library row or nutrient column, so {1, 2} picks Mısır, the library's second feed.
  MatchAnswer ask(WindowHandle, const std::string& caption, const std::string& name,
                  const std::vector<std::string>&) override {
    captions.push_back(caption);
    names.push_back(name);
    const auto a = answers.front();
    answers.pop_front();
    return a;
  }
};

class MatrixFromLibrary : public ProblemLoad {
 protected:
  void SetUp() override {
    ProblemLoad::SetUp();
    libraries_.air_dry.fields = {"YM_KODU", "YM_ADI", "GRUBU", "FIATI", "DM", "CP", "CALCIUM"};
    libraries_.air_dry.keys = 4;
    libraries_.air_dry.units = {{"DM", "%"}, {"CP", "%   "}, {"CALCIUM", "%"}};
    // Four library feeds, none of them Soya küspesi, so matching the compound feed always asks
    // about that one. Mısır's price is blank, and CP's unit carries trailing blanks.
    for (const auto& [name, cp, price] : {std::tuple{"Arpa", "11.0000", "6.500"},
                                          std::tuple{"Mısır", "8.5000", "      "},
                                          std::tuple{"Buğday kepeği", "15.0000", "4.100"},
                                          std::tuple{"Kireç taşı", "0.0000", "1.000"}}) {
      libraries_.air_dry.rows.push_back(
          {{"YM_ADI", name}, {"CP", cp}, {"FIATI", price}, {"CALCIUM", "0.1000"}});
    }
    // The previous opener and question are kept so TearDown can restore them for later tests.
    previous_opener_ = install_problem_library_opener(&libraries_);
    previous_match_ = install_match_question(&matches_);
  }
  void TearDown() override {
    install_problem_library_opener(previous_opener_);
    install_match_question(previous_match_);
    ProblemLoad::TearDown();
  }
  // The NRC ration's three feeds in a library of DM, NE_L and one more nutrient column.
  void stock_nrc_library(const char* column, const char* unit, const char* value) {
    Library& library = libraries_.air_dry;
    // Replaces the whole library: the three NRC feeds, DM 90, NE_L 1.5 and one extra column
    // holding `value`.
    library.fields = {"YM_KODU", "YM_ADI", "GRUBU", "FIATI", "DM", "NE_L", column};
    library.units = {{"DM", "%"}, {"NE_L", "MCAL/KG"}, {column, unit}};
    library.rows.clear();
    for (const char* name : {"Yonca kuru otu", "Mısır silajı", "Arpa"}) {
      library.rows.push_back({{"YM_ADI", name}, {"DM", "90.0000"}, {"NE_L", "     1.5000"}, {column, value}});
    }
  }
  // Loads from the library; a matching question would stop the load.
  int load_without_question() {
    LRMATRIS = true;
    // Queues a cancel. Any unexpected question then makes the load return 0 and fails the caller's
    // check for 1.
    matches_.answers = {{0, 0}};
    return load();
  }
  Libraries libraries_;
  Matches matches_;
  ProblemLibraryOpener* previous_opener_ = nullptr;
  MatchQuestion* previous_match_ = nullptr;
};

TEST_F(MatrixFromLibrary, SkippedFeedLeavesEveryListAndTheMembership) {
  test::make_compound_feed();  // "Soya küspesi" is not in the library
  save_example();
  LRMATRIS = true;
  // Skipping Soya küspesi removes index 3 from every feed list and from each membership row. The
  // stock list becomes all true because the one false flag belonged to the skipped feed. Arpa's
  // price comes from the library (6.500), Mısır's blank library price keeps the stored 5.250, CP's
  // unit is trimmed to "%", and the WEIGHT row is filled with ones in the library's cell form.
  matches_.answers = {{2, 0}};
  ASSERT_EQ(load(), 1);
  const ActiveProblem& p = active_problem();
  EXPECT_EQ(matches_.captions, (std::vector<std::string>{"Match Feed Ingredients"}));
  EXPECT_EQ(matches_.names, (std::vector<std::string>{"Soya küspesi"}));
  EXPECT_EQ(p.feed_count(), 4u);
  EXPECT_EQ(p.AAKTYM.size(), 4u);
  EXPECT_EQ(p.AAKTYMSTOK, (std::vector<bool>{true, true, true, true}));
  EXPECT_EQ(p.AAKTMAT[0], CellRow(4, "  1.0000   "));
  EXPECT_EQ(p.AAKTMAT[1], (CellRow{"11.0000", "8.5000", "15.0000", "0.0000"}));
  EXPECT_EQ(p.AAKTGMAT[1], (CellRow{kNonMemberCell, kNonMemberCell, kNonMemberCell, kMemberCell}));
  EXPECT_EQ(p.AAKTYM[0][feed_col::YMPRICE], "6.500");
  EXPECT_EQ(p.AAKTYM[1][feed_col::YMPRICE], "      5.250");
  EXPECT_EQ(p.AAKTBMBIRIM, (std::vector<std::string>{"Kg/Kg", "%", "%"}));
  EXPECT_TRUE(p.LYMCHG && p.LYMLISTCHG && p.LMATCHG);
}

TEST_F(MatrixFromLibrary, CancelStopsTheLoad) {
  test::make_compound_feed();
  save_example();
  LRMATRIS = true;
  matches_.answers = {{0, 0}};
  EXPECT_EQ(load(), 0);
}

TEST_F(MatrixFromLibrary, RenamedNutrientRenamesItsRatioAndDroppedOneRemovesIt) {
  test::make_compound_feed();
  ActiveProblem& p = active_problem();
  p.AAKTBMADI[2] = "CA";
  p.AAKTBM[2][nutrient_col::BMNAME] = problem_text::pad_right("CA", 15);
  p.AAKTBMO[0][ratio_col::BMONAME1] = problem_text::pad_right("CA", 15);
  save_example();
  LRMATRIS = true;
  // CA -> the library's third nutrient column (CALCIUM); the unknown feed is matched to Mısır.
  matches_.answers = {{1, 3}, {1, 2}};
  ASSERT_EQ(load(), 1);
  EXPECT_EQ(p.AAKTBMADI[2], "CALCIUM");
  EXPECT_EQ(trim(p.AAKTBMO[0][ratio_col::BMONAME1]), "CALCIUM");
  EXPECT_EQ(p.AAKTYMADI[3], "Mısır");
  EXPECT_TRUE(p.LBMCHG && p.LBMOCHG && p.LYMCHG);

  p.reset();
  matches_.answers = {{2, 0}, {2, 0}};
  ASSERT_EQ(load(), 1);
  EXPECT_EQ(p.AAKTBMADI, (std::vector<std::string>{"WEIGHT", "CP"}));
  EXPECT_TRUE(p.AAKTBMO.empty());
  EXPECT_EQ(p.AAKTMAT.size(), 2u);
}

// "KMT" is the old name of the intake row of an NRC ration: it is the standard row, never matched.
TEST_F(MatrixFromLibrary, NrcRationKmtBecomesTheUnmatchedDmiRow) {
  test::make_nrc_ration();
  ActiveProblem& p = active_problem();
  p.AAKTBMADI[0] = "KMT";
  p.AAKTBM[0][nutrient_col::BMNAME] = problem_text::pad_right("KMT", 15);
  p.AAKTBM[0][nutrient_col::BMUNIT] = problem_text::pad_right("Kg", 11);
  save_example();
  // KMT becomes DMI with unit Kg/Day and a row of ones, with no question asked; NE_L and CP are
  // read from their library columns.
  stock_nrc_library("CP", "%DM", "10.0000");
  ASSERT_EQ(load_without_question(), 1);
  EXPECT_TRUE(matches_.names.empty());
  EXPECT_EQ(p.AAKTBMADI, (std::vector<std::string>{"DMI", "NE_L", "CP"}));
  EXPECT_EQ(trim(p.AAKTBM[0][nutrient_col::BMNAME]), "DMI");
  EXPECT_EQ(p.AAKTBMBIRIM[0], "Kg/Day");
  EXPECT_EQ(p.AAKTMAT[0], CellRow(3, "  1.0000   "));
}

// The NRC models' "VIT-A" reads the dry-matter library's "VITA" (no column name holds a hyphen), and a
// name in another letter case its column, with no question: the rows keep their names.
TEST_F(MatrixFromLibrary, NrcRationRowsReadTheirColumnsByHyphenFreeAndAnyCaseNames) {
  test::make_nrc_ration();
  ActiveProblem& p = active_problem();
  for (const auto& [j, name] : {std::pair<std::size_t, const char*>{1, "ne_l"}, {2, "VIT-A"}}) {
    p.AAKTBMADI[j] = name;
    p.AAKTBM[j][nutrient_col::BMNAME] = problem_text::pad_right(name, 15);
  }
  p.AAKTBMO[0][ratio_col::BMONAME1] = problem_text::pad_right("ne_l", 15);
  save_example();
  // The library's per-kg unit IU/KG is stored on the row as IU/Day.
  stock_nrc_library("VITA", "IU/KG", "  5000.0000");
  ASSERT_EQ(load_without_question(), 1);
  EXPECT_TRUE(matches_.names.empty());
  EXPECT_EQ(p.AAKTBMADI, (std::vector<std::string>{"DMI", "ne_l", "VIT-A"}));
  EXPECT_EQ(p.AAKTMAT[1], CellRow(3, "     1.5000"));
  EXPECT_EQ(p.AAKTMAT[2], CellRow(3, "  5000.0000"));
  EXPECT_EQ(p.AAKTBMBIRIM[2], "IU/Day");
}

// The standard row is found by its name, so dropping a nutrient before it never lets the library
// fill it.
TEST_F(MatrixFromLibrary, StandardRowAfterADroppedNutrientStaysUnread) {
  test::make_compound_feed();
  ActiveProblem& p = active_problem();
  // Rotating moves WEIGHT from first to last, giving CP, CALCIUM and WEIGHT; CP is then renamed to
  // an unknown PROTEIN. The library's WEIGHT column of 99 must not reach the WEIGHT row, which
  // stays all ones with unit Kg/Kg.
  for (auto* list : {&p.AAKTBM, &p.AAKTMAT}) std::rotate(list->begin(), list->begin() + 1, list->end());
  std::rotate(p.AAKTBMADI.begin(), p.AAKTBMADI.begin() + 1, p.AAKTBMADI.end());
  std::rotate(p.AAKTBMBIRIM.begin(), p.AAKTBMBIRIM.begin() + 1, p.AAKTBMBIRIM.end());
  p.AAKTBMADI[0] = "PROTEIN";  // no such column: dropped
  p.AAKTBM[0][nutrient_col::BMNAME] = problem_text::pad_right("PROTEIN", 15);
  p.AAKTBMO.clear();
  libraries_.air_dry.fields.push_back("WEIGHT");
  for (auto& row : libraries_.air_dry.rows) row["WEIGHT"] = "    99.0000";
  save_example();
  LRMATRIS = true;
  matches_.answers = {{2, 0}, {2, 0}};  // skip the nutrient, then the feed the library lacks
  ASSERT_EQ(load(), 1);
  EXPECT_EQ(p.AAKTBMADI, (std::vector<std::string>{"CALCIUM", "WEIGHT"}));
  EXPECT_EQ(p.AAKTMAT[1], CellRow(4, "  1.0000   "));
  EXPECT_EQ(p.AAKTBMBIRIM[1], "Kg/Kg");
}

TEST_F(MatrixFromLibrary, NoFeedsOpensNothing) {
  // A problem with a header and no feeds loads without opening any library and keeps an empty
  // matrix.
  active_problem().AAKTPARM = new_problem_header('K', "", "", "", 1);
  active_problem().LPARMCHG = true;
  ASSERT_TRUE(PRBDBFUPDATE(table_).saved());
  LRMATRIS = true;
  ASSERT_EQ(load(), 1);
  EXPECT_FALSE(libraries_.opened);
  EXPECT_TRUE(active_problem().AAKTMAT.empty());
}

// --- The example files that later tests open ----------------------------------------------------

struct FixtureCase {
  const char* label;
  const char* file;
  void (*make)();
};
class ProblemFixtures : public ProblemLoad, public ::testing::WithParamInterface<FixtureCase> {};

// With ZELK_WRITE_FIXTURES set the examples are written into tests/fixtures/problems; otherwise the
// committed files must load into exactly the examples.
TEST_P(ProblemFixtures, MatchTheExamples) {
  GetParam().make();
  const test::ProblemSnapshot made = test::snapshot();
  // In writing mode the saved example is copied into the fixtures folder, and table_ is reopened
  // because it had to be closed for the copy.
  if (std::getenv("ZELK_WRITE_FIXTURES") != nullptr) {
    save_example();
    table_.close();
    fs::copy_file(path_, test::fixture("problems") / GetParam().file,
                  fs::copy_options::overwrite_existing);
    ASSERT_TRUE(table_.open(path_));
  }
  DbfTable fixture;
  // A copy of the committed file is loaded into its own table, and the result must equal the
  // snapshot taken before any save.
  ASSERT_TRUE(fixture.open(test::copy_fixture(std::string("problems/") + GetParam().file).string()));
  ASSERT_EQ(AKTPRODIZOLUSTUR(WindowHandle{}, fixture).IRET, 1);
  EXPECT_EQ(test::snapshot(), made);
}
INSTANTIATE_TEST_SUITE_P(
    Files, ProblemFixtures,
    ::testing::Values(FixtureCase{"CompoundFeedWithWeight", "compound_feed.ZVD", test::make_compound_feed},
                      FixtureCase{"NrcRation", "nrc_ration.ZVD", test::make_nrc_ration}),
    [](const auto& info) { return info.param.label; });

}  // namespace
}  // namespace zelk
