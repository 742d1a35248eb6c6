/*
 * Tests PRBDBFUPDATE, which writes the active problem to a problem file. An external Python
 * dbfread reader checks the record layout. Round trips must load back the example and give
 * identical bytes on a second save. Other tests check what each kind of problem stores after the
 * model marker, which limits refuse a save while keeping the change flags, and that a missing
 * folder, a read-only folder or a disk that fills up (through a wrapping file system) leave both
 * the previous file and the flags as they were.
 */
#include "core/problem/problem_save.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "shell_api/shell_state.h"
#include "core/problem/problem_examples.h"
#include "core/problem/problem_load.h"
#include "core/problem/problem_text.h"
#include "support/golden_file.h"
#include "support/recording_channel.h"
#include "support/test_env.h"

namespace zelk {
namespace {

namespace fs = std::filesystem;
using test::home_dir;
using test::recorder;
using test::run_python;

class ProblemFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    LRMATRIS = false;
    active_problem().reset();
    path_ = (home_dir() / "Deneme Rasyonu.ZVD").string();
    test::create_problem_file(path_);
    ASSERT_TRUE(table_.open(path_));
  }
  void TearDown() override {
    table_.close();
    active_problem().reset();
  }

  bool save() { return PRBDBFUPDATE(table_).saved(); }
  int load() { return AKTPRODIZOLUSTUR(WindowHandle{}, table_).IRET; }
  // A failed read is recorded as a test failure but yields an empty table, so the test goes on to
  // its own checks.
  ProblemTable records() {
    auto content = read_problem_table(table_);
    EXPECT_TRUE(content.has_value());
    return content.value_or(ProblemTable{});
  }

  std::string path_;
  DbfTable table_;
};

// Record layout of the small compound feed, read back by an independent reader.
TEST_F(ProblemFileTest, SmallCompoundFeedHasTheDocumentedRecords) {
  test::make_small_compound_feed();
  test::mark_everything_changed();
  ASSERT_TRUE(save());
  EXPECT_FALSE(active_problem().any_changed());
  table_.close();
  // Prints the field count, the name and length of the 28th field, and, for each record, the feed
  // name, the first 40 characters of YMBMAT and the stock flag.
  const auto result = run_python(R"(
import sys, dbfread
t = dbfread.DBF(sys.argv[1], encoding='cp1254', char_decode_errors='strict')
print(len(t.fields), [f.name for f in t.fields][27], t.fields[27].length)
for r in t:
    print(repr(r['YMADI'].strip()), repr(r['YMBMAT'][:40].rstrip()), r['YMSTOKVY'])
)",
                                 {path_});
  ASSERT_EQ(result.exit_code, 0) << result.output;
  // The three matrix rows fill the YMBMAT of the first three records, the fourth holds the
  // parameter marker, the fifth the header, and a sixth record without a feed holds the group
  // marker (its stock is None).
  EXPECT_EQ(result.output,
            "28 YMBMAT 1024\n"
            "'Arpa' '     1.0000,     1.0000,     1.0000,' True\n"
            "'Mısır' '    11.5000,     8.8000,    15.4000,' True\n"
            "'Buğday kepeği' '     0.0500,     0.0200,     0.1200,' True\n"
            "'Soya küspesi' 'Prm_Bilgileri_Kaydi' True\n"
            "'Kireç taşı' 'K,1000.00,TL,Kg,' True\n"
            "'' 'Grup_Bilgileri_Kaydi' None\n");
}

enum class Example { Compound, NrcRation, InraRation };
struct TripCase {
  const char* label;
  Example example;
};

class ProblemRoundTrip : public ProblemFileTest, public ::testing::WithParamInterface<TripCase> {
 protected:
  void make() {
    switch (GetParam().example) {
      case Example::Compound: test::make_compound_feed(); break;
      case Example::NrcRation: test::make_nrc_ration(); break;
      case Example::InraRation: test::make_inra_ration(); break;
    }
  }
};

