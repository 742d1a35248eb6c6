/*
 * Runs an append attempt again and again until it succeeds, measuring a deadline on a replaceable
 * clock. Once the deadline has passed, every failure asks the user whether to retry, and any
 * answer other than Retry ends the loop with false.
 */
#include "core/data/append_retry.h"

#include <filesystem>
#include <thread>

#include "platform/channel/user_channel.h"
#include "platform/dbf/dbf_table.h"

namespace zelk {
namespace {

class SteadyRetryClock final : public RetryClock {
 public:
  Clock::time_point now() override { return Clock::now(); }
  void sleep_for(std::chrono::milliseconds span) override { std::this_thread::sleep_for(span); }
};

SteadyRetryClock g_steady;
RetryClock* g_clock = &g_steady;

BoxAnswer ask_user(const AppendAttempt& attempt) {
  MessageBoxSpec box;
  box.caption = attempt.caption;
  // Without a status callback the box shows "?"; APPENDR's callback gives an empty text when the
  // table has no status.
  box.text = attempt.heading + "\r\n\r\n" + (attempt.status ? attempt.status() : std::string("?"));
  box.icon = BoxIcon::Stop;
  box.buttons = BoxButtons::RetryCancel;
  // A channel without a user must not keep a loop alive.
  box.default_answer = BoxAnswer::Cancel;
  return user_channel().message(box);
}

}  // namespace

RetryClock& retry_clock() { return *g_clock; }

RetryClock* install_retry_clock(RetryClock* clock) {
  // A test gets nullptr back when the real clock was in use, so handing that value back to
  // install_retry_clock restores the real clock.
  RetryClock* previous = g_clock == &g_steady ? nullptr : g_clock;
  g_clock = clock != nullptr ? clock : &g_steady;
  return previous;
}

bool append_with_retry(const AppendAttempt& attempt) {
  RetryClock& clock = retry_clock();
  // The deadline is fixed once, before the first attempt; since now() stays past it afterwards,
  // every later failure asks the user again.
  const auto deadline = clock.now() + kAppendRetryDeadline;
  for (;;) {
    if (attempt.append()) return true;
    if (clock.now() >= deadline && ask_user(attempt) != BoxAnswer::Retry) return false;
    clock.sleep_for(attempt.step);
  }
}

bool APPENDEX(DbfTable& table) {
  for (int attempt = 0; attempt < 5; ++attempt)
    if (table.append()) return true;
  return false;
}

bool APPENDR(DbfTable& table, bool release_locks) {
  AppendAttempt attempt;
  attempt.append = [&table, release_locks] { return table.append(release_locks); };
  attempt.status = [&table] {
    if (!table.has_status()) return std::string();
    const DbfStatus status = table.status();
    return "Hata: " + status.caption + "\r\n" + status.description;
  };
  attempt.caption = std::filesystem::path(table.path()).filename().string();
  attempt.heading = "Yeni Kayıt Ekleme:";
  attempt.step = std::chrono::milliseconds(1000);
  return append_with_retry(attempt);
}

}  // namespace zelk
