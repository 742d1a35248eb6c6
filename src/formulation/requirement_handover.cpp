/*
 * Carries an animal model's requirement rows into the active problem's nutrient rows. hand_over
 * first refuses a result with a limit cell that is not a finite number. With more than two
 * nutrient rows it merges the limits by name, asking first when any limit is set; otherwise it
 * replaces the rows and empties everything that depends on them. It then sets the change flags and
 * copies the description, tag, NE and inputs. run_handover looks the model up in the registry and
 * runs it. ration_adjustment_data derives per-cent-of-DMI rates after a solve, and
 * library_feed_groups reads feed groups from MATKUMAD7.DBF through ORMSERVER.
 */
#include "formulation/requirement_handover.h"

#include <cmath>
#include <cstdlib>

#include "core/data/data_openers.h"
#include "core/folders.h"
#include "core/messages.h"
#include "core/number_cells.h"
#include "core/problem/problem_text.h"
#include "core/turkish_text.h"
#include "formulation/cell_rules.h"

namespace zelk {
namespace {

using problem_text::is_blank;
using problem_text::trim;

// The limit cells form one contiguous run from BMFIX to BMULIMIT, and every loop here walks that
// run.
constexpr int kLimitFirst = nutrient_col::BMFIX;
constexpr int kLimitLast = nutrient_col::BMULIMIT;
// A nutrient row after a hand-over: the five requirement cells, then the solution and comparison cells.
constexpr std::size_t kHandedRowWidth = 13;

std::string cell(const CellRow& row, int position) {
  return position < static_cast<int>(row.size()) ? row[position] : kBlankCell;
}

bool has_limit(const CellRow& row) {
  for (int c = kLimitFirst; c <= kLimitLast; ++c) {
    if (!is_blank(cell(row, c))) return true;
  }
  return false;
}

// The row of the problem's nutrient `name`; by its plain upper case when `any_case` (TRENUPPER, not
// TRUPPERQV: the Turkish rule would make "VitA" "VİTA", which no model key is).
std::optional<std::size_t> nutrient_position(const std::vector<std::string>& names, const std::string& name,
                                             bool any_case) {
  if (!any_case) return exact_position(names, name);
  const std::string key = TRENUPPER(name);
  for (std::size_t k = 0; k < names.size(); ++k) {
    // The problem's names are trimmed here, but `name` is not, so callers pass it trimmed.
    if (TRENUPPER(trim(names[k])) == key) return k;
  }
  return std::nullopt;
}

// A limit cell a model gave: blank, or a whole finite number. A model that divided by zero writes
// "NaN" (or an infinity); such a cell must stop the hand-over, or the limits it would replace are
// lost without a word.
bool finite_or_blank(const std::string& text) {
  const std::string t = trim(text);
  if (t.empty()) return true;
  char* end = nullptr;
  const double v = std::strtod(t.c_str(), &end);
  // The whole text must parse: "12abc" fails, and "nan" or "inf" parse but are not finite.
  return end == t.c_str() + t.size() && std::isfinite(v);
}

// The name of the first model row with a limit that is not a finite number.
std::optional<std::string> unusable_row(const RowList& rows) {
  for (const CellRow& row : rows) {
    for (int c = kLimitFirst; c <= kLimitLast; ++c) {
      // The scan covers every row before anything is changed, so a refusal leaves the problem
      // untouched.
      if (!finite_or_blank(cell(row, c))) return trim(cell(row, nutrient_col::BMNAME));
    }
  }
  return std::nullopt;
}

void merge(const RowList& rows, ActiveProblem& p, bool any_case) {
  for (CellRow& row : p.AAKTBM) {
    if (row.size() < kLimitLast + 1u) row.resize(kLimitLast + 1, kBlankCell);
    // All limits are blanked first, so a nutrient the model does not name ends up with no limits.
    for (int c = kLimitFirst; c <= kLimitLast; ++c) row[c] = kBlankCell;
  }
  for (const CellRow& model_row : rows) {
    const auto k = nutrient_position(p.AAKTBMADI, trim(cell(model_row, nutrient_col::BMNAME)), any_case);
    // Model rows whose names the problem lacks are skipped.
    if (!k || *k >= p.AAKTBM.size()) continue;
    for (int c = kLimitFirst; c <= kLimitLast; ++c) p.AAKTBM[*k][c] = cell(model_row, c);
  }
}

void replace(const RowList& rows, ActiveProblem& p) {
  p.AAKTBM = rows;
  p.AAKTBMADI.clear();
  p.AAKTBMBIRIM.clear();
  for (CellRow& row : p.AAKTBM) {
    row.resize(kHandedRowWidth, kBlankCell);
    // The copied rows keep their requirement cells, but the solution and comparison cells from
    // BMACOZUM up to width 13 are cleared.
    for (std::size_t c = nutrient_col::BMACOZUM; c < kHandedRowWidth; ++c) row[c] = kBlankCell;
    p.AAKTBMADI.push_back(trim(row[nutrient_col::BMNAME]));
    p.AAKTBMBIRIM.push_back(trim(row[nutrient_col::BMUNIT]));
  }
  p.AAKTYM.clear();
  p.AAKTYMADI.clear();
  p.AAKTYMSTOK.clear();
  p.AAKTYMMAN.clear();
  p.AAKTBMO.clear();
  p.AAKTGRP.clear();
  p.AAKTGRPADI.clear();
  p.AAKTGMAT.clear();
  // The matrix gets one empty row per new nutrient, matching the emptied feed list.
  p.AAKTMAT.assign(p.AAKTBM.size(), CellRow{});
  // Every part that was emptied is saved too, so a reload shows what the window shows.
  p.LYMCHG = p.LYMLISTCHG = p.LYMMANCHG = p.LBMOCHG = p.LGRPCHG = true;
}

}  // namespace

const HandoverMember* nrc_member(int istype, const HandoverSet& set) {
  return istype >= 1 && istype <= 3 ? set.nrc[istype - 1] : nullptr;
}

HandoverOutcome hand_over(const RequirementModelResult& result, const HandoverMember& member, WindowHandle owner,
                          ActiveProblem& p) {
  if (const auto bad = unusable_row(result.rows)) {
    notice_box(owner, "Warning...", kNotANumberText + *bad);
    return HandoverOutcome::Refused;
  }
  // Both the rows and their names must number more than two to merge; otherwise the rows are
  // replaced.
  const bool merging = p.AAKTBM.size() > 2 && p.AAKTBMADI.size() > 2;
  bool had_feeds = false;
  if (merging) {
    bool limits = false;
    // The question comes only when some limit is set, so a problem without limits merges without
    // asking.
    for (const CellRow& row : p.AAKTBM) limits = limits || has_limit(row);
    if (limits && ask(owner, member.caption, member.question, BoxButtons::YesNo, BoxAnswer::Yes) != BoxAnswer::Yes) {
      return HandoverOutcome::Declined;
    }
    merge(result.rows, p, member.any_case);
  } else {
    // Taken before replace() clears the feed names, to know whether to ask for the feeds again.
    had_feeds = !p.AAKTYMADI.empty();
    replace(result.rows, p);
  }
  p.LMATCHG = true;
  p.AAKTADESC = result.description;
  p.LBMCHG = true;
  // An empty tag keeps the earlier CREQMODEL.
  if (!result.model_tag.empty()) p.CREQMODEL = result.model_tag;
  if (result.NE) p.NBCNETOT = *result.NE;
  if (result.store_inputs) result.store_inputs(p);
  if (had_feeds) notice_box(owner, "Warning...", member.feeds_again_text);
  return merging ? HandoverOutcome::Merged : HandoverOutcome::Replaced;
}

HandoverOutcome run_handover(const HandoverMember& member, WindowHandle owner, ActiveProblem& problem) {
  const RequirementModelEntry* entry = requirement_models().find(member.model);
  if (entry == nullptr) {
    notice_box(owner, "Warning...", kModelNotAvailableText);
    return HandoverOutcome::Unavailable;
  }
  const std::optional<RequirementModelResult> result = (*entry)(owner, 1);
  // An empty result means the model's dialogs were cancelled, and the problem is left unchanged.
  if (!result) return HandoverOutcome::Cancelled;
  return hand_over(*result, member, owner, problem);
}

std::optional<std::vector<AdjustmentRow>> ration_adjustment_data(const std::vector<std::string>& levels,
                                                                 const std::function<RoughageGroups()>& feed_groups,
                                                                 const ActiveProblem& p) {
  // NCOZSAY of 0 or below means no solve has run.
  if (p.NCOZSAY <= 0 || (p.CREQMODEL != "NRC_DC_01" && p.CREQMODEL != "NRC_BC_01")) return std::nullopt;
  std::vector<AdjustmentRow> out;
  auto level = [&](const char* name) -> std::optional<double> {
    const auto n = exact_position(p.AAKTBMADI, name);
    if (!n) return std::nullopt;
    // A nutrient absent from the names gives nothing, so its row is left out; one beyond `levels`
    // reads 0.
    return *n < levels.size() ? problem_text::val(levels[*n]) : 0.0;
  };
  auto rate = [](double v) { return problem_text::str_num(MROUND(v, 2), 11, 2); };
  const double dmi = level("DMI").value_or(0.0);
  // A non-positive DMI gives an empty list rather than nothing.
  if (dmi <= 0.0) return out;
  // TDN 14.3 with DMI 22 gives 14.3 / 22 x 100, written as "65.00" in 11 characters.
  if (const auto tdn = level("TDN")) out.emplace_back(kTdnRateLabel, rate(*tdn / dmi * 100.0));
  if (p.CREQMODEL != "NRC_DC_01") return out;
  // EE 880 with DMI 22 gives 880 / 22000 x 100, written as "4.00".
  if (const auto ee = level("EE")) out.emplace_back(kEeRateLabel, rate(*ee / (dmi * 1000.0) * 100.0));
  const auto ndf = exact_position(p.AAKTBMADI, "NDF");
  if (!ndf) return out;
  const RoughageGroups groups = feed_groups ? feed_groups() : std::nullopt;
  if (!groups) return out;
  double sum = 0.0;
  for (std::size_t k = 0; k < p.AAKTYM.size() && k < groups->size(); ++k) {
    // Only feeds whose group is exactly "Roughage" add to the sum.
    if ((*groups)[k] != "Roughage") continue;
    const double amount = problem_text::val(cell(p.AAKTYM[k], feed_col::YMACOZUM));
    if (amount <= 0.0) continue;
    // 10 kg of a roughage with NDF 0.45 adds 4.5; over DMI 22 that gives 20.45.
    const double value = *ndf < p.AAKTMAT.size() ? problem_text::val(cell(p.AAKTMAT[*ndf], static_cast<int>(k))) : 0.0;
    sum += amount * value;
  }
  out.emplace_back(kNdfRateLabel, rate(sum / dmi * 100.0));
  return out;
}

RoughageGroups library_feed_groups(const ActiveProblem& p) {
  // When the opener fails, nothing is returned, and the roughage NDF row is left out.
  if (!RMDATAFOPEN(CISLPATH + "/MATKUMAD7.DBF")) return std::nullopt;
  std::vector<std::string> groups(p.AAKTYMADI.size());
  CRYPTDBSERVER& library = *ORMSERVER;
  for (library.go_top(); !library.eof(); library.skip(1)) {
    const DbfValue name = library.FIELDGET("YM_ADI");
    const DbfValue group = library.FIELDGET("GRUBU");
    const auto* n = std::get_if<std::string>(&name);
    const auto* g = std::get_if<std::string>(&group);
    if (n == nullptr) continue;
    // A library name not in the problem is skipped; a non-text group reads as empty.
    if (const auto k = exact_position(p.AAKTYMADI, trim(*n))) groups[*k] = g != nullptr ? trim(*g) : std::string();
  }
  // The slot is emptied after reading, so the library table does not stay open.
  ORMSERVER.reset();
  return groups;
}

}  // namespace zelk
