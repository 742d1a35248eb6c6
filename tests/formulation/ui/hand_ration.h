// A ration problem made in memory for the manual-solution window: feeds with prices, stock flags and
// typed amounts, nutrients with their units, fixed values, lower limits and one content per feed.
#pragma once

#include <string>
#include <vector>

#include "core/problem/active_problem.h"
#include "core/problem/problem_text.h"

namespace zelk::test {

inline std::string hand_cell(double v) { return problem_text::str_num(v, 11, 4); }

struct HandFeed {
  const char* name;
  double price;
  const char* amount = "";  // "" for none
  bool stock = true;
};

struct HandNutrient {
  const char* name;
  const char* unit;
  std::string fix;
  std::string lower;
  std::vector<std::string> contents;  // one per feed
};

inline void load_hand_ration(const char* animals, const std::vector<HandFeed>& feeds,
                             const std::vector<HandNutrient>& nutrients) {
  ActiveProblem& p = active_problem();
  p.reset();
  p.AAKTPARM = new_problem_header('G', animals, "TL", "Kg", 1);
  bool any_amount = false;
  for (const HandFeed& f : feeds) {
    CellRow row(15, kBlankCell);
    row[0] = problem_text::pad_right(f.name, 30);
    row[1] = problem_text::str_num(f.price, 11, 3);
    p.AAKTYM.push_back(row);
    p.AAKTYMADI.push_back(f.name);
    p.AAKTYMSTOK.push_back(f.stock);
    any_amount = any_amount || *f.amount;
    p.AAKTYMMAN.push_back(*f.amount ? problem_text::str_num(std::stod(f.amount), 11, 3) : kBlankCell);
  }
  if (!any_amount) p.AAKTYMMAN.clear();
  for (const HandNutrient& n : nutrients) {
    CellRow row(13, kBlankCell);
    row[0] = problem_text::pad_right(n.name, 15);
    row[1] = problem_text::pad_right(n.unit, 11);
    row[2] = n.fix.empty() ? kBlankCell : n.fix;
    row[3] = n.lower.empty() ? kBlankCell : n.lower;
    p.AAKTBM.push_back(row);
    p.AAKTBMADI.push_back(n.name);
    p.AAKTBMBIRIM.push_back(n.unit);
    CellRow matrix;
    for (const std::string& c : n.contents) matrix.push_back(c.empty() ? kBlankCell : c);
    p.AAKTMAT.push_back(matrix);
  }
  p.clear_flags();
}

}  // namespace zelk::test
