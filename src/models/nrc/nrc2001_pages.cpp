/*
 * Holds the logic behind the three NRC 2001 input pages. It turns kept string arrays back into
 * page fields (refill) and the fields into arrays (kept_arrays), cleans field text as it is typed
 * and on leaving, finds the first field that blocks OK, and converts the page texts into
 * Nrc2001Inputs. Each kept array is read against a fixed layout of text, flag and item elements,
 * with flags stored as ".T."/".F." and list choices as 1-based item numbers. Several elements are
 * written, read or checked only for some animal types, chosen by HAYTIPI's position in
 * kAnimalTypes.
 */
#include "models/nrc/nrc2001_pages.h"

#include <cmath>
#include <cstdio>

#include "core/number_cells.h"
#include "core/problem/problem_text.h"
#include "models/requirement_rows.h"

namespace zelk::nrc {

namespace {

using problem_text::trim;
using problem_text::val;
using Kind = KeptElement::Kind;

// 1-based lookup: 0, negatives and numbers past the end give an empty string, which is a
// function-local static because the result is returned by reference and must outlive the call.
const std::string& item_text(const std::vector<std::string>& list, int item) {
  static const std::string kNone;
  return item >= 1 && item <= static_cast<int>(list.size()) ? list[static_cast<std::size_t>(item - 1)] : kNone;
}

// Reads a number with val and truncates it toward zero, e.g. "3.9" gives 3.
int item_of(const std::string& text) { return static_cast<int>(val(text)); }
// refill treats any element other than ".T." as false.
std::string flag(bool on) { return on ? ".T." : ".F."; }
std::string item(int n) { return std::to_string(n); }

KeptElement text() { return {Kind::Text, 0, false}; }
KeptElement flag_element(bool may_be_empty = false) { return {Kind::Flag, 0, may_be_empty}; }
KeptElement item_element(std::size_t items, bool may_be_empty = false) {
  return {Kind::Item, static_cast<int>(items), may_be_empty};
}

// Page 1 has 14 elements: the type item, nine texts, ADG_MODEL's flag, two calf texts and the
// feeding item. The flag and the last item may be empty because kept_arrays writes "" there unless
// the type is item 3 or item 4 respectively.
const std::vector<KeptElement>& page1_layout() {
  static const std::vector<KeptElement> layout = {
      item_element(kAnimalTypes.size()), text(), text(), text(), text(), text(), text(), text(), text(), text(),
      flag_element(true), text(), text(), item_element(kFeedingSchedules.size(), true)};
  return layout;
}

// Page 2 has 11 elements; elements 7 and 8 are the crude and real protein flags, written as
// opposites.
const std::vector<KeptElement>& page2_layout() {
  static const std::vector<KeptElement> layout = {item_element(kBreeds.size()), text(), flag_element(), text(),
                                                  flag_element(), text(), text(), flag_element(), flag_element(),
                                                  text(), text()};
  return layout;
}

// Page 3 has 15 elements; elements 3 and 4 hold not-grazing and grazing as opposite flags, and
// each item's range is its list's size.
const std::vector<KeptElement>& page3_layout() {
  static const std::vector<KeptElement> layout = {
      text(), text(), text(), flag_element(), flag_element(), item_element(kTopographies.size()), text(), text(),
      item_element(kCoats.size()), item_element(kHeatStress.size()), text(), text(), item_element(kForageNdf.size()),
      text(), item_element(kNightCooling.size())};
  return layout;
}

bool is_temperature(PageField f) { return f == PageField::BSICAKLIK || f == PageField::TEMP || f == PageField::PTEMP; }

// Decimal count passed to SDAYA by normalise_field; unlisted fields get 0.
int decimals_of(PageField f) {
  switch (f) {
    case PageField::BCA:
    case PageField::BSICAKLIK:
    case PageField::BDOGAG:
    case PageField::SV:
    case PageField::HDEPTH:
      return 1;
    case PageField::SYAGI:
    case PageField::SPROTEINI:
    case PageField::LAKTOZ:
      return 2;
    default:
      return 0;
  }
}

// Formats with printf width and precision, then trims the result: fixed(3.5, 3, 1) gives "3.5" and
// fixed(4.0, 1, 0) gives "4".
std::string fixed(double value, int width, int decimals) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%*.*f", width, decimals, value);
  return trim(buffer);
}

bool empty(const std::string& t) { return trim(t).empty(); }

}  // namespace

