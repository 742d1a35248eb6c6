/*
 * Holds the beef model's four input pages as text and moves them between the problem's kept
 * arrays, the page defaults, the OK checks and the model's inputs. refill reads the kept arrays
 * through fixed layouts into BeefPages, and kept_arrays writes them back in the same element
 * order. ok_check stops at the first blank or impossible field, and inputs_from_pages turns the
 * texts into numbers for BeefInputs. Page 4 is only set up, read, kept, checked and converted for
 * milking cows, dry cows and breeding heifers. A per-type memory of the last OK pages, plus a
 * snapshot of the problem's kept arrays at that OK, lets start_pages hand them back while the
 * problem still holds the same arrays.
 */
#include "models/nrc/beef_pages.h"

#include <cmath>
#include <map>

#include "core/number_cells.h"
#include "core/problem/problem_text.h"
#include "models/requirement_rows.h"

namespace zelk::nrc {

namespace {

using problem_text::trim;
using problem_text::val;
using Kind = KeptElement::Kind;
using F = BeefField;

// Items are 1-based: item 1 is list[0]. Item 0, a negative item or one past the end gives the
// shared empty string, so callers can always take a reference.
const std::string& item_text(const std::vector<std::string>& list, int item) {
  static const std::string kNone;
  return item >= 1 && item <= static_cast<int>(list.size()) ? list[static_cast<std::size_t>(item - 1)] : kNone;
}

// The kept arrays store flags as these two texts; refill compares against ".T." when reading them
// back.
std::string flag(bool on) { return on ? ".T." : ".F."; }
std::string item(int n) { return std::to_string(n); }
int item_of(const std::string& text) { return static_cast<int>(val(text)); }
bool empty(const std::string& t) { return trim(t).empty(); }

KeptElement text() { return {Kind::Text, 0, false}; }
KeptElement flag_element() { return {Kind::Flag, 0, false}; }
KeptElement item_element(std::size_t items) { return {Kind::Item, static_cast<int>(items), false}; }

// Element order here must match kept_arrays' page1 and the indices refill reads: 0 age, 1 gender,
// 2-5 weights and score, 6 fatness, 7-9 the three breeding-system flags, 10-12 the three breeds.
const std::vector<KeptElement>& page1_layout() {
  static const std::vector<KeptElement> layout = {
      text(),          item_element(kGenders.size()), text(), text(), text(), text(),
      item_element(kFatnessLevels.size()), flag_element(), flag_element(), flag_element(),
      item_element(kBreedTable.size()), item_element(kBreedTable.size()), item_element(kBreedTable.size())};
  return layout;
}

// The two adjustment rates are kept as an item that is 0 for a typed value: checked below.
const std::vector<KeptElement>& page2_layout() {
  // Elements 7 and 8 (the two adjustment rates) are plain text in the layout so a 0 item passes
  // read_kept_array; refill then requires them to be item_or_typed.
  static const std::vector<KeptElement> layout = {
      item_element(kAdditives.size()), flag_element(), flag_element(), item_element(kTerrains.size()), text(),
      text(), text(), text(), text(), item_element(kMicrobialYields.size()), text(), text(), text()};
  return layout;
}

// The hair depth is kept as an item that is 0 for a typed value: checked below.
const std::vector<KeptElement>& page3_layout() {
  // Element 8 (hair depth) is text in the layout for the same reason as page 2's rates: refill
  // checks it with item_or_typed.
  static const std::vector<KeptElement> layout = {text(),
                                                  text(),
                                                  text(),
                                                  item_element(kHeatStressItems.size()),
                                                  item_element(kYesNo.size()),
                                                  item_element(kMudItems.size()),
                                                  item_element(kCoatItems.size()),
                                                  item_element(kSkinItems.size()),
                                                  text()};
  return layout;
}

const std::vector<KeptElement>& page4_layout() {
  // Twelve text elements, in the order of the fields array in refill and of kept_arrays' page4.
  static const std::vector<KeptElement> layout(12, text());
  return layout;
}

// An item that may also be 0 (a typed value the list does not hold).
bool item_or_typed(const std::string& text, std::size_t items) {
  // Rejects empty text, anything but digits, and more than four digits, which also keeps stoi
  // within int range. With 5 items, "0" and "3" pass, "7" and "-1" fail.
  if (text.empty() || text.size() > 4 || text.find_first_not_of("0123456789") != std::string::npos) return false;
  return std::stoi(text) <= static_cast<int>(items);
}

// Decimal places SDAYA uses in normalise_field; fields not listed get 0.
int decimals_of(BeefField f) {
  switch (f) {
    case F::CANAG:
    case F::ICAARTISI:
    case F::PIKVERIMZAMANI:
    case F::IPM:
    case F::RTIPI:
    case F::EFEKKILUZ:
      return 1;
    case F::PIKSUTVERIMI:
    case F::SUTYAGI:
    case F::SUTPPROTEINI:
    case F::SUTSNF:
    case F::BUZAGARALIGI:
    case F::BEKBUZDOGAG:
    case F::GUSIZE:
    case F::OTLAK_TDNMUH:
      return 2;
    default:
      return 0;
  }
}

// The boxes that take a typed value; only a typed value (none of the items) is normalised.
const std::vector<std::string>* box_items(BeefField f) {
  // Only these four fields have a list of ready values; any other field returns nullptr and is
  // filtered before normalising.
  switch (f) {
    case F::DNEY:
    case F::DNEV:
      return &kAdjustRates;
    case F::RTSBMO:
      return &kRationTdn;
    case F::RTIPI:
      return &kEndfLevels;
    default:
      return nullptr;
  }
}

// A breed value as the field shows it: up to two decimals, trailing zeros dropped (31, 7.5, 34.12).
std::string breed_value_text(double value) {
  // With two decimals, 7.50 becomes 7.5 and 31.00 becomes 31; the loop only runs when a point
  // exists, so an integer such as 30 keeps its zero.
  std::string text = description_number(value, 6, 2);
  if (text.find('.') != std::string::npos) {
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
  }
  return text;
}

// Applied both to kept elements and to the two measurements of live_weight_estimate before val
// reads them.
std::string no_commas(std::string text) {
  for (char& c : text) {
    if (c == ',') c = '.';
  }
  return text;
}

}  // namespace

// Relies on the BeefField order: page 1 fields up to ICAARTISI, then page 4 up to BEKBUZDOGAG,
// then page 2 up to RTIPI, and every later field on page 3.
int page_of(BeefField f) {
  if (f <= F::ICAARTISI) return 1;
  if (f <= F::BEKBUZDOGAG) return 4;
  if (f <= F::RTIPI) return 2;
  return 3;
}

// Returns the 1-based position of the trimmed caption in kBeefTypeCaptions, or 0 when none
// matches; the list entries themselves are compared untrimmed.
int GETBCTYPE(const std::string& caption) {
  const std::string t = trim(caption);
  for (std::size_t i = 0; i < kBeefTypeCaptions.size(); ++i) {
    if (t == kBeefTypeCaptions[i]) return static_cast<int>(i + 1);
  }
  return 0;
}

bool has_cow_page(int type) { return type == kMilkingCow || type == kDryCow || type == kBreedingHeifer; }

std::vector<std::string> breed_names() {
  std::vector<std::string> names;
  // Same order as BMR_AMULTIPLIERS, so a breed item n names row n-1.
  for (const BreedRow& row : BMR_AMULTIPLIERS()) names.emplace_back(row.name);
  return names;
}

std::string& BeefPages::text(BeefField f) {
  // Shares the const overload's switch; the cast away of const is on the object this non-const
  // call was made on.
  return const_cast<std::string&>(static_cast<const BeefPages&>(*this).text(f));
}

const std::string& BeefPages::text(BeefField f) const {
  switch (f) {
    case F::YAS: return YAS;
    case F::CANAG: return CANAG;
    case F::KONSKOR: return KONSKOR;
    case F::BSAGIR: return BSAGIR;
    case F::ICAARTISI: return ICAARTISI;
    case F::GEBELIKSURESI: return GEBELIKSURESI;
    case F::SUTVERIMSURESI: return SUTVERIMSURESI;
    case F::LAKSAYISI: return LAKSAYISI;
    case F::PIKSUTVERIMI: return PIKSUTVERIMI;
    case F::PIKVERIMZAMANI: return PIKVERIMZAMANI;
    case F::LAKSURESI: return LAKSURESI;
    case F::SUTYAGI: return SUTYAGI;
    case F::SUTPPROTEINI: return SUTPPROTEINI;
    case F::SUTSNF: return SUTSNF;
    case F::DKULYASI: return DKULYASI;
    case F::BUZAGARALIGI: return BUZAGARALIGI;
    case F::BEKBUZDOGAG: return BEKBUZDOGAG;
    case F::GUSIZE: return GUSIZE;
    case F::IPM: return IPM;
    case F::OTLAK_TDNMUH: return OTLAK_TDNMUH;
    case F::OTSURE: return OTSURE;
    case F::NOANI: return NOANI;
    case F::DNEY: return DNEY;
    case F::DNEV: return DNEV;
    case F::RTSBMO: return RTSBMO;
    case F::RTIPI: return RTIPI;
    case F::RUZGHIZI: return RUZGHIZI;
    case F::CEVSIC: return CEVSIC;
    case F::ONCEASO: return ONCEASO;
    case F::EFEKKILUZ: return EFEKKILUZ;
  }
  // Only reached for a value outside the enumerators listed; it falls back to the age field.
  return YAS;
}

void set_cow_page_defaults(BeefPages& p, const BreedChoice& breeds) {
  // Types without page 4 keep whatever page 4 texts they had.
  if (!has_cow_page(p.type)) return;
  const bool milking = p.type == kMilkingCow;
  // Milk composition defaults are set before the breed values, and only for a milking cow.
  if (milking) p.SUTYAGI = "4.01", p.SUTPPROTEINI = "3.4", p.SUTSNF = "8.3";
  BreedDefaults values{};
  // Birth weight, and peak milk for a milking cow, come from the breed table only when
  // breed_defaults succeeds; otherwise the earlier texts stay.
  if (breed_defaults(breeds, values)) {
    p.BEKBUZDOGAG = breed_value_text(values.birth_weight);
    if (milking) p.PIKSUTVERIMI = breed_value_text(values.peak_milk);
  }
  // Dry cows and breeding heifers give no milk, so every milk field is zeroed and the calving
  // interval is set to 12.
  if (!milking) {
    p.SUTVERIMSURESI = "0", p.LAKSAYISI = "0", p.PIKSUTVERIMI = "0.00", p.PIKVERIMZAMANI = "0", p.LAKSURESI = "0";
    p.SUTYAGI = "0.00", p.SUTPPROTEINI = "0.00", p.SUTSNF = "0.00";
    p.BUZAGARALIGI = "12";
  }
}

bool cow_field_enabled(int type, BeefField f) {
  // A milking cow uses the whole page; the other cow types only use pregnancy, the two weights and
  // the calving interval.
  if (type == kMilkingCow) return true;
  switch (f) {
    case F::GEBELIKSURESI:
    case F::DKULYASI:
    case F::BUZAGARALIGI:
    case F::BEKBUZDOGAG:
      return true;
    default:
      return false;
  }
}

BeefPages beef_defaults(int type) {
  BeefPages p;
  p.type = type;
  const BeefBreedGlobals& g = beef_breed_globals();
  // A fresh page uses its default breeding system with first-breed value 1 and the shared
  // two-breed and three-breed values.
  set_cow_page_defaults(p, {p.breeds.system, 1, g.NBCIKILIMEL, g.NBCUCLUMEL});
  return p;
}

void refill(BeefPages& p, const std::vector<std::string>& page1, const std::vector<std::string>& page2,
            const std::vector<std::string>& page3, const std::vector<std::string>& page4) {
  if (const auto e = read_kept_array(page1, page1_layout())) {
    p.YAS = filter_field(F::YAS, (*e)[0]), p.gender = item_of((*e)[1]), p.CANAG = filter_field(F::CANAG, (*e)[2]);
    p.KONSKOR = filter_field(F::KONSKOR, (*e)[3]), p.BSAGIR = filter_field(F::BSAGIR, (*e)[4]);
    p.ICAARTISI = filter_field(F::ICAARTISI, (*e)[5]), p.fatness = item_of((*e)[6]);
    // Flag 8 picks system 2, else flag 9 picks 3, else 1; a set flag 7 then forces 1 whatever the
    // other two say.
    p.breeds.system = (*e)[8] == ".T." ? 2 : (*e)[9] == ".T." ? 3 : 1;
    if ((*e)[7] == ".T.") p.breeds.system = 1;
    p.breeds.first = item_of((*e)[10]), p.breeds.second = item_of((*e)[11]), p.breeds.third = item_of((*e)[12]);
  }
  // Page 4's set-up runs after page 1's recall, from the breeding system it shows.
  const BeefBreedGlobals& g = beef_breed_globals();
  // Uses the breeding system just read from page 1, so page 4's breed-based defaults match it;
  // page 4's own kept values below overwrite them.
  set_cow_page_defaults(p, {p.breeds.system, g.NBCSIRK, g.NBCIKILIMEL, g.NBCUCLUMEL});
  const auto e2 = read_kept_array(page2, page2_layout());
  // Page 2 is taken as a whole or not at all: both rate elements must be digit items within
  // kAdjustRates.
  if (e2 && item_or_typed((*e2)[7], kAdjustRates.size()) && item_or_typed((*e2)[8], kAdjustRates.size())) {
    const auto& e = *e2;
    p.additive = item_of(e[0]), p.grazing = e[2] == ".T.", p.terrain = item_of(e[3]);
    p.GUSIZE = filter_field(F::GUSIZE, e[4]), p.IPM = filter_field(F::IPM, e[5]);
    p.OTLAK_TDNMUH = filter_field(F::OTLAK_TDNMUH, e[6]);
    // The rates are kept as item numbers and restored as that item's trimmed text; item 0 gives
    // the empty text.
    p.DNEY = trim(item_text(kAdjustRates, item_of(e[7]))), p.DNEV = trim(item_text(kAdjustRates, item_of(e[8])));
    p.microbial = item_of(e[9]), p.OTSURE = filter_field(F::OTSURE, e[10]);
    p.RTSBMO = normalise_field(F::RTSBMO, e[11]), p.NOANI = filter_field(F::NOANI, e[12]);
  }
  const auto e3 = read_kept_array(page3, page3_layout());
  if (e3 && item_or_typed((*e3)[8], kHairDepths.size())) {
    const auto& e = *e3;
    p.RUZGHIZI = filter_field(F::RUZGHIZI, e[0]), p.CEVSIC = filter_field(F::CEVSIC, e[1]);
    p.ONCEASO = filter_field(F::ONCEASO, e[2]);
    p.heat_stress = item_of(e[3]), p.night_cooling = item_of(e[4]), p.mud = item_of(e[5]), p.coat = item_of(e[6]);
    // The hair depth item likewise becomes the list's text, and item 0 gives the empty text.
    p.skin = item_of(e[7]), p.EFEKKILUZ = item_text(kHairDepths, item_of(e[8]));
  }
  // Page 4 is neither read nor marked as kept for types without a cow page, so their defaults
  // stand.
  if (!has_cow_page(p.type)) return;
  if (const auto e = read_kept_array(page4, page4_layout())) {
    const F fields[] = {F::GEBELIKSURESI, F::SUTVERIMSURESI, F::LAKSAYISI, F::PIKSUTVERIMI,
                        F::PIKVERIMZAMANI, F::LAKSURESI, F::SUTYAGI, F::SUTPPROTEINI,
                        F::SUTSNF, F::DKULYASI, F::BUZAGARALIGI, F::BEKBUZDOGAG};
    for (std::size_t i = 0; i < 12; ++i) p.text(fields[i]) = filter_field(fields[i], (*e)[i]);
    // Marks that page 4 came from kept values rather than breed defaults.
    p.cow_page_kept = true;
  }
}

BeefKeptPages kept_arrays(const BeefPages& p) {
  BeefKeptPages k;
  const int s = p.breeds.system;
  k.page1 = {p.YAS, item(p.gender), p.CANAG, p.KONSKOR, p.BSAGIR, p.ICAARTISI, item(p.fatness), flag(s == 1),
             flag(s == 2), flag(s == 3), item(p.breeds.first), item(p.breeds.second), item(p.breeds.third)};
  // Element 1 holds the inverse of the grazing flag; refill reads grazing from element 2 only.
  k.page2 = {item(p.additive), flag(!p.grazing), flag(p.grazing), item(p.terrain), p.GUSIZE, p.IPM,
             p.OTLAK_TDNMUH, item(item_of_text(kAdjustRates, p.DNEY)), item(item_of_text(kAdjustRates, p.DNEV)),
             item(p.microbial), p.OTSURE, p.RTSBMO, p.NOANI};
  k.page3 = {p.RUZGHIZI, p.CEVSIC, p.ONCEASO, item(p.heat_stress), item(p.night_cooling), item(p.mud),
             item(p.coat), item(p.skin), item(item_of_text(kHairDepths, p.EFEKKILUZ))};
  // Without a cow page page4 stays empty, so nothing of page 4 is kept for the other types.
  if (has_cow_page(p.type)) {
    k.page4 = {p.GEBELIKSURESI, p.SUTVERIMSURESI, p.LAKSAYISI, p.PIKSUTVERIMI, p.PIKVERIMZAMANI, p.LAKSURESI,
               p.SUTYAGI, p.SUTPPROTEINI, p.SUTSNF, p.DKULYASI, p.BUZAGARALIGI, p.BEKBUZDOGAG};
  }
  // The problem file separates inputs by commas: a decimal comma not yet normalised becomes a point.
  for (auto* page : {&k.page1, &k.page2, &k.page3, &k.page4}) {
    for (std::string& element : *page) element = no_commas(element);
  }
  return k;
}

std::string filter_field(BeefField f, const std::string& text) {
  // All other fields go through CHGALPHA2; the two temperature fields go through CHGALPHA1 and
  // keep a minus only at the front.
  if (f != F::CEVSIC && f != F::ONCEASO) return CHGALPHA2(text);
  // Temperatures below zero are real: only a leading minus survives.
  const std::string cleaned = CHGALPHA1(text);
  std::string kept;
  for (std::size_t i = 0; i < cleaned.size(); ++i) {
    // A cleaned "-3-2" keeps its first minus and drops the second, giving "-32".
    if (cleaned[i] != '-' || i == 0) kept.push_back(cleaned[i]);
  }
  return kept;
}

int item_of_text(const std::vector<std::string>& items, const std::string& text) {
  // Both sides are trimmed; the result is the 1-based item, or 0 when the text is in no item.
  const std::string t = trim(text);
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (trim(items[i]) == t) return static_cast<int>(i + 1);
  }
  return 0;
}

