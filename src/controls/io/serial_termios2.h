// Rates that termios has no constant for, through the kernel's termios2 (its header clashes with
// <termios.h>, so it lives in a file of its own).
#pragma once

#include <cstdint>

namespace zelk {

// Sets the port's input and output rate to any number; false (errno set) when the port refuses.
bool set_any_baud(int fd, std::uint32_t rate);
// The port's output rate; 0 when it cannot be read.
std::uint32_t read_any_baud(int fd);

}  // namespace zelk
