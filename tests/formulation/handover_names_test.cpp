// The names the requirement models hand over meet the nutrients of the library their rations take feeds
// from: an NRC ration (the models of the model choice and the two evaluation windows) the dry-matter
// library, an INRA ration the INRA library. A row whose name the library does not hold is settled in a
// matching question when feeds are added, and a Skip there takes the requirement out of the ration.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/data/data_openers.h"
#include "core/folders.h"
#include "core/library/crypt_db_server.h"
#include "core/library/feed_library_layouts.h"
#include "core/library/starter_data.h"
#include "core/number_cells.h"
#include "core/problem/active_problem.h"
#include "core/problem/problem_text.h"
#include "formulation/nasem_ration.h"
#include "formulation/picker_adds.h"
#include "formulation/picker_library.h"
#include "formulation/requirement_handover.h"
#include "models/inra/inra_cattle_models.h"
#include "models/inra/inra_handover.h"
#include "models/inra/inra_small_ruminants.h"
#include "models/nrc/beef_model.h"
#include "models/nrc/nrc1989_animals.h"
#include "models/nrc/nrc2001_evaluation.h"
#include "models/nrc/nrc2001_handover.h"
#include "models/nrc/nrc2001_model.h"
#include "shell_api/match_question.h"
#include "solver/ration_optimizer.h"
#include "support/recording_channel.h"
#include "support/starter_folder.h"

