// A file system for fault tests: passes everything to the real one and fails on cue.
//  ShortWrite      write number `at` stores only half its bytes and reports the short count.
//  DiskFull        from write number `at` on, every write that would grow a file fails with ENOSPC
//                  (overwriting bytes that exist still works, as on a full disk).
//  KillAfterWrite  write number `at` succeeds, then the process "dies": every later call fails.
//  PowerLossAtSync sync number `at` does not happen: every write not yet synced on an open file
//                  is undone, then every later call fails.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/dbf/dbf_file_io.h"

namespace zelk::test {

enum class Fault { ShortWrite, DiskFull, KillAfterWrite, PowerLossAtSync };

class FaultyFileSystem final : public DbfFileSystem {
 public:
  FaultyFileSystem(Fault fault, int at) : fault_(fault), at_(at) {}
  ~FaultyFileSystem() override;

  std::unique_ptr<DbfFile> open(const std::string& path, OpenKind kind, int& error) override;
  IoResult rename(const std::string& from, const std::string& to) override;
  IoResult remove(const std::string& path) override;

  // True once the fault has fired.
  bool fired() const { return fired_; }
  bool dead() const { return dead_; }

 private:
  friend class FaultyFile;
  void power_loss();

  Fault fault_;
  int at_;
  int writes_ = 0;
  int syncs_ = 0;
  bool fired_ = false;
  bool dead_ = false;
  std::vector<class FaultyFile*> open_files_;
};

}  // namespace zelk::test