// An out-of-range HAYTIPI yields the empty string, which matches none of ok_check's type branches.
const std::string& Nrc2001Pages::animal_type() const { return item_text(kAnimalTypes, HAYTIPI); }

// One switch serves both overloads; this one casts away the const that calling the const overload
// adds.
std::string& Nrc2001Pages::text(PageField f) {
  return const_cast<std::string&>(static_cast<const Nrc2001Pages&>(*this).text(f));
}

const std::string& Nrc2001Pages::text(PageField f) const {
  switch (f) {
    case PageField::YAS: return YAS;
    case PageField::CA: return CA;
    case PageField::GEBSUR: return GEBSUR;
    case PageField::KS: return KS;
    case PageField::SVSURE: return SVSURE;
    case PageField::LAKSA: return LAKSA;
    case PageField::BLAMAYASI: return BLAMAYASI;
    case PageField::BLAMARALIGI: return BLAMARALIGI;
    case PageField::ADG: return ADG;
    case PageField::BCA: return BCA;
    case PageField::BSICAKLIK: return BSICAKLIK;
    case PageField::ERGAG: return ERGAG;
    case PageField::BDOGAG: return BDOGAG;
    case PageField::SV: return SV;
    case PageField::SYAGI: return SYAGI;
    case PageField::SPROTEINI: return SPROTEINI;
    case PageField::LAKTOZ: return LAKTOZ;
    case PageField::TEMP: return TEMP;
    case PageField::PTEMP: return PTEMP;
    case PageField::WINSPEED: return WINSPEED;
    case PageField::DISTANCE: return DISTANCE;
    case PageField::OWTRIP: return OWTRIP;
    case PageField::HDEPTH: return HDEPTH;
    case PageField::FAT: return FAT;
    case PageField::BTDN: return BTDN;
  }
  // Reached only for a value outside the enumerators, since the switch names every PageField.
  return FAT;
}

// Each page is read on its own; when read_kept_array gives nothing for a page, its fields stay as
// they were.
void refill(Nrc2001Pages& p, const std::vector<std::string>& page1, const std::vector<std::string>& page2,
            const std::vector<std::string>& page3) {
  if (const auto e = read_kept_array(page1, page1_layout())) {
    // HAYTIPI is set first because the type branches on this page and on page 2 depend on it.
    p.HAYTIPI = item_of((*e)[0]);
    p.YAS = (*e)[1], p.CA = (*e)[2], p.GEBSUR = (*e)[3], p.KS = (*e)[4], p.SVSURE = (*e)[5], p.LAKSA = (*e)[6];
    p.BLAMAYASI = (*e)[7], p.BLAMARALIGI = (*e)[8];
    // Item 3 of kAnimalTypes is the breeding heifer text; only then do elements 9 and 10 carry ADG
    // and its model flag.
    if (p.HAYTIPI == 3) p.ADG = (*e)[9], p.ADG_MODEL = (*e)[10] == ".T.";
    if (p.HAYTIPI == 4) {
      p.BCA = (*e)[11], p.BSICAKLIK = (*e)[12];
      // Item 4 is the calf text; an empty element 13 leaves BSEKLI at its current value.
      if (!(*e)[13].empty()) p.BSEKLI = item_of((*e)[13]);
    }
  }
  if (const auto e = read_kept_array(page2, page2_layout())) {
    p.HIRKI = item_of((*e)[0]);
    p.ERGAG = (*e)[1], p.ERAGIRKORTHES = (*e)[2] == ".T.", p.BDOGAG = (*e)[3], p.BDAG_ERAGHES = (*e)[4] == ".T.";
    if (p.HAYTIPI == 1) {
      // Element 7 mirrors element 8, so only 8 is read; the milk fields come back only for item 1,
      // the lactating cow.
      p.SV = (*e)[5], p.SYAGI = (*e)[6], p.real_protein = (*e)[8] == ".T.", p.SPROTEINI = (*e)[9];
      p.LAKTOZ = (*e)[10];
    }
  }
  if (const auto e = read_kept_array(page3, page3_layout())) {
    // Element 3 mirrors element 4 and is not read.
    p.TEMP = (*e)[0], p.PTEMP = (*e)[1], p.WINSPEED = (*e)[2], p.grazing = (*e)[4] == ".T.";
    p.TPGRFY = item_of((*e)[5]), p.DISTANCE = (*e)[6], p.OWTRIP = (*e)[7];
    p.COATCON = item_of((*e)[8]), p.HSTRES = item_of((*e)[9]), p.HDEPTH = (*e)[10];
    p.BTDN = normalise_field(PageField::BTDN, (*e)[11]);
    p.KY_NDF = item_of((*e)[12]), p.FAT = (*e)[13], p.NCOOL = item_of((*e)[14]);
  }
}

