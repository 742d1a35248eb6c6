// The summary ration report and report table 1.
#include <algorithm>
#include <cmath>

#include "shell_api/shell_state.h"
#include "core/data/formula_registry.h"
#include "core/number_cells.h"
#include "core/problem/active_problem.h"
#include "core/problem/matrix_helpers.h"
#include "core/problem/problem_text.h"
#include "core/problem/report_files.h"
#include "solver/ration_optimizer_state.h"
#include "solver/ky_optimizer_text.h"

namespace zelk {

using namespace ky_text;

namespace {

using Cells = std::vector<std::string>;

// One listed feed: its printed report line, its table cells without the share, and h, which orders
// the list and is the base of its share.
struct FeedLine {
  std::string text;  // 85 characters
  Cells cells;       // five
  double h = 0.0;    // as fed for all animals
};

// "Ration Code: " and the registry code from the first producer line, when it has exactly two ":".
std::string ration_code(const std::vector<std::string>& producer) {
  // This needs exactly two ':' in the first producer line. The code is what follows the last ':'
  // after skipping one character, so "A: B: X1" gives "X1", and a ':' at the very end gives an
  // empty code.
  if (!producer.empty() && std::count(producer[0].begin(), producer[0].end(), ':') == 2) {
    const std::size_t last = producer[0].rfind(':');
    return "Ration Code: " + (last + 2 <= producer[0].size() ? producer[0].substr(last + 2) : std::string());
  }
  return "Ration Code: There is no record of this ration...";
}

std::string whole_number_text(double v) {
  // Whole values print without decimals, so 25.0 gives "25"; the 1e15 bound keeps the cast to long
  // long in range. Other values get two decimals, trimmed.
  if (v == std::floor(v) && std::fabs(v) < 1e15) return std::to_string(static_cast<long long>(v));
  return alltrim(problem_text::str_num(v, 11, 2));
}

}  // namespace

bool RationOptimizer::State::SONUCOZET() {
  SETOZET(true);
  const RationSummaryTexts& texts = variant->summary;
  const ActiveProblem& p = active_problem();
  LKABAYRIM = false;
  // The roughage and concentrate split is made only when the problem file's .ZVD name is
  // registered; LKABAYRIM records that, and the split follows it.
  if (ISRFKAYITLI(problem_file_name(problem_path()) + ".ZVD")) {
    // The current library's roughages, read for this report.
    FGETKABAYEMLIST();
    LKABAYRIM = true;
  }
  const bool split = LKABAYRIM;
  // With NKKAPA at 100, the mixer column is a percentage with two decimals. Any other value scales
  // each share to NKKAPA, prints it with no decimals and switches the headings to match.
  const bool percent = NKKAPA == 100.0;
  const std::string c4[3] = {percent ? "Air" : "In The", percent ? "Dry," : "Mixer,",
                             percent ? "-----%-----" : "---Kg/Kg---"};
  const double animals = problem_text::val(CHAYSA);
  const std::size_t n_feeds = x.size();

  // First pass: totals over every feed column.
  double X = 0.0;
  double H = 0.0;
  for (std::size_t j = 0; j < n_feeds; ++j) {
    X += x[j];
    if (!has_dm) continue;
    const double q = RDIV(x[j], ADMPCT[j]);
    H += q != 0.0 ? MROUND(q * 100.0 * animals, 3) : 0.0;
  }

  std::string text;
  auto line = [&text](std::string_view s) { text += report_line(s) + "\r\n"; };
  auto raw = [&text](std::string_view s) { text += std::string(s) + "\r\n"; };
  const auto [date, time] = stamp();
  line(centre("ZELK_Pro V 2.7D", 100));
  line(centre("Date: " + date + blanks(2) + "Time: " + time, 100));
  line("");
  line(centre(texts.report, 100));
  if (!LRMATRIS) line(centre("(Data Source->File solution)", 100));
  line("");
  line(blanks(5) + "§ RATION: ");
  line(blanks(7) + ration_code(AURETICI));
  line("");
  line(blanks(5) + "§ ANIMAL DEFINATION: ");
  for (const std::string& entry : p.AAKTADESC) line(blanks(7) + entry);
  line("");
  // The cost is only a ration's cost when the solve found its optimum: say how it ended first.
  if (LOPTI) {
    line(blanks(5) + "§ SOLUTION STATUS: Optimum Solution Found.");
  } else {
    line(blanks(5) + "§ SOLUTION STATUS: Optimum Solution Not Found.");
    line(blanks(7) + variant->not_optimal);
  }
  line("");
  const std::string c = alltrim(num(daily_cost, 11, 3));
  line(blanks(5) + "§ COST STATUS: Daily Cost = " + c + texts.cost_middle + CPBIRI + "/Day");
  G_RAPOR_DOSYA = "Daily Cost = " + c + " per Animal " + CPBIRI + "/Day";
  line("");
  line(blanks(5) + "§ CURRENT SOLUTION:");

  // The sixth heading column appears with the split (subtotal shares) or without percentages (the
  // share column). The AOZETBAS1 headings mirror the printed ones and leave that cell blank
  // otherwise.
  const bool sixth_head2 = split || !percent;
  const std::string animal_label = whole_number_text(animals) + " Ani.";
  line(blanks(7) + centre("Feed Ingredient", 30) + " " + centre("Actual", 11) + " " + centre("in Total", 11) + " " +
       centre(c4[0], 11) + " " + centre(animal_label, 11) + (split ? " " + centre("Sub", 11) : ""));
  line(blanks(7) + centre("Name", 30) + " " + centre("DM Input,", 11) + " " + centre("DM,", 11) + " " +
       centre(c4[1], 11) + " " + centre("GPD,", 11) + (sixth_head2 ? " " + centre("GPD,", 11) : ""));
  line(blanks(7) + dashes(30) + " " + "---Kg/Kg---" + " " + "-----%-----" + " " + centre(c4[2], 11) + " " +
       "---Kg/Kg---" + (sixth_head2 ? " " + std::string("-----%-----") : ""));
  std::string c4_plain = c4[2];
  std::erase(c4_plain, '-');
  AOZETBAS1->push_back({centre("Feed Ingredient", 30), centre("Actual", 11), centre("in Total", texts.in_total_cell),
                        centre(c4[0], 11), centre(animal_label, 11), split ? centre("Sub", 11) : kB11});
  AOZETBAS1->push_back({centre("Name", 30), centre("DM Input,", 11), centre("DM,", 11), centre(c4[1], 11),
                        centre("GPD,", 11), sixth_head2 ? centre("GPD,", 11) : kB11});
  AOZETBAS1->push_back({blanks(30), centre("Kg/Kg", 11), centre("%", 11), centre(c4_plain, 11), centre("Kg/Kg", 11),
                        sixth_head2 ? centre("%", 11) : kB11});

  // Second pass: the listed feeds.
  struct Sums {
    double X = 0.0, D = 0.0, A = 0.0, H = 0.0;
    std::vector<FeedLine> rows;
  };
  Sums groups[2];  // roughage, concentrates (or every feed without the split)
  double D = 0.0;
  double A = 0.0;
  auto a_text = [percent](double v) { return percent ? num(v, 11, 2) : num(v, 11, 0); };
  for (std::size_t j = 0; j < n_feeds; ++j) {
    // Only feeds with a positive amount are listed.
    if (!(x[j] > 0.0)) continue;
    double h = 0.0;
    if (has_dm) {
      const double q = RDIV(x[j], ADMPCT[j]);
      h = q != 0.0 ? MROUND(q * 100.0 * animals, 2) : 0.0;
    }
    // a is the feed's part of H scaled to NKKAPA, so h 25 of H 100 gives 25.00 with NKKAPA 100.
    // Below, d is the feed's percent of the DM total X.
    double a = RDIV(h, H);
    if (a != 0.0) a *= NKKAPA;
    a = percent ? MROUND(a, 2) : MROUND(a, 0);
    A += a;
    double d = RDIV(x[j], X);
    if (d != 0.0) d = MROUND(d * 100.0, 2);
    D += d;
    const std::string& name = programme.feed_names[j];
    const std::string label = feed_label(j);
    FeedLine row;
    row.text = blanks(7) + left(label, 30) + " " + num(x[j], 11, 3) + " " + num(d, 11, 2) + " " + a_text(a) + " " +
               num(h, 11, 3);
    row.cells = {left(label, 30), num(x[j], 11, 3), num(d, 11, 2), a_text(a), num(h, 11, 3)};
    row.h = h;
    // A feed counts as roughage when its name is in AKABAYEMLIST. Without the split, every feed
    // goes to the second group.
    const bool roughage = std::find(AKABAYEMLIST.begin(), AKABAYEMLIST.end(), name) != AKABAYEMLIST.end();
    Sums& group = groups[split && roughage ? 0 : 1];
    group.X += x[j];
    group.D += d;
    group.A += a;
    group.H += h;
    group.rows.push_back(std::move(row));
  }

  const std::string separator5 = blanks(7) + dashes(30) + " " + dashes(11) + " " + dashes(11) + " " + dashes(11) +
                                 " " + dashes(11) + " " + dashes(11);
  // One list in descending order of h, with each row's share of the list's h-sum.
  auto list = [&](Sums& group, bool with_share) {
    // stable_sort keeps column order among equal h. The returned sum adds unrounded shares. Each
    // table row gets the share cell, or a blank when shares are not shown.
    std::stable_sort(group.rows.begin(), group.rows.end(), [](const FeedLine& l, const FeedLine& r) { return l.h > r.h; });
    double share_sum = 0.0;
    for (const FeedLine& row : group.rows) {
      double q = RDIV(row.h, group.H);
      if (q != 0.0) q *= 100.0;
      share_sum += q;
      std::string pct = num(MROUND(q, 2), 11, 2);
      if (texts.share_centred) pct = centre(alltrim(pct), 11);
      line(with_share ? row.text + " " + pct : row.text);
      Cells cells = row.cells;
      cells.push_back(with_share ? pct : kB11);
      AOZETSAT1->push_back(std::move(cells));
    }
    return share_sum;
  };
  double share_all = 0.0;
  // With the split, each group prints a title, its rows with shares, and a subtotal whose last
  // cell is the group's share sum. Without it, shares are shown only when the column is not a
  // percentage, and their sum goes into the total row.
  if (split) {
    const char* titles[2] = {"ROUGHAGE:", "CONCENTRATE FEEDS:"};
    for (int k = 0; k < 2; ++k) {
      raw(blanks(7) + left(titles[k], 100));
      AOZETSAT1->push_back({left(titles[k], 30), kB11, kB11, kB11, kB11, kB11});
      const double s = list(groups[k], true);
      line(separator5);
      const Sums& g = groups[k];
      const Cells sub{left("Sub Total:", 30), num(g.X, 11, 3), num(g.D, 11, 2), a_text(g.A), num(g.H, 11, 3),
                      num(s, 11, 2)};
      raw(blanks(7) + left(sub[0] + " " + sub[1] + " " + sub[2] + " " + sub[3] + " " + sub[4] + " " + sub[5], 100));
      AOZETSAT1->push_back(sub);
      if (k == 0) line(separator5);
    }
  } else {
    share_all = list(groups[1], !percent);
  }

  const std::string sixth_rule = sixth_head2 ? " " + dashes(11) : "";
  const std::string separator = blanks(7) + dashes(30) + " " + dashes(11) + " " + dashes(11) + " " + dashes(11) + " " +
                                dashes(11) + sixth_rule;
  line(separator);
  std::string sixth;
  std::string sixth_cell;
  // The sixth total cell holds a dash under the split, the share sum when not in percent, and
  // nothing otherwise.
  if (split) {
    sixth = " " + right("-  ", 11);
    sixth_cell = right("-  ", 11);
  } else if (!percent) {
    sixth = " " + num(share_all, 11, 2);
    sixth_cell = num(share_all, 11, 2);
  }
  line(blanks(7) + left("TOTAL (" + CABIRI + ")", 30) + " " + num(X, 11, 3) + " " + num(D, 11, 2) + " " + a_text(A) +
       " " + num(H, 11, 3) + sixth);
  AOZETSAT1->push_back({left("TOPLAM (" + CABIRI + ")", 30), num(X, 11, 3), num(D, 11, 2), a_text(A), num(H, 11, 3),
                        sixth_cell});
  line(separator);
  raw(blanks(7) + left(texts.footer, 100));
  line("");
  line(centre("<>", 100));

  // The variant's word_processor_folder flag chooses whether LVIEWWORDPAD or LVIEWPAD decides the
  // report's folder.
  return write_report(text, texts.word_processor_folder ? LVIEWWORDPAD : LVIEWPAD);
}

}  // namespace zelk
