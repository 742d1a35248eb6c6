/*
 * Keeps an NRC 2001 ration as rows of 11-character text cells (amount, share, price) and derives
 * footers, shares, amounts and basis conversions from those texts, using a per-row dry matter list
 * taken from the feed library records. It also builds the animal input list and its display lines.
 * It reads and writes the ration table: the feed rows fill the records from the top, record 1's
 * ANIMDESC holds the basis flag and the description lines, and record 2's holds the animal inputs.
 * `fetch_feed_records` drops rows missing from the library, so its records run parallel to the
 * remaining rows; `dry_matter_of` and `run_arguments` rely on that shared index.
 */
#include "formulation/nrc2001_ration.h"

#include <algorithm>

#include "core/number_cells.h"
#include "core/problem/problem_text.h"
#include "core/turkish_text.h"
#include "formulation/picker_adds.h"
#include "formulation/picker_library.h"
#include "models/requirement_rows.h"

namespace zelk::nrc01 {

namespace {

double value_of(std::string_view text) { return cell_value(text); }
// A dry matter list shorter than the rows counts the extra feeds as having no dry matter.
double dm_of(const DryMatter& dm, std::size_t k) { return k < dm.size() ? dm[k] : 0.0; }
bool contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }
std::string trimmed(std::string_view text) { return problem_text::trim(text); }
// Only leading blanks go; an all-blank text gives an empty string.
std::string left_trimmed(std::string_view text) {
  const auto start = text.find_first_not_of(' ');
  return start == std::string_view::npos ? std::string() : std::string(text.substr(start));
}

// `n` counts from 1; 0 or past the end gives empty text, as does an element that holds no text,
// flag or number.
std::string text_item(const std::vector<DbfValue>& items, std::size_t n) {
  if (n == 0 || n > items.size()) return {};
  const DbfValue& v = items[n - 1];
  if (const auto* s = std::get_if<std::string>(&v)) return *s;
  if (const auto* b = std::get_if<bool>(&v)) return *b ? ".T." : ".F.";
  if (const auto* d = std::get_if<double>(&v)) return description_number(*d, 11, 3);
  return {};
}

// The member pointer picks the column, so one loop sums amounts or shares.
double sum_of(const std::vector<RationRow>& rows, std::string RationRow::*cell) {
  double total = 0;
  for (const RationRow& r : rows) total += value_of(r.*cell);
  return total;
}

// Footers show blanks rather than a zero total.
std::string blank_footer_or(double total, int decimals) { return total == 0.0 ? kBlankCell : text11(total, decimals); }

}  // namespace

// The amount cell keeps 3 decimals; shares and prices keep 2, the same counts `text11` is given
// for those columns elsewhere.
std::string typed_amount(std::string_view text) { return SDAYA2(text, 3, 4); }
std::string typed_share_or_price(std::string_view text) { return SDAYA2(text, 2, 4); }

// Rounds first, so the 11-character text shows the rounded value.
std::string text11(double x, int decimals) { return fixed_width_number(MROUND(x, decimals), 11, decimals); }

std::string amount_total(const std::vector<RationRow>& rows) {
  return blank_footer_or(sum_of(rows, &RationRow::amount), 3);
}

// Rounding before the zero test blanks a footer whose shares sum to less than 0.005.
std::string share_total(const std::vector<RationRow>& rows) {
  return blank_footer_or(MROUND(sum_of(rows, &RationRow::percent), 2), 2);
}

// Rows with a blank price add nothing. On the dry-matter basis the amount is turned back into as
// fed: 5 kg DM at 50 % DM is 10 kg, and at price 2 that adds 20.00. A feed with 0 % DM costs 0,
// and each row's cost is rounded to 2 decimals before it is summed.
std::string ration_cost(const std::vector<RationRow>& rows, const DryMatter& dm, bool dm_base) {
  double cost = 0;
  for (std::size_t k = 0; k < rows.size(); ++k) {
    if (problem_text::is_blank(rows[k].price)) continue;
    const double amount = value_of(rows[k].amount);
    double as_fed = amount;
    if (dm_base) as_fed = dm_of(dm, k) == 0.0 ? 0.0 : amount / (dm_of(dm, k) / 100.0);
    cost += MROUND(value_of(rows[k].price) * as_fed, 2);
  }
  // Rounds away the residue of summing rounded parts; a zero cost stays 0 so the footer is blank.
  if (cost != 0.0) cost = MROUND(cost, 2);
  return blank_footer_or(cost, 2);
}

