// The summary solution report and its one report table.
#include <algorithm>

#include "core/number_cells.h"
#include "core/problem/problem_text.h"
#include "core/problem/report_files.h"
#include "solver/ky_optimizer.h"
#include "solver/ky_optimizer_text.h"

namespace zelk {
namespace {

using namespace ky_text;

// The registry code behind the last ": " of the first producer line, when that line pairs exactly
// two labelled values.
std::string mixed_feed_code(const std::vector<std::string>& header) {
  // Applies only when the first header line holds exactly two colons; the text after the last ": "
  // is returned. min keeps substr in range when the colon is the last character. "Name: A Code:
  // 123" gives "123".
  if (!header.empty() && std::count(header[0].begin(), header[0].end(), ':') == 2) {
    const std::size_t last = header[0].rfind(':');
    return header[0].substr(std::min(last + 2, header[0].size()));
  }
  return "This mixed feed has no registration...";
}

}  // namespace

// Builds the summary report. It lists only feed names, percentages and mixer inputs, with one
// table.
bool KY_OPTIMIZER::SONUCOZET() {
  SETOZET(true);
  const std::string unit_price = unit_price_text();
  const double A = problem_text::val(CCAPACITY);

  // The summary works with the amounts rounded to 5 decimals, for the cost too. Without an optimum
  // there is no mix to list.
  std::vector<double> x(x_.size(), 0.0);
  double cost = 0.0;
  if (LOPTI) {
    for (std::size_t j = 0; j < x_.size(); ++j) {
      if (!feed_in_basis(j)) continue;
      // Rounded to 5 decimals (0.123456 becomes 0.12346), and the cost uses the rounded value.
      x[j] = MROUND(x_[j], 5);
      cost += programme_.feed_prices[j] * x[j];
    }
  }

  std::vector<std::string> out;
  const auto [date, time] = stamp();
  out.push_back(centre("ZELK_Pro V 2.7D", 100));
  out.push_back(centre("Date: " + date + blanks(2) + "Time: " + time, 100));
  out.push_back("");
  out.push_back(centre("(MIXED FEED OPTIMAL SOLUTION REPORT-SUMMARY)", 100));
  out.push_back("");
  out.push_back(blanks(5) + "§ MIXED FEED:");
  out.push_back(blanks(7) + "Mixed Feed Code: " + mixed_feed_code(AHEADER));
  out.push_back("");
  out.push_back(blanks(5) + "§ COST STATUS: ");
  if (LOPTI) {
    const std::string c = alltrim(num(cost, 11, 3));
    out.push_back(blanks(7) + "Unit Cost" + " = " + c + " " + unit_price);
    G_RAPOR_DOSYA = "Cost = " + c + " " + unit_price;
  } else {
    out.push_back(blanks(7) + no_mix_text());
    G_RAPOR_DOSYA = no_mix_text();
  }
  out.push_back(blanks(5) + "§ CURRENT SOLUTION:");
  out.push_back(blanks(5) + centre("Feed Ingredient", 30) + " " + centre("Solution,", 11) + " " + centre("Mixer", 10));
  out.push_back(blanks(5) + centre("Name", 30) + " " + centre("%", 11) + " " + centre("Input," + CWEIGHTUNIT, 10));
  AOZETBAS1->push_back({centre("Feed Ingredient", 30), centre("Solution,", 11), centre("Mixer", 10)});
  AOZETBAS1->push_back({centre("Name", 30), centre("%", 11), centre("Input," + CWEIGHTUNIT, 10)});
  const std::string rule = blanks(5) + dashes(30) + " " + dashes(11) + " " + dashes(10);
  out.push_back(rule);

  std::vector<std::pair<double, std::string>> lines;
  std::vector<std::pair<double, std::vector<std::string>>> rows;
  double total = 0.0;
  double total_amount = 0.0;
  for (std::size_t j = 0; j < x.size(); ++j) {
    // Skips zero, negative and NaN amounts.
    if (!(x[j] > 0.0)) continue;
    const std::string P = right(num(100.0 * x[j], 11, 3), 11);
    const double a = x[j] * A;
    const std::string M = right(num(a, 10, 2), 10);
    total += x[j];
    total_amount += a;
    lines.emplace_back(x[j], blanks(5) + left(programme_.feed_names[j], 30) + " " + P + " " + M);
    rows.emplace_back(x[j], std::vector<std::string>{left(programme_.feed_names[j], 30), P, M});
  }
  auto by_key = [](const auto& a, const auto& b) { return a.first > b.first; };
  std::stable_sort(lines.begin(), lines.end(), by_key);
  std::stable_sort(rows.begin(), rows.end(), by_key);
  for (const auto& [key, line] : lines) out.push_back(line);
  for (const auto& [key, cells] : rows) AOZETSAT1->push_back(cells);
  out.push_back(rule);
  // The text total is not passed through MROUND; the table total below is rounded to 3 decimals
  // first.
  out.push_back(blanks(5) + left("TOTAL:", 30) + " " + right(num(100.0 * total, 11, 3), 11) + " " +
                right(num(total_amount, 10, 2), 10));
  AOZETSAT1->push_back({left("TOTAL:", 25), right(num(MROUND(100.0 * total, 3), 11, 3), 11),
                        right(num(total_amount, 10, 2), 10)});
  out.push_back("");
  out.push_back(centre("<>", 100));
  // Returns whether the report file was written.
  return write_report(out);
}

}  // namespace zelk
