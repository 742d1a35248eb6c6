// Keeping the composition matrix and the group membership in step with the feed and nutrient lists,
// asking the group of newly added feeds, and the roughage list of rations.
//
// Positions are 1-based, as the program counts feeds, nutrients and groups. Every membership row
// keeps exactly one cell per feed, in the order of AAKTYMADI: a feed whose group question ends in
// any way gets its cells, so later feeds never slide onto another feed's cells.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/channel/user_channel.h"

namespace zelk {

inline const std::string kMemberCell = "     1.0000";
inline const std::string kNonMemberCell = "     0.0000";

// Remove feed column n of AAKTMAT (sets LMATCHG) or AAKTGMAT (sets LGRPCHG); nothing beyond the
// matrix. Remove nutrient row n of AAKTMAT (sets LMATCHG).
void DELMATCOL(std::size_t n);
void DELGMATCOL(std::size_t n);
void DELMATROW(std::size_t n);
// Adds one blank column when AAKTMAT has fewer than `feeds` columns; sets LMATCHG.
void ADDMATCOL(std::size_t feeds);

// The caller's answer to "which of `groups` does `feed` join": the 1-based position of the chosen
// group, 0 for none (Skip, or the question closed otherwise). The windows ask it with their dialog.
using GroupChoice = std::function<std::size_t(const std::string& feed, const std::vector<std::string>& groups)>;

// Asks the group of every feed that has no membership cells yet ("K" and "G" each their way).
void ASKGRUPNAME(const GroupChoice& choose);
void ASKGRUPNAME1(const GroupChoice& choose);
void ASKGRUPNAME2(const GroupChoice& choose);
// Gives the new ration feeds from position `first` on their activity-group cells; returns the names
// of the other groups.
std::vector<std::string> ONLYKABKESGRPS(std::size_t first);

// The roughage list of the requirement system it was built for (NRC: names of the dry-matter
// library's roughages; INRA: the roughage codes of the INRA library).
inline std::vector<std::string> AKABAYEMLIST;
// The requirement system and the operation folder AKABAYEMLIST was built for; 0 until it is first built.
inline int akabayemlist_system = 0;
inline std::string akabayemlist_operation;
// Rebuilds AKABAYEMLIST for NREQSYSTEM from the current operation's library; FALSE (and an empty list)
// when the library cannot be opened.
bool FGETKABAYEMLIST();
// Rebuilds AKABAYEMLIST only when it is empty or was built for another system or operation: each
// operation has libraries of its own, so one operation's roughages say nothing of another's.
void ensure_roughage_list();
// TRUE for an INRA roughage code (FV, FE, FF, FP, FR, CD).
bool INKABAYEMMI(std::string_view code);
// TRUE when feed `n` of the active ration is a roughage.
bool is_roughage_feed(std::size_t n);

// The DMI value of the nutrient rows: its fixed value, else its lower limit; 0 without a "DMI" row.
double ACTKMTDEGERI2();
// The first element of every row of a table structure (the field names).
std::vector<std::string> AOFDFFIELDNAME(const std::vector<std::vector<std::string>>& structure);
// Shows, one notice after the other, the name of every "*.TXT" file in the operation's Data folder.
void TEXTFILELIST();

}  // namespace zelk