// Unlike the footers, the set-up totals always show a number, 0.000 included.
std::string setup_amount_total(const std::vector<RationRow>& rows) {
  return text11(sum_of(rows, &RationRow::amount), 3);
}

std::string setup_share_total(const std::vector<RationRow>& rows) {
  return text11(MROUND(sum_of(rows, &RationRow::percent), 2), 2);
}

// Divides by the amount footer's value, not by a fresh sum of the rows. For amounts 3 and 1 with
// footer 4.000, the shares are 75.00 and 25.00 and the returned footer is 100.00. A zero footer
// leaves the rows untouched.
std::optional<std::string> shares_from_amounts(std::vector<RationRow>& rows, std::string_view total_footer,
                                               std::string* message) {
  const double total = value_of(total_footer);
  if (total == 0.0) {
    if (message) *message = kEnterAmountsFirst;
    return std::nullopt;
  }
  double sum = 0;
  for (RationRow& r : rows) {
    const double p = value_of(r.amount) / total * 100.0;
    r.percent = text11(p, 2);
    sum += p;
  }
  return blank_footer_or(MROUND(sum, 2), 2);
}

// Needs a nonzero amount total and a share footer of exactly 100. A 25.00 share of an 8.000 total
// becomes 2.000.
bool amounts_from_shares(std::vector<RationRow>& rows, std::string_view total_footer, std::string_view share_footer,
                         std::string* message) {
  const double total = value_of(total_footer);
  if (total == 0.0) {
    if (message) *message = kEnterAmountsFirst;
    return false;
  }
  if (value_of(share_footer) != 100.0) {
    if (message) *message = kSharesTo100;
    return false;
  }
  for (RationRow& r : rows) r.amount = text11(value_of(r.percent) / 100.0 * total, 3);
  return true;
}

// Each amount is scaled by its dry matter: 10 kg at 40 % becomes 4.000. The returned total text
// sums the unrounded values; without rows there is nothing to return.
std::optional<std::string> convert_to_dm(std::vector<RationRow>& rows, const DryMatter& dm) {
  if (rows.empty()) return std::nullopt;
  double total = 0;
  for (std::size_t k = 0; k < rows.size(); ++k) {
    const double d = value_of(rows[k].amount) * (dm_of(dm, k) / 100.0);
    total += d;
    rows[k].amount = text11(d, 3);
  }
  return text11(total, 3);
}

// 4 kg DM at 40 % becomes 10.000. A feed without dry matter is set to 0.000 and left out of the
// total.
std::optional<std::string> convert_to_af(std::vector<RationRow>& rows, const DryMatter& dm) {
  if (rows.empty()) return std::nullopt;
  double total = 0;
  for (std::size_t k = 0; k < rows.size(); ++k) {
    if (dm_of(dm, k) == 0.0) {
      rows[k].amount = text11(0, 3);
      continue;
    }
    const double a = value_of(rows[k].amount) / (dm_of(dm, k) / 100.0);
    total += a;
    rows[k].amount = text11(a, 3);
  }
  return text11(total, 3);
}

// ---- Animal description ----

Animal animal_of(const std::vector<std::string>& description) {
  // The checks match the first lines `description_lines` writes; "Type: Pregnant/Lactating Cow" is
  // found through "Lactating Cow".
  if (description.empty()) return Animal::None;
  const std::string& first = description.front();
  if (contains(first, "Calf/Veal")) return Animal::Calf;
  if (contains(first, "Breeding Heifer")) return Animal::Heifer;
  if (contains(first, "Dry Cow")) return Animal::DryCow;
  if (contains(first, "Lactating Cow")) return Animal::LactatingCow;
  return Animal::None;
}

