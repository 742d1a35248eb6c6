// Wildcard matching of texts ("*" any run of characters, also none; "?" exactly one) and the wildcard
// seek of a table in its controlling order. Texts are UTF-8 and compared character by character, so
// "?" stands for one letter, Turkish ones too; case counts.
#pragma once

#include <functional>
#include <string_view>

namespace zelk {

class DbfTable;

// Position (from 1) of the first "*" or "?" in the pattern; 0 when it holds neither.
int WILDPOS(std::string_view pattern);

// True when the whole text matches the whole pattern. Both ends are anchored; a run of stars acts as
// one. Iterative, so a pattern of any length cannot overflow the stack.
bool WILDMATCH(std::string_view text, std::string_view pattern);

// The notices a table's clients get around a wildcard seek: 2 before the move (intent to move), 3 after
// it (record change). Without a listener nobody is told.
using WildSeekNotice = std::function<void(int code)>;

// Positions the table on the first record, in its controlling order, whose key matches the pattern,
// jumping by the index to the literal prefix before the first wildcard and scanning only the keys that
// begin with it (a pattern starting with a wildcard scans from the top). Keys are compared as the
// order holds them, trailing blanks included. A key without a wildcard is a plain seek. False when no
// key matches: the table then stands where the search ended.
bool WILDSEEK(DbfTable& table, std::string_view key, const WildSeekNotice& notice = {});

}  // namespace zelk