// Writes the arrays in the layouts refill reads. Page 1 elements that belong to other types are
// written as "", while page 2's milk fields and every page 3 field are written for every type.
KeptPages kept_arrays(const Nrc2001Pages& p) {
  KeptPages k;
  k.page1 = {item(p.HAYTIPI), p.YAS, p.CA, p.GEBSUR, p.KS, p.SVSURE, p.LAKSA, p.BLAMAYASI, p.BLAMARALIGI,
             "", "", "", "", ""};
  if (p.HAYTIPI == 3) k.page1[9] = p.ADG, k.page1[10] = flag(p.ADG_MODEL);
  if (p.HAYTIPI == 4) k.page1[11] = p.BCA, k.page1[12] = p.BSICAKLIK, k.page1[13] = item(p.BSEKLI);
  // The protein choice is written as two opposite flags: real_protein true gives ".F." then ".T.".
  k.page2 = {item(p.HIRKI), p.ERGAG, flag(p.ERAGIRKORTHES), p.BDOGAG, flag(p.BDAG_ERAGHES), p.SV, p.SYAGI,
             flag(!p.real_protein), flag(p.real_protein), p.SPROTEINI, p.LAKTOZ};
  k.page3 = {p.TEMP, p.PTEMP, p.WINSPEED, flag(!p.grazing), flag(p.grazing), item(p.TPGRFY), p.DISTANCE,
             p.OWTRIP, item(p.COATCON), item(p.HSTRES), p.HDEPTH, normalise_field(PageField::BTDN, p.BTDN),
             item(p.KY_NDF), p.FAT, item(p.NCOOL)};
  return k;
}

// Non-temperature fields get CHGALPHA2 alone; temperature fields get CHGALPHA1 and then lose every
// minus past the first character, e.g. "-5-2" becomes "-52" and "12-" becomes "12".
std::string filter_field(PageField f, const std::string& text) {
  if (!is_temperature(f)) return CHGALPHA2(text);
  std::string out = CHGALPHA1(text);
  // Only a leading minus survives.
  std::string kept;
  for (std::size_t i = 0; i < out.size(); ++i) {
    if (out[i] != '-' || i == 0) kept.push_back(out[i]);
  }
  return kept;
}

// FAT is returned as typed and BTDN and KS have their own rules; every other field is filtered,
// passed to SDAYA with its decimal count, then trimmed.
std::string normalise_field(PageField f, const std::string& text) {
  if (f == PageField::FAT) return text;
  if (f == PageField::BTDN) {
    // The TDN is kept in a comma-separated array: one "." and never a ",".
    std::string out;
    bool point = false;
    // Of what CHGALPHA2 returns, the first ',' or '.' becomes '.' and later ones are dropped, so
    // "72,5.1" gives "72.51"; nothing left gives "50", the first TDN item.
    for (char c : CHGALPHA2(text)) {
      if (c == ',' || c == '.') {
        if (!point) out.push_back('.');
        point = true;
      } else {
        out.push_back(c);
      }
    }
    return out.empty() ? kTdnItems.front() : out;
  }
  if (f == PageField::KS) {
    if (empty(text)) return "3";
    // Halves are kept (3.5 is a step of the 9-point scale); other fractions go to the half below.
    std::string cleaned = CHGALPHA2(text);
    for (char& c : cleaned) {
      if (c == ',') c = '.';
    }
    // Rounds down to a half step; the 1e-9 stops a product landing just below a whole number from
    // losing a step. 3.7 gives floor(7.4)/2 = 3.5, shown "3.5"; 4.2 gives 4.0, shown "4".
    const double halves = std::floor(val(cleaned) * 2.0 + 1e-9) / 2.0;
    return std::floor(halves) == halves ? fixed(halves, 1, 0) : fixed(halves, 3, 1);
  }
  return trim(SDAYA(filter_field(f, text), decimals_of(f)));
}

