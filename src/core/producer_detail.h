// The producer-detail block of the solution reports: the current operation's record beside the
// registry entry of the open problem file, as lines of 81 characters (35 + blank + 45).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zelk {

// Left by the last call: the producer of the current operation, the operation heading of the
// exports ("BASE OPERATION (" + producer + ")") and the registered name of the open problem. Each
// keeps its previous value when its row is not found.
inline std::string CURETICI;
inline std::string CISLBASLIK;
inline std::string CFKADI;

// The lines for the open problem file (OAKTSERVER). Empty when the operations table or the
// registry cannot be opened (their openers said why). Opens and closes both tables itself.
std::vector<std::string> URETICIDETAYI();
// The same for a problem file given by its path; `type` is the problem type ('K' or 'G').
std::vector<std::string> URETICIDETAYI(std::string_view problem_path, char type);

}  // namespace zelk