// `item` reads the 1-based picker index `n` from a list; an index out of range gives an empty
// text. A calf gets a four-element list. Every other animal gets `kAnimalInputs` elements, with
// slot 0 naming the type.
std::vector<DbfValue> animal_inputs(const nrc::Nrc2001Pages& p) {
  auto item = [](const std::vector<std::string>& list, int n) {
    return n >= 1 && n <= static_cast<int>(list.size()) ? list[static_cast<std::size_t>(n - 1)] : std::string();
  };
  const std::string type = trimmed(p.animal_type());
  if (type == nrc::kCalfText) {
    return {std::string("Young Calf"), p.BCA, p.BSICAKLIK, p.ADG};
  }
  std::vector<DbfValue> in(kAnimalInputs);
  in[1] = p.YAS, in[2] = p.CA, in[3] = p.GEBSUR, in[4] = p.KS, in[5] = p.BLAMAYASI, in[6] = p.BLAMARALIGI;
  in[7] = p.ERGAG, in[8] = p.ERAGIRKORTHES, in[9] = p.BDOGAG, in[10] = p.BDAG_ERAGHES;
  in[11] = item(nrc::kBreeds, p.HIRKI), in[12] = p.TEMP, in[13] = p.PTEMP, in[14] = p.WINSPEED;
  in[15] = p.grazing;
  // Without grazing, the topography, distance and trip slots stay empty.
  if (p.grazing) {
    in[16] = item(nrc::kTopographies, p.TPGRFY), in[17] = p.DISTANCE, in[18] = p.OWTRIP;
  }
  in[19] = item(nrc::kCoats, p.COATCON), in[20] = item(nrc::kHeatStress, p.HSTRES), in[21] = p.HDEPTH;
  // Any night-cooling choice other than "No", including an index out of range, is stored as TRUE.
  in[22] = item(nrc::kNightCooling, p.NCOOL) != "No";
  if (type == nrc::kBreedingHeiferText) {
    in[0] = std::string("Replacement Heifer"), in[23] = p.ADG, in[24] = p.ADG_MODEL;
  } else if (type == nrc::kLactatingCowText) {
    in[0] = std::string("Lactating Cow"), in[25] = p.SVSURE, in[26] = p.LAKSA, in[27] = p.SV, in[28] = p.SYAGI;
    in[29] = p.SPROTEINI, in[30] = p.real_protein, in[31] = p.LAKTOZ;
  } else {
    in[0] = std::string("Dry Cow");
  }
  return in;
}

// `n` is the 1-based element, so element 2 is slot 1 of `animal_inputs`. A lactating cow's milk
// yield, for example, is element 28, slot 27. An unknown type gives no lines.
std::vector<std::string> description_lines(const std::vector<DbfValue>& in) {
  auto both = [&in](std::size_t n) { return trimmed(text_item(in, n)); };
  auto left = [&in](std::size_t n) { return left_trimmed(text_item(in, n)); };
  const std::string type = trimmed(text_item(in, 1));
  if (type == "Young Calf") {
    return {"Type: Calf/Veal", "Live Weight (Kg): " + both(2), "Desired Weight Gain (g/day): " + both(4),
            "Environmental Temperature (oC): " + both(3)};
  }
  if (type == "Dry Cow") {
    // For dry cows and heifers the age and genotype lose only their leading blanks.
    return {"Type: Dry Cow",          "Genotype: " + left(12),
            "Age (Month): " + left(2), "Live Weight (Kg): " + both(3),
            "Condition Score (CS): " + both(5), "Number of Days in Pregnancy: " + both(4)};
  }
  if (type == "Lactating Cow") {
    return {"Type: Pregnant/Lactating Cow",          "Age (month): " + both(2),
            "Genotype: " + both(12),                 "Live Weight (Kg): " + both(3),
            "Condition Score (KS): " + both(5),      "Milk Production Period (day): " + both(26),
            "Milk Yield (Kg/day): " + both(28),      "Milk Fat Test (%): " + both(29),
            "Number of Days in Pregnancy: " + both(4), "Number of Lactations: " + both(27)};
  }
  if (type == "Replacement Heifer") {
    return {"Type: Breeding Heifer",           "Age (month): " + left(2),
            "Genotype: " + left(12),           "Live Weight (Kg): " + both(3),
            "Condition Score (CS): " + both(5), "Desired Weight Gain (g/day): " + both(24),
            "Number of Days in Pregnancy: " + both(4)};
  }
  return {};
}

// ---- Ration file ----

std::vector<DbfField> ration_file_fields() {
  return {{"FEEDCODE", 'N', 4, 0}, {"FEEDNAME", 'C', 35, 0}, {"FEEDQTY", 'C', 11, 0},
          {"FEEDPERC", 'C', 11, 0}, {"FEEDPRIC", 'C', 11, 0}, {"ANIMDESC", 'C', 320, 0}};
}

// Splits a stored ANIMDESC text back into its elements at each comma.
std::vector<std::string> split_elements(std::string_view text) { return QVSTRING2ARRAY(text, ","); }

