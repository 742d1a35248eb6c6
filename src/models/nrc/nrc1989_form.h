// What the three input dialogs of the NRC 1989 model hold, without the widgets: the fields of each
// animal type with their ranges, the first-run defaults, the refill from a kept array, the rule applied
// when a field is left, the OK checks, the kept array written at OK and the model's inputs.
//
// A field's range is checked on the text it will show (SDAYA with the field's decimals), never on what
// was typed: "210.5" days become 210 and pass, where the typed text would pass and grow to 2105. A kept
// array comes from a problem file, so it is read only when it fits its type's layout in every element;
// otherwise the dialog opens with its defaults.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "models/nrc/nrc1989_model.h"

namespace zelk::nrc {

enum class Nrc1989Field { Energy, LiveWeight, Gain, Milk, MilkFat, Days, Pregnancies, Share, WeightGain };

// A number field: its range (bounds included) and the decimals it shows. The number of pregnancies has
// no upper bound: a larger number is held to `high`.
struct Nrc1989FieldRule {
  Nrc1989Field field;
  double low, high;
  int decimals;
  bool held_to_high = false;
};

// The fields of an animal type (1 growing, 2 cow, 3 bull) in the order of its kept array.
const std::vector<Nrc1989FieldRule>& nrc1989_fields(int type);

inline constexpr const char* kEnergyDefault = "1.00";
inline constexpr const char* kShareMissingText =
    "The rate at which energy needs are met by consumption has not been entered!";
inline constexpr const char* kGainMissingText = "Expected weight gain not entered!";
inline constexpr const char* kLiveWeightMissingText = "Live weight not entered!";
inline constexpr const char* kPregnanciesMissingText = "Number of pregnancies (1-3) not entered!";

struct Nrc1989Form {
  int type = 1;
  std::vector<std::string> texts;  // one per field of the type, in nrc1989_fields order
  int choice = 0;                  // size class 1-4 (type 1) or feed status 0-3 (type 2)

  std::string& text(Nrc1989Field field);
  const std::string& text(Nrc1989Field field) const;
};

// First run: energy "1.00", other fields empty, "Female - Large Breed" or status 1.
Nrc1989Form nrc1989_defaults(int type);

// The form a kept array gives, or the defaults when it does not fit: a count other than 4/9/2, a size
// class outside 1-4, a status outside 0-3, a field that is not a number of its range.
Nrc1989Form nrc1989_form_from_kept(int type, const std::vector<std::string>& kept);

// The kept array of a form: the texts, then the size class or status (none for a bull).
std::vector<std::string> nrc1989_kept(const Nrc1989Form& form);

// Leaving a field: an empty energy field becomes "1.00"; another empty field stays empty; a number is
// shown with its decimals when in range, or refused with the text as typed (the focus goes back).
struct Nrc1989LeftField {
  bool accepted = true;
  std::string text;
};
Nrc1989LeftField nrc1989_leave_field(int type, Nrc1989Field field, const std::string& text);

// OK: every field passes its leaving rule again; live weight, gain (growing) and pregnancies (cow) must
// be given; status 2 needs the share, status 3 the expected gain (with their warning texts). `form` is
// the form with its fields as shown after the rule; `stop` the field to go back to (and its message).
struct Nrc1989OkStop {
  Nrc1989Field field;
  std::string message;  // empty: no box, the field is selected
};
struct Nrc1989Ok {
  Nrc1989Form form;
  std::optional<Nrc1989OkStop> stop;
};
Nrc1989Ok nrc1989_ok_check(const Nrc1989Form& form);

// The model's inputs from an accepted form.
Nrc1989Inputs nrc1989_inputs(const Nrc1989Form& form, int report_kind);

}  // namespace zelk::nrc
