// A file named by its path that can also open, create, read, write, position and close it. Every
// operation is one system call on the object's descriptor followed by a refresh of the error state; no
// operation raises or shows a message: failures show in ERRORCODE, ERROR and ERRSTRING.
//
// Error codes are the system's (errno), with two of the program's own: 256 when a write fell short
// (disk full) and 257 when a read was tried at the end of the file. Operations on a file that was never
// opened or is closed fail with EBADF; FILEHANDLE keeps the closed descriptor's number.
#pragma once

#include <cstdint>
#include <string>

namespace zelk {

class FILEOBJECT {
 public:
  // Open modes: read only, write only, read and write.
  static constexpr int kRead = 0;
  static constexpr int kWrite = 1;
  static constexpr int kReadWrite = 2;
  // Create attribute: the file is made read-only (for others than this open).
  static constexpr int kReadOnlyAttribute = 1;
  static constexpr std::uint32_t kDiskFull = 256;
  static constexpr std::uint32_t kReadPastEnd = 257;

  explicit FILEOBJECT(std::string path) : path_(std::move(path)) {}
  ~FILEOBJECT();
  FILEOBJECT(const FILEOBJECT&) = delete;
  FILEOBJECT& operator=(const FILEOBJECT&) = delete;

  int OPEN(int mode = kRead);
  int CREATE(int attributes = 0);
  std::uint32_t CLOSE();
  std::uint32_t COMMIT();

  // Reads into the buffer in place, at most `count` bytes (default: the buffer's length); the buffer
  // keeps its length; returns the bytes read.
  long READ(std::string& buffer, long count = -1);
  long READTEXT(std::string& buffer, long count = -1) { return READ(buffer, count); }
  // At most `count` bytes, up to the first NUL byte.
  std::string READSTR(long count);
  // One line without its line end (LF or CR LF); at most `max_length` bytes when above 0.
  std::string GETS(long max_length = 0);
  // The text and CR LF; the count of bytes written, kept in 16 bits.
  std::uint16_t PUTS(const std::string& text);
  long WRITE(const std::string& text, long count = -1);
  // The first `count` bytes of the text (default: all) and CR LF.
  long WRITELINE(const std::string& text, long count = -1);
  long WRITETEXT(const std::string& text, long count = -1) { return WRITE(text, count); }
  // No origin (or 0) counts from the start, 1 from the current position, 2 from the end.
  std::int32_t SEEK(long offset, int origin = 0);
  std::int32_t TELL() const;
  FILEOBJECT& REWIND();
  std::int32_t GOTOP();
  std::int32_t GOBOTTOM();
  std::uint32_t UPDATEERR() { return ERRORCODE(); }

  int FILEHANDLE() const { return handle_; }
  std::uint32_t ERRORCODE() const { return error_; }
  bool ERROR() const { return error_ != 0; }
  std::string ERRSTRING() const;
  bool EOF_() const;  // the end of the file is reached (EOF itself is a C macro)
  bool EXISTS() const;
  std::int32_t POSITION() const { return TELL(); }
  // The lines of the file, counted by reading from the top; the position is left at the end.
  long LINECOUNT();
  const std::string& FULLPATH() const { return path_; }
  FILEOBJECT& FILESPEC() { return *this; }

 private:
  // Records the outcome of one system call: 0 for success, else errno.
  void done(bool ok);
  bool usable();

  std::string path_;
  int handle_ = 0;   // the last descriptor OPEN or CREATE gave (-1 after a failure)
  int fd_ = -1;      // the open descriptor, -1 when closed
  std::uint32_t error_ = 0;
};

}  // namespace zelk