namespace {
// An element as stored: a comma inside it would split it when read back, so it becomes a point (a
// typed "12,5" is the number 12.5).
std::string element(std::string text) {
  std::replace(text.begin(), text.end(), ',', '.');
  return text + ",";
}
}  // namespace

// With the dry-matter basis and lines "Type: Dry Cow" and "Genotype: Jersey", the text is
// ".T.,Type: Dry Cow,Genotype: Jersey," with a comma after every element.
std::string description_text(bool dm_base, const std::vector<std::string>& description) {
  std::string out = dm_base ? ".T.," : ".F.,";
  for (const std::string& line : description) out += element(line);
  return out;
}

// Flags become ".T."/".F.", empty elements "nil", and numbers 11-character texts with 3 decimals,
// each followed by a comma.
std::string inputs_text(const std::vector<DbfValue>& inputs) {
  std::string out;
  for (const DbfValue& v : inputs) {
    if (const auto* b = std::get_if<bool>(&v)) {
      out += *b ? ".T.," : ".F.,";
    } else if (std::holds_alternative<std::monostate>(v)) {
      out += "nil,";
    } else if (const auto* d = std::get_if<double>(&v)) {
      out += element(description_number(*d, 11, 3));
    } else {
      out += element(std::get<std::string>(v));
    }
  }
  return out;
}

// The first token picks the length, so surplus tokens are dropped and missing ones stay empty.
// "nil" becomes an empty element and every other token stays text, so a flag reloads as ".T."
// rather than as a logic value.
std::vector<DbfValue> inputs_from_text(std::string_view text) {
  const std::vector<std::string> parts = split_elements(trimmed(text));
  if (parts.empty()) return {};
  const std::size_t length = parts.front() == "Young Calf" ? kCalfInputs : kAnimalInputs;
  std::vector<DbfValue> inputs(length);
  for (std::size_t i = 0; i < length && i < parts.size(); ++i) {
    if (parts[i] != "nil") inputs[i] = parts[i];
  }
  return inputs;
}

// Every record is scanned, including the two that carry ANIMDESC. Records with code 0 or a blank
// name are skipped, and a code `feed_code_of` rejects lists the feed's name as refused. Cells are
// padded to 11 characters, and without a FEEDPRIC field prices are blank.
RationFile read_ration_table(DbfTable& table) {
  RationFile file;
  file.has_price = table.field_pos("FEEDPRIC") > 0;
  for (table.go_top(); !table.eof(); table.skip()) {
    const double code = table.get_number("FEEDCODE").value_or(0.0);
    const std::string name = table.get_string("FEEDNAME");
    if (code == 0.0 || problem_text::is_blank(name)) continue;
    const std::optional<int> usable = feed_code_of(code);
    if (!usable) {
      file.refused.push_back(trimmed(name));
      continue;
    }
    RationRow row;
    row.code = *usable, row.name = name;
    row.amount = problem_text::pad_right(table.get_string("FEEDQTY"), 11);
    row.percent = problem_text::pad_right(table.get_string("FEEDPERC"), 11);
    row.price = file.has_price ? problem_text::pad_right(table.get_string("FEEDPRIC"), 11) : kBlankCell;
    file.rows.push_back(row);
  }
  table.go_top();
  file.description = split_elements(trimmed(table.get_string("ANIMDESC")));
  // Only a leading ".T."/".F." token is a basis flag; without one `basis_read` stays false and the
  // token counts as a description line.
  if (!file.description.empty() && (file.description.front() == ".T." || file.description.front() == ".F.")) {
    file.dm_base = file.description.front() == ".T.";
    file.basis_read = true;
    file.description.erase(file.description.begin());
  }
  // A table with a single record has no animal inputs to read.
  if (table.record_count() >= 2) {
    table.go_to(2);
    file.inputs = inputs_from_text(table.get_string("ANIMDESC"));
  }
  return file;
}

std::optional<std::string> ration_save_misfit(const DbfTable& table, const RationFile& file) {
  std::vector<std::string> descriptions;
  // An empty description saves neither ANIMDESC text.
  if (!file.description.empty()) {
    descriptions = {description_text(file.dm_base, file.description), inputs_text(file.inputs)};
  }
  return save_misfit(table, file.rows, descriptions);
}