// Loading must rebuild exactly the example with no flag set, and a second full save must reproduce
// both the records and the file bytes, so nothing stored depends on how often the problem was
// saved.
TEST_P(ProblemRoundTrip, SaveLoadAndSaveAgainChangeNothing) {
  make();
  const test::ProblemSnapshot made = test::snapshot();
  test::mark_everything_changed();
  ASSERT_TRUE(save());
  const ProblemTable first = records();
  const std::string first_bytes = test::read_file(path_);

  active_problem().reset();
  ASSERT_EQ(load(), 1);
  EXPECT_EQ(test::snapshot(), made);
  EXPECT_FALSE(active_problem().any_changed());

  test::mark_everything_changed();
  ASSERT_TRUE(save());
  EXPECT_EQ(records().records, first.records);
  EXPECT_EQ(test::read_file(path_), first_bytes);
}

INSTANTIATE_TEST_SUITE_P(Examples, ProblemRoundTrip,
                         ::testing::Values(TripCase{"CompoundFeed", Example::Compound},
                                           TripCase{"NrcRationWithModelInputs", Example::NrcRation},
                                           TripCase{"InraRation", Example::InraRation}),
                         [](const auto& info) { return info.param.label; });

TEST_F(ProblemFileTest, NrcRationStoresItsModelInputsAfterTheMarker) {
  test::make_nrc_ration();
  test::mark_everything_changed();
  ASSERT_TRUE(save());
  const ProblemTable t = records();
  std::vector<std::string> stream;
  for (std::size_t r = 0; r < t.size(); ++r) stream.push_back(problem_text::trim(t.text(r, "YMBMAT")));
  const auto marker = std::find(stream.begin(), stream.end(), "BIT_Bilgileri_Kaydi");
  ASSERT_NE(marker, stream.end());
  // After the marker come the model name with NBCTYPE, then the four page lists, so page 4 sits
  // five records on.
  EXPECT_EQ(*(marker + 1), "NRC_BC_01,1,");
  EXPECT_EQ(*(marker + 2), "1,450,2,0,3,1.2,6,7,8,9,10,11,12,");
  EXPECT_EQ(*(marker + 5), "T,F,");
  // The header of a ration stores its six items, then basis, system and net energy, and then one
  // item per description line.
  EXPECT_EQ(stream[4], "G,25,TL,Kg,    142.500,     21.750,2,1,    12.3456,Animal: Lactating cow,"
                       "Live weight: 650 kg,Milk: 32 kg/day,");
}

TEST_F(ProblemFileTest, InraRationStoresNoModelMarker) {
  test::make_inra_ration();
  // An INRA ration writes no model marker even when a model name is set. Its feed code goes into
  // INRAFKOD of the first record.
  active_problem().CREQMODEL = "NRC_DC_01";
  test::mark_everything_changed();
  ASSERT_TRUE(save());
  const ProblemTable t = records();
  for (std::size_t r = 0; r < t.size(); ++r) EXPECT_NE(problem_text::trim(t.text(r, "YMBMAT")), "BIT_Bilgileri_Kaydi");
  EXPECT_EQ(problem_text::trim(t.text(0, "INRAFKOD")), "FV0123");
  EXPECT_EQ(problem_text::trim(t.text(0, "YMADI")), "Çayır otu");
}

TEST_F(ProblemFileTest, NewProblemStoresOnlyTheMarkersAndTheHeader) {
  active_problem().AAKTPARM = new_problem_header('K', "", "", "", 1);
  active_problem().LPARMCHG = true;
  ASSERT_TRUE(save());
  const ProblemTable t = records();
  // A problem without rows stores three records: the parameter marker, an eight-item header and
  // the group marker.
  ASSERT_EQ(t.size(), 3u);
  EXPECT_EQ(problem_text::trim(t.text(0, "YMBMAT")), "Prm_Bilgileri_Kaydi");
  EXPECT_EQ(problem_text::trim(t.text(2, "YMBMAT")), "Grup_Bilgileri_Kaydi");
  EXPECT_EQ(problem_text::split_items(t.text(1, "YMBMAT")).size(), 8u);
  EXPECT_FALSE(active_problem().LPARMCHG);
}

