/*
 * Drives one serial port through termios on a non-blocking descriptor. OPEN opens the port
 * exclusively, empties its queues, stores the time-outs and applies 9600 8N1 through SETPROTOCOL.
 * READ and WRITE loop over poll and bound their waits with the stored time-outs. ENABLEEVENTS
 * starts a watcher thread that polls the port and an eventfd. stop_watcher signals that eventfd
 * and joins the thread, and this must happen before the port is closed. Failures go through fail,
 * which records the text and errno and returns false.
 */
#include "controls/io/serial.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <system_error>

#include "controls/io/serial_termios2.h"
#include "platform/channel/user_channel.h"

namespace zelk {

namespace {

// The largest 32-bit value. Used as the read interval with both totals at 0, it makes READ return
// at once with whatever is waiting.
constexpr std::uint32_t kMaxDword = 4294967295u;

struct Rate {
  std::uint32_t rate;
  speed_t constant;  // 0: no termios constant, set through termios2
};
// BAUD accepts only the rates in this table. Rows with constant 0 are applied by set_any_baud
// after tcsetattr.
constexpr Rate kRates[] = {{110, B110},   {300, B300},     {600, B600},     {1200, B1200}, {2400, B2400},
                           {4800, B4800}, {9600, B9600},   {14400, 0},      {19200, B19200},
                           {38400, B38400}, {56000, 0},    {128000, 0},     {256000, 0}};

const Rate* find_rate(std::uint32_t rate) {
  for (const Rate& r : kRates) {
    if (r.rate == rate) return &r;
  }
  return nullptr;
}

std::string device_of(const std::string& name) {
  // "COM3" becomes "/dev/ttyS2". Names such as "COM0", "COMx" or plain "COM" are used unchanged as
  // a path.
  if (name.size() > 3 && (name.compare(0, 3, "COM") == 0 || name.compare(0, 3, "com") == 0)) {
    const std::string digits = name.substr(3);
    if (std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
      const int n = std::stoi(digits);
      if (n >= 1) return "/dev/ttyS" + std::to_string(n - 1);
    }
  }
  return name;
}

std::uint32_t pending(int fd) {
  int count = 0;
  // A failing ioctl or a closed descriptor also yields 0, so callers see an error the same way as
  // an empty queue.
  if (fd < 0 || ioctl(fd, FIONREAD, &count) != 0 || count < 0) return 0;
  return static_cast<std::uint32_t>(count);
}

// F_GETFD fails only when the descriptor is not open.
bool valid(int fd) { return fd >= 0 && fcntl(fd, F_GETFD) != -1; }

void box(const char* caption, const char* text) {
  user_channel().message({WindowHandle{}, caption, text, BoxIcon::None, BoxButtons::Ok, BoxAnswer::Ok});
}

using Clock = std::chrono::steady_clock;

int ms_left(Clock::time_point deadline) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
  // Returns 0 once the deadline has passed, so poll checks without waiting. The cap of 2^30 keeps
  // the value within int.
  return left < 0 ? 0 : static_cast<int>(std::min<long long>(left, 1 << 30));
}

}  // namespace

SERIAL::SERIAL(SerialNotify owner) : owner_(std::move(owner)) {}

SERIAL::~SERIAL() {
  // The watcher must be gone before its block is; then the port is closed.
  stop_watcher();
  events_on_ = false;
  if (port_ >= 0) ::close(port_);
}

bool SERIAL::fail(const char* text, int code) {
  error_desc_ = text;
  error_code_ = static_cast<std::uint32_t>(code);
  return false;
}