// Checks fields in page order and returns the first stop, or nothing when every needed field
// passes; only CA, BCA, KS and ERGAG can stop with a message. A type outside the four list texts
// stops nowhere.
std::optional<OkStop> ok_check(const Nrc2001Pages& p) {
  using F = PageField;
  const std::string type = trim(p.animal_type());
  auto required = [&p](int page, F field) -> std::optional<OkStop> {
    if (empty(p.text(field))) return OkStop{page, field, ""};
    return std::nullopt;
  };
  // Stops with no message on an empty field, or with the given message on a value of 0 or below.
  auto positive = [&p](int page, F field, const char* message) -> std::optional<OkStop> {
    if (empty(p.text(field))) return OkStop{page, field, ""};
    if (val(p.text(field)) <= 0) return OkStop{page, field, message};
    return std::nullopt;
  };
  // KS must lie in 1 to 5 inclusive: 4.5 passes and 5.5 fails.
  auto condition_score = [&p]() -> std::optional<OkStop> {
    if (empty(p.KS)) return OkStop{1, F::KS, ""};
    const double score = val(p.KS);
    if (score < 1 || score > 5) return OkStop{1, F::KS, "Condition score (1-5): the score must be from 1 to 5!"};
    return std::nullopt;
  };
  constexpr const char* kLiveWeight = "Live weight (kg): the live weight must be greater than 0!";
  // A calf needs only ADG, a positive calf weight and BSICAKLIK; pages 2 and 3 are not checked.
  if (type == kCalfText) {
    if (auto s = required(1, F::ADG)) return s;
    if (auto s = positive(1, F::BCA, "Calf data: the calf's live weight must be greater than 0!")) return s;
    return required(1, F::BSICAKLIK);
  }
  const bool lactating = type == kLactatingCowText;
  const bool dry = type == kDryCowText;
  const bool heifer = type == kBreedingHeiferText;
  if (!lactating && !dry && !heifer) return std::nullopt;
  if (auto s = required(1, F::YAS)) return s;
  if (auto s = positive(1, F::CA, kLiveWeight)) return s;
  if (auto s = condition_score()) return s;
  if (auto s = required(1, F::GEBSUR)) return s;
  if (lactating) {
    if (auto s = required(1, F::SVSURE)) return s;
    if (auto s = required(1, F::LAKSA)) return s;
  }
  if (auto s = required(1, F::BLAMAYASI)) return s;
  if (auto s = required(1, F::BLAMARALIGI)) return s;
  // A heifer needs a typed ADG only when ADG_MODEL is not ticked.
  if (heifer && !p.ADG_MODEL) {
    if (auto s = required(1, F::ADG)) return s;
  }
  // Page 2: the weight chain; a ticked estimate box stands for its empty field.
  const bool chain_ends = [&]() {
    if (empty(p.ERGAG)) return p.ERAGIRKORTHES;
    return false;
  }();
  // An empty ERGAG with its estimate box ticked skips the rest of page 2, milk fields included.
  if (!chain_ends) {
    if (empty(p.ERGAG)) return OkStop{2, F::ERGAG, ""};
    // With the box ticked, a typed adult weight of 0 or below passes.
    if (!p.ERAGIRKORTHES && val(p.ERGAG) <= 0) {
      return OkStop{2, F::ERGAG, "Adult weight (kg): the adult weight must be greater than 0!"};
    }
    // The same rule one step down: an empty birth weight with its box ticked skips the lactating
    // cow's four milk fields.
    const bool birth_estimated = empty(p.BDOGAG) && p.BDAG_ERAGHES;
    if (!birth_estimated) {
      if (empty(p.BDOGAG)) return OkStop{2, F::BDOGAG, ""};
      if (lactating) {
        for (F f : {F::SV, F::SYAGI, F::SPROTEINI, F::LAKTOZ}) {
          if (auto s = required(2, f)) return s;
        }
      }
    }
  }
  // Page 3.
  if (auto s = required(3, F::TEMP)) return s;
  if (heifer) {
    // A heifer needs these four whatever the grazing flag says.
    for (F f : {F::PTEMP, F::WINSPEED, F::HDEPTH, F::FAT}) {
      if (auto s = required(3, f)) return s;
    }
    return std::nullopt;
  }
  // Grazing cows need DISTANCE, and lactating ones OWTRIP too, but not FAT; non-grazing cows need
  // FAT.
  if (p.grazing) {
    if (auto s = required(3, F::DISTANCE)) return s;
    if (lactating) return required(3, F::OWTRIP);
    return std::nullopt;
  }
  return required(3, F::FAT);
}