TEST_F(ProblemFileTest, DeletedRowsDoNotComeBack) {
  test::make_compound_feed();
  test::mark_everything_changed();
  ASSERT_TRUE(save());
  ActiveProblem& p = active_problem();
  // The last two feeds go, and every ratio and group (down to none of a kind).
  for (int k = 0; k < 2; ++k) {
    p.AAKTYM.pop_back();
    p.AAKTYMADI.pop_back();
    p.AAKTYMSTOK.pop_back();
    for (auto& row : p.AAKTMAT) row.pop_back();
  }
  p.AAKTBMO.clear();
  p.AAKTGRP.clear();
  p.AAKTGRPADI.clear();
  p.AAKTGMAT.clear();
  test::mark_everything_changed();
  ASSERT_TRUE(save());
  EXPECT_FALSE(p.any_changed());
  const ProblemTable t = records();
  EXPECT_TRUE(problem_text::is_blank(t.text(3, "YMADI")));
  EXPECT_TRUE(problem_text::is_blank(t.text(4, "YMFIAT")));
  p.reset();
  ASSERT_EQ(load(), 1);
  EXPECT_EQ(p.feed_count(), 3u);
  EXPECT_TRUE(p.AAKTBMO.empty());
  EXPECT_TRUE(p.AAKTGRP.empty());
  EXPECT_EQ(p.AAKTMAT.front().size(), 3u);
}

TEST_F(ProblemFileTest, TooManyFeedsAreRefusedNotCut) {
  test::make_small_compound_feed();
  test::mark_everything_changed();
  ASSERT_TRUE(save());
  const std::string before = test::read_file(path_);
  ActiveProblem& p = active_problem();
  // 5 feeds plus 81 copies make 86, one more than the file takes. The save is refused as a whole:
  // flags stay set and the file bytes are unchanged.
  for (int k = 0; k < 81; ++k) {
    p.AAKTYM.push_back(p.AAKTYM.front());
    p.AAKTYMADI.push_back("Yem " + std::to_string(k));
    p.AAKTYMSTOK.push_back(true);
    for (auto& row : p.AAKTMAT) row.push_back(row.front());
  }
  test::mark_everything_changed();
  recorder().expect("The problem has 86 feeds; a problem file holds at most 85.");
  EXPECT_FALSE(save());
  EXPECT_TRUE(p.LYMCHG && p.LMATCHG && p.LBMCHG);
  EXPECT_EQ(test::read_file(path_), before);
}

TEST_F(ProblemFileTest, LongAnimalDescriptionIsRefused) {
  test::make_nrc_ration();
  // Forty lines of 30 characters make 1200, more than the 1024-character YMBMAT field shown in the
  // layout test. The save fails and LPARMCHG stays set.
  active_problem().AAKTADESC.assign(40, std::string(30, 'x'));
  test::mark_everything_changed();
  recorder().expect("too long for the problem file");
  EXPECT_FALSE(save());
  EXPECT_TRUE(active_problem().LPARMCHG);
}

TEST_F(ProblemFileTest, CommasInTheHeaderBecomeBlanks) {
  test::make_compound_feed();
  // Header items are comma-separated, so the comma in the company name is stored as a blank. The
  // header loads back with eight items.
  active_problem().AAKTPARM[parm::kCompany] = problem_text::pad_right("Yem, Un ve Gıda", 40);
  test::mark_everything_changed();
  ASSERT_TRUE(save());
  active_problem().reset();
  ASSERT_EQ(load(), 1);
  EXPECT_EQ(problem_text::trim(active_problem().AAKTPARM[parm::kCompany]), "Yem  Un ve Gıda");
  EXPECT_EQ(active_problem().AAKTPARM.size(), 8u);
}

// A header stored before the cost position existed is widened: the eighth position is the cost of
// the last solution, or blanks without one.
struct ShortHeaderCase {
  const char* label;
  std::size_t positions;
  double cost;
  const char* eighth;
};
class ShortCompoundHeader : public ProblemFileTest, public ::testing::WithParamInterface<ShortHeaderCase> {};

