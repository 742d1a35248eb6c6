// The compound-feed problems the KY_OPTIMIZER tests solve, and the same programme written out by
// hand for GLPK, so that the peer never sees our builder's output.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/problem/active_problem.h"
#include "core/problem/problem_load.h"
#include "core/problem/problem_text.h"
#include "platform/dbf/dbf_table.h"
#include "solver/lp_problem.h"
#include "support/test_env.h"

namespace zelk::test {

inline std::string cell3(double v) { return problem_text::str_num(v, 11, 3); }

// The example problem file, copied into HOME (under a folder with a blank and Turkish letters) and
// loaded into the active problem. As stored it has no feasible mix: limestone is fixed at 1.5 % and
// soybean meal is out of stock, so neither calcium nor protein can reach its limit.
inline std::filesystem::path load_compound_feed(const std::string& folder = "Yem Çalışması") {
  const std::filesystem::path dir = home_dir() / folder;
  std::filesystem::create_directories(dir);
  const std::filesystem::path path = dir / "compound_feed.ZVD";
  std::filesystem::copy_file(fixture("problems") / "compound_feed.ZVD", path,
                             std::filesystem::copy_options::overwrite_existing);
  DbfTable table;
  EXPECT_TRUE(table.open(path.string()));
  EXPECT_EQ(AKTPRODIZOLUSTUR(WindowHandle{}, table).IRET, 1);
  return path;
}

// Feed order of the example: Arpa, Mısır, Buğday kepeği, Soya küspesi, Kireç taşı.
inline constexpr double kPrices[5] = {5.10, 4.80, 3.90, 9.75, 0.85};

// The example made solvable: soybean meal in stock, limestone free up to 3 %, and prices that leave
// one cheapest mix (with the stored price 5.25 for every feed, any feasible mix is cheapest).
inline void make_solvable() {
  ActiveProblem& p = active_problem();
  p.AAKTYMSTOK[3] = true;
  for (std::size_t j = 0; j < 5; ++j) p.AAKTYM[j][feed_col::YMPRICE] = cell3(kPrices[j]);
  p.AAKTYM[4][feed_col::YMFIX] = kBlankCell;
  p.AAKTYM[4][feed_col::YMULIMIT] = cell3(3.0);
}

// The programme of make_solvable(), row by row as the problem states it: WEIGHT = 1, 16 <= CP <= 18,
// CALCIUM >= 0.9, CALCIUM / CP >= 0.05, Mısır <= 40 %, limestone <= 3 %, Tahıllar (Arpa, Mısır)
// <= 60 %. Row order is free: the tests look rows up through `Row`.
enum Row { kWeight, kCpLow, kCpHigh, kCalcium, kRatio, kMaize, kLimestone, kCereals, kRows };
inline LpProblem solvable_lp() {
  LpProblem lp({kPrices[0], kPrices[1], kPrices[2], kPrices[3], kPrices[4]});
  const double cp[5] = {11.5, 8.8, 15.4, 44.0, 0.0};
  const double ca[5] = {0.05, 0.02, 0.12, 0.3, 38.0};
  lp.add_row({1, 1, 1, 1, 1}, LpRowKind::Fixed, 1.0);
  lp.add_row({cp[0], cp[1], cp[2], cp[3], cp[4]}, LpRowKind::Lower, 16.0);
  lp.add_row({cp[0], cp[1], cp[2], cp[3], cp[4]}, LpRowKind::Upper, 18.0);
  lp.add_row({ca[0], ca[1], ca[2], ca[3], ca[4]}, LpRowKind::Lower, 0.9);
  std::vector<double> ratio(5);
  for (int j = 0; j < 5; ++j) ratio[j] = ca[j] - 0.05 * cp[j];
  lp.add_row(ratio, LpRowKind::Lower, 0.0);
  lp.add_row({0, 1, 0, 0, 0}, LpRowKind::Upper, 0.4);
  lp.add_row({0, 0, 0, 0, 1}, LpRowKind::Upper, 0.03);
  lp.add_row({1, 1, 0, 0, 0}, LpRowKind::Upper, 0.6);
  return lp;
}

}  // namespace zelk::test
