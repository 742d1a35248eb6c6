/*
 * Replaces a file's whole content by writing it to a new hidden file beside it, flushing that
 * file, renaming it over the target and then flushing the folder. write_file_atomically drives
 * this sequence, and the helpers retry interrupted writes and pair each fsync with a close.
 */
#include "core/problem/atomic_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>

namespace zelk {
namespace fs = std::filesystem;

namespace {

// This loops because write may take only part of the buffer. An EINTR retries the same slice; any
// other error fails.
bool write_all(int fd, std::string_view content) {
  std::size_t done = 0;
  while (done < content.size()) {
    const ssize_t n = ::write(fd, content.data() + done, content.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

bool sync_path(const fs::path& path, int flags) {
  const int fd = ::open(path.c_str(), flags);
  if (fd < 0) return false;
  const bool ok = ::fsync(fd) == 0;
  // The descriptor is closed even when fsync failed, and both must succeed.
  return ::close(fd) == 0 && ok;
}

}  // namespace

fs::path temporary_sibling(const fs::path& path) {
  static std::atomic<unsigned> counter{0};
  const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
  // Each try takes a new counter value. For example, "data/X.ZVD" in process 4242 first gives
  // "data/.X.ZVD.4242.0.tmp", then ".1.tmp" if that name exists.
  for (;;) {
    const fs::path candidate =
        folder / ("." + path.filename().string() + "." + std::to_string(::getpid()) + "." +
                  std::to_string(counter++) + ".tmp");
    std::error_code ec;
    if (!fs::exists(candidate, ec)) return candidate;
  }
}

bool sync_file(const fs::path& path) { return sync_path(path, O_RDONLY); }

bool sync_folder(const fs::path& folder) {
  return sync_path(folder.empty() ? fs::path(".") : folder, O_RDONLY | O_DIRECTORY);
}

bool write_file_atomically(const fs::path& path, std::string_view content) {
  const fs::path temp = temporary_sibling(path);
  // O_EXCL fails rather than open a file that another writer created after the name was chosen.
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  bool ok = write_all(fd, content) && ::fsync(fd) == 0;
  ok = ::close(fd) == 0 && ok;
  if (ok) ok = std::rename(temp.c_str(), path.c_str()) == 0;
  if (!ok) {
    std::error_code ignored;
    fs::remove(temp, ignored);
    return false;
  }
  // Flushing the folder makes the rename durable. Its result does not change the return value,
  // since the new content is already in place.
  sync_folder(path.parent_path());
  return true;
}

}  // namespace zelk
