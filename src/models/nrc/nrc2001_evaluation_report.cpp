// The text report of the NRC 2001 ration evaluation: a four-line head, then either the block of what
// the ration achieves (intake-estimate mode) or the ticked sections in key order. Lines end in CR LF,
// widths count characters (the text is UTF-8), and numbers go through fixed_width_number, so a number
// too wide for its field loses decimals instead of turning into asterisks.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/number_cells.h"
#include "core/problem/problem_text.h"
#include "models/nrc/nrc2001_evaluation.h"
#include "models/report_text.h"
#include "models/requirement_rows.h"

namespace zelk::nrc {

namespace {

// Section::raw appends this after every line's content, and REPORT appends it directly to the four
// head lines, so every line of SREPORT ends in exactly one CR LF.
constexpr const char* kEol = "\r\n";
const std::string kIndent(5, ' ');

// The counts are bytes, and a space or hyphen is one byte in UTF-8, so the widths these build are
// also character widths.
std::string spaces(std::size_t n) { return std::string(n, ' '); }
std::string dashes(std::size_t n) { return std::string(n, '-'); }

// Text placed in a field of w characters; a longer text is cut to its first w characters.
std::string left(std::string_view text, std::size_t w) { return problem_text::pad_right(text, w); }
std::string centred(std::string_view text, std::size_t w) { return problem_text::centre(text, w); }
// Aligns by character count rather than byte count, so a label with accented letters still ends at
// column w. For example, "Ca" in 8 gets 6 leading spaces. A text of w characters or more goes to
// left, which cuts it to its first w characters.
std::string right(std::string_view text, std::size_t w) {
  const std::size_t n = problem_text::char_count(text);
  if (n >= w) return left(text, w);
  return spaces(w - n) + std::string(text);
}

// Number (w, d).
std::string num(double value, int w, int d) { return fixed_width_number(value, w, d); }
// Number (w, d) right-aligned in a wider field; a number wider than the field is never cut.
std::string num_in(double value, int w, int d, std::size_t field) {
  // Comparing byte size works because the number text is all ASCII. A 6-character number in a
  // field of 11 gets 5 leading spaces; a number text of 11 or more characters is returned
  // unchanged.
  const std::string text = num(value, w, d);
  return text.size() >= field ? text : spaces(field - text.size()) + text;
}

// One section's lines. A line is its indent, its content and CR LF.
class Section {
 public:
  // The content as given.
  Section& raw(std::string_view content, std::size_t indent = 5) {
    // Every other builder of Section ends here. The indent is 5 spaces by default and 0 for the
    // full-width spacer lines that some sections put between entries.
    text_ += spaces(indent) + std::string(content) + kEol;
    return *this;
  }
  // The content left in w (cut when longer).
  Section& text(std::string_view content, std::size_t w, std::size_t indent = 5) {
    // The content is first padded or cut to w by left, then indented, so a text line is w
    // characters after its indent.
    return raw(left(content, w), indent);
  }
  // A label directly followed by its number (w, d), filled to `fill`; a longer line stays whole.
  Section& value(std::string_view label, double v, int w, int d, std::size_t fill = 60, std::size_t indent = 5) {
    // The number is appended to the label with no space, so each caller's label ends in a space.
    // fill_to then pads the joined line to `fill`.
    return raw(fill_to(std::string(label) + num(v, w, d), fill), indent);
  }
  // The indent and w spaces.
  Section& blank(std::size_t w, std::size_t indent = 5) { return raw(spaces(w), indent); }
  // A section title: the title left in w, then a line of w spaces without the indent.
  Section& title(std::string_view heading, std::size_t w = 60) {
    // The spacer line after the title has no indent, so it is exactly w spaces wide.
    text(heading, w);
    return raw(spaces(w), 0);
  }
  // The closing mark: "<>" centred in 60 (or `w`), that text left in `fill`.
  Section& end_mark(std::size_t w = 60, std::size_t fill = 0) {
    // With fill 0 the mark is the centred text alone. The pregnancy and reserves sections pass 60
    // and 90, so "<>" is centred in 60 and the result is padded to 90.
    const std::string mark = centred("<>", w);
    return raw(fill > 0 ? left(mark, fill) : mark);
  }
  // A heading underlined with as many hyphens as it has characters.
  Section& underlined(std::string_view heading, std::size_t w = 60) {
    // char_count is used rather than size, so a heading with accented letters still gets one
    // hyphen per visible character. "Animal Description:" gets 19 hyphens.
    text(heading, w);
    return text(dashes(problem_text::char_count(heading)), w);
  }
  // Each report method builds one Section and appends this text to SREPORT once it is complete.
  const std::string& str() const { return text_; }