TEST_P(ShortCompoundHeader, IsStoredWithEightPositions) {
  test::make_compound_feed();
  // The header is shortened to the given count before the save. The eighth item then comes from
  // NCOZMALIYET through n3 (9.5 gives "      9.500"), or is 11 blanks when the cost is 0.
  active_problem().AAKTPARM.resize(GetParam().positions);
  active_problem().NCOZMALIYET = GetParam().cost;
  test::mark_everything_changed();
  ASSERT_TRUE(save());
  const ProblemTable t = records();
  const std::vector<std::string> header = problem_text::split_items(t.text(4, "YMBMAT"));
  ASSERT_EQ(header.size(), 8u);
  EXPECT_EQ(header[0], "K");
  EXPECT_EQ(header[7], GetParam().eighth);
}

INSTANTIATE_TEST_SUITE_P(Widening, ShortCompoundHeader,
                         ::testing::Values(ShortHeaderCase{"SevenWithoutSolve", 7, 0.0, "           "},
                                           ShortHeaderCase{"SevenAfterSolve", 7, 9.5, "      9.500"},
                                           ShortHeaderCase{"FourAfterSolve", 4, 12.25, "     12.250"}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(ProblemFileTest, VanishedFolderKeepsEveryFlag) {
  const fs::path folder = home_dir() / "Geçici";
  fs::create_directories(folder);
  table_.close();
  path_ = (folder / "Yok.ZVD").string();
  test::create_problem_file(path_);
  ASSERT_TRUE(table_.open(path_));
  // The folder is removed after the table was opened, so the save fails. All ten flags stay set
  // because the example is a ration.
  fs::remove_all(folder);
  test::make_nrc_ration();
  test::mark_everything_changed();
  recorder().expect("Yok.ZVD file could not be saved! : ");
  EXPECT_FALSE(save());
  const ActiveProblem& p = active_problem();
  EXPECT_TRUE(p.LYMCHG && p.LYMLISTCHG && p.LYMMANCHG && p.LBMCHG && p.LBMOCHG && p.LGRPCHG &&
              p.LMATCHG && p.LPARMCHG && p.LBAZCHG && p.LANIDATACHG);
}

TEST_F(ProblemFileTest, ReadOnlyFolderKeepsEveryFlagAndTheOldFile) {
  if (geteuid() == 0) GTEST_SKIP() << "the superuser writes into read-only folders";
  test::make_compound_feed();
  test::mark_everything_changed();
  ASSERT_TRUE(save());
  const std::string before = test::read_file(path_);
  // The home folder is made read-only for the save, and write permission is restored before the
  // checks, so TearDown and later tests can still write there.
  fs::permissions(home_dir(), fs::perms::owner_read | fs::perms::owner_exec);
  active_problem().AAKTYM[0][feed_col::YMPRICE] = "      9.000";
  active_problem().LYMCHG = true;
  recorder().expect("file could not be saved! : ");
  const bool saved = save();
  fs::permissions(home_dir(), fs::perms::owner_all);
  EXPECT_FALSE(saved);
  EXPECT_TRUE(active_problem().LYMCHG);
  EXPECT_EQ(test::read_file(path_), before);
}

// A file system whose writes into the new table fail after a number of bytes: the disk fills up
// while the new file is written.
class FullDisk final : public DbfFileSystem {
 public:
  class File final : public DbfFile {
   public:
    File(std::unique_ptr<DbfFile> inner, std::size_t* budget) : inner_(std::move(inner)), budget_(budget) {}
    IoResult read(std::uint64_t o, void* b, std::size_t n) override { return inner_->read(o, b, n); }
    IoResult write(std::uint64_t o, const void* d, std::size_t n) override {
      // A write larger than the remaining budget fails with ENOSPC and writes nothing; otherwise
      // the budget shrinks by the bytes passed on.
      if (budget_ && *budget_ < n) return {28 /* ENOSPC */, 0};
      if (budget_) *budget_ -= n;
      return inner_->write(o, d, n);
    }
    IoResult sync() override { return inner_->sync(); }
    IoResult truncate(std::uint64_t s) override { return inner_->truncate(s); }
    IoResult size() override { return inner_->size(); }
    IoResult lock_file(FileLock k) override { return inner_->lock_file(k); }
    IoResult lock_range(std::uint64_t o, std::uint64_t l) override { return inner_->lock_range(o, l); }
    IoResult unlock_range(std::uint64_t o, std::uint64_t l) override { return inner_->unlock_range(o, l); }

   private:
    std::unique_ptr<DbfFile> inner_;
    std::size_t* budget_;
  };
  std::size_t budget = 0;
  std::unique_ptr<DbfFile> open(const std::string& path, OpenKind kind, int& error) override {
    auto inner = posix_file_system().open(path, kind, error);
    if (!inner) return nullptr;
    // Only a path containing ".tmp" is metered. Writes to any other file pass through without a
    // limit.
    const bool new_table = path.find(".tmp") != std::string::npos;
    return std::make_unique<File>(std::move(inner), new_table ? &budget : nullptr);
  }
  IoResult rename(const std::string& from, const std::string& to) override {
    return posix_file_system().rename(from, to);
  }
  IoResult remove(const std::string& path) override { return posix_file_system().remove(path); }
};

TEST_F(ProblemFileTest, FullDiskLeavesThePreviousFileWhole) {
  test::make_compound_feed();
  test::mark_everything_changed();
  ASSERT_TRUE(save());
  const std::string before = test::read_file(path_);
  // Budgets from 0 to 9000 bytes make the write fail at different points. After each one the save
  // reports failure, LYMCHG stays set, the old bytes remain, and the home folder holds only the
  // problem file.
  for (const std::size_t budget : {0u, 100u, 3000u, 9000u}) {
    active_problem().AAKTYM[0][feed_col::YMPRICE] = "      9.000";
    test::mark_everything_changed();
    FullDisk disk;
    disk.budget = budget;
    recorder().expect("file could not be saved! : ");
    EXPECT_FALSE(PRBDBFUPDATE(table_, &disk).saved()) << budget;
    EXPECT_TRUE(active_problem().LYMCHG) << budget;
    EXPECT_EQ(test::read_file(path_), before) << budget;
    int files = 0;
    for (const auto& entry : fs::directory_iterator(home_dir())) files += entry.is_regular_file();
    EXPECT_EQ(files, 1) << "no temporary table is left behind (" << budget << ")";
  }
  // The table is still open after the failures, and it loads the old price 5.250, not the 9.000
  // that was never saved.
  ASSERT_TRUE(table_.is_open());
  active_problem().reset();
  ASSERT_EQ(load(), 1);
  EXPECT_EQ(active_problem().AAKTYM[0][feed_col::YMPRICE], "      5.250");
}

TEST_F(ProblemFileTest, SavedSolutionIsStoredOnlyAfterASolve) {
  test::make_nrc_ration();
  test::mark_everything_changed();
  ActiveProblem& p = active_problem();
  p.AAKTYM[0][feed_col::YMACOZUM] = "      5.500";
  p.AAKTBM[1][nutrient_col::BMACOZUM] = "     33.000";
  ASSERT_TRUE(save());
  // While NCOZSAY is 0 the feed's solution cell stays blank. Once a solve is counted and LYMCHG
  // selects the feed rows, 5.500 is stored.
  EXPECT_TRUE(problem_text::is_blank(records().text(0, "YMKCOZUM")));
  EXPECT_EQ(records().text(1, "BMKCOZUM"), "     33.000");
  p.NCOZSAY = 1;
  p.LYMCHG = true;
  ASSERT_TRUE(save());
  EXPECT_EQ(problem_text::trim(records().text(0, "YMKCOZUM")), "5.500");
}

TEST_F(ProblemFileTest, BasisChangeAloneWritesTheHeader) {
  test::make_nrc_ration();
  test::mark_everything_changed();
  ASSERT_TRUE(save());
  // Setting only LBAZCHG is enough for the save to write the header. Afterwards nothing is left to
  // save, and the reload reads basis 1.
  active_problem().NRASYONBAZ = 1;
  active_problem().LBAZCHG = true;
  ASSERT_TRUE(save());
  EXPECT_FALSE(active_problem().asks_to_save());
  active_problem().reset();
  ASSERT_EQ(load(), 1);
  EXPECT_EQ(active_problem().NRASYONBAZ, 1);
}

}  // namespace
}  // namespace zelk
