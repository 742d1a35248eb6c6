// Every byte the DBF layer reads or writes goes through these two small interfaces, so a test can
// slide a faulty file underneath (short write, disk full, crash before sync) and check that the
// table on disk is still the old one or the new one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace zelk {

// Result of one I/O call: `error` is 0 or an errno value; `bytes` counts what was transferred.
struct IoResult {
  int error = 0;
  std::size_t bytes = 0;
  bool ok() const { return error == 0; }
};

enum class FileLock { Shared, Exclusive };

class DbfFile {
 public:
  virtual ~DbfFile() = default;
  // Reads up to `n` bytes at `offset`; fewer only at the end of the file.
  virtual IoResult read(std::uint64_t offset, void* buffer, std::size_t n) = 0;
  // Writes `n` bytes at `offset`. A result with fewer bytes and no error is a short write, which
  // the caller treats as a failure.
  virtual IoResult write(std::uint64_t offset, const void* data, std::size_t n) = 0;
  virtual IoResult sync() = 0;
  virtual IoResult truncate(std::uint64_t size) = 0;
  // The file's size in `bytes`.
  virtual IoResult size() = 0;
  // Whole-file lock that says how the table is open: shared opens coexist, an exclusive one is
  // alone. Never waits; fails with EWOULDBLOCK when another holder is in the way.
  virtual IoResult lock_file(FileLock kind) = 0;
  // Byte-range lock for records and appends. Never waits.
  virtual IoResult lock_range(std::uint64_t offset, std::uint64_t length) = 0;
  virtual IoResult unlock_range(std::uint64_t offset, std::uint64_t length) = 0;
};

enum class OpenKind {
  ReadOnly,   // existing file, reading only
  ReadWrite,  // existing file
  CreateNew,  // new or emptied file, read and write
};

class DbfFileSystem {
 public:
  virtual ~DbfFileSystem() = default;
  virtual std::unique_ptr<DbfFile> open(const std::string& path, OpenKind kind, int& error) = 0;
  // Replaces `to` by `from` in one step, then makes the folder entry durable.
  virtual IoResult rename(const std::string& from, const std::string& to) = 0;
  virtual IoResult remove(const std::string& path) = 0;
};

// The real file system (POSIX calls; flock for the whole-file lock and open-file-description
// fcntl locks for ranges, so two tables open in one process exclude each other as two processes do).
DbfFileSystem& posix_file_system();

// The text of an errno value, for the status of a failed operation.
std::string io_error_text(int error);

}  // namespace zelk
