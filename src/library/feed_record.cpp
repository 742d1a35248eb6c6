/*
 * Turns a confirmed record form into the editor's FormFeed, and supplies the codes and value lists
 * the forms offer. placed_feed picks the place from new_feed and save_as. It then copies the key
 * fields listed for the library kind out of FeedHandBack through member pointers, and the nutrient
 * values by row order. next_free_code and SYMGRUP read the codes the library already holds, so a
 * proposed code is unused. typed_value_cell and leading_number clean typed text.
 */
#include "library/feed_record.h"

#include <algorithm>
#include <map>

#include "core/number_cells.h"
#include "core/turkish_text.h"

namespace zelk {
namespace {

// One key field: the library field name and the FeedHandBack member whose text goes into it.
struct KeySlot {
  const char* field;
  std::string FeedHandBack::*slot;
  bool on_replace = true;  // written over an existing feed too (the NASEM UID and index stay)
};

// The key fields each kind writes, from which slot.
const std::vector<KeySlot>& key_slots(const std::string& crmtype) {
  using B = FeedHandBack;
  // Built once, on the first call. Each vector's order is the order in which the fields appear in
  // FormFeed::values.
  static const std::map<std::string, std::vector<KeySlot>, std::less<>> table{
      {"ZRegular", {{"YM_ADI", &B::YYADI}, {"FIATI", &B::YYFIATI}, {"GRUBU", &B::YYGRUBU}}},
      {"INRA2018",
       {{"INR_FKOD", &B::CYYINRFKOD},
        {"GRUBU", &B::CYYGRUBU},
        {"YM_ADI", &B::CYYADI},
        {"CUT_PRES", &B::CYYCUTPRES},
        {"GR_STAGE", &B::CYYGRSTAGE},
        {"GS_DETAI", &B::CYYGSDETAI},
        {"FIATI", &B::CYYFIATI}}},
      {"NASEM21",
       {{"UID", &B::CYYUID, false},
        {"FD_INDEX", &B::CYYFDINDEX, false},
        {"FD_TYPE", &B::CYYFDTYPE},
        {"FD_NAME", &B::CYYFDNAME},
        {"FD_CATEGRY", &B::CYYFDCATEG},
        {"FD_CONC", &B::CYYFDCONC},
        {"FD_PRICE", &B::CYYFDPRICE}}},
      {"NRC2001",
       {{"FEEDNAME", &B::CYYADI},
        {"CATEGORY", &B::CYYCATEGORY},
        {"ENEQCLASS", &B::CYYENEQCLASS},
        {"FORAGEDESC", &B::CYYFORAGE}}},
  };
  const auto it = table.find(crmtype);
  // Any kind not in the table, an empty one included, gets the regular library's three fields.
  return it != table.end() ? it->second : table.at("ZRegular");
}

std::string upper_trimmed(const std::string& text) { return TRUPPERQV(trim_blanks(text)); }

}  // namespace

std::string typed_value_cell(std::string_view typed, int decimals, int ceiling) {
  std::string kept;
  bool point = false;
  int after = 0;
  bool digits = false;
  for (char c : typed) {
    // Example: "12,3456" with decimals 2 and ceiling 4 keeps "12.34", rounds to 2 decimals and is
    // shown as 12.3400.
    if (c == ',') c = '.';
    // A minus is kept only as the first kept character. A later minus, a second point and any
    // other character are dropped.
    if (c == '-' && kept.empty()) {
      kept += c;
    } else if (c == '.' && !point) {
      point = true;
      kept += c;
    } else if (c >= '0' && c <= '9' && (!point || after < decimals)) {
      kept += c;
      digits = true;
      if (point) ++after;
    }
  }
  // Text with no digit, such as "-" or ".", gives an empty cell rather than 0.
  if (!digits) return {};
  return number_cell(MROUND(cell_value(kept), std::min(decimals, ceiling)), ceiling);
}

int leading_number(const std::string& text) {
  const std::string t = trim_blanks(text);
  int n = 0;
  for (const char c : t) {
    // Reading stops at the first non-digit: "0012 x" gives 12 and "x12" gives 0.
    if (c < '0' || c > '9') break;
    n = n * 10 + (c - '0');
  }
  return n;
}

FormFeed placed_feed(const LibraryKindRow& kind, const FeedHandBack& back, bool new_feed) {
  FormFeed feed;
  // Save As on an existing feed becomes CopyBelow, and Save becomes Replace.
  feed.place = new_feed ? FormFeed::Place::New : back.save_as ? FormFeed::Place::CopyBelow : FormFeed::Place::Replace;
  // Only a new INRA feed carries a record to go before. Other kinds leave at_record 0 and are
  // appended unless the command inserts.
  if (new_feed && kind.crmtype == "INRA2018") feed.at_record = back.DWIRECNO;
  for (const KeySlot& key : key_slots(kind.crmtype)) {
    // On Replace the NASEM UID and FD_INDEX are not written, so the library keeps the values it
    // already holds.
    if (feed.place == FormFeed::Place::Replace && !key.on_replace) continue;
    std::string value = back.*key.slot;
    // Example: an index typed "007a" is stored as "7".
    if (std::string_view(key.field) == "FD_INDEX") value = std::to_string(leading_number(value));
    feed.values.emplace_back(key.field, value);
  }
  // Regular libraries read YYDEGER and every other kind reads AYYDEGER. Only the edited value of
  // each row is kept, in row order.
  const auto& rows = kind.crmtype == "ZRegular" ? back.YYDEGER : back.AYYDEGER;
  for (const NutrientRow& row : rows) feed.nutrients.push_back(row.AVALUE);
  return feed;
}

std::vector<std::string> distinct_values(const LibraryTable& table, const std::string& field) {
  std::vector<std::string> values;
  const int c = table.field_pos(field);
  // A table without the field gives an empty list.
  if (c == 0) return values;
  for (int r = 1; r <= static_cast<int>(table.rows.size()); ++r) {
    const std::string v = trim_right_blanks(table.cell(r, c));
    // Only trailing blanks are removed before comparing, so " A" and "A" count as two values.
    if (!trim_blanks(v).empty() && std::find(values.begin(), values.end(), v) == values.end()) values.push_back(v);
  }
  return values;
}

std::string next_free_code(const std::string& code, const std::vector<std::string>& used) {
  const std::string t = trim_blanks(code);
  // Everything after the first two characters is the number part: its leading digits give the
  // start and its length gives the width, 4 when it is empty. Example: "FE12X" starts at 13 with
  // width 3 and offers FE013.
  const std::string prefix = t.substr(0, std::min<std::size_t>(2, t.size()));
  const std::string digits = t.size() > 2 ? t.substr(2) : std::string();
  const std::size_t width = digits.empty() ? 4 : digits.size();
  const auto taken = [&](const std::string& candidate) {
    // Used codes are trimmed, and both sides are upper-cased before comparing, so fe0002 blocks
    // FE0002.
    return std::any_of(used.begin(), used.end(),
                       [&](const std::string& u) { return upper_trimmed(u) == TRUPPERQV(candidate); });
  };
  for (int n = leading_number(digits) + 1;; ++n) {
    std::string number = std::to_string(n);
    // Numbers are zero-padded up to the width but never cut: FE9999 gives FE10000.
    if (number.size() < width) number.insert(0, width - number.size(), '0');
    const std::string candidate = prefix + number;
    if (!taken(candidate)) return candidate;
  }
}

InraCodePlace SYMGRUP(const LibraryTable& table, const std::string& prefix) {
  const int c = table.field_pos("INR_FKOD");
  std::vector<std::string> codes;
  for (int r = 1; r <= static_cast<int>(table.rows.size()); ++r) codes.push_back(trim_blanks(table.cell(r, c)));
  // The prefix must match the first two characters of the trimmed code exactly.
  const auto has_prefix = [&](const std::string& code) { return code.size() >= 2 && code.substr(0, 2) == prefix; };
  const auto first = std::find_if(codes.begin(), codes.end(), has_prefix);
  if (first == codes.end()) {
    // A new group starts after prefix + "0009". Its place is one past the last record, which the
    // editor appends.
    return {next_free_code(prefix + "0009", codes), static_cast<int>(codes.size()) + 1};
  }
  const auto end = std::find_if_not(first, codes.end(), has_prefix);
  // Example: codes AA0001, BB0001, BB0002 and CC0001 with prefix BB give BB0003, or the next
  // unused code. The place is 4, the record of CC0001, so the new feed goes right after the run.
  return {next_free_code(*(end - 1), codes), static_cast<int>(end - codes.begin()) + 1};
}

}  // namespace zelk
