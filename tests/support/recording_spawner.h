// A process spawner for tests: records every program the code under test starts. Desktop openers
// (xdg-open, editors, word processors, calculators) are only recorded, so a test never opens a window on
// the machine; other programs (a stub browser, Chromium) really run.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "settings/tk_task.h"

namespace zelk::test {

class RecordingSpawner final : public ProcessSpawner {
 public:
  RecordingSpawner();
  ~RecordingSpawner() override;
  RecordingSpawner(const RecordingSpawner&) = delete;
  RecordingSpawner& operator=(const RecordingSpawner&) = delete;

  int spawn(const std::vector<std::string>& argv, pid_t& pid) override;

  // Every start, program first.
  std::vector<std::vector<std::string>> started;
  // Desktop programs (by file name) that end with code 4 after `failing_after` seconds, as xdg-open does
  // when no program takes the file.
  std::set<std::string> failing;
  std::string failing_after = "0";
  // Starts of programs with this file name (no folder), in order.
  std::vector<std::vector<std::string>> started_named(const std::string& program) const;

 private:
  ProcessSpawner* previous_;
};

}  // namespace zelk::test
