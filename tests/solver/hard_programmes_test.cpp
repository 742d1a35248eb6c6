// The hard programmes of tests/fixtures/solver/hard through the core under the ration's and the
// compound feed's rules: each must end as exact arithmetic ends, an optimum within 1e-9 of the exact
// cost that passes the optimum self-check. Beside them, the text form's reader and the generators the
// hard-programme check (bench/hard_programmes_check_bench.cpp) sweeps.
#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "solver/hard_programme_fixture.h"
#include "solver/simplex_check.h"
#include "solver/simplex_core.h"
#include "support/row_name.h"
#include "support/test_env.h"

namespace zelk::test {
namespace {

// One file of the folder with its exact end.
struct HardFile {
  const char* label;
  const char* file;
  std::size_t rows, columns;
  SimplexStatus end;
  double cost;
  double cost_share;  // how far the cost may stand off, relative
};

// The verdicts were decided in rational arithmetic on the decimal twins of these files. On the
// binary numbers equality_40014's twin equations (one row written again scaled by 1e-7, rounded on
// the way) meet 6e-17 apart, so that exact arithmetic on the doubles calls it infeasible by that
// much; within any tolerance a floating-point engine has it is the decimal programme, whose optimum
// this is. maxfmt_120023 was too large for that rational arithmetic: GLPK's floating point gives
// 128.4317537, and its exact simplex started from that basis 128.4317537346856.
const HardFile kHardFiles[] = {
    {"Scaled20006", "scaled_20006", 112, 85, SimplexStatus::Optimal, 0.06378745282834657, 1e-9},
    {"Scaled20193", "scaled_20193", 56, 40, SimplexStatus::Optimal, 57.24103267938522, 1e-9},
    {"Equality40014", "equality_40014", 34, 15, SimplexStatus::Optimal, 74.08418665698473, 1e-9},
    {"Scaled20048", "scaled_20048", 150, 85, SimplexStatus::Optimal, 76.71247870888253, 1e-9},
    {"Scaled20068", "scaled_20068", 70, 40, SimplexStatus::Optimal, 61.237822419833755, 1e-9},
    {"Cube110023", "cube_110023", 46, 23, SimplexStatus::Optimal, 1894780625.3602672, 1e-9},
    {"Unbounded80022", "unbounded_80022", 59, 48, SimplexStatus::Optimal, -13.760193198679138, 1e-9},
    {"Maxfmt120023", "maxfmt_120023", 603, 85, SimplexStatus::Optimal, 128.4317537, 1e-7},
};

struct HardFileCase {
  std::string name;
  HardFile file;
  const SimplexTolerances* tolerances;
};

void PrintTo(const HardFileCase& c, std::ostream* os) { *os << c.name; }

std::vector<HardFileCase> hard_file_cases() {
  std::vector<HardFileCase> cases;
  for (const HardFile& f : kHardFiles) {
    cases.push_back({std::string(f.label) + "Ration", f, &kRationTolerances});
    cases.push_back({std::string(f.label) + "MixFeed", f, &kMixFeedTolerances});
  }
  return cases;
}

LpProblem read_hard_file(const char* file) {
  return read_hex_programme((fixture("solver/hard") / (std::string(file) + ".txt")).string());
}

class HardProgrammeFile : public ::testing::TestWithParam<HardFileCase> {};

TEST_P(HardProgrammeFile, EndsAsExactArithmeticDoes) {
  const HardFile& f = GetParam().file;
  const LpProblem lp = read_hard_file(f.file);
  ASSERT_EQ(lp.num_rows(), f.rows);
  ASSERT_EQ(lp.num_columns, f.columns);
  const SimplexResult r = solve_lp(lp, *GetParam().tolerances);
  ASSERT_STREQ(status_name(r.status), status_name(f.end)) << "after " << r.iterations << " iterations";
  if (!r.optimal()) return;
  EXPECT_NEAR(r.solution->objective, f.cost, f.cost_share * std::max(1.0, std::fabs(f.cost)));
  const SimplexCheckReport check = check_optimal(lp, *r.solution, 1e-6);
  EXPECT_TRUE(check.ok()) << check.text();
}

INSTANTIATE_TEST_SUITE_P(Files, HardProgrammeFile, ::testing::ValuesIn(hard_file_cases()),
                         [](const auto& info) { return info.param.name; });

// ---------------------------------------------------------------------------------------------------
// The text form.

LpProblem read_text(const std::string& text) {
  std::istringstream in(text);
  return read_hex_programme(in, "text");
}

TEST(HexProgramme, ReadsEveryNumberBitForBit) {
  const LpProblem lp = read_text(
      "rows 2 columns 2\n"
      "cost 0x1.8p+1 -0x0.0000000000001p-1022\n"
      "F 0x1.999999999999ap-4 0x1p+0 0x0.0p+0\r\n"
      "U -0x1.fffffffffffffp+1023 -0x0p+0 0x1.0000000000001p+0\n"
      "\n");
  ASSERT_EQ(lp.num_rows(), 2u);
  ASSERT_EQ(lp.num_columns, 2u);
  EXPECT_EQ(lp.cost[0], 3.0);
  EXPECT_EQ(lp.cost[1], -std::numeric_limits<double>::denorm_min());
  EXPECT_EQ(lp.kind[0], LpRowKind::Fixed);
  EXPECT_EQ(lp.rhs[0], 0.1);
  EXPECT_EQ(lp.kind[1], LpRowKind::Upper);
  EXPECT_EQ(lp.rhs[1], -DBL_MAX);
  EXPECT_TRUE(std::signbit(lp.at(1, 0)));
  EXPECT_EQ(lp.at(1, 1), 1.0 + DBL_EPSILON);
}

// Our writer against the reader, on the fixture files (written by another program, with trailing
// zeros) and on a programme of every family: what is read back is the same doubles.
TEST(HexProgramme, WhatIsWrittenReadsBackTheSame) {
  std::vector<LpProblem> programmes;
  for (const HardFile& f : kHardFiles) programmes.push_back(read_hard_file(f.file));
  for (const HardFamilyRow& family : kHardFamilies) programmes.push_back(family.generate(1));
  for (const LpProblem& lp : programmes) {
    std::ostringstream out;
    write_hex_programme(lp, out);
    const LpProblem back = read_text(out.str());
    EXPECT_EQ(back, lp);
    for (std::size_t k = 0; k < lp.matrix.size(); ++k) {
      ASSERT_EQ(std::signbit(back.matrix[k]), std::signbit(lp.matrix[k])) << "entry " << k;
    }
  }
}

struct BrokenText {
  const char* name;
  const char* text;
  const char* says;  // a part of the message
};

void PrintTo(const BrokenText& c, std::ostream* os) { *os << c.name; }

const BrokenText kBrokenTexts[] = {
    {"Empty", "", "text: line 1: the file ends before its size"},
    {"SizeLineMisspelt", "rows 1 cols 1\n", "line 1: expected 'rows M columns N'"},
    {"RowCountNotANumber", "rows x columns 1\n", "line 1: bad row count 'x'"},
    {"RowCountNegative", "rows -1 columns 1\n", "line 1: bad row count '-1'"},
    {"CostsMissing", "rows 0 columns 2\n", "line 2: the file ends before its costs"},
    {"CostLineUnnamed", "rows 0 columns 1\n0x1p+0\n", "line 2: expected 'cost'"},
    {"CostShort", "rows 0 columns 2\ncost 0x1p+0\n", "line 2: 1 costs for 2 columns"},
    {"CostInDecimals", "rows 0 columns 1\ncost 1.5\n", "line 2: bad cost '1.5'"},
    {"CostOutOfRange", "rows 0 columns 1\ncost 0x1p+2000\n", "line 2: bad cost '0x1p+2000'"},
    {"RowKindUnknown", "rows 1 columns 1\ncost 0x1p+0\nG 0x0p+0 0x1p+0\n", "line 3: row kind 'G' is none of F, L, U"},
    {"RowShort", "rows 1 columns 2\ncost 0x1p+0 0x1p+0\nL 0x0p+0 0x1p+0\n", "line 3: 3 fields where a row has 4"},
    {"RowLong", "rows 1 columns 1\ncost 0x1p+0\nL 0x0p+0 0x1p+0 0x1p+0\n", "line 3: 4 fields where a row has 3"},
    {"RightSideTrailingText", "rows 1 columns 1\ncost 0x1p+0\nL 0x1p+0z 0x1p+0\n",
     "line 3: bad right-hand side '0x1p+0z'"},
    {"CoefficientNotANumber", "rows 1 columns 1\ncost 0x1p+0\nU 0x1p+0 0xnan\n", "line 3: bad coefficient '0xnan'"},
    {"CoefficientInfinite", "rows 1 columns 1\ncost 0x1p+0\nU 0x1p+0 -0xinf\n", "line 3: bad coefficient '-0xinf'"},
    {"RowsMissing", "rows 2 columns 1\ncost 0x1p+0\nL 0x0p+0 0x1p+0\n", "line 4: the file ends before all its rows"},
    {"TextAfterTheRows", "rows 1 columns 1\ncost 0x1p+0\nL 0x0p+0 0x1p+0\nU 0x0p+0 0x1p+0\n",
     "line 4: text after the last row"},
};

class HexProgrammeBroken : public ::testing::TestWithParam<BrokenText> {};

TEST_P(HexProgrammeBroken, ThrowsNamingTheLineAndTheFault) {
  try {
    read_text(GetParam().text);
    FAIL() << "read without complaint";
  } catch (const std::runtime_error& e) {
    EXPECT_NE(std::string(e.what()).find(GetParam().says), std::string::npos) << e.what();
  }
}

INSTANTIATE_TEST_SUITE_P(Texts, HexProgrammeBroken, ::testing::ValuesIn(kBrokenTexts), test::RowName());

TEST(HexProgramme, AMissingFileThrowsNamingIt) {
  EXPECT_THROW(read_hex_programme((fixture("solver/hard") / "no_such_programme.txt").string()), std::runtime_error);
}

// ---------------------------------------------------------------------------------------------------
// The generators.

// What each family must be to measure what it names, over its first seeds: its size, its own
// difficulty, and that most of its programmes have an optimum in exact arithmetic (a family of
// infeasible programmes would measure nothing but phase 1). The same seed gives the same programme:
// the check's faults are named by seed.
struct FamilyShape {
  const char* name;  // the family's key
  std::size_t min_rows, max_rows, min_columns, max_columns;
  bool (*hard)(const LpProblem&);
  const char* hard_means;
};

void PrintTo(const FamilyShape& c, std::ostream* os) { *os << c.name; }

// The largest magnitude of a coefficient over the smallest.
double coefficient_span(const LpProblem& lp) {
  double lo = INFINITY, hi = 0.0;
  for (double a : lp.matrix) {
    if (a == 0.0) continue;
    lo = std::min(lo, std::fabs(a));
    hi = std::max(hi, std::fabs(a));
  }
  return hi / lo;
}

std::size_t rows_of(const LpProblem& lp, LpRowKind kind) {
  return static_cast<std::size_t>(std::count(lp.kind.begin(), lp.kind.end(), kind));
}

bool has_ratio_row(const LpProblem& lp) {
  for (std::size_t i = 0; i < lp.num_rows(); ++i) {
    bool below = false, above = false;
    for (std::size_t j = 0; j < lp.num_columns; ++j) {
      below |= lp.at(i, j) < 0.0;
      above |= lp.at(i, j) > 0.0;
    }
    if (below && above && lp.rhs[i] == 0.0) return true;
  }
  return false;
}

const FamilyShape kFamilyShapes[] = {
    {"scaled", 40, 200, 20, 85, [](const LpProblem& lp) { return coefficient_span(lp) >= 1e6; },
     "coefficients at least 1e6 apart"},
    {"equality", 15, 120, 8, 40, [](const LpProblem& lp) { return rows_of(lp, LpRowKind::Fixed) >= 2; },
     "an equation besides the amount"},
    {"ratio", 30, 150, 15, 50, has_ratio_row, "a ratio row"},
    {"negcost", 30, 150, 20, 60,
     [](const LpProblem& lp) { return std::any_of(lp.cost.begin(), lp.cost.end(), [](double c) { return c < 0.0; }); },
     "a price below zero"},
    {"cube", 8, 60, 8, 30,
     [](const LpProblem& lp) {
       // Row i's first coefficient is 2^i times the first column's unit.
       const std::size_t d = lp.num_columns;
       return lp.num_rows() >= d && lp.at(d - 1, 0) == std::ldexp(lp.at(1, 0), static_cast<int>(d) - 2);
     },
     "Klee-Minty rows"},
    {"full", 180, 260, 85, 85, has_ratio_row, "ratio rows"},
    {"maxfmt", 400, 620, 85, 85, [](const LpProblem& lp) { return rows_of(lp, LpRowKind::Upper) >= 80 + 85 + 24; },
     "every nutrient and feed with both limits"},
    // The mixed bag's difficulties differ from one programme to the next: none is common to all.
    {"mixed", 10, 150, 5, 50, nullptr, ""},
};

const HardFamilyRow& family_of(const char* key) {
  for (const HardFamilyRow& family : kHardFamilies) {
    if (std::string(family.key) == key) return family;
  }
  throw std::runtime_error(std::string("no family ") + key);
}

class HardFamilyGenerator : public ::testing::TestWithParam<FamilyShape> {};

TEST_P(HardFamilyGenerator, GivesHardProgrammesMostlyWithAnOptimum) {
  const FamilyShape& shape = GetParam();
  const HardFamilyRow& family = family_of(shape.name);
  constexpr std::uint64_t kSeeds = 6;
  int optimal = 0;
  for (std::uint64_t seed = 1; seed <= kSeeds; ++seed) {
    const LpProblem lp = family.generate(seed);
    SCOPED_TRACE("seed " + std::to_string(seed));
    EXPECT_EQ(lp, family.generate(seed)) << "the seed alone decides the programme";
    EXPECT_NE(lp, family.generate(seed + kSeeds));
    EXPECT_GE(lp.num_rows(), shape.min_rows);
    EXPECT_LE(lp.num_rows(), shape.max_rows);
    EXPECT_GE(lp.num_columns, shape.min_columns);
    EXPECT_LE(lp.num_columns, shape.max_columns);
    if (shape.hard) {
      EXPECT_TRUE(shape.hard(lp)) << "lacks " << shape.hard_means;
    }
    for (double v : lp.matrix) ASSERT_TRUE(std::isfinite(v));
    for (double v : lp.rhs) ASSERT_TRUE(std::isfinite(v));
    // An optimum once the limits give by kThinMove counts: equations written twice in two units
    // meet only 1e-17 apart in exact arithmetic, yet within any tolerance they are one equation.
    const GlpkLimits limits{true, 60.0};
    const GlpkOutcome exact = solve_with_glpk(lp, true, 0.0, limits);
    const bool thin = exact.status == GLP_NOFEAS && solve_with_glpk(lp, true, kThinMove, limits).status == GLP_OPT;
    optimal += exact.status == GLP_OPT || thin ? 1 : 0;
  }
  EXPECT_GE(optimal, static_cast<int>(kSeeds) / 2);
}

INSTANTIATE_TEST_SUITE_P(Families, HardFamilyGenerator, ::testing::ValuesIn(kFamilyShapes), test::RowName());

}  // namespace
}  // namespace zelk::test
