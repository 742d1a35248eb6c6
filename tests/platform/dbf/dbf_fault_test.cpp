// Operations x failures: each operation runs on a file system that fails at its k-th write or
// sync, for every k the operation reaches. Reopened on the real file system, the table must be the
// old one or the new one, whole: never a torn record, a count past the end or a half-written file.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "faulty_file_system_fixture.h"
#include "platform/dbf/dbf_table.h"
#include "support/test_env.h"

namespace zelk {
namespace {

using test::Fault;
using test::FaultyFileSystem;
using test::home_dir;

const std::vector<DbfField> kFields = {{"KOD", 'C', 6, 0}, {"SAY", 'N', 5, 0}};

// Everything a reader sees: the fields, then each record with its deletion mark, or why the table
// does not open.
std::string snapshot(const std::string& path) {
  if (!std::filesystem::exists(path)) return "MISSING";
  DbfTable t;
  if (!t.open(path, {.shared = false, .read_only = true})) return "UNREADABLE: " + t.status().description;
  std::string s;
  for (const auto& f : t.fields()) s += f.name + ":" + f.type + std::to_string(f.width) + " ";
  s += "\n";
  for (std::uint32_t n = 1; n <= t.record_count(); ++n) {
    t.go_to(n);
    s += (t.deleted() ? "*" : " ") + std::string(t.record().raw(1)) + "|" + std::string(t.record().raw(2)) + "\n";
  }
  return s;
}

void make_base(const std::string& path) {
  ASSERT_FALSE(DbfTable::create(path, kFields));
  DbfTable t;
  ASSERT_TRUE(t.open(path));
  for (int i = 1; i <= 3; ++i) {
    ASSERT_TRUE(t.append());
    t.put("KOD", "R" + std::to_string(i));
    t.put("SAY", static_cast<double>(i));
  }
  t.go_to(2);
  t.delete_record();
  ASSERT_TRUE(t.close());
}

using Operation = std::function<void(const std::string& path, DbfFileSystem* fs)>;

void with_table(const std::string& path, DbfFileSystem* fs, const std::function<void(DbfTable&)>& work) {
  DbfTable t;
  if (!t.open(path, {.file_system = fs})) return;
  work(t);
  t.close();
}

struct OperationCase {
  const char* name;
  Operation run;
};

const OperationCase kOperations[] = {
    {"Create", [](const std::string& p, DbfFileSystem* fs) { DbfTable::create(p, {{"NEU", 'C', 3, 0}}, fs); }},
    {"Append",
     [](const std::string& p, DbfFileSystem* fs) {
       with_table(p, fs, [](DbfTable& t) {
         t.append();
         t.put("KOD", std::string("NEW"));
         t.put("SAY", 9.0);
         t.commit();
       });
     }},
    {"Update",
     [](const std::string& p, DbfFileSystem* fs) {
       with_table(p, fs, [](DbfTable& t) {
         t.go_to(3);
         t.put("KOD", std::string("CHANGE"));
         t.put("SAY", 77.0);
         t.commit();
       });
     }},
    {"Delete", [](const std::string& p, DbfFileSystem* fs) {
       with_table(p, fs, [](DbfTable& t) {
         t.go_to(1);
         t.delete_record();
       });
     }},
    {"Pack", [](const std::string& p, DbfFileSystem* fs) { with_table(p, fs, [](DbfTable& t) { t.pack(); }); }},
    {"Zap", [](const std::string& p, DbfFileSystem* fs) { with_table(p, fs, [](DbfTable& t) { t.zap(); }); }},
    {"Copy", [](const std::string& p, DbfFileSystem* fs) { DbfTable::copy_table(p, p + ".copy", fs); }},
};

struct FaultCase {
  const char* name;
  Fault fault;
};
const FaultCase kFaults[] = {{"ShortWrite", Fault::ShortWrite},
                             {"DiskFull", Fault::DiskFull},
                             {"KillAfterWrite", Fault::KillAfterWrite},
                             {"PowerLossAtSync", Fault::PowerLossAtSync}};

class DbfFaults : public ::testing::TestWithParam<std::tuple<OperationCase, FaultCase>> {};

TEST_P(DbfFaults, ReopensAsTheOldOrTheNewTable) {
  const auto& [op, fault] = GetParam();
  const auto folder = home_dir() / "faults";
  std::filesystem::create_directories(folder);
  const auto base = (folder / "base.dbf").string();
  // Which file the operation changes: the copy target for Copy, the table otherwise.
  const bool copies = std::string(op.name) == "Copy";
  const auto watched = copies ? base + ".copy" : base;

  make_base(base);
  const std::string old_state = snapshot(watched);
  op.run(base, nullptr);
  const std::string new_state = snapshot(watched);
  ASSERT_NE(old_state, new_state);

  int k = 1;
  for (; k < 200; ++k) {
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    make_base(base);
    FaultyFileSystem faulty(fault.fault, k);
    op.run(base, &faulty);
    if (!faulty.fired()) break;
    const std::string after = snapshot(watched);
    EXPECT_TRUE(after == old_state || after == new_state)
        << op.name << " with " << fault.name << " at " << k << " left:\n" << after;
    // And the table takes new records once reopened.
    if (!copies) {
      DbfTable t;
      ASSERT_TRUE(t.open(base));
      const auto count = t.record_count();
      ASSERT_TRUE(t.append());
      ASSERT_TRUE(t.close());
      ASSERT_TRUE(t.open(base));
      EXPECT_EQ(t.record_count(), count + 1);
    }
  }
  // Overwriting bytes in place needs no new space, so a full disk never stops an update or delete.
  const bool in_place = std::string(op.name) == "Update" || std::string(op.name) == "Delete";
  if (!(fault.fault == Fault::DiskFull && in_place)) {
    EXPECT_GT(k, 1) << "the fault never fired";
  }
}

INSTANTIATE_TEST_SUITE_P(
    OperationsTimesFailures, DbfFaults,
    ::testing::Combine(::testing::ValuesIn(kOperations), ::testing::ValuesIn(kFaults)),
    [](const auto& info) {
      return std::string(std::get<0>(info.param).name) + std::get<1>(info.param).name;
    });

TEST(DbfStickyError, AFailedWriteRefusesWritesUntilReopened) {
  const auto base = (home_dir() / "base.dbf").string();
  make_base(base);
  FaultyFileSystem faulty(Fault::ShortWrite, 1);
  DbfTable t;
  ASSERT_TRUE(t.open(base, {.file_system = &faulty}));
  ASSERT_TRUE(t.append());  // held in memory until it is committed
  EXPECT_FALSE(t.commit());
  EXPECT_EQ(t.status().caption, "Append");
  EXPECT_EQ(t.status().description, "The disk is full or the write was cut short.");
  EXPECT_TRUE(t.broken());
  // The file system works again, but the table stays refused.
  t.go_to(1);
  EXPECT_FALSE(t.put("KOD", std::string("X")));
  EXPECT_FALSE(t.append());
  EXPECT_FALSE(t.commit());
  EXPECT_EQ(t.get_string("KOD"), "R1    ");
  t.close();
  ASSERT_TRUE(t.open(base, {.file_system = &faulty}));
  EXPECT_FALSE(t.broken());
  EXPECT_TRUE(t.append());
  EXPECT_TRUE(t.close());
  EXPECT_EQ(snapshot(base).find("UNREADABLE"), std::string::npos);
}

}  // namespace
}  // namespace zelk
