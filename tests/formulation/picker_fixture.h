// What the picker tests share: the library writer, a new empty problem, a snapshot of the problem's
// lists and flags, and the invariants every add keeps.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/data/data_openers.h"
#include "core/folders.h"
#include "core/library/feed_library_layouts.h"
#include "core/problem/active_problem.h"
#include "core/problem/problem_text.h"
#include "formulation/library_writer.h"
#include "platform/dbf/dbf_table.h"

namespace zelk::test {

// A new problem of type 'K' or 'G' (system 1 NRC, 2 INRA) with no rows.
inline void new_problem(char type, int system = 1) {
  ActiveProblem& p = active_problem();
  p.reset();
  p.AAKTPARM = new_problem_header(type, "", "", "", system);
  p.NREQSYSTEM = system;
}

// The problem's lists as one comparable snapshot (flags included).
struct ProblemSnapshot {
  RowList feeds, nutrients, ratios, matrix, membership;
  std::vector<std::string> feed_names, nutrient_names, units, manual;
  std::vector<bool> stock;
  std::vector<bool> flags;
  bool operator==(const ProblemSnapshot&) const = default;
};

inline ProblemSnapshot snapshot() {
  const ActiveProblem& p = active_problem();
  return {p.AAKTYM,      p.AAKTBM,      p.AAKTBMO,     p.AAKTMAT,   p.AAKTGMAT,
          p.AAKTYMADI,   p.AAKTBMADI,   p.AAKTBMBIRIM, p.AAKTYMMAN, p.AAKTYMSTOK,
          {p.LYMCHG, p.LYMLISTCHG, p.LYMMANCHG, p.LBMCHG, p.LBMOCHG, p.LGRPCHG, p.LMATCHG}};
}

// Every nutrient row has one matrix cell per feed, and the per-feed lists agree in length.
inline void expect_invariants() {
  const ActiveProblem& p = active_problem();
  EXPECT_EQ(p.AAKTYM.size(), p.feed_count());
  EXPECT_EQ(p.AAKTYMSTOK.size(), p.feed_count());
  if (p.is_ration()) {
    EXPECT_EQ(p.AAKTYMMAN.size(), p.feed_count());
  }
  EXPECT_EQ(p.AAKTBM.size(), p.AAKTBMADI.size());
  EXPECT_EQ(p.AAKTMAT.size(), p.AAKTBMADI.size());
  for (const CellRow& row : p.AAKTMAT) EXPECT_EQ(row.size(), p.feed_count());
}

}  // namespace zelk::test
