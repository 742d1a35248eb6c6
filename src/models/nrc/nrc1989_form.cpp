/*
 * Holds the field rules, defaults, kept-array round trip, leave-field normalising, OK checks and
 * input building for the NRC 1989 form of three animal types. nrc1989_fields maps types 1 to 3 to
 * a rule table whose order is also the order of form.texts and of the kept array. Types 1 and 2
 * add one trailing choice element, a size class or a feed status, and type 3 has none.
 * nrc1989_leave_field is the one normalising rule, used both when reading kept arrays and at OK,
 * so a kept element passes only if it already reads as the field would show it. Fields a type
 * lacks read as 0 in the inputs.
 */
#include "models/nrc/nrc1989_form.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "core/number_cells.h"
#include "models/requirement_rows.h"

namespace zelk::nrc {

namespace {

using F = Nrc1989Field;

// Each rule gives a field, a low bound, a high bound and decimals. Only the cow's Pregnancies adds
// the trailing true, which clamps instead of rejecting: 5 becomes 3.
const std::vector<Nrc1989FieldRule> kGrowing = {
    {F::Energy, 0.95, 1.05, 2}, {F::LiveWeight, 100, 800, 2}, {F::Gain, 400, 1000, 2}};
const std::vector<Nrc1989FieldRule> kCow = {
    {F::Energy, 0.95, 1.05, 2}, {F::LiveWeight, 400, 800, 2}, {F::Milk, 0, 66, 2},
    {F::MilkFat, 0, 5.5, 2},    {F::Days, 0, 282, 0},         {F::Pregnancies, 0, 3, 0, true},
    {F::Share, 0.70, 1.00, 2},  {F::WeightGain, 0, 3, 2}};
const std::vector<Nrc1989FieldRule> kBull = {{F::Energy, 0.95, 1.05, 2}, {F::LiveWeight, 500, 1400, 2}};

// Size classes and feed statuses a kept array may name.
struct ChoiceRange {
  int low, high;
};
// This gives the allowed choice range, and its presence also decides whether a kept array carries
// the trailing choice element. Type 1 allows 1 to 4, type 2 allows 0 to 3, and the bull has none.
std::optional<ChoiceRange> choice_range(int type) {
  if (type == 1) return ChoiceRange{1, 4};
  if (type == 2) return ChoiceRange{0, 3};
  return std::nullopt;
}

// This throws for a field the type does not have, and text() relies on that instead of returning a
// dummy.
std::size_t index_of(int type, Nrc1989Field field) {
  const std::vector<Nrc1989FieldRule>& rules = nrc1989_fields(type);
  for (std::size_t i = 0; i < rules.size(); ++i) {
    if (rules[i].field == field) return i;
  }
  throw std::out_of_range("field of another animal type");
}

const Nrc1989FieldRule& rule_of(int type, Nrc1989Field field) { return nrc1989_fields(type)[index_of(type, field)]; }

// Only one or two digits pass, so "-1", "100" or "" are turned away before std::stoi sees them.
bool is_digits(const std::string& text) {
  return !text.empty() && text.size() <= 2 && text.find_first_not_of("0123456789") == std::string::npos;
}

bool has(const Nrc1989Form& form, Nrc1989Field field) {
  const std::vector<Nrc1989FieldRule>& rules = nrc1989_fields(form.type);
  return std::any_of(rules.begin(), rules.end(), [field](const Nrc1989FieldRule& r) { return r.field == field; });
}

// A field the type lacks reads as 0 here instead of throwing, which lets inputs and the required
// checks name every field for every type.
double number(const Nrc1989Form& form, Nrc1989Field field) {
  return has(form, field) ? cell_value(form.text(field)) : 0.0;
}

}  // namespace

// Every function that takes a type goes through this, so a type other than 1 to 3 throws.
const std::vector<Nrc1989FieldRule>& nrc1989_fields(int type) {
  switch (type) {
    case 1:
      return kGrowing;
    case 2:
      return kCow;
    case 3:
      return kBull;
    default:
      throw std::out_of_range("NRC 1989 animal type");
  }
}

std::string& Nrc1989Form::text(Nrc1989Field field) { return texts.at(index_of(type, field)); }
const std::string& Nrc1989Form::text(Nrc1989Field field) const { return texts.at(index_of(type, field)); }

// Every text starts empty except Energy. The choice starts at 1, or 0 for the bull, which has no
// choice element to keep.
Nrc1989Form nrc1989_defaults(int type) {
  Nrc1989Form form;
  form.type = type;
  form.texts.assign(nrc1989_fields(type).size(), std::string());
  form.text(F::Energy) = kEnergyDefault;
  form.choice = type == 3 ? 0 : 1;
  return form;
}

// The layout is the rule count plus one for the choice. One bad element, or a read_kept_array
// failure, resets the whole form to its defaults and not just that field.
Nrc1989Form nrc1989_form_from_kept(int type, const std::vector<std::string>& kept) {
  const std::vector<Nrc1989FieldRule>& rules = nrc1989_fields(type);
  const std::optional<ChoiceRange> choices = choice_range(type);
  const std::vector<KeptElement> layout(rules.size() + (choices ? 1 : 0), KeptElement{});
  const std::optional<std::vector<std::string>> read = read_kept_array(kept, layout);
  if (!read) return nrc1989_defaults(type);
  Nrc1989Form form;
  form.type = type;
  for (std::size_t i = 0; i < rules.size(); ++i) {
    // What the field would show; anything that is not a number of its range (letters, a minus sign,
    // 2000 kg) is a damaged array.
    const std::string& text = (*read)[i];
    // An element that CHGALPHA2 would change is not one the field could have shown.
    if (CHGALPHA2(text) != text) return nrc1989_defaults(type);
    const Nrc1989LeftField shown = nrc1989_leave_field(type, rules[i].field, text);
    // Out-of-range values reject the array, while clamped values are accepted. The stored text is
    // the normalised one, not the raw element.
    if (!shown.accepted) return nrc1989_defaults(type);
    form.texts.push_back(shown.text);
  }
  if (choices) {
    const std::string& choice = read->back();
    // For example, a size class of "5" passes the digit test, but for type 1 it fails the 1 to 4
    // range just below.
    if (!is_digits(choice)) return nrc1989_defaults(type);
    form.choice = std::stoi(choice);
    if (form.choice < choices->low || form.choice > choices->high) return nrc1989_defaults(type);
  }
  return form;
}

// This is the inverse of nrc1989_form_from_kept: the texts, then the choice in decimal for types 1
// and 2. A cow array therefore has 9 elements and a bull array has 2.
std::vector<std::string> nrc1989_kept(const Nrc1989Form& form) {
  std::vector<std::string> kept = form.texts;
  if (choice_range(form.type)) kept.push_back(std::to_string(form.choice));
  return kept;
}

// The steps are: a blank entry is accepted, with Energy getting its default and any other field
// staying empty; then the text goes through SDAYA at the rule's decimals and CHGALPHA2 again; then
// it is clamped; then it is range-checked. A rejected entry returns the text as typed, so a
// growing weight of "850" comes back unchanged and not accepted.
Nrc1989LeftField nrc1989_leave_field(int type, Nrc1989Field field, const std::string& text) {
  const Nrc1989FieldRule& rule = rule_of(type, field);
  const std::string typed = CHGALPHA2(text);
  if (typed.empty()) return {true, field == F::Energy ? std::string(kEnergyDefault) : std::string()};
  std::string shown = CHGALPHA2(SDAYA(typed, rule.decimals));
  if (shown.empty()) return {true, field == F::Energy ? std::string(kEnergyDefault) : std::string()};
  const double value = cell_value(shown);
  if (rule.held_to_high && value > rule.high) return {true, std::to_string(static_cast<int>(rule.high))};
  if (value < rule.low || value > rule.high) return {false, text};
  return {true, shown};
}

// The check works on a copy. The first field its leave rule rejects stops with an empty message,
// and ok.form then holds normalised texts only up to that field.
Nrc1989Ok nrc1989_ok_check(const Nrc1989Form& start) {
  Nrc1989Ok ok{start, std::nullopt};
  Nrc1989Form& form = ok.form;
  const std::vector<Nrc1989FieldRule>& rules = nrc1989_fields(form.type);
  for (std::size_t i = 0; i < rules.size(); ++i) {
    const Nrc1989LeftField left = nrc1989_leave_field(form.type, rules[i].field, form.texts[i]);
    if (!left.accepted) {
      ok.stop = Nrc1989OkStop{rules[i].field, {}};
      return ok;
    }
    form.texts[i] = left.text;
  }
  // Without these the model has nothing to compute from: the dialog says which and stays open on it.
  const std::pair<Nrc1989Field, const char*> required_fields[] = {
      {F::LiveWeight, kLiveWeightMissingText}, {F::Gain, kGainMissingText}, {F::Pregnancies, kPregnanciesMissingText}};
  // Only the required fields the type actually has are checked, in the order listed, and the first
  // that reads as 0 stops the check.
  for (const auto& [required, text] : required_fields) {
    if (has(form, required) && number(form, required) == 0) {
      ok.stop = Nrc1989OkStop{required, text};
      return ok;
    }
  }
  // These run only after the required fields pass, and at most one of them sets the stop: feed
  // status 2 needs Share and feed status 3 needs WeightGain.
  if (form.type == 2 && form.choice == 2 && form.text(F::Share).empty()) {
    ok.stop = Nrc1989OkStop{F::Share, kShareMissingText};
  } else if (form.type == 2 && form.choice == 3 && form.text(F::WeightGain).empty()) {
    ok.stop = Nrc1989OkStop{F::WeightGain, kGainMissingText};
  }
  return ok;
}

// The single choice goes to size_class for type 1 or feed_status for type 2. The bull's inputs get
// neither.
Nrc1989Inputs nrc1989_inputs(const Nrc1989Form& form, int report_kind) {
  Nrc1989Inputs in;
  in.type = form.type;
  in.report_kind = report_kind;
  in.energy = number(form, F::Energy);
  in.live_weight = number(form, F::LiveWeight);
  in.gain = number(form, F::Gain);
  in.milk = number(form, F::Milk);
  in.milk_fat = number(form, F::MilkFat);
  in.days_pregnant = number(form, F::Days);
  in.pregnancies = static_cast<int>(number(form, F::Pregnancies));
  in.nel_ratio = number(form, F::Share);
  in.weight_change = number(form, F::WeightGain);
  if (form.type == 1) in.size_class = form.choice;
  if (form.type == 2) in.feed_status = form.choice;
  return in;
}

}  // namespace zelk::nrc
