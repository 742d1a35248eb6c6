// An INRA ration for the ZTMR_OPTIMIZER_INR tests (team-authored feed values, nutrients as the INRA
// keys spell them), and its programme written out by hand for GLPK, so that the peer never sees our
// builder.
#pragma once

#include <vector>

#include "gr_test_problem.h"
#include "solver/lp_problem.h"

namespace zelk::test {

// A dairy cow of 30 kg milk: six feeds on the dry-matter basis (two roughages, three concentrates, of
// which wheat is too dear to enter, and limestone), DM, DMI (lower 20, so 20 to 30), UFL, PDI in grams (scaled by 100 for the solve),
// calcium, phosphorus, VITA in IU (scaled by 1000), the ratios CA/P and PDI/UFL, the two activity
// groups, a hay limit and a limestone limit.
inline RationSetup typical_inra_ration() {
  RationSetup s;
  s.system = 2;
  s.feeds = {{"Grass silage", 0.12, std::nullopt, std::nullopt, std::nullopt, true, "FE0110"},
             {"Meadow hay", 0.20, std::nullopt, std::nullopt, 6.0, true, "FF0210"},
             {"Barley grain", 0.30, std::nullopt, std::nullopt, std::nullopt, true, "CE0010"},
             {"Soybean meal 48", 0.55, std::nullopt, std::nullopt, std::nullopt, true, "CT0010"},
             {"Limestone", 0.10, std::nullopt, std::nullopt, 0.5, true, "AM0010"},
             {"Wheat grain", 0.40, std::nullopt, std::nullopt, std::nullopt, true, "CE0030"}};
  const std::optional<double> none;
  s.nutrients = {{"DM", "%", none, none, none, {30, 85, 87, 88, 99, 87}},
                 {"DMI", "Kg/Day", none, 20.0, none, {1, 1, 1, 1, 1, 1}},
                 {"UFL", "UFL/Day", none, 19.0, none, {0.85, 0.70, 1.10, 1.20, none, 1.18}},
                 {"PDI", "g/Day", none, 1900.0, none, {70, 75, 85, 260, none, 95}},
                 {"CA", "g/Day", none, 110.0, none, {6, 5, 0.8, 3.5, 360, 0.6}},
                 {"P", "g/Day", none, 70.0, none, {3, 2.5, 3.9, 7.0, none, 3.6}},
                 {"VITA", "IU/Day", none, 80000.0, none, {20000, 8000, none, none, none, none}}};
  s.ratios = {{"CA", "P", none, 1.5, none}, {"PDI", "UFL", none, 95.0, none}};
  s.groups = {{"Roughage Act.", none, 8.0, none, {1, 1, 0, 0, 0, 0}},
              {"Concentrate Act.", none, none, 12.0, {0, 0, 1, 1, 0, 1}}};
  return s;
}

// Its programme: costs per kg DM (price / DM × 100); PDI and VITA in their scaled units, multiplied
// back in the PDI/UFL row. Row order: DMI lower, UFL, PDI, CA, P, VITA, DMI upper, CA/P, PDI/UFL, the
// six feed lower rows, the hay and limestone upper rows, the two groups.
enum InraRow { kInraDmiLow, kInraUfl, kInraPdi, kInraCa, kInraP, kInraVita, kInraDmiHigh, kInraCaP, kInraPdiUfl,
               kInraFeed0, kInraHayUpper = kInraFeed0 + 6, kInraLimestoneUpper, kInraRoughage, kInraConcentrate,
               kInraRows };
inline constexpr int kInraFeeds = 6;
inline constexpr double kInraDm[kInraFeeds] = {30, 85, 87, 88, 99, 87};
inline constexpr double kInraPrice[kInraFeeds] = {0.12, 0.20, 0.30, 0.55, 0.10, 0.40};

inline LpProblem typical_inra_lp() {
  std::vector<double> cost(kInraFeeds);
  for (int j = 0; j < kInraFeeds; ++j) cost[j] = kInraPrice[j] / kInraDm[j] * 100.0;
  LpProblem lp(cost);
  const std::vector<double> ufl{0.85, 0.70, 1.10, 1.20, 0, 1.18};
  const std::vector<double> pdi{70, 75, 85, 260, 0, 95};
  const std::vector<double> ca{6, 5, 0.8, 3.5, 360, 0.6};
  const std::vector<double> p{3, 2.5, 3.9, 7.0, 0, 3.6};
  lp.add_row({1, 1, 1, 1, 1, 1}, LpRowKind::Lower, 20.0);
  lp.add_row(ufl, LpRowKind::Lower, 19.0);
  lp.add_row({0.70, 0.75, 0.85, 2.60, 0, 0.95}, LpRowKind::Lower, 19.0);
  lp.add_row(ca, LpRowKind::Lower, 110.0);
  lp.add_row(p, LpRowKind::Lower, 70.0);
  lp.add_row({20, 8, 0, 0, 0, 0}, LpRowKind::Lower, 80.0);
  lp.add_row({1, 1, 1, 1, 1, 1}, LpRowKind::Upper, 30.0);
  std::vector<double> ca_p(kInraFeeds), pdi_ufl(kInraFeeds);
  for (int j = 0; j < kInraFeeds; ++j) {
    ca_p[j] = ca[j] - 1.5 * p[j];
    pdi_ufl[j] = pdi[j] - 95.0 * ufl[j];
  }
  lp.add_row(ca_p, LpRowKind::Lower, 0.0);
  lp.add_row(pdi_ufl, LpRowKind::Lower, 0.0);
  for (int j = 0; j < kInraFeeds; ++j) {
    std::vector<double> unit(kInraFeeds, 0.0);
    unit[j] = 1.0;
    lp.add_row(unit, LpRowKind::Lower, 0.0);
  }
  lp.add_row({0, 1, 0, 0, 0, 0}, LpRowKind::Upper, 6.0);
  lp.add_row({0, 0, 0, 0, 1, 0}, LpRowKind::Upper, 0.5);
  lp.add_row({1, 1, 0, 0, 0, 0}, LpRowKind::Lower, 8.0);
  lp.add_row({0, 0, 1, 1, 0, 1}, LpRowKind::Upper, 12.0);
  return lp;
}

}  // namespace zelk::test
