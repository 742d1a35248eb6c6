// The dry-matter feed library's side of adding a solved compound feed to it: the transfer rows built
// against the library's fields and units, and the append of the new feed record.
//
// Both open MATKUMAD7.DBF (and, for the rows, ZTMRBMDESC7.DBF) through the program's openers and close
// them again before they return, so no library stays locked between the two steps.
#pragma once

#include <string>

#include "formulation/solution_transfer.h"
#include "platform/channel/user_channel.h"
#include "solver/solver_globals.h"

namespace zelk {

// The library's nutrient fields, from "DM" to the last field, in table order.
std::vector<std::string> GETFIELDARRAY();

// The transfer rows for `levels`: each solution nutrient paired with the library field of its name, or
// with the field the user chooses in the matching question (Skip leaves it out, Cancel ends with no
// rows). Empty too when a table cannot be opened (its opener said why) or nothing matched.
TransferArray GET_DON_DIZ(WindowHandle owner, const NutrientLevels& levels);

enum class LibraryAddResult { Added, NotOpened, Full, NotAppended };

// Appends the new feed: KOD its record number, YM_ADI the name cut to 30 characters, every row's
// transferred value into the library field it names (names the library lacks write nothing; the later
// of two rows for one field stands), the net energies from ME_RU, GRUBU "Concentrate" and FIATI the
// cost. A library whose KOD cannot hold the next record number is refused with a message and left
// unchanged.
LibraryAddResult append_solution_feed(WindowHandle owner, const std::string& name, const TransferArray& rows,
                                      double cost);

}  // namespace zelk
