#include "core/problem/matrix_helpers.h"

#include <algorithm>
#include <filesystem>
#include <optional>

#include "core/folders.h"
#include "core/messages.h"
#include "core/problem/active_problem.h"
#include "core/problem/problem_library.h"
#include "core/problem/problem_text.h"

namespace zelk {
namespace {

using problem_text::trim;

void delete_column(RowList& matrix, std::size_t n, bool& flag) {
  if (matrix.empty() || n == 0 || n > matrix.front().size()) return;
  for (auto& row : matrix) {
    if (n <= row.size()) row.erase(row.begin() + static_cast<std::ptrdiff_t>(n - 1));
  }
  flag = true;
}

std::optional<std::size_t> find_name(const std::vector<std::string>& names, std::string_view name) {
  const auto at = std::find(names.begin(), names.end(), name);
  if (at == names.end()) return std::nullopt;
  return static_cast<std::size_t>(at - names.begin());
}

// Activity groups are named exactly; the mixed-case name wins over the upper-case one.
std::optional<std::size_t> activity_group(std::string_view mixed, std::string_view upper) {
  const auto& names = active_problem().AAKTGRPADI;
  if (auto at = find_name(names, mixed)) return at;
  return find_name(names, upper);
}

std::size_t membership_cells() {
  const auto& gmat = active_problem().AAKTGMAT;
  return gmat.empty() ? 0 : gmat.front().size();
}

// Cell j (0-based) of every group row in `groups`: the chosen group a member, the others not. A row
// that does not reach cell j yet gets its cell appended.
void set_membership(std::size_t j, const std::vector<std::size_t>& groups,
                    std::optional<std::size_t> chosen) {
  auto& gmat = active_problem().AAKTGMAT;
  for (const std::size_t g : groups) {
    if (g >= gmat.size()) continue;
    auto& row = gmat[g];
    const std::string& cell = chosen && *chosen == g ? kMemberCell : kNonMemberCell;
    if (j < row.size()) {
      row[j] = cell;
    } else {
      row.resize(j, kNonMemberCell);
      row.push_back(cell);
    }
  }
}

// Asks the group of feed j (0-based) among `offered` (group positions) and writes its cells.
void ask_one(const GroupChoice& choose, std::size_t j, const std::vector<std::size_t>& offered) {
  const ActiveProblem& p = active_problem();
  std::vector<std::string> names;
  for (const std::size_t g : offered) names.push_back(p.AAKTGRPADI[g]);
  const std::size_t selected = choose ? choose(p.AAKTYMADI[j], names) : 0;
  std::optional<std::size_t> chosen;
  if (selected >= 1 && selected <= names.size()) {
    // By name: the first group of that name, as the group rows are looked up everywhere.
    chosen = find_name(p.AAKTGRPADI, names[selected - 1]);
  }
  // Skip, and a question closed in any other way, make the feed a member of none of the offered
  // groups: it still gets its cells, so the next feed's cells stay in their place.
  set_membership(j, offered, chosen);
}

std::vector<std::size_t> all_groups() {
  std::vector<std::size_t> groups(active_problem().AAKTGRPADI.size());
  for (std::size_t g = 0; g < groups.size(); ++g) groups[g] = g;
  return groups;
}

}  // namespace

void DELMATCOL(std::size_t n) {
  ActiveProblem& p = active_problem();
  delete_column(p.AAKTMAT, n, p.LMATCHG);
}

void DELGMATCOL(std::size_t n) {
  ActiveProblem& p = active_problem();
  delete_column(p.AAKTGMAT, n, p.LGRPCHG);
}

void DELMATROW(std::size_t n) {
  ActiveProblem& p = active_problem();
  if (p.AAKTMAT.empty() || n == 0 || n > p.AAKTMAT.size()) return;
  p.AAKTMAT.erase(p.AAKTMAT.begin() + static_cast<std::ptrdiff_t>(n - 1));
  p.LMATCHG = true;
}

void ADDMATCOL(std::size_t feeds) {
  ActiveProblem& p = active_problem();
  if (p.AAKTMAT.empty()) p.AAKTMAT.resize(std::max<std::size_t>(p.AAKTBMADI.size(), 1));
  if (feeds > p.AAKTMAT.front().size()) {
    for (auto& row : p.AAKTMAT) row.push_back(kBlankCell);
  }
  p.LMATCHG = true;
}

void ASKGRUPNAME(const GroupChoice& choose) {
  if (active_problem().type() == 'K') {
    ASKGRUPNAME1(choose);
  } else {
    ASKGRUPNAME2(choose);
  }
}

void ASKGRUPNAME1(const GroupChoice& choose) {
  ActiveProblem& p = active_problem();
  if (p.AAKTGMAT.empty()) return;
  for (std::size_t j = membership_cells(); j < p.feed_count(); ++j) ask_one(choose, j, all_groups());
  p.LGRPCHG = true;
}

std::vector<std::string> ONLYKABKESGRPS(std::size_t first) {
  ActiveProblem& p = active_problem();
  if (p.AAKTGRPADI.empty() || first == 0) return {};
  const auto roughage = activity_group("Roughage Act.", "ROUGHAGE ACT.");
  const auto concentrate = activity_group("Concentrate Act.", "CONCENTRATE ACT.");
  if (!roughage && !concentrate) return p.AAKTGRPADI;
  // The list belongs to one requirement system: a list of NRC names says nothing of INRA codes.
  ensure_roughage_list();
  for (std::size_t j = first - 1; j < p.feed_count(); ++j) {
    const auto group = is_roughage_feed(j + 1) ? roughage : concentrate;
    // A feed whose activity group is missing still gets a cell in every row (a member of none),
    // so that each row keeps one cell per feed; its question below offers every group.
    set_membership(j, all_groups(), group);
  }
  std::vector<std::string> others;
  for (std::size_t g = 0; g < p.AAKTGRPADI.size(); ++g) {
    if (g != roughage && g != concentrate) others.push_back(p.AAKTGRPADI[g]);
  }
  return others;
}

void ASKGRUPNAME2(const GroupChoice& choose) {
  ActiveProblem& p = active_problem();
  const std::size_t first = membership_cells();
  const auto roughage = activity_group("Roughage Act.", "ROUGHAGE ACT.");
  const auto concentrate = activity_group("Concentrate Act.", "CONCENTRATE ACT.");
  const std::vector<std::string> others = ONLYKABKESGRPS(first + 1);
  if (others.empty()) return;
  std::vector<std::size_t> other_groups;
  for (std::size_t g = 0; g < p.AAKTGRPADI.size(); ++g) {
    if (g != roughage && g != concentrate) other_groups.push_back(g);
  }
  for (std::size_t j = first; j < p.feed_count(); ++j) {
    const bool placed = is_roughage_feed(j + 1) ? roughage.has_value() : concentrate.has_value();
    ask_one(choose, j, placed ? other_groups : all_groups());
  }
}

bool FGETKABAYEMLIST() {
  ActiveProblem& p = active_problem();
  AKABAYEMLIST.clear();
  akabayemlist_system = p.NREQSYSTEM;
  akabayemlist_operation = CISLPATH;
  const bool inra = p.NREQSYSTEM == 2;
  auto library =
      problem_library_opener().open(inra ? ProblemLibrary::Inra : ProblemLibrary::DryMatter);
  if (!library) return false;
  const std::size_t records = library->record_count();
  for (std::size_t r = 1; r <= records; ++r) {
    library->go_to(r);
    if (inra) {
      const std::string code = trim(library->value("INR_FKOD"));
      if (INKABAYEMMI(code)) AKABAYEMLIST.push_back(code);
    } else if (trim(library->value("GRUBU")) == "Roughage") {
      AKABAYEMLIST.push_back(trim(library->value("YM_ADI")));
    }
  }
  return true;
}

void ensure_roughage_list() {
  if (AKABAYEMLIST.empty() || akabayemlist_system != active_problem().NREQSYSTEM ||
      akabayemlist_operation != CISLPATH)
    FGETKABAYEMLIST();
}

bool INKABAYEMMI(std::string_view code) {
  const std::string_view head = code.substr(0, 2);
  for (const std::string_view prefix : {"FV", "FE", "FF", "FP", "FR", "CD"}) {
    if (head == prefix) return true;
  }
  return false;
}

bool is_roughage_feed(std::size_t n) {
  const auto& names = active_problem().AAKTYMADI;
  if (n == 0 || n > names.size()) return false;
  return std::find(AKABAYEMLIST.begin(), AKABAYEMLIST.end(), names[n - 1]) != AKABAYEMLIST.end();
}

double ACTKMTDEGERI2() {
  const ActiveProblem& p = active_problem();
  const auto at = find_name(p.AAKTBMADI, "DMI");
  if (!at || *at >= p.AAKTBM.size()) return 0.0;
  const CellRow& row = p.AAKTBM[*at];
  const double fixed = problem_text::val(row.at(nutrient_col::BMFIX));
  if (fixed != 0.0) return fixed;
  return problem_text::val(row.at(nutrient_col::BMLLIMIT));
}

std::vector<std::string> AOFDFFIELDNAME(const std::vector<std::vector<std::string>>& structure) {
  std::vector<std::string> names;
  for (const auto& row : structure) names.push_back(row.empty() ? std::string() : row.front());
  return names;
}

void TEXTFILELIST() {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::path folder = fs::path(CISLPATH) / "Data";
  std::vector<std::string> names;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.size() > 4 && problem_text::upper_plain(name.substr(name.size() - 4)) == ".TXT") {
      names.push_back(name);
    }
  }
  std::sort(names.begin(), names.end());
  for (const auto& name : names) MESS(name);
}

}  // namespace zelk
