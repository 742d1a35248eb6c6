// A file system for the fault tests of this folder and of tests/core/library: the real one, except
// that from the n-th write on every write fails (EIO), or every sync, or the rename, or only the n-th sync
// or rename.
#pragma once

#include <cerrno>
#include <memory>
#include <string>

#include "platform/dbf/dbf_file_io.h"

namespace zelk::test {

class FailingFileSystem final : public DbfFileSystem {
 public:
  int fail_writes_from = 0;  // 0: writes never fail; n: the n-th write and every later one fail
  bool fail_sync = false;
  bool fail_rename = false;
  int fail_sync_at = 0;    // 0: as fail_sync says; n: only the n-th sync fails
  int fail_rename_at = 0;  // 0: as fail_rename says; n: only the n-th rename fails
  int writes = 0;
  int syncs = 0;
  int renames = 0;

  std::unique_ptr<DbfFile> open(const std::string& path, OpenKind kind, int& error) override {
    auto real = posix_file_system().open(path, kind, error);
    if (!real) return nullptr;
    return std::make_unique<File>(*this, std::move(real));
  }
  IoResult rename(const std::string& from, const std::string& to) override {
    ++renames;
    if (fail_rename || renames == fail_rename_at) return {EIO, 0};
    return posix_file_system().rename(from, to);
  }
  IoResult remove(const std::string& path) override { return posix_file_system().remove(path); }

 private:
  class File final : public DbfFile {
   public:
    File(FailingFileSystem& owner, std::unique_ptr<DbfFile> real) : owner_(owner), real_(std::move(real)) {}
    IoResult read(std::uint64_t offset, void* buffer, std::size_t n) override {
      return real_->read(offset, buffer, n);
    }
    IoResult write(std::uint64_t offset, const void* data, std::size_t n) override {
      ++owner_.writes;
      if (owner_.fail_writes_from > 0 && owner_.writes >= owner_.fail_writes_from) return {EIO, 0};
      return real_->write(offset, data, n);
    }
    IoResult sync() override {
      ++owner_.syncs;
      const bool fail = owner_.fail_sync || owner_.syncs == owner_.fail_sync_at;
      return fail ? IoResult{EIO, 0} : real_->sync();
    }
    IoResult truncate(std::uint64_t size) override { return real_->truncate(size); }
    IoResult size() override { return real_->size(); }
    IoResult lock_file(FileLock kind) override { return real_->lock_file(kind); }
    IoResult lock_range(std::uint64_t offset, std::uint64_t length) override {
      return real_->lock_range(offset, length);
    }
    IoResult unlock_range(std::uint64_t offset, std::uint64_t length) override {
      return real_->unlock_range(offset, length);
    }

   private:
    FailingFileSystem& owner_;
    std::unique_ptr<DbfFile> real_;
  };
};

}  // namespace zelk::test
