// The append of every table server retries while the table is busy: every 100 ms for 5 seconds of
// elapsed time, then it asks the user with Retry and Cancel after each further failure. The clock is
// a steady one (a span of elapsed time, untouched by midnight or a changed system time), and tests
// put their own clock in its place.
#pragma once

#include <chrono>
#include <functional>
#include <string>

namespace zelk {

class RetryClock {
 public:
  using Clock = std::chrono::steady_clock;
  virtual ~RetryClock() = default;
  virtual Clock::time_point now() = 0;
  virtual void sleep_for(std::chrono::milliseconds span) = 0;
};

// The clock in use; the real steady clock unless a test installed another.
RetryClock& retry_clock();
// Installs a clock and returns the previous one; nullptr puts the real clock back.
RetryClock* install_retry_clock(RetryClock* clock);

inline constexpr std::chrono::milliseconds kAppendRetryStep{100};
inline constexpr std::chrono::seconds kAppendRetryDeadline{5};

struct AppendAttempt {
  std::function<bool()> append;           // one attempt; true when the record was appended
  std::function<std::string()> status;    // the error text after a failed attempt: "?" when none
  std::string caption;                    // the box's caption: the table's name
  std::string heading;                    // "Adding Record:" or "Adding record:"
  std::chrono::milliseconds step = kAppendRetryStep;  // the pause between two attempts
};

// Runs the attempts as described above. True when a record was appended; false when the user chose
// Cancel (or closed the box).
bool append_with_retry(const AppendAttempt& attempt);

class DbfTable;
// Up to five attempts of the table's append, one right after the other; false after five failures,
// without a message.
bool APPENDEX(DbfTable& table);
// The table's append with the retry above, a pause of a second between attempts and the box
// "Yeni Kayıt Ekleme:" with "Hata: " + the status's caption and description (empty without a status).
bool APPENDR(DbfTable& table, bool release_locks = true);

}  // namespace zelk