// Nothing is written when `ration_save_misfit` finds a misfit. `put` skips fields the table lacks,
// and `ok` collects every failure.
bool write_ration_table(DbfTable& table, const RationFile& file) {
  if (ration_save_misfit(table, file)) return false;
  const bool price = table.field_pos("FEEDPRIC") > 0;
  bool ok = true;
  auto put = [&](const char* name, const DbfValue& v) {
    if (table.field_pos(name) > 0) ok = table.put(name, v) && ok;
  };
  // Records 1 and 2 are made first when missing, so the description texts always have their
  // records.
  if (table.record_count() == 0) {
    ok = table.append() && ok;
  } else {
    ok = table.go_top() && ok;
  }
  if (!file.description.empty()) put("ANIMDESC", description_text(file.dm_base, file.description));
  if (table.record_count() < 2) {
    ok = table.append() && ok;
  } else {
    ok = table.go_to(2) && ok;
  }
  if (!file.description.empty()) put("ANIMDESC", inputs_text(file.inputs));
  // Feed rows start again at record 1, sharing the records that hold ANIMDESC.
  table.go_top();
  for (std::size_t i = 0; i < file.rows.size(); ++i) {
    const RationRow& r = file.rows[i];
    if (table.eof()) ok = table.append() && ok;
    put("FEEDCODE", static_cast<double>(r.code));
    put("FEEDNAME", r.name);
    put("FEEDQTY", r.amount);
    put("FEEDPERC", r.percent);
    if (price) put("FEEDPRIC", r.price);
    table.skip();
  }
  // Leftover records get code 0 and a blank name, which `read_ration_table` skips, so removed
  // feeds do not come back.
  for (; !table.eof(); table.skip()) {
    put("FEEDCODE", 0.0);
    put("FEEDNAME", std::string());
    put("FEEDQTY", std::string());
    put("FEEDPERC", std::string());
    if (price) put("FEEDPRIC", std::string());
  }
  return table.commit() && ok && !table.broken();
}

std::string new_ration_file_name(std::string_view typed) {
  std::string name = trimmed(typed);
  // A trailing ".MAK" in any case is dropped before the extension is added; a name that is only
  // ".MAK" keeps it.
  if (name.size() > 4 && problem_text::upper_plain(name.substr(name.size() - 4)) == ".MAK") name.resize(name.size() - 4);
  return CHRCONT(name) + ".MAK";
}

// ---- Library records of the ration ----

FetchedRecords fetch_feed_records(PickerLibrary& library, std::vector<RationRow>& rows) {
  // `found[k]` holds the 1-based library record of row k, 0 while unmatched. The scan stops once
  // every row is matched, and rows sharing a code all take the first record with that code.
  FetchedRecords out;
  std::vector<std::size_t> found(rows.size(), 0);
  std::size_t left = rows.size();
  for (std::size_t r = 1; r <= library.record_count() && left > 0; ++r) {
    library.go_to(r);
    const int code = static_cast<int>(problem_text::val(library.text("CODE")));
    for (std::size_t k = 0; k < rows.size(); ++k) {
      if (found[k] != 0 || rows[k].code != code) continue;
      found[k] = r;
      --left;
      const std::string name = library.text("FEEDNAME");
      // Names are compared on their first 20 padded characters; a differing name is replaced by
      // the library's and the change is reported.
      if (problem_text::pad_right(rows[k].name, 20) != problem_text::pad_right(name, 20)) {
        rows[k].name = name;
        out.changed = true;
      }
    }
  }
  std::vector<RationRow> kept;
  // Unmatched rows are removed and listed, so `records` and the kept rows stay parallel.
  for (std::size_t k = 0; k < rows.size(); ++k) {
    if (found[k] == 0) {
      out.missing.push_back(trimmed(rows[k].name));
      out.changed = true;
      continue;
    }
    std::vector<SampleRecord> record;
    OMAT_YMEKLE(library, {found[k]}, record);
    out.records.push_back(record.front());
    kept.push_back(rows[k]);
  }
  rows = std::move(kept);
  return out;
}

// The list has one entry per row; 0 stays wherever a record is missing, is too short or holds no
// number at the DM position.
DryMatter dry_matter_of(const std::vector<std::string>& fields, const std::vector<std::vector<DbfValue>>& records,
                        std::size_t rows) {
  DryMatter dm(rows, 0.0);
  const std::size_t at = field_position(fields, "DM");
  for (std::size_t k = 0; k < rows && k < records.size(); ++k) {
    if (at < records[k].size()) {
      if (const auto* d = std::get_if<double>(&records[k][at])) dm[k] = *d;
    }
  }
  return dm;
}