namespace zelk {
namespace {

using problem_text::trim;

std::vector<std::string> row_names(const RowList& rows) {
  std::vector<std::string> names;
  for (const CellRow& row : rows) names.push_back(trim(row[0]));
  return names;
}

void append_names(std::vector<std::string>& names, const RowList& rows) {
  for (std::string& n : row_names(rows)) names.push_back(std::move(n));
}

// Every name each model of a family can hand over, over the animals that give it all its rows.
std::vector<std::string> nrc1989_names() {
  std::vector<std::string> names;
  for (const nrc::Nrc1989Inputs& in : {nrc::worked::heifer(), nrc::worked::cow(), nrc::worked::bull()}) {
    nrc::NUTREQESTIMATE m(in);
    m.build_rows();
    append_names(names, m.ABMREQM);
  }
  return names;
}

std::vector<std::string> nrc2001_names() {
  std::vector<std::string> names;
  for (const char* type : {nrc::kLactatingCowText, nrc::kDryCowText, nrc::kCalfText, nrc::kBreedingHeiferText}) {
    nrc::NRDAIRYCATLE01 m;
    m.CANIMTYPE = type;
    m.NDMI = m.NDMICALC = 20;
    m.MINERALCOMPUTATIONS();
    m.build_rows();
    append_names(names, m.ABMREQM);
  }
  return names;
}

std::vector<std::string> beef_names() {
  std::vector<std::string> names;
  for (int type : {nrc::kYoungFattening, nrc::kMilkingCow, nrc::kDryCow, nrc::kBreedingHeifer, nrc::kBreedingBull}) {
    nrc::BeefInputs in;
    in.NHAYTIP = type;
    in.NCANAG = 450, in.NBSAGIR = 600, in.NICAARTISI = 1.2;
    nrc::NR_BEEF_CATLE m(in);
    m.build_rows();
    append_names(names, m.ABMREQM);
  }
  return names;
}

std::vector<std::string> nrc2001_evaluation_names() {
  std::vector<std::string> names;
  for (const char* type : {"Lactating Cow", "Dry Cow", "Replacement Heifer", "Young Calf"}) {
    nrc::NRC_DAIRYCATLE_2001 m;
    m.CANIMTYPE = type;
    m.AENPARTTAB.assign(6, std::vector<nrc::Nrc01Cell>(8));
    m.NDMITOT = m.NDMICURR = m.NDMIPRED = 20;
    m.SETREQUIRARRAY();
    append_names(names, m.ABMREQM);
  }
  return names;
}

std::vector<std::string> nasem_evaluation_names() {
  std::vector<std::string> names;
  const nasem::ReportTable vitamins(16, nasem::ReportRow{"_"});
  for (const char* type : {"Calf", "Heifer", "Lactating Cow", "Dry Cow"}) {
    const std::optional<RowList> rows = nasem_eval::requirement_rows(type, {}, vitamins, 20);
    if (!rows) continue;
    append_names(names, *rows);
  }
  return names;
}

std::vector<std::string> inra_names() {
  std::vector<std::string> names;
  namespace t = inra::test;
  const std::vector<inra::InraInputs> animals = {
      t::example_dairy_cow(), t::beef_example1(), t::beef_example2(),
      t::cull_cow(true, 650, 1.0, 3.0, 5, "Middle", 0), t::growing(1, 300, 1.2), t::growing(3, 400, 1.0),
      t::suckling_ewe(), t::ewe_before_lambing(), inra::LambInputs{25, 200}, t::lactating_goat(),
      t::dry_saanen(), t::example_kid()};
  for (const inra::InraInputs& animal : animals) {
    const std::optional<RequirementModelResult> result = inra::inra_row_result(animal);
    if (!result) continue;
    append_names(names, result->rows);
  }
  return names;
}

struct KindCase {
  const char* name;
  FeedLibrary kind;
  std::function<std::vector<std::string>()> rows;
  std::size_t at_least;  // distinct names the family hands over
  // Rows with no nutrient in the kind's library: the ration's own quantity row, and the dry-matter
  // library's missing columns (DCAD is the ration's cation-anion balance, worked out from minerals, not a
  // feed value there; the NASEM heifer's "ME" reaches only a row of that name).
  std::set<std::string> not_in_library;
};

void PrintTo(const KindCase& c, std::ostream* os) { *os << c.name; }

class HandedOverNames : public ::testing::TestWithParam<KindCase> {};

// A name that can be a column is a starter definition letter for letter; one that cannot ("VIT-A") reads
// the column the one lookup of the feed adds gives it, and that column is a starter definition.
TEST_P(HandedOverNames, EveryRowIsAStarterDefinitionOfItsKind) {
  const KindCase& c = GetParam();
  std::vector<std::string> defined;
  for (const StarterDefinition& d : starter_definitions(c.kind)) defined.push_back(d.ABRRE);
  ASSERT_FALSE(defined.empty());
  const std::vector<std::string> names = c.rows();
  const std::set<std::string> distinct(names.begin(), names.end());
  EXPECT_GE(distinct.size(), c.at_least);
  for (const std::string& name : distinct) {
    const bool listed = std::find(defined.begin(), defined.end(), name) != defined.end();
    if (c.not_in_library.count(name) != 0) {
      EXPECT_FALSE(listed) << name;
      EXPECT_EQ(nutrient_column(defined, name), std::nullopt) << name;
      continue;
    }
    if (name.find('-') == std::string::npos) {
      EXPECT_TRUE(listed) << name;
    } else {
      std::string plain = name;
      plain.erase(std::remove(plain.begin(), plain.end(), '-'), plain.end());
      const std::optional<std::size_t> column = nutrient_column(defined, name);
      ASSERT_TRUE(column.has_value()) << name;
      EXPECT_EQ(defined[*column], plain);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Families, HandedOverNames,
    ::testing::Values(KindCase{"Nrc1989", FeedLibrary::DryMatter, nrc1989_names, 17, {"DMI", "DCAD"}},
                      KindCase{"Nrc2001", FeedLibrary::DryMatter, nrc2001_names, 22, {"DMI", "DCAD"}},
                      KindCase{"NrcBeef", FeedLibrary::DryMatter, beef_names, 18, {"DMI"}},
                      KindCase{"Nrc2001Evaluation", FeedLibrary::DryMatter, nrc2001_evaluation_names, 22, {"DMI"}},
                      KindCase{"NasemEvaluation", FeedLibrary::DryMatter, nasem_evaluation_names, 22,
                               {"DMI", "DCAD", "ME"}},
                      KindCase{"Inra", FeedLibrary::Inra2018, inra_names, 20, {"DMI"}}),
    [](const ::testing::TestParamInfo<KindCase>& info) { return std::string(info.param.name); });

// --- an NRC 2001 ration from the requirements to its solve -------------------------------------------

// Records the matching questions and skips each.
class SkipEveryMatch final : public MatchQuestion {
 public:
  MatchAnswer ask(WindowHandle, const std::string&, const std::string& name, const std::vector<std::string>&) override {
    asked.push_back(name);
    return {2, 0};
  }
  std::vector<std::string> asked;
};

// A vitamin premix typed into the starter dry-matter library, which ships no vitamin values; its record.
std::size_t append_vitamin_premix() {
  if (!RMDATAFOPEN(CISLPATH + "/MATKUMAD7.DBF") || !ORMSERVER) return 0;
  const std::size_t record = ORMSERVER->record_count() + 1;
  if (!ORMSERVER->APPEND()) return 0;
  ORMSERVER->FIELDPUT("KOD", static_cast<double>(record));
  ORMSERVER->FIELDPUT("YM_ADI", std::string("Vitamin premix"));
  ORMSERVER->FIELDPUT("GRUBU", std::string("Kesif"));
  ORMSERVER->FIELDPUT("FIATI", std::string("      9.000"));
  for (const auto& [column, value] : std::vector<std::pair<const char*, double>>{
           {"DM", 98}, {"VITA", 2000000}, {"VITD", 500000}, {"VITE", 20000}}) {
    ORMSERVER->FIELDPUT(column, number_cell(value, 2));
  }
  const bool written = ORMSERVER->commit();
  ORMSERVER.reset();
  return written ? record : 0;
}

TEST(Nrc2001Ration, StarterFeedsKeepEveryRequirementWithALimitAndSolve) {
  test::prepare_starter_folder(CISLPATH);
  const std::size_t premix = append_vitamin_premix();
  ASSERT_GT(premix, 0u);

  ActiveProblem& p = active_problem();
  p.reset();
  p.AAKTPARM = new_problem_header('G', "", "", "", 1);
  p.NREQSYSTEM = 1;
  nrc::Nrc2001Entry cow;
  cow.inputs.animal_type = nrc::kLactatingCowText;
  cow.inputs.NAGE = 60, cow.inputs.NBW = 650, cow.inputs.NDAYSPREG = 0, cow.inputs.NBCS = 3;
  cow.inputs.NAFC = 24, cow.inputs.NCI = 13, cow.inputs.NDIM = 100, cow.inputs.NLACTNO = 3;
  cow.inputs.CBREED = "Holstein", cow.inputs.NMW = 680, cow.inputs.NCBW = 43, cow.inputs.NMILK = 25;
  cow.inputs.NMILKFAT = 3.5, cow.inputs.NMILKPROT = 3.2, cow.inputs.LTRUEPROT = true, cow.inputs.NLACTOSE = 4.8;
  cow.inputs.NTEMP = 20, cow.inputs.NPREVTEMP = 20, cow.inputs.CCOAT = "Clean/Dry";
  cow.inputs.CHEATSTRESS = "None", cow.inputs.NHAIRDEPTH = 0.5, cow.inputs.night_cooling = "Yes";
  cow.inputs.NFORNDF = 19, cow.inputs.NDIETEE = 3, cow.inputs.NDIETTDN = 68;
  const RequirementModelResult handed = nrc::nrc2001_row_result(cow);
  ASSERT_EQ(hand_over(handed, kNUTREQESTDC01, WindowHandle{}), HandoverOutcome::Replaced);
  const std::vector<std::string> rows = p.AAKTBMADI;
  ASSERT_EQ(rows, row_names(handed.rows));

  SkipEveryMatch match;
  MatchQuestion* const previous = install_match_question(&match);
  PickerLibrary library;
  ASSERT_TRUE(library.open(PickerLibraryKind::DryMatter));
  std::vector<std::size_t> records;
  for (std::size_t r = 1; r <= library.record_count(); ++r) {
    library.go_to(r);
    if (!trim(library.text("YM_ADI")).empty()) records.push_back(r);
  }
  const AddOutcome added = add_picked_feeds(library, records, WindowHandle{});
  library.close();
  install_match_question(previous);
  ASSERT_TRUE(added.completed);

  // Only the DCAD row, which carries no limit, has no column to read; every row with a limit stays.
  EXPECT_EQ(match.asked, (std::vector<std::string>{"DCAD"}));
  std::vector<std::string> limited;
  for (const CellRow& row : handed.rows) {
    if (!trim(row[2]).empty() || !trim(row[3]).empty() || !trim(row[4]).empty()) limited.push_back(trim(row[0]));
  }
  for (const std::string& name : limited) {
    EXPECT_NE(std::find(p.AAKTBMADI.begin(), p.AAKTBMADI.end(), name), p.AAKTBMADI.end()) << name;
  }
  const auto vitamin_a = std::find(p.AAKTBMADI.begin(), p.AAKTBMADI.end(), "VIT-A") - p.AAKTBMADI.begin();
  ASSERT_LT(static_cast<std::size_t>(vitamin_a), p.AAKTMAT.size());
  EXPECT_EQ(trim(p.AAKTMAT[static_cast<std::size_t>(vitamin_a)].back()), "2000000.00");

  const GR_OPTIMIZER opt(WindowHandle{}, true);
  EXPECT_TRUE(opt.LOPTI);
  p.reset();
}

}  // namespace
}  // namespace zelk
