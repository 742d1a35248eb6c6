// Two small reports for the export tests: a detailed compound feed with every table filled, and a
// summary ration with its animal description. Their texts carry what the page must escape or keep:
// "&", "<", Turkish letters, "°" and a "-" cell padded with blanks.
#pragma once

#include <ctime>

#include "core/problem/report_files.h"
#include "reports/html_report.h"
#include "solver/solver_globals.h"

namespace zelk::test {

inline std::tm fixed_moment() {
  std::tm t{};
  t.tm_year = 2026 - 1900;
  t.tm_mon = 1;
  t.tm_mday = 1;
  t.tm_hour = 9;
  t.tm_min = 5;
  return t;
}

inline ReportPage detailed_compound_feed() {
  ReportPage page;
  page.title = "ZELK_Pro V 2.7D";
  page.subtitle = "BASE OPERATION (Çiftlik & Yem <A.Ş.>)";
  page.date = "01/02/2026";
  page.problem_name = "compound_feed.ZVD";
  page.cost_line = "The unit cost = 312.45 TL/ton";
  page.headings[0] = {{"  Feed Ingredient  ", "Price,", "Solution,"}, {"Name", "TL/kg", "%"}};
  page.rows[0] = {{"Arpa (şğ) & Mısır  ", "    6.500", "   45.000"}, {"Soya küspesi <44>", "   18.200", "   20.000"},
                  {"TOTAL:", "  -  ", "  100.000"}};
  page.headings[1] = {{"Feed Ingredient", "Price,", "MPCFU*", "Max***"}};
  page.rows[1] = {{"Buğday kepeği", "4.100", "0.310", "3.790"}};
  page.headings[2] = {{"Nutrient", "Unit", "Lower", "Upper", "Result", "Shadow"}};
  page.rows[2] = {{"Ham protein", "%", "16.000", "18.000", "16.000", "< 0.000"}, {"Sıcaklık", "°C", "-", "-", "0.000", " - "}};
  page.headings[3] = {{"Ratio", "Unit", "Lower", "Upper", "Result", "Shadow"}};
  page.rows[3] = {{"Ca/P", "", "1.500", "2.000", "1.800", "0.000"}};
  page.headings[4] = {{"Feed", "Unit", "Lower", "Upper", "Result", "Shadow"}};
  page.rows[4] = {{"Arpa", "%", "0.000", "50.000", "45.000", "0.000"}};
  page.headings[5] = {{"Group", "Unit", "Lower", "Upper", "Result", "Shadow"}};
  page.rows[5] = {{"Tahıllar", "%", "30.000", "60.000", "45.000", "0.000"}};
  page.basis_feeds = 2;
  page.programme_feeds = 3;
  return page;
}

inline ReportPage summary_ration() {
  ReportPage page;
  page.title = "ZELK_Pro V 2.7D";
  page.subtitle = "Least Cost Mixed Feed & Ration Formulation Program";
  page.date = "01/02/2026";
  page.summary = true;
  page.ration = true;
  page.animal_lines = {"Live weight: 650 kg", "Milk: 32 kg/day, 3.6 % fat", "Öğle sıcaklığı: 28 °C"};
  page.problem_name = "nrc_ration.ZVD";
  page.cost_line = "Daily Cost = 245.10 TL";
  page.headings[0] = {{"Feed Ingredient", "Solution,", "Mixer"}, {"Name", "kg DM", "Input,kg"}};
  page.rows[0] = {{"Mısır silajı", "8.200", "24.000"}, {"Yonca kuru otu", "5.100", "5.600"}};
  return page;
}

// Fills the report globals so that the page of the last report is `page`.
inline void set_report_globals(const ReportPage& page) {
  SETOZET(page.summary);
  for (int n = 0; n < 6; ++n) {
    if (!page.headings[n].empty()) report_heading(n + 1) = page.headings[n];
    if (!page.rows[n].empty()) report_rows(n + 1) = page.rows[n];
  }
  G_RAPOR_DOSYA = page.cost_line;
  NRAPCOZYM = page.basis_feeds;
  NRAPTOPYM = page.programme_feeds;
}

}  // namespace zelk::test