std::vector<std::string> missing_model_fields(const std::vector<std::string>& fields) {
  // Four text fields, then each name the ZELK_NRC01_FEED_NUMBERS macro lists, turned into a
  // string.
  static const std::vector<std::string> kNeeded = {"FEEDNAME", "CATEGORY", "ENEQCLASS", "FORAGEDESC",
#define ZELK_NRC01_NAME(name) #name,
                                                   ZELK_NRC01_FEED_NUMBERS(ZELK_NRC01_NAME)
#undef ZELK_NRC01_NAME
  };
  return missing_fields(fields, kNeeded);
}

// ---- Evaluation run ----

RunArguments run_arguments(const std::vector<std::string>& fields, const std::vector<std::vector<DbfValue>>& records,
                           const std::vector<RationRow>& rows, bool dm_base, std::string_view amount_footer) {
  // Each record is resized to the field count and then gets the row's dry matter kg and price, so
  // the model sees fields.size() + 2 values per feed.
  RunArguments args;
  args.feeds.fields = fields;
  const std::size_t dm_pos = field_position(fields, "DM");
  std::vector<double> dry_matter;
  for (std::size_t k = 0; k < records.size() && k < rows.size(); ++k) {
    std::vector<DbfValue> record = records[k];
    record.resize(fields.size());
    const double amount = value_of(rows[k].amount), price = value_of(rows[k].price);
    double dm = amount;
    // On the as-fed basis 10 kg at 40 % DM gives 4 kg; on the dry-matter basis the amount is
    // already dry matter and no shares are made.
    if (!dm_base) {
      const auto* pct = dm_pos < record.size() ? std::get_if<double>(&record[dm_pos]) : nullptr;
      dm = amount * ((pct ? *pct : 0.0) / 100.0);
      dry_matter.push_back(dm);
      args.total += dm;
    }
    record.push_back(dm);
    record.push_back(price);
    args.feeds.rows.push_back(std::move(record));
  }
  // On the dry-matter basis the total comes from the footer text rather than from the rows.
  if (dm_base) {
    args.total = value_of(amount_footer);
  } else {
    args.total = MROUND(args.total, 3);
    // A ration without dry matter has no shares; the model refuses its zero total with its own warning.
    for (double dm : dry_matter) args.shares.push_back(args.total == 0.0 ? 0.0 : dm / args.total * 100.0);
  }
  return args;
}

// On the as-fed basis each feed's share of the estimate is turned back into as fed: an estimate of
// 20 kg, a 25 % share and 50 % DM give 10 kg. Feeds without dry matter are skipped.
std::string rescaled_total(double estimate, bool dm_base, const std::vector<double>& shares, const DryMatter& dm) {
  if (dm_base) return fixed_width_number(estimate, 11, 3);
  double total = 0;
  for (std::size_t k = 0; k < shares.size(); ++k) {
    if (dm_of(dm, k) == 0.0) continue;
    total += (shares[k] / 100.0 * estimate) / (dm_of(dm, k) / 100.0);
  }
  return fixed_width_number(MROUND(total, 3), 11, 3);
}

// Codes count from 1, and at most 11 sections are read.
std::vector<int> section_codes(const std::vector<bool>& ticked) {
  std::vector<int> codes;
  for (std::size_t i = 0; i < ticked.size() && i < 11; ++i) {
    if (ticked[i]) codes.push_back(static_cast<int>(i) + 1);
  }
  return codes;
}

std::vector<bool> sections_enabled(Animal animal) {
  std::vector<bool> enabled(11, true);
  // A calf keeps only sections 1 and 11; a heifer loses section 10.
  if (animal == Animal::Calf) std::fill(enabled.begin() + 1, enabled.begin() + 10, false);
  if (animal == Animal::Heifer) enabled[9] = false;
  return enabled;
}

std::vector<bool> sections_selected(Animal animal) {
  std::vector<bool> ticked(11, false);
  // Sections 1 and 11 are always ticked; cows and heifers add 2 to 9, cows also 10.
  ticked[0] = ticked[10] = true;
  const bool cow = animal == Animal::DryCow || animal == Animal::LactatingCow;
  if (cow || animal == Animal::Heifer) std::fill(ticked.begin() + 1, ticked.begin() + 9, true);
  if (cow) ticked[9] = true;
  return ticked;
}

}  // namespace zelk::nrc01
