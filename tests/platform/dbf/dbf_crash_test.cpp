// A process killed in the middle of a burst of appends must leave a table that opens, in our
// layer and in an independent reader, with every counted record whole.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "platform/dbf/dbf_table.h"
#include "support/test_env.h"

namespace zelk {
namespace {

using test::home_dir;

const std::vector<DbfField> kFields = {{"KOD", 'C', 12, 0}, {"SAY", 'N', 9, 0}, {"AD", 'C', 300, 0}};

std::string name_for(std::uint32_t n) { return "Yem ığ " + std::to_string(n); }

[[noreturn]] void append_forever(const std::string& path) {
  DbfTable t;
  if (!t.open(path)) ::_exit(2);
  for (std::uint32_t n = 1;; ++n) {
    if (!t.append()) ::_exit(3);
    t.put("KOD", "R" + std::to_string(n));
    t.put("SAY", static_cast<double>(n));
    t.put("AD", name_for(n));
    if (n % 64 == 0) t.commit();
  }
}

class DbfCrash : public ::testing::TestWithParam<int> {};

TEST_P(DbfCrash, KilledAppenderLeavesEveryCountedRecordWhole) {
  const auto path = (home_dir() / "burst.dbf").string();
  ASSERT_FALSE(DbfTable::create(path, kFields));
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) append_forever(path);
  // Let it run until the file has grown a little, then kill it without warning.
  const auto min_size = static_cast<std::uintmax_t>(GetParam()) * 322;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (std::filesystem::file_size(path) < min_size && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  ::kill(child, SIGKILL);
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status)) << "the appender stopped by itself: " << status;

  DbfTable t;
  ASSERT_TRUE(t.open(path)) << t.status().description;
  const std::uint32_t count = t.record_count();
  EXPECT_GT(count, 0u);
  for (std::uint32_t n = 1; n <= count; ++n) {
    t.go_to(n);
    ASSERT_EQ(t.get_string("KOD"), "R" + std::to_string(n) + std::string(11 - std::to_string(n).size(), ' '));
    ASSERT_EQ(t.get_number("SAY"), static_cast<double>(n));
    ASSERT_EQ(t.get_string("AD").substr(0, name_for(n).size()), name_for(n));
  }
  t.close();

  // The independent reader ignores the header's count and reads up to the end mark, so it may see
  // one more complete record that was written but not yet counted; never fewer, never a torn one.
  auto out = test::run_python(R"(
import sys, dbfread
recs = list(dbfread.DBF(sys.argv[1]))
count = int(sys.argv[2])
ok = len(recs) in (count, count + 1) and all(
    r['KOD'] == 'R%d' % (i + 1) and r['SAY'] == i + 1 and r['AD'] == 'Yem ığ %d' % (i + 1)
    for i, r in enumerate(recs))
print('ok' if ok else 'bad %d %d' % (len(recs), count))
)", {path, std::to_string(count)});
  EXPECT_EQ(out.output, "ok\n");

  // And the table goes on growing from its counted records.
  ASSERT_TRUE(t.open(path));
  ASSERT_TRUE(t.append());
  ASSERT_TRUE(t.put("KOD", std::string("AFTER")));
  ASSERT_TRUE(t.close());
  ASSERT_TRUE(t.open(path));
  EXPECT_EQ(t.record_count(), count + 1);
  t.go_bottom();
  EXPECT_EQ(t.get_string("KOD"), "AFTER       ");
}

// Records to wait for before the kill: early, and well into the burst.
INSTANTIATE_TEST_SUITE_P(Bursts, DbfCrash, ::testing::Values(20, 500, 3000),
                         [](const auto& info) { return "After" + std::to_string(info.param) + "Records"; });

}  // namespace
}  // namespace zelk
