/*
 * Sets and reads arbitrary port rates through the kernel's termios2 ioctls.
 */
#include "controls/io/serial_termios2.h"

#include <asm/termbits.h>
#include <sys/ioctl.h>

namespace zelk {

bool set_any_baud(int fd, std::uint32_t rate) {
  struct termios2 t {};
  if (ioctl(fd, TCGETS2, &t) != 0) return false;
  // BOTHER, set for both output and input (shifted by IBSHIFT), makes the kernel take the rates
  // from c_ospeed and c_ispeed.
  t.c_cflag &= ~CBAUD;
  t.c_cflag |= BOTHER;
  t.c_cflag &= ~(CBAUD << IBSHIFT);
  t.c_cflag |= BOTHER << IBSHIFT;
  t.c_ispeed = rate;
  t.c_ospeed = rate;
  return ioctl(fd, TCSETS2, &t) == 0;
}

std::uint32_t read_any_baud(int fd) {
  struct termios2 t {};
  if (ioctl(fd, TCGETS2, &t) != 0) return 0;
  return t.c_ospeed;
}

}  // namespace zelk
