// One serial port on termios: opened exclusively, line settings and time-outs applied, blocks of bytes
// read and written within the time-outs (by poll), the driver's queues emptied, the receive queue's
// count, and a watcher thread that tells the owner when characters arrive.
//
// Port names: "COMn" is /dev/ttyS<n-1>; any other name is a device path. Rates without a termios
// constant (14400, 56000, 128000, 256000) are set through termios2.
//
// Failures never raise: an operation that fails keeps a description and the system's error number and
// returns false, 0 or an empty text. The watcher touches nothing of the object but its own block; it
// tells the owner through the callback the owner gives (a window queues the call to its own thread),
// never waiting for it. Destroying the object stops the watcher and closes the port.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <thread>

namespace zelk {

// What the watcher posts on every arrival: message 0x44 (comm notify), wParam 1, lParam 0.
using SerialNotify = std::function<void(unsigned message, unsigned wparam, long lparam)>;

class SERIAL {
 public:
  static constexpr std::uint32_t kEvRxChar = 0x0001;
  static constexpr unsigned kCommNotify = 0x0044;

  explicit SERIAL(SerialNotify owner = {});
  ~SERIAL();
  SERIAL(const SERIAL&) = delete;
  SERIAL& operator=(const SERIAL&) = delete;

  // Opens and configures the port: queues emptied, time-outs (interval 4294967295, read 500 per byte
  // plus 1000 ms, write 1000 ms) and 9600 baud, 8 data bits, no parity, one stop bit. A port already
  // open is closed first.
  bool OPEN(const std::string& name);
  // Stops the watcher, empties the queues and closes; false when no port is open.
  bool CLOSE();
  // Up to n bytes within the read time-outs. A short read returns what came and tells the user.
  std::string READ(std::uint32_t n = 1);
  // The whole text within 1000 ms; the count of bytes written.
  std::uint32_t WRITE(const std::string& bytes);
  bool FLUSH();
  bool GETPROTOCOL();
  bool SETPROTOCOL();
  bool GETTIMEOUT();
  bool SETTIMEOUT();
  // Starts the watcher for the event mask; false when events are already on.
  bool ENABLEEVENTS(std::uint32_t mask);
  // Stops the watcher; true when events are not on.
  bool DISABLEEVENTS();

  // Line settings reach the port with SETPROTOCOL, time-outs with SETTIMEOUT, queue sizes with OPEN.
  // A refused value leaves the setting as it was; each setter returns the setting afterwards.
  std::uint32_t BAUD() const { return baud_; }
  std::uint32_t BAUD(std::uint32_t rate);
  int BYTESIZE() const { return byte_size_; }
  int BYTESIZE(int bits);
  int PARITY() const { return parity_; }  // 0 none, 1 odd, 2 even, 3 mark, 4 space
  int PARITY(int parity);
  int STOPBITS() const { return stop_bits_; }  // 0 one, 1 one and a half (two on Linux), 2 two
  int STOPBITS(int stop_bits);
  std::uint32_t READINTERVALTIMEOUT() const { return read_interval_; }
  std::uint32_t READINTERVALTIMEOUT(std::uint32_t ms) { return read_interval_ = ms; }
  std::uint32_t READTIMEOUTMULTIPLIER() const { return read_multiplier_; }
  std::uint32_t READTIMEOUTMULTIPLIER(std::uint32_t ms) { return read_multiplier_ = ms; }
  std::uint32_t READTIMEOUTCONSTANT() const { return read_constant_; }
  std::uint32_t READTIMEOUTCONSTANT(std::uint32_t ms) { return read_constant_ = ms; }
  std::uint32_t WRITETIMEOUTMULTIPLIER() const { return write_multiplier_; }
  std::uint32_t WRITETIMEOUTMULTIPLIER(std::uint32_t ms) { return write_multiplier_ = ms; }
  std::uint32_t WRITETIMEOUTCONSTANT() const { return write_constant_; }
  std::uint32_t WRITETIMEOUTCONSTANT(std::uint32_t ms) { return write_constant_ = ms; }
  std::uint32_t TRANSMITBUFFERSIZE() const { return tx_size_; }
  std::uint32_t TRANSMITBUFFERSIZE(std::uint32_t size) { return tx_size_ = size; }
  std::uint32_t RECEIVEBUFFERSIZE() const { return rx_size_; }
  std::uint32_t RECEIVEBUFFERSIZE(std::uint32_t size) { return rx_size_ = size; }
  // Bytes waiting in the receive queue; 0 when no port is open.
  std::uint32_t RECEIVERPENDING() const;
  std::string ERRORCODE() const { return std::to_string(error_code_); }
  const std::string& ERRORDESC() const { return error_desc_; }
  bool ISOPEN() const { return open_; }
  bool events_on() const { return events_on_; }

 private:
  bool fail(const char* text, int code);
  void stop_watcher();
  void watch(int fd, int stop_fd, std::uint32_t mask);

  int port_ = -1;
  bool open_ = false;
  bool events_on_ = false;
  SerialNotify owner_;
  std::uint32_t error_code_ = 0;
  std::string error_desc_;
  std::uint32_t tx_size_ = 4096;
  std::uint32_t rx_size_ = 4096;

  std::uint32_t baud_ = 9600;
  int byte_size_ = 8;
  int parity_ = 0;
  int stop_bits_ = 0;
  std::uint32_t read_interval_ = 0;
  std::uint32_t read_multiplier_ = 0;
  std::uint32_t read_constant_ = 0;
  std::uint32_t write_multiplier_ = 0;
  std::uint32_t write_constant_ = 0;

  // The watcher's block: its thread, the descriptor that wakes it to stop, and the flag it sets at its end.
  std::thread watcher_;
  int stop_fd_ = -1;
  std::atomic<bool> ended_{true};
};

}  // namespace zelk
