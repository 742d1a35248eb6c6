/*
 * A fault-injecting file system for DBF tests. It forwards every call to the POSIX file system and
 * fails on a chosen write or sync. FaultyFileSystem holds the shared counters and the fault
 * settings, and wraps each file it opens in a FaultyFile. A FaultyFile adds itself to the system's
 * list of open files, numbers each write across all files and, before each write, keeps the bytes
 * that write will replace. A sync throws those saved bytes away, so a power loss can restore
 * exactly the writes that were never synced, and after it every call fails with EIO.
 */
#include "faulty_file_system_fixture.h"

#include <algorithm>
#include <cerrno>
#include <string>

namespace zelk::test {

// Keeps what each unsynced write overwrote, so a power loss can put it back.
class FaultyFile final : public DbfFile {
 public:
  // Registering in open_files_ is what lets power_loss reach this file. The destructor removes it
  // again, so a file closed earlier keeps its unsynced writes.
  FaultyFile(FaultyFileSystem& fs, std::unique_ptr<DbfFile> inner) : fs_(fs), inner_(std::move(inner)) {
    fs_.open_files_.push_back(this);
  }
  ~FaultyFile() override {
    auto& v = fs_.open_files_;
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
  }

  IoResult read(std::uint64_t offset, void* buffer, std::size_t n) override {
    if (fs_.dead_) return {EIO, 0};
    return inner_->read(offset, buffer, n);
  }

  IoResult write(std::uint64_t offset, const void* data, std::size_t n) override {
    if (fs_.dead_) return {EIO, 0};
    // writes_ lives in the file system, so write numbers count across every open file.
    const int number = ++fs_.writes_;
    auto size = inner_->size();
    // DiskFull fails only writes that end past the current size. Overwriting existing bytes still
    // succeeds.
    if (fs_.fault_ == Fault::DiskFull && number >= fs_.at_ && offset + n > size.bytes) {
      fs_.fired_ = true;
      return {ENOSPC, 0};
    }
    std::size_t count = n;
    // A short write stores and remembers only the first half of the bytes and reports that shorter
    // count.
    if (fs_.fault_ == Fault::ShortWrite && number == fs_.at_) {
      fs_.fired_ = true;
      count = n / 2;
    }
    // The old bytes are saved before the write replaces them. Example: for a 10-byte file, a
    // 4-byte write at offset 8 saves 2 old bytes (min(4, 10-8)) and the old size 10.
    remember(offset, count, size.bytes);
    auto r = inner_->write(offset, data, count);
    if (fs_.fault_ == Fault::KillAfterWrite && number == fs_.at_) {
      fs_.fired_ = true;
      fs_.dead_ = true;
    }
    return r;
  }

  IoResult sync() override {
    if (fs_.dead_) return {EIO, 0};
    // syncs_ only advances while the fault is PowerLossAtSync.
    if (fs_.fault_ == Fault::PowerLossAtSync && ++fs_.syncs_ == fs_.at_) {
      fs_.fired_ = true;
      fs_.power_loss();
      return {EIO, 0};
    }
    // A sync that goes through makes the earlier writes permanent, so they can no longer be
    // undone.
    undo_.clear();
    return inner_->sync();
  }

  IoResult truncate(std::uint64_t size) override {
    if (fs_.dead_) return {EIO, 0};
    return inner_->truncate(size);
  }
  IoResult size() override {
    if (fs_.dead_) return {EIO, 0};
    return inner_->size();
  }
  IoResult lock_file(FileLock kind) override { return inner_->lock_file(kind); }
  IoResult lock_range(std::uint64_t offset, std::uint64_t length) override {
    return inner_->lock_range(offset, length);
  }
  IoResult unlock_range(std::uint64_t offset, std::uint64_t length) override {
    return inner_->unlock_range(offset, length);
  }

  void roll_back() {
    // Undone newest first, so when one range was written twice, the oldest saved contents end up
    // on disk. Each step also truncates to the size before its write, cutting off any growth.
    for (auto it = undo_.rbegin(); it != undo_.rend(); ++it) {
      inner_->write(it->offset, it->old.data(), it->old.size());
      inner_->truncate(it->old_size);
    }
    undo_.clear();
  }

 private:
  struct Undo {
    std::uint64_t offset;
    std::string old;
    std::uint64_t old_size;
  };
  void remember(std::uint64_t offset, std::size_t n, std::uint64_t size) {
    Undo u{offset, {}, size};
    if (offset < size) {
      // Only bytes that already existed are saved. Bytes past the end are removed by truncating to
      // old_size.
      u.old.resize(std::min<std::uint64_t>(n, size - offset));
      inner_->read(offset, u.old.data(), u.old.size());
    }
    undo_.push_back(std::move(u));
  }

  FaultyFileSystem& fs_;
  std::unique_ptr<DbfFile> inner_;
  std::vector<Undo> undo_;
};

FaultyFileSystem::~FaultyFileSystem() = default;

void FaultyFileSystem::power_loss() {
  // Each still-open file loses its unsynced writes, and then every later call fails.
  for (auto* f : open_files_) f->roll_back();
  dead_ = true;
}

std::unique_ptr<DbfFile> FaultyFileSystem::open(const std::string& path, OpenKind kind, int& error) {
  // Once dead, even opening a file fails with EIO.
  if (dead_) {
    error = EIO;
    return nullptr;
  }
  auto inner = posix_file_system().open(path, kind, error);
  if (!inner) return nullptr;
  return std::make_unique<FaultyFile>(*this, std::move(inner));
}

IoResult FaultyFileSystem::rename(const std::string& from, const std::string& to) {
  if (dead_) return {EIO, 0};
  return posix_file_system().rename(from, to);
}

IoResult FaultyFileSystem::remove(const std::string& path) {
  if (dead_) return {EIO, 0};
  return posix_file_system().remove(path);
}

}  // namespace zelk::test
