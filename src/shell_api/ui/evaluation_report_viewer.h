// The viewers of the evaluation windows' reports, a slot the shell fills at start.
#pragma once

#include <functional>

namespace zelk {

// Shows the last report file in the report pad (1; the evaluation window stays open), the text editor
// (2) or the word processor (3). Empty: the report file is only written.
inline std::function<void(int viewer)> evaluation_report_viewer_slot;

}  // namespace zelk