std::string normalise_field(BeefField f, const std::string& text) {
  if (const std::vector<std::string>* items = box_items(f)) {
    // A text that equals a list item is only trimmed, so the list's own spelling is kept.
    if (item_of_text(*items, text) > 0) return trim(text);
    return trim(SDAYA(text, decimals_of(f)));
  }
  // The hair depth skips filter_field and is always shown with one decimal.
  if (f == F::EFEKKILUZ) return trim(SDAYA(text, 1));
  return trim(SDAYA(filter_field(f, text), decimals_of(f)));
}

// More than 2 in the gain field counts as too high; empty or non-numeric text is whatever val
// returns for it.
bool gain_too_high(const std::string& text) { return val(text) > 2; }

std::string live_weight_estimate(const std::string& length, const std::string& chest) {
  const double l = val(no_commas(length));
  const double g = val(no_commas(chest));
  // Body length times chest girth squared over 10850: length 150 and girth 180 give 4,860,000 /
  // 10850 ≈ 447.93, which MROUND and str_num then shape into a 9-wide, one-decimal text.
  return problem_text::str_num(MROUND(l * g * g / 10850, 3), 9, 1);
}

std::optional<BeefOkStop> ok_check(const BeefPages& p) {
  // A blank field stops with an empty message: the caller goes to the field without a box.
  auto blank = [&p](F f) -> std::optional<BeefOkStop> {
    if (empty(p.text(f))) return BeefOkStop{f, ""};
    return std::nullopt;
  };
  // Present but impossible: a box that names the field.
  auto refuse_if = [&p](F f, bool bad, const char* message) -> std::optional<BeefOkStop> {
    // A blank field is reported as blank before its value is judged, so an empty field never gets
    // the range message.
    if (empty(p.text(f))) return BeefOkStop{f, ""};
    if (bad) return BeefOkStop{f, message};
    return std::nullopt;
  };
  auto number = [&p](F f) { return val(p.text(f)); };

  // Page 1.
  if (auto s = blank(F::YAS)) return s;
  if (auto s = refuse_if(F::CANAG, number(F::CANAG) <= 0, "Live weight (kg): the live weight must be greater than 0!"))
    return s;
  const double score = number(F::KONSKOR);
  // The score has no separate blank check; it must lie in 1 to 9, so 0.5 or 9.5 stops here.
  if (score < 1 || score > 9) return BeefOkStop{F::KONSKOR, "Condition score (1-9): the score must be from 1 to 9!"};
  if (auto s = refuse_if(F::BSAGIR, number(F::BSAGIR) <= 0,
                         "Adult weight / End of fattening weight (kg): the weight must be greater than 0!"))
    return s;
  if (auto s = blank(F::ICAARTISI)) return s;

  // Page 4: the fields every cow and heifer needs come before the milk fields.
  if (has_cow_page(p.type)) {
    // Every cow type needs the live weight before calving, calving interval and birth weight; the
    // milk fields only matter for a milking cow.
    for (F f : {F::DKULYASI, F::BUZAGARALIGI, F::BEKBUZDOGAG}) {
      if (auto s = blank(f)) return s;
    }
    if (p.type == kMilkingCow) {
      for (F f : {F::GEBELIKSURESI, F::SUTVERIMSURESI, F::LAKSAYISI, F::PIKSUTVERIMI, F::PIKVERIMZAMANI,
                  F::LAKSURESI, F::SUTYAGI, F::SUTPPROTEINI, F::SUTSNF}) {
        if (auto s = blank(f)) return s;
      }
      if (number(F::PIKSUTVERIMI) <= 0) {
        return BeefOkStop{F::PIKSUTVERIMI, "Peak milk yield (kg/day): the peak milk yield must be greater than 0!"};
      }
      if (number(F::PIKVERIMZAMANI) <= 0) {
        return BeefOkStop{F::PIKVERIMZAMANI, "Peak yield time (week): the week of peak yield must be greater than 0!"};
      }
    }
    // Applies to all three cow types, so 283 days stops even a dry cow.
    if (number(F::GEBELIKSURESI) > 282) {
      return BeefOkStop{F::GEBELIKSURESI, "Pregnancy period (days): a pregnancy lasts at most 282 days!"};
    }
  }

  // Page 2.
  if (p.grazing) {
    for (F f : {F::GUSIZE, F::IPM, F::OTLAK_TDNMUH}) {
      if (auto s = blank(f)) return s;
    }
    if (auto s = refuse_if(F::OTSURE, number(F::OTSURE) <= 0, "Grazing time (days): the grazing time must be greater than 0!"))
      return s;
    if (auto s = refuse_if(F::NOANI, number(F::NOANI) <= 0,
                           "Number of grazing animals: the number of animals must be greater than 0!"))
      return s;
  }
  // The rates and ration TDN are required for every type, grazing or not.
  if (auto s = refuse_if(F::DNEY, number(F::DNEY) <= 0, "NEm adjustment rate, (%): the rate must be greater than 0!"))
    return s;
  if (auto s = refuse_if(F::DNEV, number(F::DNEV) <= 0, "NEg adjustment rate, (%): the rate must be greater than 0!"))
    return s;
  if (auto s = refuse_if(F::RTSBMO, number(F::RTSBMO) <= 0, "Ration TDN rate, (%): the rate must be greater than 0!"))
    return s;

  // Page 3.
  for (F f : {F::RUZGHIZI, F::CEVSIC, F::ONCEASO, F::EFEKKILUZ}) {
    if (auto s = blank(f)) return s;
  }
  // No field failed, so the pages may be accepted.
  return std::nullopt;
}

