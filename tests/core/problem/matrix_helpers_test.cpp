/*
 * Tests the helpers that keep the active problem's matrices in step with its feed list. These
 * cover column and row deletes and adds on AAKTMAT and AAKTGMAT, and ASKGRUPNAME giving each newly
 * added feed its membership cells from a scripted question and a roughage list read through a fake
 * library opener. The roughage list is cached per requirement system and operation folder, so
 * SetUp clears it and its keys, and TearDown restores the installed question and opener.
 */
#include "core/problem/matrix_helpers.h"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <map>

#include "core/folders.h"
#include "core/problem/active_problem.h"
#include "core/problem/problem_library.h"
#include "formulation/group_assignment_question.h"
#include "support/fake_problem_library.h"
#include "support/recording_channel.h"

namespace zelk {
namespace {

using test::recorder;

// AAKTGMAT holds one row per group, with one of these two cells per feed.
const std::string M = kMemberCell;
const std::string N = kNonMemberCell;

// Answers the group questions from a script and keeps what was asked.
class ScriptedGroups final : public GroupAssignmentQuestion {
 public:
  struct Asked {
    std::string feed;
    std::vector<std::string> groups;
  };
  std::deque<GroupAssignmentAnswer> answers;
  std::vector<Asked> asked;
  GroupAssignmentAnswer ask(WindowHandle, const std::string& feed,
                            const std::vector<std::string>& groups) override {
    asked.push_back({feed, groups});
    // An exhausted script answers {0, 0}, which the compound-feed test treats as a question closed
    // without Ok or Skip; the feed still gets its non-member cells.
    if (answers.empty()) return {0, 0};
    const auto answer = answers.front();
    answers.pop_front();
    return answer;
  }
};

using test::FakeOpener;

class MatrixHelpers : public ::testing::Test {
 protected:
  // Clearing the list and its system and operation keys makes the first ASKGRUPNAME in each test
  // open the library again. Each install call returns the object it replaces.
  void SetUp() override {
    active_problem().reset();
    AKABAYEMLIST.clear();
    akabayemlist_system = 0;
    akabayemlist_operation.clear();
    previous_question_ = install_group_assignment_question(&groups_);
    previous_opener_ = install_problem_library_opener(&opener_);
  }
  void TearDown() override {
    install_group_assignment_question(previous_question_);
    install_problem_library_opener(previous_opener_);
    active_problem().reset();
  }

  // A problem of the given type whose feeds `old_feeds` already have membership cells (non-members)
  // and whose feeds `new_feeds` were just added.
  void make_problem(char type, std::vector<std::string> groups, std::vector<std::string> old_feeds,
                    std::vector<std::string> new_feeds) {
    ActiveProblem& p = active_problem();
    p.AAKTPARM = new_problem_header(type, "", "", "", 1);
    p.NREQSYSTEM = 1;
    p.AAKTGRPADI = groups;
    // Only the old feeds get cells, so every group row is shorter than AAKTYMADI by the number of
    // new feeds. ASKGRUPNAME must append exactly one cell per new feed.
    p.AAKTGMAT.assign(groups.size(), CellRow(old_feeds.size(), N));
    p.AAKTYMADI = old_feeds;
    p.AAKTYMADI.insert(p.AAKTYMADI.end(), new_feeds.begin(), new_feeds.end());
  }

