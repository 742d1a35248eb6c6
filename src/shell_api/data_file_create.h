// Creating an empty problem file for the shell (new problem, Save As, converting an older layout).
#pragma once

#include <string>

namespace zelk {

// Kind 1 "*.ZVD" and kind 2 "*.ZKD" get the problem file's fields, kind 3 "*.RVD" those of the ration
// copy. FALSE after telling the user "<file> file could not be created...".
bool DATAFILECREATE(const std::string& file_name, int kind);

}  // namespace zelk