BeefInputs inputs_from_pages(const BeefPages& p) {
  BeefInputs in;
  in.NHAYTIP = p.type;
  // Item-based inputs keep their item numbers, and gender also gets its list text; each typed
  // field becomes a number through val.
  in.age_months = val(p.YAS), in.gender_item = p.gender, in.CCINSIYET = item_text(kGenders, p.gender);
  in.NCANAG = val(p.CANAG), in.NKONSKOR = val(p.KONSKOR), in.NBSAGIR = val(p.BSAGIR);
  in.NICAARTISI = val(p.ICAARTISI), in.fatness_item = p.fatness, in.breeds = p.breeds;
  in.LOTLAK = p.grazing, in.terrain_item = p.terrain, in.NGUSIZE = val(p.GUSIZE), in.NIPM = val(p.IPM);
  in.NOTLAKTDN = val(p.OTLAK_TDNMUH), in.NOTSURE = val(p.OTSURE), in.NNOANI = val(p.NOANI);
  in.additive_item = p.additive, in.nem_adjust_pct = val(p.DNEY), in.neg_adjust_pct = val(p.DNEV);
  // The microbial yield is stored as an item, so its percentage comes from that item's text.
  in.tdn_pct = val(p.RTSBMO), in.microbial_pct = val(item_text(kMicrobialYields, p.microbial));
  in.endf_pct = val(p.RTIPI);
  in.NCEVSIC = val(p.CEVSIC), in.NONCEASO = val(p.ONCEASO), in.heat_stress_item = p.heat_stress;
  // Night cooling is true only when the chosen item's trimmed text is "Yes".
  in.night_cooling = trim(item_text(kYesNo, p.night_cooling)) == "Yes";
  in.mud_item = p.mud, in.coat_item = p.coat, in.skin_item = p.skin;
  in.NRUZGHIZI = val(p.RUZGHIZI), in.NEFEKKILUZ = val(p.EFEKKILUZ);
  // For types without a cow page the page 4 inputs keep BeefInputs' defaults, whatever texts the
  // pages hold.
  if (has_cow_page(p.type)) {
    in.pregnancy_days = val(p.GEBELIKSURESI), in.milk_days = val(p.SUTVERIMSURESI), in.NLAKSAYISI = val(p.LAKSAYISI);
    in.NPIKSUTVERIMI = val(p.PIKSUTVERIMI), in.NPIKVERIMZAMANI = val(p.PIKVERIMZAMANI);
    in.NLAKSURESI = val(p.LAKSURESI), in.NSUTYAGI = val(p.SUTYAGI), in.NSUTPPROTEINI = val(p.SUTPPROTEINI);
    in.NSUTSNF = val(p.SUTSNF), in.NDKULYASI = val(p.DKULYASI), in.NBUZAGARALIGI = val(p.BUZAGARALIGI);
    in.NBEKBUZDOGAG = val(p.BEKBUZDOGAG);
  }
  return in;
}

