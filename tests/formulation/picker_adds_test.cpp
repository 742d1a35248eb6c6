/*
 * Feeds and nutrients picked from a library are added into the active problem through
 * add_picked_feeds and add_picked_nutrients, and each outcome is checked in the problem's lists.
 * Every test writes a library file, starts a new problem and opens the library. The fixture
 * installs ScriptedMatch in place of the matching question, so names the library does not know are
 * answered from a queue. TearDown puts the previous question back, requires the queue to be empty,
 * and resets the active problem for the next test. Rename, skip and cancel answers are traced
 * through names, ratio rows, matrix rows and change flags, and a cancelled add must leave a
 * snapshot unchanged. Last come the evaluation records, and a saved table read back through Python
 * dbfread.
 */
#include "formulation/picker_adds.h"

#include <gtest/gtest.h>

#include <deque>

#include "shell_api/match_question.h"
#include "core/problem/problem_file.h"
#include "core/problem/problem_save.h"
#include "formulation/picker_fixture.h"
#include "support/recording_channel.h"
#include "support/row_name.h"
#include "support/test_env.h"

namespace zelk {
namespace {

using problem_text::centre;
using test::LibraryFeed;
using test::LibraryNutrient;

// Answers the matching questions from a script and records what was asked.
class ScriptedMatch final : public MatchQuestion {
 public:
  // Each question records the name asked and the candidates offered, then consumes the next
  // scripted answer. From the tests, an answer {1, n} renames to the n-th candidate (counting from
  // 1), {2, 0} drops the item and {0, 0} cancels. A question with nothing left in the queue fails
  // the test.
  MatchAnswer ask(WindowHandle, const std::string&, const std::string& name,
                  const std::vector<std::string>& candidates) override {
    asked.push_back(name);
    offered.push_back(candidates);
    if (answers.empty()) {
      ADD_FAILURE() << "unexpected matching question about " << name;
      return {};
    }
    const MatchAnswer a = answers.front();
    answers.pop_front();
    return a;
  }
  std::deque<MatchAnswer> answers;
  std::vector<std::string> asked;
  std::vector<std::vector<std::string>> offered;
};

// The value columns of every feed record below follow this order: DM, CP, CA.
const std::vector<LibraryNutrient> kNutrients = {{"DM", "%"}, {"CP", "%"}, {"CA", "%"}};

// Record 1 Mısır, 2 Arpa, 3 arpa (another feed: case counts), 4 a record without a name, 5 Soya.
const std::vector<LibraryFeed> kRegularFeeds = {
    {"Mısır", "Tahıl", "      0.300", {"      88.00", "       9.00", "       0.02"}},
    {"Arpa", "Tahıl", "      0.250", {"      89.00", "      18.00", "       0.05"}},
    {"arpa", "Tahıl", "      0.260", {"      87.00", "      11.00", "       0.04"}},
    {"", "Tahıl", "", {"      90.00", "       1.00", "       1.00"}},
    {"Soya küspesi", "Protein", "      0.600", {"      90.00", "      44.00", "       0.30"}},
};

// INRA feeds also carry a code and a description. The code becomes the feed key, and "code-name"
// becomes the row name, padded to 38.
const std::vector<LibraryFeed> kInraFeeds = {
    {"Maize silage", "Silages", "  0.08", {"      33.00", "       7.10", "       0.20"}, "FE0101", "Ensiled"},
    {"Barley grain", "Grain feeds", "  0.25", {"      87.00", "      11.50", "       0.07"}, "CC0201", ""},
};

class PickerAdds : public ::testing::Test {
 protected:
  // The matching question is installed for each test and the previous one is kept so TearDown can
  // restore it. An answer left in the queue means a question the script expected was never asked.
  void SetUp() override { previous_ = install_match_question(&match_); }
  void TearDown() override {
    install_match_question(previous_);
    EXPECT_TRUE(match_.answers.empty()) << "matching answers left";
    active_problem().reset();
  }
  bool open(PickerLibraryKind kind) { return library_.open(kind); }