  ScriptedGroups groups_;
  FakeOpener opener_;
  GroupAssignmentQuestion* previous_question_ = nullptr;
  ProblemLibraryOpener* previous_opener_ = nullptr;
};

// Indices are 1-based, so column 2 of a three-cell row is the middle one, and each matrix sets its
// own change flag.
TEST_F(MatrixHelpers, DeletingAFeedRemovesItsCellFromEveryRow) {
  ActiveProblem& p = active_problem();
  p.AAKTMAT = {{"a1", "a2", "a3"}, {"b1", "b2", "b3"}};
  p.AAKTGMAT = {{M, N, M}};
  DELMATCOL(2);
  DELGMATCOL(2);
  EXPECT_EQ(p.AAKTMAT, (RowList{{"a1", "a3"}, {"b1", "b3"}}));
  EXPECT_EQ(p.AAKTGMAT, (RowList{{M, M}}));
  EXPECT_TRUE(p.LMATCHG);
  EXPECT_TRUE(p.LGRPCHG);
}

// Index 0, a column past the end and a row past the end are all ignored, with both change flags
// left false; deleting row 1 of a one-row matrix empties it.
TEST_F(MatrixHelpers, DeletingBeyondTheMatrixChangesNothing) {
  ActiveProblem& p = active_problem();
  p.AAKTMAT = {{"a1", "a2", "a3"}};
  DELMATCOL(4);
  DELMATCOL(0);
  DELMATROW(2);
  DELGMATCOL(1);  // no membership rows at all
  EXPECT_EQ(p.AAKTMAT, (RowList{{"a1", "a2", "a3"}}));
  EXPECT_FALSE(p.LMATCHG);
  EXPECT_FALSE(p.LGRPCHG);
  DELMATROW(1);
  EXPECT_TRUE(p.AAKTMAT.empty());
  EXPECT_TRUE(p.LMATCHG);
}

// With no feed columns yet, column 1 gives each of the two nutrients one blank cell. Calling it
// again adds nothing.
TEST_F(MatrixHelpers, AddmatcolGivesEveryNutrientABlankCell) {
  ActiveProblem& p = active_problem();
  p.AAKTBMADI = {"CP", "DM"};
  ADDMATCOL(1);
  EXPECT_EQ(p.AAKTMAT, (RowList{{kBlankCell}, {kBlankCell}}));
  ADDMATCOL(1);  // already wide enough
  EXPECT_EQ(p.AAKTMAT.front().size(), 1u);
  EXPECT_TRUE(p.LMATCHG);
}

// Each answer is a button and a 1-based group index: {1, 2} puts Barley in B, so row B gets M at
// Barley's place after Old. Wheat (Skip) and Salt (closed) get N in every row.
TEST_F(MatrixHelpers, CompoundFeedAsksEachNewFeedInOrder) {
  make_problem('K', {"A", "B", "C"}, {"Old"}, {"Barley", "Wheat", "Salt"});
  groups_.answers = {{1, 2}, {2, 0}, {0, 0}};
  ASKGRUPNAME(group_choice(WindowHandle{}));
  ASSERT_EQ(groups_.asked.size(), 3u);
  EXPECT_EQ(groups_.asked[0].feed, "Barley");
  EXPECT_EQ(groups_.asked[2].feed, "Salt");
  EXPECT_EQ(groups_.asked[0].groups, (std::vector<std::string>{"A", "B", "C"}));
  const ActiveProblem& p = active_problem();
  // Ok on B; Skip; a question closed otherwise still gives the feed its (non-member) cells.
  EXPECT_EQ(p.AAKTGMAT[0], (CellRow{N, N, N, N}));
  EXPECT_EQ(p.AAKTGMAT[1], (CellRow{N, M, N, N}));
  EXPECT_EQ(p.AAKTGMAT[2], (CellRow{N, N, N, N}));
  EXPECT_TRUE(p.LGRPCHG);
}

// Hay's library group is padded with blanks and still matches, so Hay goes to Roughage Act. and
// Corn to Concentrate Act. without a question. Each feed is then offered only Minerals, and {1, 1}
// puts Hay there.
TEST_F(MatrixHelpers, RationRoughageGoesToItsActivityGroupAndIsAskedTheOthers) {
  opener_.dry_matter = {{{"YM_ADI", "Hay    "}, {"GRUBU", "Roughage  "}},
                        {{"YM_ADI", "Corn"}, {"GRUBU", "Grain"}}};
  make_problem('G', {"Roughage Act.", "Concentrate Act.", "Minerals"}, {}, {"Hay", "Corn"});
  groups_.answers = {{1, 1}, {2, 0}};
  ASKGRUPNAME(group_choice(WindowHandle{}));
  const ActiveProblem& p = active_problem();
  EXPECT_EQ(p.AAKTGMAT[0], (CellRow{M, N}));
  EXPECT_EQ(p.AAKTGMAT[1], (CellRow{N, M}));
  EXPECT_EQ(p.AAKTGMAT[2], (CellRow{M, N}));
  ASSERT_EQ(groups_.asked.size(), 2u);
  EXPECT_EQ(groups_.asked[0].groups, (std::vector<std::string>{"Minerals"}));
  EXPECT_FALSE(p.LGRPCHG);
}

TEST_F(MatrixHelpers, OnlyActivityGroupsPlaceFeedsWithoutAQuestion) {
  opener_.dry_matter = {{{"YM_ADI", "Hay"}, {"GRUBU", "Roughage"}}};
  make_problem('G', {"ROUGHAGE ACT.", "CONCENTRATE ACT."}, {"Old"}, {"Hay", "Corn"});
  ASKGRUPNAME(group_choice(WindowHandle{}));
  EXPECT_TRUE(groups_.asked.empty());
  EXPECT_EQ(active_problem().AAKTGMAT, (RowList{{N, M, N}, {N, N, M}}));
}

// The mixed-case and upper-case names above were placed as activity groups, but the lower-case
// name is offered like Minerals. With no activity group present, the library is never opened.
TEST_F(MatrixHelpers, OtherLetterCaseIsNoActivityGroup) {
  make_problem('G', {"roughage act.", "Minerals"}, {}, {"Hay"});
  groups_.answers = {{1, 2}};
  ASKGRUPNAME(group_choice(WindowHandle{}));
  ASSERT_EQ(groups_.asked.size(), 1u);
  EXPECT_EQ(groups_.asked[0].groups, (std::vector<std::string>{"roughage act.", "Minerals"}));
  EXPECT_EQ(active_problem().AAKTGMAT, (RowList{{N}, {M}}));
  EXPECT_TRUE(opener_.opened.empty());
}

// With only the roughage group present, a concentrate added together with roughages used to get no
// cells while the roughages got theirs, so the rows were shorter than the feed list and every later
// cell belonged to the wrong feed.
TEST_F(MatrixHelpers, MissingActivityGroupKeepsOneCellPerFeed) {
  // Hay and Straw go to Roughage Act. unasked and are offered Minerals alone, while Corn finds no
  // concentrate group and is offered both. The answers Skip, index 2 of two and index 1 of one
  // give rows {M, N, M} and {N, M, M}.
  opener_.dry_matter = {{{"YM_ADI", "Hay"}, {"GRUBU", "Roughage"}},
                        {{"YM_ADI", "Straw"}, {"GRUBU", "Roughage"}}};
  make_problem('G', {"Roughage Act.", "Minerals"}, {}, {"Hay", "Corn", "Straw"});
  groups_.answers = {{2, 0}, {1, 2}, {1, 1}};
  ASKGRUPNAME(group_choice(WindowHandle{}));
  const ActiveProblem& p = active_problem();
  ASSERT_EQ(groups_.asked.size(), 3u);
  EXPECT_EQ(groups_.asked[1].feed, "Corn");
  EXPECT_EQ(groups_.asked[1].groups, (std::vector<std::string>{"Roughage Act.", "Minerals"}));
  EXPECT_EQ(p.AAKTGMAT[0], (CellRow{M, N, M}));
  EXPECT_EQ(p.AAKTGMAT[1], (CellRow{N, M, M}));
}

// Under system 2 the list holds Inra feed codes with trailing blanks trimmed. Only FV0123 passes
// INKABAYEMMI, so that feed goes to the roughage group, and the change of system reopens the
// library.
TEST_F(MatrixHelpers, RoughageListIsKeptPerRequirementSystem) {
  opener_.dry_matter = {{{"YM_ADI", "Hay"}, {"GRUBU", "Roughage"}}};
  opener_.inra = {{{"INR_FKOD", "FV0123 "}}, {{"INR_FKOD", "CE0100"}}};
  make_problem('G', {"Roughage Act.", "Concentrate Act."}, {}, {"Hay"});
  ASKGRUPNAME(group_choice(WindowHandle{}));
  EXPECT_EQ(AKABAYEMLIST, (std::vector<std::string>{"Hay"}));

  make_problem('G', {"Roughage Act.", "Concentrate Act."}, {}, {"FV0123"});
  active_problem().NREQSYSTEM = 2;
  ASKGRUPNAME(group_choice(WindowHandle{}));
  EXPECT_EQ(AKABAYEMLIST, (std::vector<std::string>{"FV0123"}));
  EXPECT_EQ(active_problem().AAKTGMAT, (RowList{{M}, {N}}));
  EXPECT_EQ(opener_.opened, (std::vector{ProblemLibrary::DryMatter, ProblemLibrary::Inra}));
}

// The list is cached for this CISLPATH and system, so the second run opens nothing. A new CISLPATH
// reads the list again, and with only Straw listed, Hay is placed as a concentrate.
TEST_F(MatrixHelpers, RoughageListIsKeptPerOperation) {
  opener_.dry_matter = {{{"YM_ADI", "Hay"}, {"GRUBU", "Roughage"}}};
  const std::string operation = CISLPATH;
  make_problem('G', {"Roughage Act.", "Concentrate Act."}, {}, {"Hay"});
  ASKGRUPNAME(group_choice(WindowHandle{}));
  make_problem('G', {"Roughage Act.", "Concentrate Act."}, {}, {"Hay"});
  ASKGRUPNAME(group_choice(WindowHandle{}));
  EXPECT_EQ(opener_.opened.size(), 1u);  // the same operation and system: the list is kept

  // Another operation has libraries of its own: its list is read afresh.
  opener_.dry_matter = {{{"YM_ADI", "Straw"}, {"GRUBU", "Roughage"}}};
  // CISLPATH is global, so it is set back right after the call, before any check runs.
  CISLPATH = operation + "/other";
  make_problem('G', {"Roughage Act.", "Concentrate Act."}, {}, {"Hay"});
  ASKGRUPNAME(group_choice(WindowHandle{}));
  CISLPATH = operation;
  EXPECT_EQ(opener_.opened.size(), 2u);
  EXPECT_EQ(AKABAYEMLIST, (std::vector<std::string>{"Straw"}));
  EXPECT_EQ(active_problem().AAKTGMAT, (RowList{{N}, {M}}));
}

// With no opener, FGETKABAYEMLIST returns false after reporting the missing library. ASKGRUPNAME
// then places Hay in the concentrate group without asking.
TEST_F(MatrixHelpers, UnopenableLibraryMakesEveryFeedAConcentrate) {
  install_problem_library_opener(nullptr);
  recorder().expect("MATKUMAD7.DBF file not found..!");
  make_problem('G', {"Roughage Act.", "Concentrate Act."}, {}, {"Hay"});
  EXPECT_FALSE(FGETKABAYEMLIST());
  // An empty list is read again at its next use, which fails alike.
  recorder().expect("MATKUMAD7.DBF file not found..!");
  ASKGRUPNAME(group_choice(WindowHandle{}));
  EXPECT_EQ(active_problem().AAKTGMAT, (RowList{{N}, {M}}));
}

struct CodeCase {
  const char* label;
  const char* code;
  bool roughage;
};
class Inkabayemmi : public ::testing::TestWithParam<CodeCase> {};
// In this table, codes beginning FV, CD or FP count as roughage, the check is case sensitive, and
// an empty code is not roughage.
TEST_P(Inkabayemmi, TellsRoughageCodes) {
  EXPECT_EQ(INKABAYEMMI(GetParam().code), GetParam().roughage);
}
INSTANTIATE_TEST_SUITE_P(Codes, Inkabayemmi,
                         ::testing::Values(CodeCase{"Green", "FV0123", true},
                                           CodeCase{"Dried", "CD0001", true},
                                           CodeCase{"Straw", "FP01", true},
                                           CodeCase{"Cereal", "CE0100", false},
                                           CodeCase{"LowerCase", "fv0123", false},
                                           CodeCase{"Empty", "", false}),
                         [](const auto& info) { return info.param.label; });

// ACTKMTDEGERI2 reads the DMI nutrient row: with no such row it gives 0, a lower limit of 18 gives
// 18, and a fixed value, once set, takes precedence over the lower limit.
TEST_F(MatrixHelpers, DmiValueTakesFixedThenLowerLimit) {
  ActiveProblem& p = active_problem();
  EXPECT_EQ(ACTKMTDEGERI2(), 0.0);
  p.AAKTBMADI = {"CP", "DMI"};
  p.AAKTBM = {CellRow(11, kBlankCell), CellRow(11, kBlankCell)};
  p.AAKTBM[1][nutrient_col::BMLLIMIT] = "     18.000";
  EXPECT_EQ(ACTKMTDEGERI2(), 18.0);
  p.AAKTBM[1][nutrient_col::BMFIX] = "     20.500";
  EXPECT_EQ(ACTKMTDEGERI2(), 20.5);
}

// TEXTFILELIST reports the .txt files in the operation's Data folder in name order, whatever the
// extension's case, and skips the ZVD file. AOFDFFIELDNAME keeps the first entry of each field
// description.
TEST_F(MatrixHelpers, TextFileListShowsEachReportName) {
  const std::filesystem::path data = std::filesystem::path(CISLPATH) / "Data";
  std::filesystem::create_directories(data);
  for (const char* name : {"b.TXT", "a.txt", "c.ZVD"}) std::ofstream(data / name) << "x";
  recorder().expect("a.txt").expect("b.TXT");
  TEXTFILELIST();
  EXPECT_EQ(AOFDFFIELDNAME({{"YMADI", "C", "30"}, {"YMFIAT", "C"}}),
            (std::vector<std::string>{"YMADI", "YMFIAT"}));
}

}  // namespace
}  // namespace zelk