// One instance for the whole process, shared by the page set-up functions; forget_beef_oks resets
// it.
BeefBreedGlobals& beef_breed_globals() {
  static BeefBreedGlobals globals;
  return globals;
}

namespace {

struct KeptInProblem {
  int type = 0;
  BeefKeptPages pages;
  // Two snapshots are equal only when the type and all four kept arrays match element by element.
  bool operator==(const KeptInProblem&) const = default;
};

KeptInProblem kept_in(const ActiveProblem& p) {
  return {p.NBCTYPE, {p.ABCPAGE1, p.ABCPAGE2, p.ABCPAGE3, p.ABCPAGE4}};
}

struct LastOk {
  BeefPages pages;
  KeptInProblem problem_then;
};

// Keyed by animal type, so each type remembers its own last accepted pages.
std::map<int, LastOk>& last_oks() {
  static std::map<int, LastOk> memory;
  return memory;
}

}  // namespace

BeefPages start_pages(int type, const ActiveProblem& problem) {
  // The two-breed value in the shared globals is reset to 1 on each start, before any defaults are
  // set.
  beef_breed_globals().NBCSIRK = 1;
  const KeptInProblem now = kept_in(problem);
  const auto it = last_oks().find(type);
  // The remembered pages are reused only while the problem still holds exactly the type and arrays
  // it had at that OK; any change rebuilds the pages.
  if (it != last_oks().end() && it->second.problem_then == now) return it->second.pages;
  BeefPages p;
  p.type = type;
  // Kept arrays belong to the problem's current type; another type starts from empty arrays, so
  // only defaults apply.
  if (problem.NBCTYPE == type) {
    refill(p, problem.ABCPAGE1, problem.ABCPAGE2, problem.ABCPAGE3, problem.ABCPAGE4);
  } else {
    refill(p, {}, {}, {}, {});
  }
  return p;
}

void remember_ok(const BeefPages& pages, const ActiveProblem& problem) {
  // Replaces any earlier entry for this type and stores the problem as it is now, which
  // start_pages later compares against.
  LastOk& last = last_oks()[pages.type] = LastOk{pages, kept_in(problem)};
  // What OK kept of page 4 outranks the breed values, as kept inputs always do.
  last.pages.cow_page_kept = has_cow_page(pages.type);
}

void forget_beef_oks() {
  // Clears every type's memory and resets the shared breed values to their defaults.
  last_oks().clear();
  beef_breed_globals() = BeefBreedGlobals{};
}

}  // namespace zelk::nrc
