// Plain text printed straight to a printer: lines, blank lines, page ejects and the PCL reset are
// collected in a buffer file, and PRINTIT hands the whole buffer to the print spooler as raw bytes.
//
// The buffer is a private file of this object (mode 0600) in the program's temporary folder, so two
// jobs never share one; it is printed by `lp` started from an argument list and removed afterwards, and
// removed too when the object goes away unprinted.
#pragma once

#include <string>

namespace zelk {

class PRINTQUICK {
 public:
  PRINTQUICK();
  ~PRINTQUICK();
  PRINTQUICK(const PRINTQUICK&) = delete;
  PRINTQUICK& operator=(const PRINTQUICK&) = delete;

  // The margin, then the text, then CR LF.
  PRINTQUICK& QOUT(const std::string& text);
  PRINTQUICK& QOUT(double number);
  // The margin (blanks, on every call), the text and, when asked, CR LF.
  PRINTQUICK& QQOUT(const std::string& text, bool line_end = false);
  // The margin, then n pairs of CR LF.
  PRINTQUICK& SKIPLINES(int n);
  // A form feed, then a carriage return unless told not to.
  PRINTQUICK& EJECTPAGE(bool carriage_return = true);
  // ESC E, the PCL printer reset.
  PRINTQUICK& RESETPRINTER();
  void MARGIN(int blanks) { margin_ = blanks < 0 ? 0 : blanks; }
  // Ejects the page when asked, closes the buffer and prints it: "LPT1" (the first port of old) is the
  // default printer, any other name that print queue. The buffer is removed afterwards; a second call
  // finds nothing to print. False when the spooler refused the job or did not run.
  bool PRINTIT(const std::string& port = "LPT1", bool eject = true);

  // The buffer file's path while the object collects; empty after PRINTIT or when none could be made.
  const std::string& buffer_path() const { return path_; }

 private:
  void write(const std::string& bytes);
  void discard();

  std::string path_;
  int fd_ = -1;
  int margin_ = 5;
};

}  // namespace zelk