 private:
  std::string text_;
};

// A linear search. Duplicate keys and the order of the keys have no effect, because the section
// order is fixed by REPORT and the REPORTDETAIL table.
bool has_key(const std::vector<int>& keys, int key) { return std::find(keys.begin(), keys.end(), key) != keys.end(); }

}  // namespace

// ---- Assembly ----

void NRC_DAIRYCATLE_2001::REPORT() {
  // 64 bytes holds the fixed text and the six numbers. std::tm counts months from 0 and years from
  // 1900, hence the +1 and +1900.
  char date[64];
  std::snprintf(date, sizeof date, "Date: %02d/%02d/%04d Time: %02d:%02d:%02d", REPORTTIME.tm_mday,
                REPORTTIME.tm_mon + 1, REPORTTIME.tm_year + 1900, REPORTTIME.tm_hour, REPORTTIME.tm_min,
                REPORTTIME.tm_sec);
  // The head is a blank 80-wide line, the centred title, the centred date and another blank line,
  // each 80 characters wide.
  SREPORT = spaces(80) + kEol;
  SREPORT += centred("ZELK_Pro V 2.7D - NRC-2001 DAIRY CATTLE RATION EVALUATION MODULE", 80) + kEol;
  SREPORT += centred(date, 80) + kEol + spaces(80) + kEol;
  // In intake-estimate mode only the achieved-performance block follows the head, and AREPKEYS is
  // ignored.
  if (LESTIMATE) {
    REPORTACTUAL();
    return;
  }
  // With no ticked key and no estimate mode, even the head is dropped, so the caller receives an
  // empty report.
  if (AREPKEYS.empty()) {
    SREPORT.clear();
    return;
  }
  // Key 1 selects one summary: the calf summary for a young calf, or the general summary for every
  // other type.
  if (has_key(AREPKEYS, 1)) {
    if (is_calf()) {
      REPORTCALF();
    } else {
      REPORTSUM();
    }
    // When key 1 is the only key, the detail pass is skipped. Otherwise REPORTDETAIL handles keys
    // 2 to 11, and its table has no entry for key 1, so the summary is never printed twice.
    if (AREPKEYS.size() == 1) return;
  }
  REPORTDETAIL();
}

void NRC_DAIRYCATLE_2001::REPORTDETAIL() {
  using Method = void (NRC_DAIRYCATLE_2001::*)();
  // The array order fixes the section order. With keys {9, 2}, supply is printed before lactation.
  static constexpr std::pair<int, Method> kSections[] = {
      {2, &NRC_DAIRYCATLE_2001::REPORTENANDPRSUPPLY}, {3, &NRC_DAIRYCATLE_2001::REPORTDAASUPLY},
      {4, &NRC_DAIRYCATLE_2001::REPORTDMIREQ},        {5, &NRC_DAIRYCATLE_2001::REPORTMAINT},
      {6, &NRC_DAIRYCATLE_2001::REPORTGROWTH},        {7, &NRC_DAIRYCATLE_2001::REPORTTWANDADG},
      {8, &NRC_DAIRYCATLE_2001::REPORTPREGNANCY},     {9, &NRC_DAIRYCATLE_2001::REPORTLACTATION},
      {10, &NRC_DAIRYCATLE_2001::REPORTRESERVES},     {11, &NRC_DAIRYCATLE_2001::REPORTMINWIT}};
  for (const auto& [key, method] : kSections) {
    // The supply and amino-acid sections rest on the rumen computations, which a young calf skips.
    if ((key == 2 || key == 3) && is_calf()) continue;
    // Calls the selected member function on this object, so each section reads the results already
    // stored on the object and appends its text to SREPORT.
    if (has_key(AREPKEYS, key)) (this->*method)();
  }
}

void NRC_DAIRYCATLE_2001::REPORTACTUAL() {
  Section b;
  // Each result line is followed by a 60-space spacer line without indent, so the block alternates
  // value and blank lines.
  auto line = [&b](std::string_view label, double v, int w, int d) {
    b.value(label, v, w, d);
    b.raw(spaces(60), 0);
  };
  // The same pairing applies to a free text line, such as the condition-score change message held
  // in CCSCHANGE.
  auto text_line = [&b](std::string_view text) {
    b.text(text, 60);
    b.raw(spaces(60), 0);
  };
  // NTOTCP is in g/day and NTOTRDP is in kg/day (the supply report prints it ×1000 as g/day), so
  // the difference is kg of crude protein not degraded, expressed as % of current intake. For
  // example, 3000 g CP, 2.0 kg RDP and 20 kg DM give (3 - 2) / 20 × 100 = 5.00. It is computed for
  // every type but printed only for dry cows and heifers.
  const double crude_not_degraded = MROUND((NTOTCP / 1000.0 - NTOTRDP) / NDMICURR * 100.0, 2);
  // The type tests are tried in this order. The first one that matches decides the block, and a
  // type matching none adds no lines before the end mark.
  if (is_lactating()) {
    line("Entered milk production amount (Kg/day): ", NMILKYLD, 5, 2);
    line("Amount of milk that can be produced with NEl (Kg/day): ", NMILKBYNE, 5, 2);
    line("Amount of milk that can be produced with MP(Kg/day): ", NMILKBYMP, 5, 2);
    line("NEl balance (Mcal/day): ", NNELBAL, 5, 2);
    text_line(CCSCHANGE);
    line("RDP balance (g/day): ", NRDPBAL, 7, 1);
    line("MP balance (g/day): ", NMPBAL, 7, 1);
    line("Rasyon NEl (Mcal/Kg KM): ", NNELCONC, 5, 2);
    // NCPRATIO is a fraction of dry matter, so multiplying by 100 gives a percentage, e.g. 0.165
    // gives 16.50.
    line("Rasyon HP (% KM): ", NCPRATIO * 100.0, 5, 2);
    line("Rasyon kuru madde girişi (Kg/day): ", NDMICURR, 5, 2);
  } else if (is_dry()) {
    line("ME balance (Mcal/day): ", NMEBAL, 5, 2);
    line("NEl balance (Mcal/day): ", NNELBAL, 5, 2);
    line("RDP balance (g/day): ", NRDPBAL, 7, 1);
    line("MP balance (g/day): ", NMPBAL, 7, 1);
    text_line(CCSCHANGE);
    line("Ration ME (Mcal/Kg KM): ", NMECONC, 5, 2);
    line("Ration NEl (Mcal/Kg KM): ", NNELCONC, 5, 2);
    line("Ration CP (% DM): ", NCPRATIO * 100.0, 5, 2);
    // The dry-cow block prints this difference with 7 places and 1 decimal, while the heifer block
    // below prints the same value with 5 places and 2 decimals.
    line("Ration CP-RDP difference (% DM): ", crude_not_degraded, 7, 1);
  } else if (is_heifer()) {
    line("Target AWG (without fetus, Kg/day): ", NADGTGTEV, 5, 2);
    line("Target AWG (with fetus, Kg/day): ", NADGTGTEVP, 5, 2);
    line("AWG can be provided by energy (without fetus, Kg/day): ", NADGALLOW, 5, 2);
    line("MP ile sağlanabilir OAA (without fetus, Kg/day): ", NADGMPALW, 5, 2);
    line("RDP balance (g/day): ", NRDPBAL, 6, 1);
    line("Diet ME concentration (Mcal/Kg): ", NENCONCTGT, 5, 2);
    line("Ration CP ratio (% DM): ", NCPRATIO * 100.0, 5, 2);
    line("Ration CP-RDP difference (% DM): ", crude_not_degraded, 5, 2);
    // The gap between current and predicted intake, as a share of current intake. 10 kg current
    // and 9 kg estimated give 10.00.
    line("Ration DMC - Forecast difference (% DM): ", MROUND((NDMICURR - NDMIESTIM) / NDMICURR * 100.0, 2), 5, 2);
  } else if (is_calf()) {
    line("Dry matter entry with milk (DMC, Kg/day): ", NCLFMILKDM, 5, 2);
    line("Starter feed-dry matter input (DMC, Kg/day): ", NCLFSTARTDM, 5, 2);
    line("Weight gain that can be achieved with energy (Kg/day): ", NCLFADGEN, 5, 2);
    line("Ration ME (Mcal/Kg): ", NCLFMEC, 5, 2);
    line("Ration NEm (Mcal/Kg): ", NCLFNEMC, 5, 2);
    line("Ration NEg (Mcal/Kg): ", NCLFNEGC, 5, 2);
    line("Ration CP (%): ", NCLFCPPCT, 5, 2);
    line("Ration digestible CP (%): ", NCLFDCPPCT, 5, 2);
    // NCLFADGADP is held in grams per day, and dividing by 1000 shows kilograms.
    line("Weight gain that can be achieved with ADP (Kg/day): ", NCLFADGADP / 1000.0, 5, 2);
    line("CP balance (g): ", NCLFCPBAL, 7, 1);
  }
  // DMITAHMIN, one of the exported results, is set only in estimate mode and only for these three
  // types. A young calf leaves it unchanged.
  if (is_lactating() || is_dry() || is_heifer()) DMITAHMIN = NDMIESTIM;
  // A 65-space spacer line without indent comes before the closing mark.
  b.raw(spaces(65), 0);
  b.end_mark();
  SREPORT += b.str();
}

// ---- Summary ----

void NRC_DAIRYCATLE_2001::REPORTSUM() {
  Section s;
  s.title("SUMMARY REPORT:");
  // The description block and its underline appear only when the caller passed description lines.
  // The blank line after it is always written.
  if (!ADESCLINES.empty()) {
    s.underlined("Animal Description:");
    for (const std::string& line : ADESCLINES) s.text(line, 60);
  }
  s.blank(60);

  // Nutrient balance: energy (ME for a heifer, NEl otherwise), MP, then Ca, P and K from the mineral table.
  const int minerals[] = {1, 2, 5};
  std::string heading = spaces(15);
  // The heading is 15 spaces, then five names, each centred in 11 with a space before it. This
  // matches the row layout built by the lambda below.
  for (const char* name : {is_heifer() ? "ME" : "NEL", "MP", "Ca", "P", "K"}) heading += " " + centred(name, 11);
  const std::string rule = dashes(75);
  // `column` selects the mineral-table column for every mineral in the row. Columns 7 to 10 hold
  // the four functions and 11 the total, the same columns that REPORTMINWIT prints as maintenance,
  // pregnancy, lactation, growth and total requirement.
  auto row = [&](std::string_view label, double energy, double mp, int column) {
    std::string r = left(label, 15) + " " + num_in(energy, 6, 1, 11) + " " + num_in(mp, 7, 1, 11);
    for (int m : minerals) r += " " + num_in(mineral(m).col[static_cast<std::size_t>(column)], 6, 1, 11);
    return r;
  };
  s.text("Ration Nutrient Balance:", 60).text(rule, 80).text(heading, 80);
  s.raw(left("Requirements", 15) + " " + left(dashes(59), 65));
  std::string units = spaces(15) + " " + centred("Mcal/day", 11);
  for (int i = 0; i < 4; ++i) units += " " + centred("g/day", 11);
  s.text(units, 80).text(rule, 80);
  const char* functions[] = {"Meintenance", "Pregnancy", "Laktasyon", "Growth"};
  // Function f reads partition columns 3 + f for energy (row 2) and MP (row 5), and mineral column
  // 7 + f. For lactation (f = 2) these are part(2,5), part(5,5) and column 9.
  for (int f = 0; f < 4; ++f) s.text(row(functions[f], part(2, 3 + f), part(5, 3 + f), 7 + f), 80);
  s.text(rule, 80).text(row("Tot. Require.", part(2, 8), part(5, 8), 11), 80);
  // Provided MP is summed here from its three sources. NMPRUP is in kg, so it is multiplied by
  // 1000 to join the bacterial and endogenous grams.
  std::string provided = left("Tot. Provided", 15) + " " + num_in(part(1, 8), 6, 1, 11) + " " +
                         num_in(MROUND(1000.0 * NMPRUP + NMPBACT + NMPENDO, 1), 7, 1, 11) + " ";
  // Each mineral value is followed by "*" instead of a leading space. The mark ties the absorbable
  // totals from column 13 to the footnote below.
  for (int m : minerals) provided += num_in(mineral(m).col[13], 6, 1, 11) + "*";
  s.text(rule, 80).text(provided, 80).text(rule, 80);
  // The energy balance comes from partition cell (3,8) and the MP balance from NMPBAL. The mineral
  // balances come from column 14.
  std::string balance = left("Balance...", 15) + " " + num_in(part(3, 8), 6, 1, 11) + " " + num_in(NMPBAL, 7, 1, 11);
  for (int m : minerals) balance += " " + num_in(mineral(m).col[14], 6, 1, 11);
  s.text(balance, 80).text(rule, 80);
  s.text("* These minerals provided are total absorbable amounts.", 60).blank(60);

  // Animal performance.
  s.underlined("Animal Performance");
  s.value("Current DMC (Kg/day): ", NDMICURR, 4, 1).value("Estimated DMC (Kg/day): ", NDMIESTIM, 4, 1).blank(60);
  // A young calf never reaches this method, because REPORT sends it to REPORTCALF. So only these
  // three types have a performance block, and any other type gets just the two intake lines.
  if (is_heifer()) {
    s.value("AWG can be provided with ME (with fetüs, Kg/day): ", NADGALLOWP, 5, 1);
    s.value("AWG can be provided with ME (without fetüs, Kg/day): ", NADGALLOW, 5, 1).blank(60);
    s.value("AWG can be provided with MP (with fetüs, Kg/day): ", NADGMPALWP, 5, 1);
    s.value("AWG can be provided with MP (without fetüs, Kg/day): ", NADGMPALW, 5, 1).blank(60);
    s.value("Target AWG (without fetus, Kg/day): ", NADGTGTEV, 5, 1);
    s.value("Hedef AWG (with fetüs, Kg/day): ", NADGTGTEVP, 5, 1).blank(60);
    s.text(CCSCHANGE, 60).blank(60);
    s.value("DMC/DMI Meintenance Rate: ", NINTAKEMULT, 5, 1);
  } else if (is_dry()) {
    s.value("Target AWG (without fetüs, Kg/day): ", NADGTGTEV, 5, 1);
    s.value("Target AWG (with Fetüs, Kg/day): ", NADGTGTEVP, 5, 1).blank(60);
    s.value("DMC/Meintenance DMI Ratio: ", NINTAKEMULT, 5, 1).blank(60);
    s.value("Weight change due to reserve (Kg/day): ", NRESWTCHG, 5, 1).blank(60);
    s.value("Number of days for one CS increase: ", NDAYSCS, 5, 1);
  } else if (is_lactating()) {
    s.value("Amount of milk that can be produced with NEl (Kg/day): ", NMILKBYNE, 5, 1);
    s.value("Amount of milk that can be produced with MP (Kg/day): ", NMILKBYMP, 5, 1).blank(60);
    s.value("Amount of milk produced (Kg/day): ", NMILKYLD, 5, 1).blank(60);
    s.text(CCSCHANGE, 60).blank(60);
    s.value("Weight change due to reserve (Kg/day): ", NRESWTCHG, 5, 1);
  }

  // Protein values, in four groups.
  s.blank(60).underlined("Protein Values");
  // Each protein group is required, provided and balance in grams per day, followed by a spacer
  // line.
  s.value("RDP required (g/day): ", NRDPREQ, 7, 1).value("RDP provided (g/day): ", NRDPPROV, 7, 1);
  s.value("RDP balance (g/day): ", NRDPBAL, 7, 1).blank(60);
  s.value("RUP required (g/day): ", NRUPREQ, 7, 1).value("RUP provided (g/day): ", NRUPPROV, 7, 1);
  s.value("RUP balance (g/day): ", NRUPBAL, 7, 1).blank(60);
  // NMPRUP is in kg and is multiplied by 1000 to print g/day beside the other two MP sources.
  s.value("MP - Bacterial (g/day): ", NMPBACT, 7, 1).value("MP - RUP (g/day): ", 1000.0 * NMPRUP, 7, 1);
  s.value("MP - Endojen (g/day): ", NMPENDO, 7, 1).blank(60);
  // The ratios are fractions, so multiplying by 100 gives percentages of DM or of CP.
  s.value("CP - Ration (% DM): ", 100.0 * NCPRATIO, 7, 1).value("HP - RDP (% CP): ", 100.0 * NRDPRATIO, 7, 1);
  s.value("HP - RUP (% CP): ", 100.0 * NRUPRATIO, 7, 1).blank(60);

  // Ration concentration.
  s.underlined("Ration Concentration");
  // NFORNDF and NNFCKG are daily amounts. Dividing by current intake and multiplying by 100 gives
  // % of DM, whereas NNDFRATIO is already a fraction.
  s.value("NDF (% DM): ", 100.0 * NNDFRATIO, 5, 2).value("Roughage NDF (% DM): ", NFORNDF / NDMICURR * 100.0, 5, 2);
  s.value("ADF (% DM): ", 100.0 * NADFRATIO, 5, 2).value("NFC (% DM): ", NNFCKG / NDMICURR * 100.0, 5, 2);
  s.value("TDN1x (% DM): ", 100.0 * NTDN1X, 5, 2).value("ME (Mcal/Kg DM): ", NMECONC, 5, 2);
  s.value("NEL (Mcal/Kg DMM): ", NNELCONC, 5, 2).value("NEg (Mcal/Kg DM): ", NNEGCONC, 5, 2);
  // Mineral column 12 is g/day provided, and g / (10 × kg DM) is % of DM. For example, 100 g Ca in
  // 20 kg DM gives 100 / 200 = 0.50.
  s.value("Ca (% DM): ", mineral(1).col[12] / (10.0 * NDMICURR), 5, 2);
  s.value("P (% DM): ", mineral(2).col[12] / (10.0 * NDMICURR), 5, 2).value("HY (% DM): ", NEEPCT, 5, 2);
  s.value("Cation-Anion balance (mEQ/Kg): ", NDCAD, 7, 1).blank(60);

  // Target concentration at the estimated intake.
  s.underlined("Target Ration Concentration:");
  // Heifers are set against an ME target; the other types are set against NEl, matching the energy
  // column of the balance table.
  s.value(is_heifer() ? "ME (Mcal/Kg): " : "NEL (Mcal/Kg): ", NENCONCTGT, 5, 2);
  s.value("MP (g/Kg): ", NMPCONCTGT, 5, 2).value("Ca (g/Kg): ", NCACONCTGT, 5, 2);
  s.value("P (g/Kg): ", NPCONCTGT, 5, 2).blank(60);

  // Ration summary: per feed its dry matter, amount as fed, share and daily cost.
  const std::string t = centred("Feed Ingredient Name", 35) + " " + centred("KM, Kg/day", 12) + " " +
                        centred("Ash, Kg/day", 12) + " " + centred("%, DM", 12) + " " + "Cost, Krş";
  // The rule length is counted in characters because the heading ends in a non-ASCII letter. A
  // byte count would make the rule longer than the heading.
  const std::string rule2 = dashes(problem_text::char_count(t));
  s.text("Ration Summary", 60).text(rule2, 90).text(t, 90).text(rule2, 90);
  // The totals accumulate unrounded values, while each feed line shows rounded ones, so a total
  // can differ in its last digit from the sum of the printed lines.
  double total_dm = 0, total_fed = 0, total_share = 0, total_cost = 0;
  for (const Nrc01Feed& feed : AFEEDS) {
    total_dm += feed.DMFED;
    // The as-fed amount is the dry matter divided by the feed's DM fraction: 2 kg DM at 88% DM
    // gives 2.273 kg. A feed with DM 0 shows 0 rather than dividing by zero.
    double fed = feed.DM == 0.0 ? 0.0 : feed.DMFED / (feed.DM / 100.0);
    total_fed += fed;
    // Rounding happens after the unrounded amount has been added to the total. The cost is then
    // taken from the rounded amount.
    fed = MROUND(fed, 3);
    double cost = fed * feed.PRICE;
    total_cost += cost;
    cost = MROUND(cost, 3);
    // The share is taken against NDMITOT, the total passed to the constructor, which the
    // constructor keeps above 0 before any report runs. The rounded shares are what the total adds
    // up.
    const double share = MROUND(feed.DMFED / NDMITOT * 100.0, 2);
    total_share += share;
    // Dry matter uses 3 decimals in 12 places and as-fed uses 3 decimals in 7 places, both
    // right-aligned in 12-character columns.
    s.text(left(feed.FEEDNAME, 35) + " " + num_in(feed.DMFED, 12, 3, 12) + " " + num_in(fed, 7, 3, 12) + " " +
               num_in(share, 12, 2, 12) + " " + num_in(cost, 12, 2, 12),
           90);
  }
  s.text(rule2, 90);
  // The totals are printed with num, not num_in, at their own widths. The cost total is rounded to
  // 3 decimals and then shown with 2.
  s.text(left("Total:", 35) + " " + num(MROUND(total_dm, 3), 12, 3) + " " + num(MROUND(total_fed, 3), 12, 3) + " " +
             num(MROUND(total_share, 2), 12, 2) + " " + num(MROUND(total_cost, 3), 12, 2),
         90);
  s.text(rule2, 90).blank(60).end_mark();
  SREPORT += s.str();
}

void NRC_DAIRYCATLE_2001::REPORTCALF() {
  Section s;
  s.title("CALF REQUIREMENTS:");
  s.underlined("Data Used in Requirement Calculation:");
  s.value("Live Weight (Kg): ", NCALFBW, 6, 2).value("Ambient temperature (oC): ", NCALFTEMP, 5, 2);
  s.value("Rationon ME (Mcal/Kg): ", NCLFMEC, 5, 2).value("Ration NEm (Mcal/Kg): ", NCLFNEMC, 5, 2);
  s.value("Ration NEg (Mcal/Kg): ", NCLFNEGC, 5, 2).blank(60);
  s.underlined("Calculating of Requirements:").blank(60);
  s.underlined("Achievable weight gain:");
  s.value("Weight gain that can be achieved with ME (Kg/day): ", NCLFADGEN, 5, 2);
  // The ADP-limited gain is stored in g/day and shown here in kg/day, as in the estimate block.
  s.value("Weight gain that can be achieved with ADP (Kg/day): ", NCLFADGADP / 1000.0, 5, 2).blank(60);
  s.underlined("Meintenence allowance calculations:");
  s.value("Total milk solids input (Kg/day): ", NCLFMILKDM, 5, 2);
  s.value("Total Starter DM entry (Kg/day): ", NCLFSTARTDM, 5, 2).blank(60);
  // The basal need before the cold-stress increase, from the live weight as the calf model reckons it.
  s.value("Basal NEm need (Mcal/day/CA^0.75 ): ", NCALFBW > 0 ? 0.086 * std::pow(NCALFBW, 0.75) : 0.0, 5, 2);
  s.value("Temperature multiplier: ", NCLFCOLDF, 5, 2).value("NEm Requirment (Mcal/day): ", NCLFNEMREQ, 5, 2);
  s.value("Meintenance DMC requirement (Kg/day): ", NCLFDMMNT, 5, 2).blank(60);
  s.value("Efficacy of using ME for NEm: ", NCLFKM, 5, 3);
  s.value("Meintenance ME requirement (MCal/day): ", NMEMAINT, 5, 2);
  s.value("Meintenance ADP requirement (g/day): ", NCLFADPMNT, 5, 2);
  s.value("Meintenance CP requirement(g/day): ", NCLFCPMNT, 5, 2).blank(60);
  s.underlined("Growth requirements calculation:");
  s.value("Available DM input for growth (Kg/day): ", NCLFDMGRW, 5, 2);
  s.value("NE available for growth (Mcal/Kg): ", NCLFNEGAV, 5, 2).value("ME effectiveness for NEg: ", NCLFKG, 5, 1);
  s.value("ME available for growth (Mcal/Kg): ", NCLFMEGRW, 5, 2);
  s.value("ADP need for growth (g/day): ", NCLFADPGRW, 7, 1).value("CP needed for growth (g/day): ", NCLFCPGRW, 7, 1);
  s.blank(60).underlined("Protein and Fat values:");
  // The total ADP and CP requirements are not stored members; each is added here from its
  // maintenance and growth parts.
  s.value("Total ADP requirement (g/day): ", NCLFADPMNT + NCLFADPGRW, 7, 1);
  s.value("ADP balance (g/day): ", NCLFADPBAL, 7, 1).value("Fation fat (%): ", NCLFFATPCT, 5, 2);
  s.value("Total CP requirement (g/day): ", NCLFCPGRW + NCLFCPMNT, 7, 1);
  s.value("CP balance (g/day): ", NCLFCPBAL, 7, 1).blank(60).end_mark();
  SREPORT += s.str();
}

// ---- Minerals and vitamins ----

void NRC_DAIRYCATLE_2001::REPORTMINWIT() {
  Section s;
  // A table of seven elements (rows first .. first + 6) or of the three vitamins (rows 16 to 18).
  struct Table {
    int first;
    int count;
    std::size_t field;
  };
  // With last_centred set, every symbol but the last is right-aligned and the last is centred. For
  // the macro table, Ca to Na end at the right of their 8-wide fields and S is centred. Without
  // it, every symbol is centred.
  auto heading = [](std::initializer_list<const char*> symbols, bool last_centred, std::size_t field) {
    std::string h = spaces(25);
    std::size_t i = 0;
    for (const char* symbol : symbols) {
      const bool centre_it = !last_centred || ++i == symbols.size();
      h += " " + (centre_it ? centred(symbol, field) : right(symbol, field));
    }
    return h;
  };
  // `value` maps one mineral row to the number to print. Each cell is (7, 1), right-aligned in the
  // table's field, so a row of seven minerals is 25 + 7 × 9 = 88 characters.
  auto row = [&](const Table& t, std::string_view label, auto value) {
    std::string r = left(label, 25);
    for (int m = t.first; m < t.first + t.count; ++m) r += " " + num_in(value(mineral(m)), 7, 1, t.field);
    s.text(r, 90);
  };
  // Builds a picker for one fixed column, so the body can hand each line a different column of the
  // same rows.
  auto col = [](int c) { return [c](const Nrc01MineralRow& m) { return m.col[static_cast<std::size_t>(c)]; }; };
  // Column 7 is the full maintenance need and column 3 its fecal part, so this line prints the
  // rest. For example, 20 g - 14 g gives 6 g.
  auto other_maintenance = [](const Nrc01MineralRow& m) { return m.col[7] - m.col[3]; };
  // The lines of one table from the maintenance line to the balance.
  auto body = [&](const Table& t, const std::array<const char*, 9>& labels) {
    row(t, labels[0], col(3));
    row(t, labels[1], other_maintenance);
    row(t, labels[2], col(8));
    row(t, labels[3], col(9));
    row(t, labels[4], col(10));
    row(t, labels[5], col(11));
    s.blank(90);
    row(t, labels[6], col(12));
    row(t, labels[7], col(13));
    row(t, labels[8], col(14));
    s.blank(90);
  };
  s.title("MINERAL REQUIREMENTS:");

  // The macro table covers mineral rows 1 to 7, each in an 8-wide field.
  const Table macro{1, 7, 8};
  const std::string macro_heading = heading({"Ca", "P", "Mg", "Cl", "K", "Na", "S"}, true, 8);
  // The heading is all ASCII, so its byte size equals its width and the rule matches it.
  const std::string macro_rule = dashes(macro_heading.size());
  s.text("Macro Minerals", 60).text(macro_rule, 90).text(macro_heading, 90);
  s.raw(left("Requirement Issue", 25) + " " + left(dashes(62), 80));
  s.raw(spaces(25) + centred("(g/day)", 63));
  s.text(macro_rule, 90);
  body(macro, {"Meintenance (YP, feces):", "YP (urine + sweat + misc.):", "Pregnancy:", "Lactation:", "Growt:",
               "Tot. Required Amount(1):", "Tot. Provided by Ration:", "Tot. Absorb. provided(2):", "Diff...(2-1):"});
  // The macro density is computed here from grams provided and the constructor's total DM, e.g.
  // 100 g over 20 kg gives 0.5. The micro and vitamin densities are read from column 15.
  const double dry_matter = NDMITOT;
  row(macro, "Ration density (%):", [dry_matter](const Nrc01MineralRow& m) { return m.col[12] / (dry_matter * 10.0); });
  s.text(dashes(88), 90).blank(90);

  // The micro table covers rows 8 to 14, whose values are mg/day according to the unit line.
  const Table micro{8, 7, 8};
  const std::string micro_heading = heading({"Co", "Cu", "I", "Fe", "Mn", "Se", "Zn"}, true, 8);
  const std::string micro_rule = dashes(micro_heading.size());
  s.text("Micro Minerals", 60).text(micro_rule, 90).text(micro_heading, 90);
  s.raw(left("Requirement Subject", 25) + " " + left(dashes(62), 90));
  s.raw(spaces(25) + centred("(mg/day)", 63));
  s.text(micro_rule, 90);
  body(micro, {"Meintenance (YP, feces):", "YP (urine + sweat + misc.):", "pregnancy:", "Lactation:", "Growth:",
               "Top. İhtiyaç Miktarı(1):", "Tot. Provided by Ration:", "Tot. Absorb. Provided(2):", "Diff...(2-1):"});
  row(micro, "Ration density (ppm):", col(15));
  s.text(dashes(88), 90).blank(90);

  // The vitamin table covers rows 16 to 18 in 15-wide fields, and its heading is centred
  // throughout.
  const Table vitamins{16, 3, 15};
  const std::string vitamin_heading = heading({"VitA", "VitD", "VitE"}, false, 15);
  const std::string vitamin_rule = dashes(vitamin_heading.size());
  s.text("Vitamins", 60).text(vitamin_rule, 80).text(vitamin_heading, 80);
  s.raw(left("Requirement Subject", 25) + " " + left(dashes(47), 80));
  // Each vitamin has its own unit, so the unit line is built per column rather than centred once
  // across the table.
  s.text(spaces(25) + " " + centred("(1000 IU/day)", 15) + " " + centred("(1000 IU/day)", 15) + " " +
             centred("(IU/day)", 15),
         80);
  s.text(vitamin_rule, 80);
  body(vitamins, {"Meintenance (YP, dışkı):", "YP (urine + sweat + misc.):", "Pregnancy:", "Lactation:", "Growth:",
                  "Tot. Requirements (1):", "Tot. Provided by Ration:", "Tot. Absor. Provided(2):", "Diff...(2-1):"});
  row(vitamins, "Ration Density (Kg'da):", col(15));
  s.text(dashes(73), 90).blank(60).end_mark();
  SREPORT += s.str();
}

// ---- Energy and protein supply, amino acids ----

void NRC_DAIRYCATLE_2001::REPORTENANDPRSUPPLY() {
  // `w` and `d` format a feed's value. `total_w` is the width of the total line, which is narrower
  // than w for the three energy columns.
  struct Column {
    const char* heading;
    const char* unit;
    int w, d;          // a feed's number
    int total_w;       // the total's width (same decimals)
  };
  // Ten columns are defined. Feed lines fill the first nine, and microbial crude protein appears
  // only in the total line.
  static constexpr Column kColumns[] = {{"DMI", "Kg/day", 5, 2, 5},   {"TDN", "g/day", 7, 1, 7},
                                        {"ME", "Mcal/day", 6, 2, 5},  {"NEl", "MCal/day", 6, 2, 5},
                                        {"NEg", "Mcal/day", 6, 2, 5}, {"CP", "g/day", 7, 1, 7},
                                        {"RUP", "g/day", 7, 1, 7},    {"RDP", "g/day", 7, 1, 7},
                                        {"NDF", "Kg/day", 5, 2, 5},   {"MCP*", "g/day", 7, 1, 7}};
  // The heading has no space before RDP, the unit line none before NDF's unit.
  std::string h1 = spaces(30), units = spaces(30);
  // Each of the headings and units is centred in 8 with one space before it, apart from the two
  // exceptions. This gives h1 30 + 80 + 9 = 119 characters, and r1 is one dash longer at 120.
  for (int c = 0; c < 10; ++c) {
    h1 += (c == 7 ? "" : " ") + centred(kColumns[c].heading, 8);
    units += (c == 8 ? "" : " ") + centred(kColumns[c].unit, 8);
  }
  const std::string r1 = dashes(h1.size() + 1);
  std::string h2 = spaces(30);
  for (const char* heading : {"ME", "NEl", "NEg", "Kp"}) h2 += " " + centred(heading, 8);
  const std::string r2 = dashes(h2.size());

  Section s;
  s.text("ENERGY AND PROTEIN SUPPLY:", 60).blank(60).text(r1, 150).text(h1, 150);
  // The feed-name heading shares its line with the dashes under the column headings, which span
  // the remaining 90 characters of r1.
  s.text(centred("Feed Ingredient Name", 30) + left(dashes(r1.size() - 30), 120), 150);
  s.text(units, 150).text(r1, 150);
  // A per-feed vector shorter than AFEEDS reads 0 for the feeds it lacks, so the loop never
  // indexes past its end.
  auto at = [](const std::vector<double>& values, std::size_t i) { return i < values.size() ? values[i] : 0.0; };
  for (std::size_t i = 0; i < AFEEDS.size(); ++i) {
    const Nrc01Feed& f = AFEEDS[i];
    // The three energies are the library's per-kg values times the feed's kg DM, e.g. MENG 2.5 ×
    // 10 kg = 25 Mcal/day. RUP and RDP are in kg and are multiplied by 1000 to print grams.
    const double values[9] = {at(AFEEDDM, i),          at(AFEEDTDN, i),       f.MENG * f.DMFED,
                              f.NEL * f.DMFED,         f.NEG * f.DMFED,       at(AFEEDCP, i),
                              at(AFEEDRUP, i) * 1000.0, at(AFEEDRDP, i) * 1000.0, at(AFEEDNDFS, i)};
    std::string line = left(f.FEEDNAME, 30);
    for (int c = 0; c < 9; ++c) line += " " + num_in(values[c], kColumns[c].w, kColumns[c].d, 8);
    // No per-feed MCP value exists, so a centred "-" fills the tenth column.
    s.text(line + centred("-", 8), 150);
  }
  s.text(r1, 150);
  // The totals are read from the supply members rather than summed from the feed lines above, in
  // the same column order as kColumns.
  const double totals[10] = {NTOTDM, NTOTTDN, NMETOTAL, NNELTOTAL, NTOTNEG,
                             NTOTCP, NTOTRUP * 1000.0, NTOTRDP * 1000.0, NTOTNDF, NMCP};
  std::string total = left("Total:", 30);
  for (int c = 0; c < 10; ++c) total += " " + num_in(totals[c], kColumns[c].total_w, kColumns[c].d, 8);
  s.text(total, 150).text(r1, 150).text("* MCP: Microbial Crude Protein", 80).blank(150);

  // The second table repeats each feed's three energies beside its passage rate, using the
  // 66-character layout of h2.
  s.text(r2, 80).text(h2, 80);
  s.raw(centred("Feed Ingredient Name", 30) + " " + left(dashes(r2.size() - 30), 35));
  std::string units2 = spaces(30);
  for (const char* unit : {"Mcal/day", "MCal/day", "Mcal/day", "%/hour"}) units2 += " " + centred(unit, 8);
  s.text(units2, 150).text(r2, 150);
  for (std::size_t i = 0; i < AFEEDS.size(); ++i) {
    const Nrc01Feed& f = AFEEDS[i];
    s.text(left(f.FEEDNAME, 30) + " " + num_in(f.MENG * f.DMFED, 6, 2, 8) + " " + num_in(f.NEL * f.DMFED, 6, 2, 8) +
               " " + num_in(f.NEG * f.DMFED, 6, 2, 8) + " " + num_in(at(AFEEDKP, i), 6, 2, 8),
           80);
  }
  s.text(r2, 80).blank(80).raw(centred("<>", 80));
  SREPORT += s.str();
}

// The heading is all ASCII, so the rule built from its byte size is as wide as the heading.
void NRC_DAIRYCATLE_2001::REPORTDAASUPLY() {
  const std::string h = centred("Amino Acid Name", 15) + " " + centred("Flow (g/day)", 15) + " " +
                        centred("DAA Flow, g/day", 20) + " " + centred("%, MP", 10);
  const std::string r = dashes(h.size());
  struct Acid {
    const char* label;
    double flow, digestible, percent;
  };
  // The nine acids are copied from the amino-acid members in the order of the table rows.
  const Acid acids[] = {{"Arginine", NARGFLOW, NARGDAA, NARGPCTMP},       {"Histidine", NHISFLOW, NHISDAA, NHISPCTMP},
                        {"Isolosine", NILEFLOW, NILEDAA, NILEPCTMP},      {"Leucine", NLEUFLOW, NLEUDAA, NLEUPCTMP},
                        {"Lysine", NLYSFLOW, NLYSDAA, NLYSPCTMP},         {"Methionine", NMETFLOW, NMETDAA, NMETPCTMP},
                        {"Fenilalanine", NPHEFLOW, NPHEDAA, NPHEPCTMP},   {"Treonine", NTHRFLOW, NTHRDAA, NTHRPCTMP},
                        {"Valin", NVALFLOW, NVALDAA, NVALPCTMP}};
  Section s;
  s.text("SMALL INTESTINE AMINO ACID SUPPLEMENT:", 60).blank(60);
  s.value("Total DMI (Kg/day): ", NDMITOT, 5, 1).value("Total RUP (g/day): ", NTOTRUP * 1000.0, 6, 1);
  s.value("Total Microbial Crude Protein (MCP, g/day): ", NMCP, 6, 1).blank(60);
  s.text(r, 90).text(h, 90).text(r, 90);
  // The total line adds the nine rows. Its percentage is the sum of the nine shares of MP.
  double flow = 0, digestible = 0, percent = 0;
  for (const Acid& a : acids) {
    // Flows are shown in whole grams, and the share of MP with 2 decimals.
    s.text(left(a.label, 15) + " " + num_in(a.flow, 7, 0, 15) + " " + num_in(a.digestible, 7, 0, 15) + " " +
               num_in(a.percent, 6, 2, 10),
           60);
    flow += a.flow, digestible += a.digestible, percent += a.percent;
  }
  s.text(r, 90);
  s.text(left("Toplam", 15) + " " + num_in(flow, 7, 0, 15) + " " + num_in(digestible, 7, 0, 15) + " " +
             num_in(percent, 8, 2, 10),
         60);
  s.text(r, 90).text("DAA: Digestible Amino Acid", 60).blank(60);
  // NEAAFLOW comes from the amino-acid computations and is printed separately from the summed
  // table rows.
  s.value("otal Essential Amino Acid (g/day): ", NEAAFLOW, 7, 0).blank(60).end_mark();
  SREPORT += s.str();
}

// ---- Intake and maintenance ----

void NRC_DAIRYCATLE_2001::REPORTDMIREQ() {
  Section s;
  s.title("DRY MATERIAL INTAKE (DMI):");
  // The temperature correction factor is printed only for heifers. Every type gets the coat factor
  // and the predicted intake.
  if (is_heifer()) s.value("Ambient Temperature Correction Factor: ", NDMITEMPF, 5, 2);
  s.value("Body Covering Correction Factor: ", NCOATINS, 5, 2);
  s.value("Dry Matter Consumption (Kg/day): ", NDMIPRED, 6, 1).blank(60).end_mark();
  SREPORT += s.str();
}

void NRC_DAIRYCATLE_2001::REPORTMAINT() {
  Section s;
  // Sub-items are indented 10 instead of 5, so they sit under their group heading.
  auto inner = [&s](std::string_view label, double v, int w, int d) { s.value(label, v, w, d, 60, 10); };
  s.title("MEINTENANCE REQUIREMENTS:");
  s.text("Meintenance Requirement Accaunt Inputs:", 60).text("Animal Type: " + CANIMTYPE, 60);
  s.value("Live Weight (Kg): ", NBW, 5, 1).text(std::string("Grazing: ") + (LGRAZING ? "Grazing" : "No grazing"), 60);
  s.blank(60).text("Maintenance requirement calculation:", 60);
  inner("Basal survival requirements (Mcal/day/CA^0.75): ", NNEMBASAL, 6, 3);
  s.blank(60).text("Correction Factors:", 60);
  // The previous-nutrition and previous-temperature factors are printed only for heifers.
  if (is_heifer()) {
    inner("Previous nutrition level compensation factor: ", NCOMP, 5, 1);
    inner("Previous ambient temperature factor (Mcal/day/SBW^0.75): ", NNEMPREVT, 6, 2);
  }
  inner("Grazing activity (Mcal/day): ", NGRAZEACT, 6, 2);
  s.blank(60).text("Cold Stress Factors Calculation: ", 60);
  inner("Surface area (m^2): ", NSURFAREA, 6, 2);
  inner("Heat production (Mcal/m^2/day): ", NHEATPROD, 6, 2);
  inner("Tissue isolation (Mcal/m^2/oC/day): ", NTISSINS, 6, 2);
  inner("External isolation (Mcal/m^2/oC/day): ", NEXTINS, 6, 2);
  inner("Total isolation (Mcal/m^2/oC/day): ", NTOTINS, 6, 2);
  inner("Lowest critical temperature (oC): ", NLCT, 6, 2);
  inner("ME requirement for cold stress (Mcal/day): ", NMECOLD, 6, 2);
  s.blank(60).value("Heat stress correction factor: ", NHEATSTF, 6, 2).blank(60);
  s.value("NEm Requirement (Excluding heat and cold stress, Mcal/day): ", NNEMNOSTR, 6, 2);
  s.value("NEm Requirement (Including heat and cold stress, Mcal/day): ", NNEMREQ, 6, 2).blank(60);
  s.value("Diet NEm concentration (Mcal/kg KM): ", NDIETNEC, 6, 2);
  s.value("DMI requirement for meintenance (Kg/day): ", NDMIMAINT, 6, 2);
  s.value("ME requirement for meintenance (Mcal/day): ", NMEMAINT, 6, 2).blank(60);
  s.value("MP Requirement for Meintenance : ", NMPMAINT, 7, 1);
  inner("MP Requirement for scurf (g/day): ", NMPSCURF, 7, 1);
  inner("MP Requirement for Urine (g/day): ", NMPURINE, 7, 1);
  inner("MP Requirement for fecal (g/day): ", NMPFECAL, 7, 1);
  inner("Endogenous Requiremet (g/day): ", NMPENDOREQ, 7, 1);
  // The total repeats NMPMAINT under the component lines, which are printed from their own
  // members.
  inner("Total (g/day): ", NMPMAINT, 7, 1);
  s.blank(60).end_mark();
  SREPORT += s.str();
}

// ---- Growth and target weights ----

void NRC_DAIRYCATLE_2001::REPORTGROWTH() {
  Section s;
  // Growth lines are filled to 80, so the longest labels are not padded into a 60-wide field.
  auto v = [&s](std::string_view label, double value, int w, int d) { s.value(label, value, w, d, 80); };
  // Negative growth supply prints as 0.00. For example, -0.5 kg DMI for growth × 1.2 Mcal/kg gives
  // -0.6, shown as 0.00.
  auto not_below_zero = [](double value) { return MROUND(std::max(value, 0.0), 2); };
  s.text("GROWTH REQUIREMENTS:", 60).blank(80).text("Growth Requirements Account Entries:", 80);
  // The animal type comes from the first description line, or is empty when there is none.
  s.text("Animal Type: " + (ADESCLINES.empty() ? std::string() : ADESCLINES.front()), 80);
  v("Age (mont): ", NAGE, 3, 0);
  v("Liwe Weight (Kg): ", NBW, 7, 1);
  v("Adult weight (Kg): ", NMW, 7, 1);
  v("DMI (Kg): ", NDMIPRED, 6, 2);
  v("Rasyon ME (MCal/Kg): ", NMECONC, 5, 2);
  v("Ration NEm (MCal/Kg): ", NNELCONC, 5, 2);
  v("Ration NEg (MCal/Kg): ", NNEGCONC, 5, 2);
  s.blank(80).text("Growth Requirement Account:", 80);
  v("Reduced Body Weight (RBW, Kg): ", NSBW, 7, 1);
  v("Standard Reference Weight (SRW)-Adult RBW ratio: ", NSRWRATIO, 7, 3);
  v("Equivalent RBW (EQEBW, Kg): ", NEQSBW, 7, 1);
  v("Equivalent Empty Body Weight (EQEBW, Kg): ", NEQEBW, 7, 1);
  s.blank(80);
  // A heifer gets the full energy and MP allowance chain; every other type gets the target-gain
  // chain below.
  if (is_heifer()) {
    v("NE requirement for maintenance (Mcal/day): ", NNEMREQ, 6, 2);
    v("ME requirement for maintenance (Mcal/day): ", NMEMAINT, 6, 2);
    s.blank(80);
    v("Meintenance DMI (Kg/day): ", NDMIMAINT, 6, 2);
    s.blank(80);
    v("ME Requirement for pregnancy (Mcal/day): ", NMEPREG, 6, 2);
    v("DMI for pregnancy (Kg/day): ", NDMIPREG, 6, 2);
    s.blank(80);
    v("DMI available for growth(Kg/day): ", NDMIGROW, 6, 2);
    s.blank(80);
    v("NE available for growth (Mcal/day): ", not_below_zero(NDMIGROW * NNEGCONC), 6, 2);
    v("ME available for growth (Mcal/day): ", not_below_zero(NDMIGROW * NMECONC), 6, 2);
    v("Weight gain that can be achieved with ME (not pregnant, Kg/day): ", NADGALLOW, 6, 2);
    v("Weight gain that can be achieved with ME (pregnant, Kg/day): ", NADGALLOWP, 6, 2);
    s.blank(80);
    v("NP requirement for growth (NPg, g/day): ", NNPG, 6, 2);
    v("MP usage efficiency for NPg: ", NEFFMPNPG, 6, 2);
    v("MP requirement for growth (g/day): ", NMPGROW, 6, 2);
    s.blank(80);
    v("Meintenance MP requirement (g/day): ", NMPMAINT, 6, 2);
    v("MP requirement (maintenance + growth, g/day): ", NMPMAINT + NMPGROW, 7, 1);
    s.blank(80);
    v("MP available for AWG (without fötüs, Kg/day): ", NADGMPALW, 6, 2);
    v("MP available for AWG (with fötüs, Kg): ", NADGMPALWP, 6, 2);
  } else {
    // NADGENTER is entered in g/day and printed here in kg/day.
    v("Target weight gain (Kg/day): ", NADGENTER / 1000.0, 6, 2);
    v("EQEBG weight gain (Kg/day): ", NEBG, 6, 2);
    v("NE requirement for growth (Mcal/day): ", NNEGROW, 6, 2);
    s.blank(80);
    v("Ration NEL requirement for growth (Mcal/day): ", not_below_zero(NDMIGROW * NNELCONC), 6, 2);
    s.blank(80);
    v("NP requirement for growth (NPg, g/day): ", NNPG, 7, 1);
    v("MP usage efficiency for NPg: ", NEFFMPNPG, 6, 3);
    v("MP requirement for growth (g/day): ", NMPGROW, 7, 1);
    s.blank(80);
    v("MP requirement for meintenance (g/day): ", NMPMAINT, 7, 1);
    v("MP equirement (maint. + growth, g/day): ", NMPMAINT + NMPGROW, 7, 1);
  }
  s.blank(80).raw(centred("<>", 80));
  SREPORT += s.str();
}

void NRC_DAIRYCATLE_2001::REPORTTWANDADG() {
  // The heading contains non-ASCII letters, so its rule is sized by character count.
  const std::string h1 = centred("Reproductive Status", 30) + " " + centred("Target Age (month/day)", 18) + " " +
                         centred("Hedef Ağırlık (Kg)", 18);
  const std::string r1 = dashes(problem_text::char_count(h1));
  const std::string h2 = left("Stage of Animal", 50) + " " + centred("AWG, Kg/day", 12);
  const std::string r2 = dashes(h2.size());
  Section s;
  auto age_row = [&s](std::string_view label, double months, double weight) {
    // The bracket gives the age in days, months × 30.417 rounded to whole days: 15 months gives
    // 456.
    const std::string age = num(months, 3, 0) + " (" + num(MROUND(months * 30.417, 0), 4, 0) + ")";
    s.text(left(label, 30) + " " + right(age, 18) + " " + num_in(weight, 5, 0, 18), 80);
  };
  auto gain_row = [&s](std::string_view label, double gain) {
    // Target gains are printed with 3 decimals, right-aligned in 12 after a 50-wide label.
    s.text(left(label, 50) + " " + num_in(gain, 5, 3, 12), 80);
  };
  s.text("TARGET WEIGHT and AVERAGE DAILY WEIGHT GAIN:", 60).blank(60).text("Inputs Used in Calculation:", 80);
  s.value("Age (month): ", NAGE, 3, 0).value("Live Weight (Kg): ", NBW, 5, 1);
  s.value("Adult Weight (Kg): ", NMW, 5, 1).value("Fetus Weight (Kg): ", NCW, 4, 1);
  s.value("Gestation period (day): ", NDAYSPREG, 4, 0).blank(60);
  s.text("Calculation of Target Age and Weights:", 60).text(r1, 80).text(h1, 80).text(r1, 80);
  age_row("Breeding age:", NAGEBREED, NTWBREED);
  age_row("I. Calving age:", NAGECALV1, NTWCALV1);
  age_row("II. calving age:", NAGECALV2, NTWCALV2);
  age_row("III. calving age:", NAGECALV3, NTWCALV3);
  s.text(r1, 80);
  s.text("Target weights are calculated from adult weight. Factors, 1st pregnancy,", 90);
  s.text("I., II. and III. for calving, as 55%, 82%, 92% and 100%, respectively.", 90).blank(60);
  s.text("Target Average Weight Gain (AWG) :", 60).text(r2, 80).text(h2, 80).text(r2, 80);
  gain_row("Up to breeding age:", NADGUPBREED);
  s.blank(60);
  gain_row("I. until calving:", NADGCALV1);
  gain_row("I-II. between calving:", NADGCALV12);
  gain_row("II-III. between calving:", NADGCALV23);
  s.text(r2, 80).text("Body weights and AWGs are calculated based on full body weight. ", 90).blank(80).end_mark();
  SREPORT += s.str();
}

// ---- Pregnancy, lactation and reserves ----

void NRC_DAIRYCATLE_2001::REPORTPREGNANCY() {
  Section s;
  s.title("PREGNANCY REQUIREMENTS:").text("Inputs Used in Pregnancy Needs Calculation:", 60);
  s.value("Gestation period (day): ", NDAYSPREG, 5, 1).value("Expected calf birth weight (Kg): ", NCBW, 6, 2);
  s.text("Race: " + CBREED, 60).blank(60).text("Pregnancy Requirement Calculation:", 60);
  s.value("AWG for pregnancy (g/day): ", NADGPREG, 7, 1).value("Fetus and tissue weight (Kg): ", NCW, 6, 2);
  s.blank(60).value("ME requirement for pregnancy (Mcal/day): ", NMEPREG, 6, 2);
  s.value("NE requirement for pregnancy (Mcal/day): ", NNEPREG, 6, 2).blank(60);
  s.value("CP requirement for pregnancy (g/day): ", NCPPREG, 7, 1);
  // The closing mark is centred in 60 and then padded to a 90-wide line.
  s.value("MP need for pregnancy (g/day): ", NMPPREG, 7, 1).blank(60).end_mark(60, 90);
  SREPORT += s.str();
}

void NRC_DAIRYCATLE_2001::REPORTLACTATION() {
  Section s;
  s.text("LACTATION REQUIREMENTS:", 60).blank(60).text("Lactation Needs Calculation Entries: ", 60);
  s.value("Milk production (Kg/day): ", NMILKYLD, 5, 2).value("Milk fat (%): ", NMILKFATP, 5, 2);
  s.value("Real milk protein (%): ", NMILKTPP, 5, 2).value("Lactose (%): ", NLACTOSEP, 5, 2).blank(60);
  s.text("Lactation Requirements Calculation: ", 60);
  s.value("Fat yield (Kg/day): ", NMILKFAT, 5, 2).value("Energy content of milk (Mcal NEl/Kg): ", NMILKEN, 5, 2);
  s.value("Fat corrected milk production (Kg/day): ", NFCM, 5, 2);
  s.value("Amount of milk that can be produced with energy (Kg/day): ", NMILKBYNE, 5, 1);
  s.value("Milk protein yield (Kg/day): ", NMILKTP, 5, 2).value("NEl requirement (Mcal/day): ", NNELACT, 6, 2);
  s.blank(60).value("MP requirement for lactation (g/day): ", NMPLACT, 7, 1);
  s.value("Amount of milk that can be produced with protein (Kg/day): ", NMILKBYMP, 5, 1).blank(60).end_mark();
  SREPORT += s.str();
}

void NRC_DAIRYCATLE_2001::REPORTRESERVES() {
  // There are two spaces before the protein column, one more than between the other columns.
  const std::string h = centred("CS", 6) + " " + centred("Weight Factor", 12) + " " + centred("EBW, Kg", 10) + " " +
                        centred("Fat, Kg", 10) + "  " + centred("Protein, Kg", 12) + " " + centred("BE, Mcal", 10);
  const std::string r = dashes(h.size());
  Section s;
  auto v = [&s](std::string_view label, double value, int w, int d) { s.value(label, value, w, d, 80); };
  s.title("RESERVE REQUIREMENTSS:", 80);
  s.text("Data Used in Body Reserve Requirements Calculation:", 80);
  v("Body weight (Kg): ", NBW, 6, 1);
  v("Condition score (KS) : ", NCS, 5, 2);
  // This is partition cell (3,8), the same energy balance printed in the summary table.
  v("Energy balance (Mcal/Kg): ", part(3, 8), 5, 2);
  s.blank(80).text("Body Reserve Requirement Calculation:", 80).text(r, 80).text(h, 80).text(r, 80);
  // Row i is condition score 1 + 0.5 × i, so index 0 is 1.00 and index 8 is 5.00. Each
  // body-reserve array is read at the same index.
  for (std::size_t i = 0; i < 9; ++i) {
    s.text(centred(num(1.0 + 0.5 * static_cast<double>(i), 6, 2), 6) + " " + num_in(ACSWTFACT[i], 6, 3, 12) + " " +
               num_in(ACSEBW[i], 6, 1, 10) + " " + num_in(ACSFATKG[i], 5, 1, 10) + " " +
               num_in(ACSPROTKG[i], 5, 1, 12) + " " + num_in(ACSBODYEN[i], 6, 1, 10),
           80);
  }
  s.text(r, 80).text("EBW: Empty body weight, BE: Body energy", 80).blank(80);
  s.text("Effect of NEl Balance on Body Reserves:", 80);
  v("Reduced body weight (RBW): ", NSBW, 7, 3);
  // ACSEBW[2] is the third entry of the nine-point scale.
  v("Empty body weight (EBW, CS-3 için): ", ACSEBW[2], 7, 3);
  s.blank(80);
  v("Bir KS azalış için gerekli enerji miktarı (Mcal): ", NENCSLOSS, 7, 3);
  v("Amount of ration NEl energy corresponding to one CS decrease(Mcal): ", NNELCSLOSS, 7, 3);
  s.blank(80);
  v("Amount of energy required for one CS increase (Mcal): ", NENCSGAIN, 7, 3);
  v("Amount of ration NEl energy corresponding to one CS increase (Mcal): ", NNELCSGAIN, 7, 3);
  s.blank(80);
  // Days are printed with no decimals.
  v("Time required for one CS increase (day): ", NDAYSCS, 7, 0);
  s.blank(80);
  v("Daily weight change due to reserve (Kg/day): ", NRESWTCHG, 7, 3);
  v("MP provided for change in reserve (g/day): ", NMPRESLOSS, 7, 3);
  // As in the pregnancy section, "<>" is centred in 60 and the line is padded to 90.
  s.blank(80).end_mark(60, 90);
  SREPORT += s.str();
}

}  // namespace zelk::nrc
