/*
 * Collects printer output in a private buffer file and hands it to the spooler in one piece. The
 * constructor makes the file and keeps its descriptor. QOUT, QQOUT, SKIPLINES, EJECTPAGE and
 * RESETPRINTER all append bytes through write. PRINTIT closes the descriptor, runs lp on the file
 * and then removes it through discard, which the destructor also calls when nothing was printed.
 * When no file could be made, every write is dropped and PRINTIT returns false.
 */
#include "controls/io/print_quick.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "core/folders.h"
#include "platform/sys/process_spawner.h"

namespace zelk {

namespace {

// %.15g gives up to 15 significant digits and drops trailing zeros: 2.5 gives "2.5", 100.0 gives
// "100" and 1e20 gives "1e+20".
std::string number_text(double value) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.15g", value);
  return buf;
}

}  // namespace

PRINTQUICK::PRINTQUICK() {
  // Errors from create_directories are only caught in ec; if the folder is still missing, mkostemp
  // fails and fd_ stays -1.
  std::filesystem::path folder = CTEMPPATH.empty() ? std::filesystem::temp_directory_path() : std::filesystem::path(CTEMPPATH);
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  std::string name = (folder / "Printer.Buf.XXXXXX").string();
  // mkostemp rewrites the XXXXXX in place, so it needs a writable, NUL-terminated copy of the
  // name.
  std::vector<char> templ(name.begin(), name.end());
  templ.push_back('\0');
  fd_ = ::mkostemp(templ.data(), O_CLOEXEC);  // mkstemp's files are 0600: the print job is private
  // path_ is set only on success, so discard unlinks only a file that was really made.
  if (fd_ >= 0) path_ = templ.data();
}

PRINTQUICK::~PRINTQUICK() { discard(); }

// Resetting fd_ and path_ makes a second call do nothing, as when the destructor runs after
// PRINTIT.
void PRINTQUICK::discard() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  if (!path_.empty()) ::unlink(path_.c_str());
  path_.clear();
}

void PRINTQUICK::write(const std::string& bytes) {
  std::size_t done = 0;
  // Loops over partial writes. On an error or a closed buffer it stops silently, and the rest of
  // the bytes are lost.
  while (fd_ >= 0 && done < bytes.size()) {
    const ssize_t n = ::write(fd_, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    done += static_cast<std::size_t>(n);
  }
}

PRINTQUICK& PRINTQUICK::QQOUT(const std::string& text, bool line_end) {
  // With margin 5, QQOUT("A", true) writes "     A\r\n".
  write(std::string(static_cast<std::size_t>(margin_), ' ') + text + (line_end ? "\r\n" : ""));
  return *this;
}

PRINTQUICK& PRINTQUICK::QOUT(const std::string& text) { return QQOUT(text, true); }
PRINTQUICK& PRINTQUICK::QOUT(double number) { return QQOUT(number_text(number), true); }

PRINTQUICK& PRINTQUICK::SKIPLINES(int n) {
  std::string ends;
  // With n of 2 this writes the margin followed by "\r\n\r\n". A zero or negative n writes only
  // the margin.
  for (int i = 0; i < n; ++i) ends += "\r\n";
  return QQOUT(ends);
}

PRINTQUICK& PRINTQUICK::EJECTPAGE(bool carriage_return) {
  write(carriage_return ? "\f\r" : "\f");
  return *this;
}

PRINTQUICK& PRINTQUICK::RESETPRINTER() {
  write("\x1b" "E");
  return *this;
}

bool PRINTQUICK::PRINTIT(const std::string& port, bool eject) {
  if (fd_ < 0) return false;
  if (eject) EJECTPAGE();
  ::close(fd_);
  fd_ = -1;
  // "-s" keeps lp quiet and "-o raw" passes the bytes unfiltered. For port "P1" the call is lp -d
  // P1 -s -o raw <buffer>.
  std::vector<std::string> argv = {"lp", "-s", "-o", "raw"};
  if (port != "LPT1") argv.insert(argv.begin() + 1, {"-d", port});
  argv.push_back(path_);
  // The buffer is removed only after lp has returned.
  const bool printed = run_process(argv) == 0;  // lp has spooled a copy once it has ended
  discard();
  return printed;
}

}  // namespace zelk
