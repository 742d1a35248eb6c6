/*
 * Implements the DBF file interfaces with POSIX calls. PosixFileSystem::open turns an OpenKind
 * into open flags and wraps the descriptor in a PosixFile, which owns it and closes it on
 * destruction. Each PosixFile call works at explicit offsets with pread and pwrite, so reads and
 * writes share no file position. Interrupted calls are retried, and any other failure comes back
 * as its errno value in IoResult.
 */
#include "platform/dbf/dbf_file_io.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace zelk {
namespace {


class PosixFile final : public DbfFile {
 public:
  explicit PosixFile(int fd) : fd_(fd) {}
  ~PosixFile() override { ::close(fd_); }

  IoResult read(std::uint64_t offset, void* buffer, std::size_t n) override {
    std::size_t done = 0;
    auto* out = static_cast<char*>(buffer);
    // pread may return fewer bytes than asked, hence the loop. A zero return means end of file and
    // leaves done short of n with no error, which is how callers see a short file.
    while (done < n) {
      const ssize_t got = ::pread(fd_, out + done, n - done, static_cast<off_t>(offset + done));
      if (got < 0) {
        if (errno == EINTR) continue;
        return {errno, done};
      }
      if (got == 0) break;
      done += static_cast<std::size_t>(got);
    }
    return {0, done};
  }

  IoResult write(std::uint64_t offset, const void* data, std::size_t n) override {
    std::size_t done = 0;
    const auto* in = static_cast<const char*>(data);
    while (done < n) {
      const ssize_t put = ::pwrite(fd_, in + done, n - done, static_cast<off_t>(offset + done));
      if (put < 0) {
        if (errno == EINTR) continue;
        return {errno, done};
      }
      // A write that makes no progress and sets no errno is reported as ENOSPC, so the loop cannot
      // spin forever.
      if (put == 0) return {ENOSPC, done};
      done += static_cast<std::size_t>(put);
    }
    return {0, done};
  }

  IoResult sync() override { return ::fsync(fd_) == 0 ? IoResult{} : IoResult{errno, 0}; }

  IoResult truncate(std::uint64_t size) override {
    return ::ftruncate(fd_, static_cast<off_t>(size)) == 0 ? IoResult{} : IoResult{errno, 0};
  }

  IoResult size() override {
    struct stat st {};
    if (::fstat(fd_, &st) != 0) return {errno, 0};
    return {0, static_cast<std::size_t>(st.st_size)};
  }

  IoResult lock_file(FileLock kind) override {
    // LOCK_NB makes flock fail at once with EWOULDBLOCK instead of waiting; only EINTR is retried.
    const int op = (kind == FileLock::Exclusive ? LOCK_EX : LOCK_SH) | LOCK_NB;
    while (::flock(fd_, op) != 0) {
      if (errno != EINTR) return {errno, 0};
    }
    return {};
  }

  IoResult lock_range(std::uint64_t offset, std::uint64_t length) override {
    return range(F_WRLCK, offset, length);
  }
  IoResult unlock_range(std::uint64_t offset, std::uint64_t length) override {
    return range(F_UNLCK, offset, length);
  }

 private:
  IoResult range(short type, std::uint64_t offset, std::uint64_t length) {
    struct flock fl {};
    fl.l_type = type;
    fl.l_whence = SEEK_SET;
    fl.l_start = static_cast<off_t>(offset);
    fl.l_len = static_cast<off_t>(length);
    fl.l_pid = 0;
    // F_OFD_SETLK ties the lock to the open file description rather than the process, so two opens
    // within one process conflict. It never waits, and l_pid has to stay 0 for this kind of lock.
    if (::fcntl(fd_, F_OFD_SETLK, &fl) != 0) return {errno, 0};
    return {};
  }

  int fd_;
};

class PosixFileSystem final : public DbfFileSystem {
 public:
  std::unique_ptr<DbfFile> open(const std::string& path, OpenKind kind, int& error) override {
    int flags = O_CLOEXEC;
    switch (kind) {
      case OpenKind::ReadOnly: flags |= O_RDONLY; break;
      case OpenKind::ReadWrite: flags |= O_RDWR; break;
      case OpenKind::CreateNew: flags |= O_RDWR | O_CREAT | O_TRUNC; break;
    }
    int fd;
    do {
      // The 0644 mode only matters when CreateNew creates the file; on an existing file, CreateNew
      // empties it through O_TRUNC.
      fd = ::open(path.c_str(), flags, 0644);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
      error = errno;
      return nullptr;
    }
    struct stat st {};
    // Opening a folder read-only can succeed, so a folder is turned away here as EISDIR.
    if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
      ::close(fd);
      error = EISDIR;
      return nullptr;
    }
    error = 0;
    return std::make_unique<PosixFile>(fd);
  }

  IoResult rename(const std::string& from, const std::string& to) override {
    if (::rename(from.c_str(), to.c_str()) != 0) return {errno, 0};
    // The rename itself must survive a power cut, or the old table could come back.
    const auto slash = to.rfind('/');
    // The folder is whatever precedes the last slash: "a/b.dbf" gives "a", "/b.dbf" gives "/", and
    // a bare name gives the current folder.
    const std::string folder = slash == std::string::npos ? "." : (slash == 0 ? "/" : to.substr(0, slash));
    const int dfd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
      ::fsync(dfd);
      ::close(dfd);
    }
    return {};
  }

  IoResult remove(const std::string& path) override {
    return ::unlink(path.c_str()) == 0 ? IoResult{} : IoResult{errno, 0};
  }
};

}  // namespace

DbfFileSystem& posix_file_system() {
  static PosixFileSystem fs;
  return fs;
}

std::string io_error_text(int error) {
  if (error == 0) return {};
  return std::strerror(error);
}

}  // namespace zelk