  ScriptedMatch match_;
  MatchQuestion* previous_ = nullptr;
  PickerLibrary library_;
};

// --- two feeds into an empty problem: one table of the three kinds ---------------------------------

struct EmptyProblemCase {
  // type is the problem kind ('G' ration, 'K' compound) and system the problem system. records are
  // the library records picked, counted from 1. names, units, quantity_cells and dm_cells describe
  // the two starting nutrient rows. quantity_fixed is the first row's fixed cell, and feed_width
  // the width of each feed row.
  const char* name;
  char type;
  int system;
  FeedLibrary library;
  PickerLibraryKind kind;
  std::vector<std::size_t> records;
  std::vector<std::string> names, units;
  CellRow quantity_cells, dm_cells;
  std::string quantity_fixed;
  std::size_t feed_width;
  std::vector<std::string> feed_keys, row_names;
};

class EmptyProblemAdds : public PickerAdds, public ::testing::WithParamInterface<EmptyProblemCase> {};

TEST_P(EmptyProblemAdds, GiveTheStartingRowsAndOneCellPerFeed) {
  // Records 2 and 1 (Arpa then Mısır) are picked, and the rows keep that order. The quantity row
  // gets a 1 per feed and the DM row the library's DM for each feed. The dry-matter kind writes
  // the DM with four decimals, while the air-dry and INRA kinds keep the library text.
  const EmptyProblemCase& c = GetParam();
  ASSERT_TRUE(test::write_library(c.library, kNutrients, c.library == FeedLibrary::Inra2018 ? kInraFeeds : kRegularFeeds));
  test::new_problem(c.type, c.system);
  ASSERT_TRUE(open(c.kind));
  const AddOutcome outcome = add_picked_feeds(library_, c.records, WindowHandle{});
  EXPECT_TRUE(outcome.completed);
  EXPECT_EQ(outcome.added, 2u);
  const ActiveProblem& p = active_problem();
  EXPECT_EQ(p.AAKTBMADI, c.names);
  EXPECT_EQ(p.AAKTBMBIRIM, c.units);
  EXPECT_EQ(p.AAKTMAT, (RowList{c.quantity_cells, c.dm_cells}));
  // Only the compound case fixes the quantity row, at a centred 1.0000.
  EXPECT_EQ(p.AAKTBM[0][nutrient_col::BMFIX], c.quantity_fixed);
  EXPECT_EQ(p.AAKTBM[0][nutrient_col::BMNAME], problem_text::pad_right(c.names[0], 15));
  EXPECT_EQ(p.AAKTYMADI, c.feed_keys);
  ASSERT_EQ(p.AAKTYM.size(), 2u);
  for (std::size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(p.AAKTYM[i].size(), c.feed_width);
    EXPECT_EQ(p.AAKTYM[i][feed_col::YMNAME], c.row_names[i]);
  }
  EXPECT_EQ(p.AAKTYMSTOK, (std::vector<bool>{true, true}));
  EXPECT_TRUE(p.LYMCHG && p.LMATCHG && p.LYMLISTCHG);
  test::expect_invariants();
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, EmptyProblemAdds,
    ::testing::Values(
        EmptyProblemCase{"Ration", 'G', 1, FeedLibrary::DryMatter, PickerLibraryKind::DryMatter, {2, 1},
                         {"DMI", "DM"}, {"Kg/Kg", "%"}, {"     1.0000", "     1.0000"},
                         {"    89.0000", "    88.0000"}, kBlankCell, 15, {"Arpa", "Mısır"},
                         {problem_text::pad_right("Arpa", 30), problem_text::pad_right("Mısır", 30)}},
        EmptyProblemCase{"Compound", 'K', 1, FeedLibrary::AirDry, PickerLibraryKind::AirDry, {2, 1},
                         {"WEIGHT", "DM"}, {"Kg/Kg", "%"}, {"     1.0000", "     1.0000"},
                         {"      89.00", "      88.00"}, centre("1.0000", 11), 11, {"Arpa", "Mısır"},
                         {problem_text::pad_right("Arpa", 30), problem_text::pad_right("Mısır", 30)}},
        EmptyProblemCase{"Inra", 'G', 2, FeedLibrary::Inra2018, PickerLibraryKind::Inra, {2, 1},
                         {"DMI", "DM"}, {"Kg/Day", "%"}, {centre("1.00", 11), centre("1.00", 11)},
                         {"      87.00", "      33.00"}, kBlankCell, 15, {"CC0201", "FE0101"},
                         {problem_text::pad_right("CC0201-Barley grain", 38),
                          problem_text::pad_right("FE0101-Maize silage", 38)}}),
    test::RowName());

// Arpa is already in the problem, so picking it again is skipped, while "arpa" is another record
// and is added because names are compared with case.
TEST_F(PickerAdds, RepeatedNameIsSkippedAndOneInOtherCaseIsAdded) {
  ASSERT_TRUE(test::write_library(FeedLibrary::DryMatter, kNutrients, kRegularFeeds));
  test::new_problem('G');
  ASSERT_TRUE(open(PickerLibraryKind::DryMatter));
  ASSERT_TRUE(add_picked_feeds(library_, {2}, WindowHandle{}).completed);
  const AddOutcome again = add_picked_feeds(library_, {2, 3}, WindowHandle{});
  EXPECT_TRUE(again.completed);
  EXPECT_EQ(again.added, 1u);
  EXPECT_EQ(active_problem().AAKTYMADI, (std::vector<std::string>{"Arpa", "arpa"}));
  // Every pick already in the problem still ends the add as run to its end.
  const AddOutcome none = add_picked_feeds(library_, {2}, WindowHandle{});
  EXPECT_TRUE(none.completed);
  EXPECT_EQ(none.added, 0u);
  test::expect_invariants();
}

// A ration's per-day row takes the same converted value whichever came first, the feed or the nutrient.
TEST_F(PickerAdds, PercentValueIsConvertedAlikeWhetherFeedOrNutrientCameFirst) {
  ASSERT_TRUE(test::write_library(FeedLibrary::DryMatter, kNutrients, kRegularFeeds));
  const std::vector<NutrientDefinition> listed = {{"DM", "%"}, {"CP", "%"}, {"CA", "%"}};
  for (const bool feed_first : {true, false}) {
    SCOPED_TRACE(feed_first ? "feed first" : "nutrient first");
    test::new_problem('G');
    ASSERT_TRUE(open(PickerLibraryKind::DryMatter));
    if (feed_first) {
      ASSERT_TRUE(add_picked_feeds(library_, {2}, WindowHandle{}).completed);
      ASSERT_TRUE(add_picked_nutrients(library_, listed, {2}, WindowHandle{}).completed);
    } else {
      ASSERT_TRUE(add_picked_nutrients(library_, listed, {2}, WindowHandle{}).completed);
      ASSERT_TRUE(add_picked_feeds(library_, {2}, WindowHandle{}).completed);
    }
    const ActiveProblem& p = active_problem();
    EXPECT_EQ(p.AAKTBMADI, (std::vector<std::string>{"DMI", "DM", "CP"}));
    EXPECT_EQ(p.AAKTBMBIRIM[2], "g/Day");
    EXPECT_EQ(p.AAKTMAT[2], (CellRow{"   180.0000"}));
    test::expect_invariants();
    library_.close();
  }
}

// Whether CP alone or DM and CP are ticked, DM appears once. With no feeds, each nutrient row of
// the matrix is empty, and a new nutrient's row is given the full kWidth cells.
TEST_F(PickerAdds, NutrientsIntoAProblemWithoutFeedsComeWithEmptyRowsAndDmOnce) {
  ASSERT_TRUE(test::write_library(FeedLibrary::AirDry, kNutrients, kRegularFeeds));
  const std::vector<NutrientDefinition> listed = {{"DM", "%"}, {"CP", "%"}, {"CA", "%"}};
  for (const auto& ticked : {std::vector<std::size_t>{2}, std::vector<std::size_t>{1, 2}}) {
    test::new_problem('K');
    ASSERT_TRUE(open(PickerLibraryKind::AirDry));
    ASSERT_TRUE(add_picked_nutrients(library_, listed, ticked, WindowHandle{}).completed);
    const ActiveProblem& p = active_problem();
    EXPECT_EQ(p.AAKTBMADI, (std::vector<std::string>{"WEIGHT", "DM", "CP"}));
    EXPECT_EQ(p.AAKTBM[0][nutrient_col::BMFIX], centre("1.0000", 11));
    EXPECT_EQ(p.AAKTBM[2].size(), static_cast<std::size_t>(nutrient_col::k::kWidth));
    EXPECT_EQ(p.AAKTMAT, (RowList{{}, {}, {}}));
    library_.close();
  }
}

// Record 1 is the maize silage. Its CP keeps the listed unit % and the library's own text, 7.10,
// with no per-day conversion.
TEST_F(PickerAdds, NutrientsOfAnInraRationKeepTheListedUnitAndTheLibraryText) {
  ASSERT_TRUE(test::write_library(FeedLibrary::Inra2018, kNutrients, kInraFeeds));
  test::new_problem('G', 2);
  ASSERT_TRUE(open(PickerLibraryKind::Inra));
  ASSERT_TRUE(add_picked_feeds(library_, {1}, WindowHandle{}).completed);
  const std::vector<NutrientDefinition> listed = library_.definitions();
  ASSERT_TRUE(add_picked_nutrients(library_, listed, {2}, WindowHandle{}).completed);
  const ActiveProblem& p = active_problem();
  EXPECT_EQ(p.AAKTBMBIRIM.back(), "%");
  EXPECT_EQ(p.AAKTMAT.back(), (CellRow{"       7.10"}));
}

// --- matching -----------------------------------------------------------------------------------------

TEST_F(PickerAdds, MatchedNutrientIsRenamedInItsRatiosAndAskedOnlyOnce) {
  // CP is known to the library, so only Kalsiyum is asked about, once, although two feeds are
  // added. The answer's index is CA's position in the field names, counting from 1, and the
  // candidates are exactly those field names.
  ASSERT_TRUE(test::write_library(FeedLibrary::AirDry, kNutrients, kRegularFeeds));
  test::new_problem('K');
  ActiveProblem& p = active_problem();
  p.AAKTBMADI = {"Kalsiyum", "CP"};
  p.AAKTBMBIRIM = {"%", "%"};
  p.AAKTBM = {CellRow(12, kBlankCell), CellRow(12, kBlankCell)};
  p.AAKTBM[0][0] = problem_text::pad_right("Kalsiyum", 15);
  p.AAKTBMO = {{problem_text::pad_right("Kalsiyum", 15), problem_text::pad_right("CP", 15)}};
  ASSERT_TRUE(open(PickerLibraryKind::AirDry));
  const std::vector<std::string> fields = library_.field_names();
  const int ca = static_cast<int>(std::find(fields.begin(), fields.end(), "CA") - fields.begin()) + 1;
  match_.answers = {{1, ca}};
  ASSERT_TRUE(add_picked_feeds(library_, {2, 5}, WindowHandle{}).completed);
  EXPECT_EQ(match_.asked, (std::vector<std::string>{"Kalsiyum"}));
  EXPECT_EQ(match_.offered[0], fields);
  // The rename reaches the name list, the name cell and the ratio row. The matrix row is then
  // filled with CA for Arpa (0.05) and Soya (0.30).
  EXPECT_EQ(p.AAKTBMADI, (std::vector<std::string>{"CA", "CP"}));
  EXPECT_EQ(p.AAKTBM[0][0], problem_text::pad_right("CA", 15));
  EXPECT_EQ(p.AAKTBMO[0][0], problem_text::pad_right("CA", 15));
  EXPECT_EQ(p.AAKTMAT[0], (CellRow{"       0.05", "       0.30"}));
  EXPECT_TRUE(p.LBMOCHG);
  test::expect_invariants();
}

// Dropping Kalsiyum also removes the one ratio row that names it, so a single ratio row and a
// single matrix row remain. That matrix row holds CP for Arpa (18) and Mısır (9).
TEST_F(PickerAdds, SkippedNutrientLeavesWithItsRatiosAndMatrixRow) {
  ASSERT_TRUE(test::write_library(FeedLibrary::AirDry, kNutrients, kRegularFeeds));
  test::new_problem('K');
  ActiveProblem& p = active_problem();
  p.AAKTBMADI = {"CP", "Kalsiyum"};
  p.AAKTBMBIRIM = {"%", "%"};
  p.AAKTBM = {CellRow(12, kBlankCell), CellRow(12, kBlankCell)};
  p.AAKTBMO = {{problem_text::pad_right("CP", 15), problem_text::pad_right("Kalsiyum", 15)},
               {problem_text::pad_right("CP", 15), problem_text::pad_right("CP", 15)}};
  ASSERT_TRUE(open(PickerLibraryKind::AirDry));
  match_.answers = {{2, 0}};
  ASSERT_TRUE(add_picked_feeds(library_, {2, 1}, WindowHandle{}).completed);
  EXPECT_EQ(p.AAKTBMADI, (std::vector<std::string>{"CP"}));
  EXPECT_EQ(p.AAKTBM.size(), 1u);
  EXPECT_EQ(p.AAKTBMO.size(), 1u);
  EXPECT_EQ(p.AAKTMAT, (RowList{{"      18.00", "       9.00"}}));
  test::expect_invariants();
}

TEST_F(PickerAdds, UnknownProblemFeedIsRenamedOrLeavesWhenANutrientIsAdded) {
  ASSERT_TRUE(test::write_library(FeedLibrary::AirDry, kNutrients, kRegularFeeds));
  const std::vector<NutrientDefinition> listed = {{"DM", "%"}, {"CP", "%"}, {"CA", "%"}};
  test::new_problem('K');
  ASSERT_TRUE(open(PickerLibraryKind::AirDry));
  ASSERT_TRUE(add_picked_feeds(library_, {2, 1}, WindowHandle{}).completed);
  ActiveProblem& p = active_problem();
  // Overwriting the names makes both feeds unknown, so adding a nutrient asks about each one.
  p.AAKTYMADI = {"Barley", "Corn"};  // names the library does not know
  p.AAKTGMAT = {{"     1.0000", "     0.0000"}};
  p.AAKTGRPADI = {"Tahıl"};
  match_.answers = {{1, 1}, {2, 0}};  // Barley -> the library's first feed (Mısır), Corn leaves
  ASSERT_TRUE(add_picked_nutrients(library_, listed, {2}, WindowHandle{}).completed);
  EXPECT_EQ(match_.asked, (std::vector<std::string>{"Barley", "Corn"}));
  EXPECT_EQ(p.AAKTYMADI, (std::vector<std::string>{"Mısır"}));
  EXPECT_EQ(p.AAKTYM[0][feed_col::YMNAME], problem_text::pad_right("Mısır", 30));
  // Dropping Corn removes its column from the group matrix, and the new CP row is filled from
  // Mısır alone (9.00).
  EXPECT_EQ(p.AAKTGMAT, (RowList{{"     1.0000"}}));
  EXPECT_EQ(p.AAKTMAT.back(), (CellRow{"       9.00"}));
  test::expect_invariants();
}

// --- Cancel leaves the problem as it was ------------------------------------------------------------

struct CancelCase {
  const char* name;
  bool nutrients;                  // a nutrient add, else a feed add
  std::deque<MatchAnswer> answers;  // the last one cancels
};

class CancelledAdd : public PickerAdds, public ::testing::WithParamInterface<CancelCase> {};

// The problem holds two unknown feeds and two unknown nutrients, so questions come up on the feed
// side and on the nutrient side. After the cancel the add must not complete, and every list and
// flag must equal the snapshot taken before.
TEST_P(CancelledAdd, LeavesEveryListAndFlagAsBefore) {
  const CancelCase& c = GetParam();
  ASSERT_TRUE(test::write_library(FeedLibrary::AirDry, kNutrients, kRegularFeeds));
  test::new_problem('K');
  ActiveProblem& p = active_problem();
  // Two unknown nutrients and two unknown feeds, so a question is asked before the one cancelled.
  p.AAKTYMADI = {"Barley", "Corn"};
  // Each feed row is given 11 blank cells, the width of a compound problem's feed row.
  p.AAKTYM = {CellRow(11, kBlankCell), CellRow(11, kBlankCell)};
  p.AAKTYMSTOK = {true, false};
  p.AAKTBMADI = {"Kalsiyum", "Fosfor"};
  p.AAKTBMBIRIM = {"%", "%"};
  p.AAKTBM = {CellRow(12, kBlankCell), CellRow(12, kBlankCell)};
  p.AAKTBMO = {{problem_text::pad_right("Kalsiyum", 15), problem_text::pad_right("Fosfor", 15)}};
  p.AAKTMAT = {{"       1.00", "       2.00"}, {"       3.00", "       4.00"}};
  const test::ProblemSnapshot before = test::snapshot();
  match_.answers = c.answers;
  ASSERT_TRUE(open(PickerLibraryKind::AirDry));
  const AddOutcome outcome =
      c.nutrients ? add_picked_nutrients(library_, {{"DM", "%"}, {"CP", "%"}}, {2}, WindowHandle{})
                  : add_picked_feeds(library_, {2, 1}, WindowHandle{});
  EXPECT_FALSE(outcome.completed);
  EXPECT_TRUE(test::snapshot() == before);
}

// Each script ends with the cancel answer {0, 0}. The cases cancel at the first question, after a
// rename and after a skip. In the nutrient cases the feeds are asked about first, so a feed
// already dropped or renamed must be restored too.
INSTANTIATE_TEST_SUITE_P(Points, CancelledAdd,
                         ::testing::Values(CancelCase{"FeedAtFirstQuestion", false, {{0, 0}}},
                                           CancelCase{"FeedAfterARename", false, {{1, 5}, {0, 0}}},
                                           CancelCase{"FeedAfterASkip", false, {{2, 0}, {0, 0}}},
                                           CancelCase{"NutrientAfterAFeedLeft", true, {{2, 0}, {0, 0}}},
                                           CancelCase{"NutrientAfterAFeedRenamed", true, {{1, 2}, {0, 0}}}),
                         test::RowName());

// --- the evaluation windows' records, and a saved problem read by an independent reader --------------

TEST_F(PickerAdds, EvaluationRecordsKeepFiveFieldsAsReadAndTheRestAsNumbers) {
  // Record 2 is picked twice, and both times it gives a record. Each record has seven items: the
  // name is kept padded to 30 as read, and the CP comes back as the number 18.0.
  ASSERT_TRUE(test::write_library(FeedLibrary::DryMatter, kNutrients, kRegularFeeds));
  ASSERT_TRUE(open(PickerLibraryKind::DryMatter));
  std::vector<SampleRecord> sample;
  OMAT_YMEKLE(library_, {2, 2}, sample);
  ASSERT_EQ(sample.size(), 2u);  // no duplicate test
  ASSERT_EQ(sample[0].size(), 7u);
  EXPECT_EQ(std::get<std::string>(sample[0][1]), problem_text::pad_right("Arpa", 30));
  EXPECT_EQ(std::get<double>(sample[0][5]), 18.0);
}

// A feed added after nutrients must extend every nutrient row. Arpa and Mısır come first, then CP
// and CA (definitions 2 and 3), then Soya, so each of the four rows should hold three values.
TEST_F(PickerAdds, SavedProblemHoldsOneMatrixValuePerFeedInEveryNutrientRow) {
  ASSERT_TRUE(test::write_library(FeedLibrary::DryMatter, kNutrients, kRegularFeeds));
  test::new_problem('G');
  ASSERT_TRUE(open(PickerLibraryKind::DryMatter));
  ASSERT_TRUE(add_picked_feeds(library_, {2, 1}, WindowHandle{}).completed);
  ASSERT_TRUE(add_picked_nutrients(library_, library_.definitions(), {2, 3}, WindowHandle{}).completed);
  ASSERT_TRUE(add_picked_feeds(library_, {5}, WindowHandle{}).completed);
  const std::string path = (test::home_dir() / "Picked.ZVD").string();
  // DATAFILESTRUCT gives the problem table layout, and a falsy result from create is taken as
  // success.
  ASSERT_FALSE(DbfTable::create(path, DATAFILESTRUCT()));
  DbfTable table;
  ASSERT_TRUE(table.open(path));
  ASSERT_TRUE(PRBDBFUPDATE(table).saved());
  table.close();
  const auto result = test::run_python(R"(
import sys, dbfread
t = dbfread.DBF(sys.argv[1], encoding='cp1254')
for r in t:
    if r['BMADI'].strip():
        print(r['BMADI'].strip(), len([c for c in r['YMBMAT'].split(',')[:-1]]))
)",
                                       {path});
  // The Python reader opens the table with code page 1254, counts the comma-terminated values in
  // each nutrient record's YMBMAT, and prints one line per record whose BMADI is not blank.
  ASSERT_EQ(result.exit_code, 0) << result.output;
  EXPECT_EQ(result.output, "DMI 3\nDM 3\nCP 3\nCA 3\n");
}

}  // namespace
}  // namespace zelk
