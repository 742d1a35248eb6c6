// Ration problems for the GR_OPTIMIZER tests, put straight into the active problem, and the
// programme of the typical one written out by hand for GLPK, so that the peer never sees our builder.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/problem/active_problem.h"
#include "core/problem/problem_text.h"
#include "solver/lp_problem.h"

namespace zelk::test {

inline std::string rcell(double v, int decimals = 4) { return problem_text::str_num(v, 11, decimals); }
inline std::string rcell(std::optional<double> v) { return v ? rcell(*v) : kBlankCell; }

struct RationFeed {
  std::string name;
  std::optional<double> price;
  std::optional<double> fix, lower, upper;
  bool in_stock = true;
  std::string code = "";  // an INRA ration's feed code: its key, the row shows code-name
};

struct RationNutrient {
  std::string name;
  std::string unit;
  std::optional<double> fix, lower, upper;
  std::vector<std::optional<double>> values;  // one per feed; none is a blank cell
};

struct RationGroup {
  std::string name;
  std::optional<double> fix, lower, upper;
  std::vector<double> members;  // one per feed
};

struct RationRatio {
  std::string numerator, denominator;
  std::optional<double> fix, lower, upper;
};

struct RationSetup {
  std::vector<RationFeed> feeds;
  std::vector<RationNutrient> nutrients;
  std::vector<RationRatio> ratios;
  std::vector<RationGroup> groups;
  int entry_basis = 2;  // 1 air dry, 2 dry matter
  int system = 1;       // 1 NRC, 2 INRA
};

// Replaces the active problem by the ration.
inline void load_ration(const RationSetup& ration) {
  ActiveProblem& p = active_problem();
  p.reset();
  p.AAKTPARM = new_problem_header('G', "1", "TL", "Kg", ration.system);
  p.NREQSYSTEM = ration.system;
  p.NRASYONBAZ = ration.entry_basis;
  p.AAKTADESC = {"Lactating cow, 600 kg, 30 kg milk"};
  for (const RationFeed& f : ration.feeds) {
    const bool inra = ration.system == 2;
    p.AAKTYMADI.push_back(inra ? f.code : f.name);
    p.AAKTYMSTOK.push_back(f.in_stock);
    p.AAKTYMMAN.push_back(kBlankCell);
    CellRow row{inra ? problem_text::pad_right(f.code + "-" + f.name, 38) : problem_text::pad_right(f.name, 30), f.price ? rcell(*f.price, 2) : kBlankCell, rcell(f.fix),
                rcell(f.lower), rcell(f.upper)};
    row.resize(feed_col::g::kWidth, kBlankCell);
    p.AAKTYM.push_back(row);
  }
  for (const RationNutrient& n : ration.nutrients) {
    p.AAKTBMADI.push_back(n.name);
    p.AAKTBMBIRIM.push_back(n.unit);
    CellRow row{problem_text::pad_right(n.name, 11), n.unit, rcell(n.fix), rcell(n.lower), rcell(n.upper)};
    row.resize(nutrient_col::g::kWidth, kBlankCell);
    p.AAKTBM.push_back(row);
    CellRow cells;
    for (const auto& v : n.values) cells.push_back(rcell(v));
    p.AAKTMAT.push_back(cells);
  }
  for (const RationRatio& r : ration.ratios) {
    CellRow row{r.numerator, r.denominator, rcell(r.fix), rcell(r.lower), rcell(r.upper)};
    row.resize(ratio_col::kWidth, kBlankCell);
    p.AAKTBMO.push_back(row);
  }
  for (const RationGroup& g : ration.groups) {
    p.AAKTGRPADI.push_back(g.name);
    CellRow row{g.name, rcell(g.fix), rcell(g.lower), rcell(g.upper)};
    row.resize(group_col::g::kWidth, kBlankCell);
    p.AAKTGRP.push_back(row);
    CellRow cells;
    for (double m : g.members) cells.push_back(rcell(m));
    p.AAKTGMAT.push_back(cells);
  }
}

// A dairy ration: four feeds, DM, DMI (lower 20, so 20 to 30), NEL, CP (entered in its own unit,
// scaled by 100 for the solve), calcium, the ratio CP/DMI (crude protein per kg DM, %), the two
// activity groups, and a hay limit.
inline RationSetup typical_ration() {
  RationSetup s;
  s.feeds = {{"Alfalfa hay", 1.20, std::nullopt, std::nullopt, 6.0},
             {"Corn silage", 0.45, std::nullopt, std::nullopt, std::nullopt},
             {"Barley", 3.50, std::nullopt, std::nullopt, std::nullopt},
             {"Soybean meal", 4.00, std::nullopt, std::nullopt, std::nullopt}};
  s.nutrients = {{"DM", "%", std::nullopt, std::nullopt, std::nullopt, {88, 35, 88, 90}},
                 {"DMI", "KG", std::nullopt, 20.0, std::nullopt, {1, 1, 1, 1}},
                 {"NEL", "MCAL/KG", std::nullopt, 32.0, std::nullopt, {1.30, 1.45, 1.90, 2.00}},
                 {"CP", "%", std::nullopt, 330.0, std::nullopt, {18, 8, 12, 49}},
                 {"CA", "%", std::nullopt, 12.0, std::nullopt, {1.4, 0.25, 0.05, 0.3}}};
  s.ratios = {{"CP", "DMI", std::nullopt, 16.0, std::nullopt}};
  s.groups = {{"Roughage Act.", std::nullopt, 10.0, std::nullopt, {1, 1, 0, 0}},
              {"Concentrate Act.", std::nullopt, std::nullopt, 12.0, {0, 0, 1, 1}}};
  return s;
}

// The typical ration's programme, by hand: costs per kg DM (price / DM × 100), CP scaled to 0.18 ...
// and multiplied back in the ratio row. Row order: DMI lower, NEL, CP, CA, DMI upper, CP/DMI, the
// four feed lower rows, the hay upper row, the two groups.
enum TypicalRow { kDmiLow, kNel, kCp, kCa, kDmiHigh, kProteinShare, kFeed0, kHayUpper = kFeed0 + 4, kRoughage,
                  kConcentrate, kTypicalRows };
inline LpProblem typical_lp() {
  const double dm[4] = {88, 35, 88, 90};
  const double price[4] = {1.20, 0.45, 3.50, 4.00};
  std::vector<double> cost(4);
  for (int j = 0; j < 4; ++j) cost[j] = price[j] / dm[j] * 100.0;
  LpProblem lp(cost);
  lp.add_row({1, 1, 1, 1}, LpRowKind::Lower, 20.0);
  lp.add_row({1.30, 1.45, 1.90, 2.00}, LpRowKind::Lower, 32.0);
  lp.add_row({0.18, 0.08, 0.12, 0.49}, LpRowKind::Lower, 3.3);
  lp.add_row({1.4, 0.25, 0.05, 0.3}, LpRowKind::Lower, 12.0);
  lp.add_row({1, 1, 1, 1}, LpRowKind::Upper, 30.0);
  lp.add_row({18 - 16.0, 8 - 16.0, 12 - 16.0, 49 - 16.0}, LpRowKind::Lower, 0.0);
  for (int j = 0; j < 4; ++j) {
    std::vector<double> unit(4, 0.0);
    unit[j] = 1.0;
    lp.add_row(unit, LpRowKind::Lower, 0.0);
  }
  lp.add_row({1, 0, 0, 0}, LpRowKind::Upper, 6.0);
  lp.add_row({1, 1, 0, 0}, LpRowKind::Lower, 10.0);
  lp.add_row({0, 0, 1, 1}, LpRowKind::Upper, 12.0);
  return lp;
}

}  // namespace zelk::test
