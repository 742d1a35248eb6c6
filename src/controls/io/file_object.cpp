/*
 * Wraps one POSIX file descriptor for a fixed path, with read, write, line and seek calls. Each
 * call records its outcome in error_: 0, errno, or one of two codes of its own for a full disk and
 * for reading at the end, and ERRSTRING turns that code into text. handle_ copies the descriptor
 * after OPEN or CREATE, and calls on a closed object set EBADF through usable. Lines are written
 * with CR LF and read up to LF, with a trailing CR dropped.
 */
#include "controls/io/file_object.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>

namespace zelk {

FILEOBJECT::~FILEOBJECT() {
  if (fd_ >= 0) ::close(fd_);
}

// Reads errno, so it has to run right after the system call it reports on.
void FILEOBJECT::done(bool ok) { error_ = ok ? 0 : static_cast<std::uint32_t>(errno); }

bool FILEOBJECT::usable() {
  if (fd_ >= 0) return true;
  error_ = EBADF;
  return false;
}

int FILEOBJECT::OPEN(int mode) {
  if (fd_ >= 0) ::close(fd_);  // a second open must not leak the first descriptor
  // kWrite opens for writing only and kReadWrite for both; any other mode opens for reading.
  // O_CLOEXEC keeps the descriptor out of programs started later.
  const int flags = mode == kWrite ? O_WRONLY : mode == kReadWrite ? O_RDWR : O_RDONLY;
  fd_ = ::open(path_.c_str(), flags | O_CLOEXEC);
  done(fd_ >= 0);
  handle_ = fd_;
  return handle_;
}

int FILEOBJECT::CREATE(int attributes) {
  if (fd_ >= 0) ::close(fd_);
  // The mode counts only when the file is new; an existing file keeps its permissions but is still
  // truncated.
  const mode_t mode = (attributes & kReadOnlyAttribute) ? 0444 : 0644;
  fd_ = ::open(path_.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
  done(fd_ >= 0);
  handle_ = fd_;
  return handle_;
}

std::uint32_t FILEOBJECT::CLOSE() {
  if (!usable()) return error_;
  done(::close(fd_) == 0);
  // The descriptor is dropped even when close fails.
  fd_ = -1;
  return error_;
}

std::uint32_t FILEOBJECT::COMMIT() {
  if (!usable()) return error_;
  done(::fsync(fd_) == 0);
  return error_;
}

long FILEOBJECT::READ(std::string& buffer, long count) {
  // A negative count or one larger than the buffer reads a whole buffer: with a 10-byte buffer and
  // a count of 50, 10 bytes are read.
  if (count < 0 || count > static_cast<long>(buffer.size())) count = static_cast<long>(buffer.size());
  if (!usable()) return 0;
  if (count == 0) {
    error_ = 0;
    return 0;
  }
  const ssize_t got = ::read(fd_, buffer.data(), static_cast<std::size_t>(count));
  if (got < 0) {
    done(false);
    return 0;
  }
  // Only a read that returns nothing counts as reading past the end; a short read is a success.
  error_ = got == 0 ? kReadPastEnd : 0;
  return static_cast<long>(got);
}

std::string FILEOBJECT::READSTR(long count) {
  // A negative count gives an empty buffer and so a read of zero bytes. The result is cut at the
  // first NUL: "ab\0cd" gives "ab".
  std::string buffer(static_cast<std::size_t>(std::max(count, 0L)), '\0');
  const long got = READ(buffer, count);
  buffer.resize(static_cast<std::size_t>(got));
  const auto nul = buffer.find('\0');
  if (nul != std::string::npos) buffer.resize(nul);
  return buffer;
}

std::string FILEOBJECT::GETS(long max_length) {
  std::string line;
  if (!usable()) return line;
  // The start position is remembered so the position can be set back after reading whole blocks.
  const off_t start = ::lseek(fd_, 0, SEEK_CUR);
  char block[512];
  bool ended = false;
  std::size_t consumed = 0;
  while (!ended) {
    const ssize_t got = ::read(fd_, block, sizeof block);
    if (got < 0) {
      done(false);
      return {};
    }
    // At the end of the file the loop stops, and a last line without LF is still returned.
    if (got == 0) break;
    for (ssize_t i = 0; i < got; ++i) {
      ++consumed;
      if (block[i] == '\n') {
        ended = true;
        break;
      }
      line.push_back(block[i]);
      // At the limit the LF is not consumed: with a limit of 3, "abcdef\n" gives "abc" and then
      // "def".
      if (max_length > 0 && static_cast<long>(line.size()) >= max_length) {
        ended = true;
        break;
      }
    }
  }
  // Nothing consumed means the position was already at the end.
  if (consumed == 0) {
    error_ = kReadPastEnd;
    return {};
  }
  // Leave the position just past what the line took, whatever the block read beyond it.
  ::lseek(fd_, start + static_cast<off_t>(consumed), SEEK_SET);
  // The CR counts toward max_length before it is dropped.
  if (!line.empty() && line.back() == '\r') line.pop_back();
  error_ = 0;
  return line;
}

long FILEOBJECT::WRITE(const std::string& text, long count) {
  if (count < 0 || count > static_cast<long>(text.size())) count = static_cast<long>(text.size());
  if (!usable()) return 0;
  std::size_t written = 0;
  while (written < static_cast<std::size_t>(count)) {
    const ssize_t n = ::write(fd_, text.data() + written, static_cast<std::size_t>(count) - written);
    if (n < 0) {
      // A write interrupted by a signal is retried.
      if (errno == EINTR) continue;
      // Returns the bytes written so far; ENOSPC is reported as kDiskFull.
      error_ = errno == ENOSPC ? kDiskFull : static_cast<std::uint32_t>(errno);
      return static_cast<long>(written);
    }
    if (n == 0) {
      error_ = kDiskFull;
      return static_cast<long>(written);
    }
    written += static_cast<std::size_t>(n);
  }
  error_ = 0;
  return static_cast<long>(written);
}

std::uint16_t FILEOBJECT::PUTS(const std::string& text) {
  // The count is cut to 16 bits: 70002 bytes report as 4466.
  return static_cast<std::uint16_t>(WRITELINE(text));
}

long FILEOBJECT::WRITELINE(const std::string& text, long count) {
  if (count < 0 || count > static_cast<long>(text.size())) count = static_cast<long>(text.size());
  // The returned count includes the CR LF: "abc" gives 5.
  return WRITE(text.substr(0, static_cast<std::size_t>(count)) + "\r\n");
}

std::int32_t FILEOBJECT::SEEK(long offset, int origin) {
  if (!usable()) return -1;
  // Origin 1 counts from the current position and 2 from the end; any other value counts from the
  // start.
  const int whence = origin == 2 ? SEEK_END : origin == 1 ? SEEK_CUR : SEEK_SET;
  const off_t at = ::lseek(fd_, offset, whence);
  done(at >= 0);
  return static_cast<std::int32_t>(at);
}

std::int32_t FILEOBJECT::TELL() const {
  if (fd_ < 0) return -1;
  // TELL leaves error_ unchanged.
  return static_cast<std::int32_t>(::lseek(fd_, 0, SEEK_CUR));
}

FILEOBJECT& FILEOBJECT::REWIND() {
  SEEK(0);
  return *this;
}

std::int32_t FILEOBJECT::GOTOP() { return SEEK(0); }
// At the end, the returned position equals the file's size.
std::int32_t FILEOBJECT::GOBOTTOM() { return SEEK(0, 2); }

bool FILEOBJECT::EOF_() const {
  if (fd_ < 0) return true;
  struct stat st {};
  if (::fstat(fd_, &st) != 0) return true;
  // Compares the position with the size without reading; a failed fstat counts as the end.
  return ::lseek(fd_, 0, SEEK_CUR) >= st.st_size;
}

bool FILEOBJECT::EXISTS() const {
  std::error_code ec;
  // Checks the path, not the open descriptor; a directory or any error gives false.
  return std::filesystem::is_regular_file(path_, ec);
}

std::string FILEOBJECT::ERRSTRING() const {
  if (error_ == kDiskFull) return "Disk Full";
  if (error_ == kReadPastEnd) return "EOF was already reached when a read was tried";
  // Other codes, 0 included, get the C library's text for them.
  return std::strerror(static_cast<int>(error_));
}

long FILEOBJECT::LINECOUNT() {
  if (fd_ < 0) return 0;
  long count = 0;
  // Counting starts from the top and leaves the position at the end: "a\nb" counts 2 and "a\n"
  // counts 1.
  GOTOP();
  while (!EOF_()) {
    GETS();
    if (ERROR()) break;
    ++count;
  }
  return count;
}

}  // namespace zelk
