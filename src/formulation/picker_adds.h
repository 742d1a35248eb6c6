// Adding picked library feeds and nutrients to the active problem (the Add of the four pickers).
//
// Rules:
//  1. An add works on a copy of the problem and puts it in place only when it has run to its end. A
//     Cancel in a matching question therefore leaves every list and flag of the problem exactly as it
//     was, renames and removals from earlier questions of the same Add included.
//  2. After an add every nutrient row of AAKTMAT has one cell per feed, in the order of AAKTYMADI;
//     every new feed has its in-stock flag (TRUE) and, in a ration, its blank manual amount. The
//     feed windows extend only their own grid lists (AYMSTOK) and ask the group membership.
//  3. Names are compared exactly, case included. A feed or nutrient the problem has already is
//     skipped without a message.
//  4. Library values of a regular ration are converted into the row's unit through CONVERTVALUE,
//     which reads the unit trimmed and upper-cased, so a feed added after a nutrient and a nutrient
//     added after a feed give the same cell; the other kinds take the library's text as read.
// The variants (regular ration, compound feed, INRA ration) are rows of one table in the .cpp.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "formulation/picker_library.h"
#include "platform/channel/user_channel.h"
#include "platform/dbf/dbf_types.h"

namespace zelk {

// Library records of the sample ration of an evaluation window: one list of field values per feed,
// in the library's field order; the first five as read, every further one as a number.
using SampleRecord = std::vector<DbfValue>;
inline std::vector<SampleRecord> AORNMAT;

// Appends the given library records (record numbers from 1) to `sample`; no duplicate test.
void OMAT_YMEKLE(PickerLibrary& library, const std::vector<std::size_t>& records,
                 std::vector<SampleRecord>& sample);

// What an add did: TRUE when it ran to its end (also when every pick was already in the problem).
struct AddOutcome {
  bool completed = false;
  std::size_t added = 0;  // new feed rows, or new nutrient rows (the starting rows included)
  bool feeds_dropped = false;  // a nutrient add's matching "Skip" took feeds out of the problem
};

// The ticked library records (record numbers from 1, in the picker's order) as new feeds of the active
// problem: the regular adders for "K" and "G", the INRA adder for an INRA ration.
AddOutcome add_picked_feeds(PickerLibrary& library, const std::vector<std::size_t>& records, WindowHandle owner);

// The ticked nutrients (positions from 1 in `listed`) as new nutrient rows, each filled with every
// feed's library value.
AddOutcome add_picked_nutrients(PickerLibrary& library, const std::vector<NutrientDefinition>& listed,
                                const std::vector<std::size_t>& positions, WindowHandle owner);

// The ratio rows follow a matched nutrient's new name, or leave with a dropped one (on `problem`).
struct ActiveProblem;
void ABMOGIRCHK(ActiveProblem& problem, const std::string& old_name, const std::string& new_name);
void DELBMOGIRCHK(ActiveProblem& problem, const std::string& name);

}  // namespace zelk