bool SERIAL::OPEN(const std::string& name) {
  if (port_ >= 0) CLOSE();  // a second open must not drop the first port's handle
  open_ = false;
  // O_NOCTTY keeps the port from becoming the controlling terminal. O_NONBLOCK makes open skip any
  // wait for modem lines and leaves all waiting to poll in READ and WRITE.
  port_ = ::open(device_of(name).c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (port_ < 0) return fail("CreateFile failed in Open.", errno);
  if (ioctl(port_, TIOCEXCL) != 0) return fail("SetupComm failed in Open.", errno);  // nobody else opens it
  if (!FLUSH()) return false;
  // With these values at_once is false, so READ(4) waits at most 500*4+1000 = 3000 ms.
  READINTERVALTIMEOUT(kMaxDword);
  READTIMEOUTMULTIPLIER(500);
  READTIMEOUTCONSTANT(1000);
  WRITETIMEOUTMULTIPLIER(0);
  WRITETIMEOUTCONSTANT(1000);
  // GETPROTOCOL loads the port's current settings, and the four setters below then replace them
  // with 9600 baud 8N1.
  if (!SETTIMEOUT() || !GETPROTOCOL()) return false;
  BAUD(9600);
  PARITY(0);
  BYTESIZE(8);
  STOPBITS(0);
  // Even when the settings fail, port_ stays open, so CLOSE can still release it.
  open_ = SETPROTOCOL();
  return open_;
}

bool SERIAL::CLOSE() {
  if (port_ < 0) return false;
  // The watcher is stopped before the queues are flushed and the descriptor is closed.
  if (events_on_) DISABLEEVENTS();
  FLUSH();
  stop_watcher();
  if (::close(port_) != 0) return fail("CloseHandle failed.", errno);
  port_ = -1;
  open_ = false;
  return true;
}

bool SERIAL::FLUSH() {
  // TCIOFLUSH discards both unread input and output that has not yet been sent.
  if (tcflush(port_, TCIOFLUSH) != 0) return fail("PurgeComm failed.", errno);
  return true;
}

bool SERIAL::GETPROTOCOL() {
  if (port_ < 0) return false;
  termios t{};
  if (tcgetattr(port_, &t) != 0) return fail("GetCommState failed in GetProtocol.", errno);
  const speed_t speed = cfgetospeed(&t);
  std::uint32_t rate = 0;
  for (const Rate& r : kRates) {
    // Only rows that have a termios constant are compared. A speed that no row names is read back
    // through termios2 instead.
    if (r.constant != 0 && r.constant == speed) rate = r.rate;
  }
  baud_ = rate != 0 ? rate : read_any_baud(port_);
  switch (t.c_cflag & CSIZE) {
    case CS5: byte_size_ = 5; break;
    case CS6: byte_size_ = 6; break;
    case CS7: byte_size_ = 7; break;
    default: byte_size_ = 8; break;
  }
  // PARODD together with CMSPAR means mark (3). CMSPAR without PARODD means space (4).
  if (!(t.c_cflag & PARENB)) parity_ = 0;
  else if (t.c_cflag & CMSPAR) parity_ = (t.c_cflag & PARODD) ? 3 : 4;
  else parity_ = (t.c_cflag & PARODD) ? 1 : 2;
  // The value 1 is never read back: CSTOPB gives 2 and its absence gives 0.
  stop_bits_ = (t.c_cflag & CSTOPB) ? 2 : 0;
  return true;
}

bool SERIAL::SETPROTOCOL() {
  if (port_ < 0) return false;
  termios t{};
  if (tcgetattr(port_, &t) != 0) return fail("SetCommState failed in SetProtocol.", errno);
  // cfmakeraw turns off echo, line editing and CR/LF translation, so bytes pass exactly as sent.
  cfmakeraw(&t);
  // CLOCAL ignores the modem control lines, and CREAD turns the receiver on.
  t.c_cflag |= CLOCAL | CREAD;
  t.c_cflag &= ~(CSIZE | PARENB | PARODD | CMSPAR | CSTOPB);
  // BYTESIZE admits only 7 and 8, so anything other than 7 becomes CS8.
  t.c_cflag |= byte_size_ == 7 ? CS7 : CS8;
  if (parity_ != 0) t.c_cflag |= PARENB;
  if (parity_ == 1 || parity_ == 3) t.c_cflag |= PARODD;
  if (parity_ == 3 || parity_ == 4) t.c_cflag |= CMSPAR;
  if (stop_bits_ != 0) t.c_cflag |= CSTOPB;  // Linux has no one and a half: two
  const Rate* rate = find_rate(baud_);
  // termios2 rates are set only after tcsetattr. Setting them earlier would let tcsetattr's older
  // speed replace them.
  if (rate != nullptr && rate->constant != 0) cfsetspeed(&t, rate->constant);
  if (tcsetattr(port_, TCSANOW, &t) != 0) return fail("SetCommState failed in SetProtocol.", errno);
  if (rate != nullptr && rate->constant == 0 && !set_any_baud(port_, baud_)) {
    return fail("SetCommState failed in SetProtocol.", errno);
  }
  return true;
}

// The time-outs are the object's own: READ and WRITE wait by poll, so the port keeps nothing.
bool SERIAL::GETTIMEOUT() {
  if (port_ < 0) return false;
  if (!valid(port_)) return fail("GetCommTimeouts failed in GetTimeOut.", EBADF);
  return true;
}

bool SERIAL::SETTIMEOUT() {
  if (port_ < 0) return false;
  if (!valid(port_)) return fail("SetCommTimeouts failed in SetTimeOut.", EBADF);
  return true;
}

std::uint32_t SERIAL::BAUD(std::uint32_t rate) {
  // A rate missing from kRates, such as 115200, is refused and the old rate is returned.
  if (find_rate(rate) != nullptr) baud_ = rate;
  return baud_;
}

int SERIAL::BYTESIZE(int bits) {
  if (bits == 7 || bits == 8) byte_size_ = bits;
  return byte_size_;
}

int SERIAL::PARITY(int parity) {
  if (parity >= 0 && parity <= 4) parity_ = parity;
  return parity_;
}

int SERIAL::STOPBITS(int stop_bits) {
  if (stop_bits >= 0 && stop_bits <= 2) stop_bits_ = stop_bits;
  return stop_bits_;
}

std::uint32_t SERIAL::RECEIVERPENDING() const { return port_ < 0 ? 0 : pending(port_); }

std::string SERIAL::READ(std::uint32_t n) {
  if (n == 0) return {};
  std::string out;
  out.reserve(n);
  // Totals of 0 wait without end; an interval of 4294967295 with no totals returns what is there.
  const bool at_once = read_interval_ == kMaxDword && read_multiplier_ == 0 && read_constant_ == 0;
  // The total is computed in 64 bits because a multiplier times n can exceed 32 bits.
  const std::uint64_t total =
      static_cast<std::uint64_t>(read_multiplier_) * n + static_cast<std::uint64_t>(read_constant_);
  // The interval bounds the gap between bytes, so it applies only after the first byte has
  // arrived.
  const bool use_interval = read_interval_ != 0 && read_interval_ != kMaxDword;
  const auto deadline = Clock::now() + std::chrono::milliseconds(total);
  char block[512];
  while (out.size() < n) {
    // A wait of -1 blocks without end. For example, with totals of 0 and an interval of 50, the
    // first byte is awaited forever and each later byte within 50 ms.
    int wait = at_once ? 0 : total == 0 ? -1 : ms_left(deadline);
    if (use_interval && !out.empty()) wait = wait < 0 ? static_cast<int>(read_interval_)
                                                      : std::min(wait, static_cast<int>(read_interval_));
    pollfd p{port_, POLLIN, 0};
    const int r = ::poll(&p, 1, wait);
    if (r < 0 && errno == EINTR) continue;
    // POLLNVAL means the descriptor is not open.
    if (r < 0 || (p.revents & POLLNVAL)) {
      fail("ReadFile failed in Serial:ReadCommBlock(2).", r < 0 ? errno : EBADF);
      return {};
    }
    if (r == 0) break;  // timed out
    // A read is limited to the block size and to the bytes still wanted, so out never grows past
    // n.
    const ssize_t got = ::read(port_, block, std::min<std::size_t>(sizeof block, n - out.size()));
    // Nothing was there to read after all, so the loop polls again.
    if (got < 0 && (errno == EAGAIN || errno == EINTR)) continue;
    if (got < 0) {
      fail("ReadFile failed in Serial:ReadCommBlock(2).", errno);
      return {};
    }
    if (got == 0) break;  // the other end has gone
    out.append(block, static_cast<std::size_t>(got));
  }
  // The message box appears only when some bytes, but not all, came. A read that gets nothing
  // returns an empty text without a box.
  if (!out.empty() && out.size() < n) box("ReadTest", "Not all bytes requested returned.");
  return out;
}

std::uint32_t SERIAL::WRITE(const std::string& bytes) {
  if (bytes.empty()) return 0;
  // A single deadline covers the whole text and is counted from the call.
  const auto deadline = Clock::now() + std::chrono::milliseconds(1000);
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(port_, bytes.data() + done, bytes.size() - done);
    if (n > 0) {
      done += static_cast<std::size_t>(n);
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    // EAGAIN means the driver's output queue is full, so the loop waits for room below.
    if (n < 0 && errno != EAGAIN) {
      fail("WriteFile failed in Serial:Write.", errno);
      return 0;
    }
    pollfd p{port_, POLLOUT, 0};
    if (::poll(&p, 1, ms_left(deadline)) <= 0) break;  // the 1000 ms have passed
  }
  // On time-out the count written so far is returned, and ETIMEDOUT is recorded.
  if (done != bytes.size()) fail("Error writing to device.", ETIMEDOUT);
  return static_cast<std::uint32_t>(done);
}

bool SERIAL::ENABLEEVENTS(std::uint32_t mask) {
  if (events_on_) return false;
  if (!valid(port_)) {
    // The watcher could not watch a port that is not open: it would end at once.
    box("CommWatchProc Error", "SetCommMask failed!");
    // Events count as on here, so a second ENABLEEVENTS returns false.
    ended_ = true;
    events_on_ = true;
    return true;
  }
  // The eventfd is what stop_watcher signals to wake the watcher's poll.
  stop_fd_ = eventfd(0, EFD_CLOEXEC);
  if (stop_fd_ < 0) return fail("CreateThread failed in EnableEvent.", errno);
  ended_ = false;
  try {
    // The thread receives copies of the descriptors. From the object it uses only owner_ and
    // ended_.
    watcher_ = std::thread(&SERIAL::watch, this, port_, stop_fd_, mask);
  } catch (const std::system_error& e) {
    ::close(stop_fd_);
    stop_fd_ = -1;
    ended_ = true;
    return fail("CreateThread failed in EnableEvent.", e.code().value());
  }
  events_on_ = true;
  return true;
}

bool SERIAL::DISABLEEVENTS() {
  if (!events_on_) return true;
  if (!valid(port_)) return fail("SetCommMask failed in DisableEvents.", EBADF);
  stop_watcher();
  events_on_ = false;
  return true;
}

void SERIAL::stop_watcher() {
  if (stop_fd_ >= 0) {
    const std::uint64_t one = 1;
    // Writing 1 makes the eventfd readable and wakes watch. The result is ignored.
    [[maybe_unused]] const ssize_t w = ::write(stop_fd_, &one, sizeof one);
  }
  // The join comes before stop_fd_ is closed, so the watcher never polls a closed descriptor.
  if (watcher_.joinable()) watcher_.join();
  if (stop_fd_ >= 0) ::close(stop_fd_);
  stop_fd_ = -1;
}

void SERIAL::watch(int fd, int stop_fd, std::uint32_t mask) {
  // Told once per change of the receive queue: bytes that wait unread keep the port readable, so
  // while some wait the watcher looks again after a short while instead of at once.
  std::uint32_t last = 0;
  while (true) {
    const std::uint32_t before = pending(fd);
    pollfd p[2] = {{stop_fd, POLLIN, 0}, {fd, POLLIN, 0}};
    const bool quiet = before == 0;
    // When the queue is empty, the watcher waits on both descriptors with no time limit. When
    // bytes are waiting, it watches only the stop descriptor for 20 ms and then counts again.
    const int r = ::poll(p, quiet ? 2 : 1, quiet ? -1 : 20);
    if (r < 0 && errno != EINTR) break;
    if (p[0].revents != 0) break;
    if (quiet && (p[1].revents & (POLLHUP | POLLERR | POLLNVAL))) {
      // A port without a peer stays "ready": wait a little rather than spin.
      if (::poll(p, 1, 20) > 0) break;
    }
    const std::uint32_t now = pending(fd);
    // The owner is told only when the count is nonzero and has changed. For example, 0 to 3
    // notifies, 3 to 3 does not, and 3 to 5 notifies.
    if (now > 0 && now != last && (mask & kEvRxChar) && owner_) owner_(kCommNotify, 1, 0);
    last = now;
  }
  // ended_ is set whether the loop ended by a stop request or by a poll error.
  ended_ = true;
}

}  // namespace zelk
