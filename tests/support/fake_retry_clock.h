// A clock for the retrying appends that moves only when the code under test sleeps, installed for the
// life of the object.
#pragma once

#include "core/data/append_retry.h"

namespace zelk::test {

class FakeRetryClock final : public RetryClock {
 public:
  FakeRetryClock() : previous_(install_retry_clock(this)) {}
  ~FakeRetryClock() override { install_retry_clock(previous_); }
  Clock::time_point now() override { return now_; }
  void sleep_for(std::chrono::milliseconds span) override { now_ += span; }
  Clock::time_point now_{};

 private:
  RetryClock* previous_;
};

}  // namespace zelk::test
