// Small text chores of the operation, user and registry code: table fields come padded with blanks,
// and every comparison of this subsystem trims first.
#pragma once

#include <string>
#include <string_view>

namespace zelk {

// Blanks removed on both sides.
std::string ops_trim(std::string_view text);
// Blanks removed on the right only (the dialogs hand their texts over this way).
std::string ops_rtrim(std::string_view text);
// The number right-aligned in at least `width` characters; a longer number is shown whole.
std::string ops_right_number(long number, int width);

}  // namespace zelk