Nrc2001Inputs inputs_from_pages(const Nrc2001Pages& p) {
  Nrc2001Inputs in;
  in.animal_type = p.animal_type();
  in.NCALFLW = val(p.BCA), in.NCALFTEMP = val(p.BSICAKLIK), in.CCALFFEED = item_text(kFeedingSchedules, p.BSEKLI);
  in.NADGWANT = val(p.ADG), in.LADGMODEL = p.ADG_MODEL;
  in.NAGE = val(p.YAS), in.NBW = val(p.CA), in.NDAYSPREG = static_cast<int>(val(p.GEBSUR)), in.NBCS = val(p.KS);
  in.NAFC = val(p.BLAMAYASI), in.NCI = val(p.BLAMARALIGI);
  in.NDIM = static_cast<int>(val(p.SVSURE)), in.NLACTNO = static_cast<int>(val(p.LAKSA));
  in.NMW = val(p.ERGAG), in.LMWFROMBREED = p.ERAGIRKORTHES, in.CBREED = item_text(kBreeds, p.HIRKI);
  in.NCBW = val(p.BDOGAG), in.LCBWFROMMW = p.BDAG_ERAGHES;
  in.NMILK = val(p.SV), in.NMILKFAT = val(p.SYAGI), in.NMILKPROT = val(p.SPROTEINI), in.LTRUEPROT = p.real_protein;
  in.NLACTOSE = val(p.LAKTOZ);
  in.NTEMP = val(p.TEMP), in.NPREVTEMP = val(p.PTEMP), in.NWIND = val(p.WINSPEED), in.LGRAZING = p.grazing;
  in.CTOPOGRAPHY = item_text(kTopographies, p.TPGRFY), in.NDISTANCE = val(p.DISTANCE);
  const double trips = val(p.OWTRIP);
  // Converting a negative double to unsigned is undefined, so 0 and below become 0; 2.7 trips
  // gives 2.
  in.NTRIPS = trips > 0 ? static_cast<unsigned>(trips) : 0u;
  in.CCOAT = item_text(kCoats, p.COATCON), in.CHEATSTRESS = item_text(kHeatStress, p.HSTRES);
  in.NHAIRDEPTH = val(p.HDEPTH), in.night_cooling = item_text(kNightCooling, p.NCOOL);
  // The forage NDF item's text is read as the number: item 3 gives "17", so 17.
  in.NFORNDF = val(item_text(kForageNdf, p.KY_NDF)), in.NDIETEE = val(p.FAT);
  // BTDN is normalised first so that a comma becomes a point before val reads it.
  in.NDIETTDN = val(normalise_field(PageField::BTDN, p.BTDN));
  return in;
}

std::string mature_weight_text(const std::string& breed) { return fixed(MW_FROM_BREED(breed), 6, 0); }

// The estimate derived from the typed mature weight, shown to one decimal.
std::string birth_weight_text(const std::string& mature_weight) {
  return fixed(CBW_FROM_MW(val(mature_weight)), 6, 1);
}

}  // namespace zelk::nrc
