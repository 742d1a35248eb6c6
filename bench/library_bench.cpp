// Opening and saving a regular air-dry feed library of 1,000 and 5,000 feeds as the library editor
// does: every record read through the opener's deciphering server into rows, and the rows written
// back beside the library through the enciphering server, then renamed over it. Every nutrient cell
// holds a value, so every one of them passes through the cipher.
// Expected at 5,000 feeds: open under 50 ms and at most six times the open of 1,000, save under 80 ms.
// The rows of 5,000 feeds take about 7 MB (one buffer a row). Memory an open touches for the first
// time, as when the allocator gave the last table's memory back, costs a page fault a page; where
// those are slow (some virtual machines) that costs more than the reading itself. The page_faults
// counter shows how many an iteration took.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "core/folders.h"
#include "core/library/feed_library_layouts.h"
#include "library/library_kind.h"
#include "library/library_rows.h"
#include "platform/dbf/dbf_table.h"

namespace {

using namespace zelk;

// A folder of its own as the operation's folder, with one library of `feeds` feeds in it.
class Operation {
 public:
  explicit Operation(int feeds) {
    char tmpl[] = "/tmp/zelk-library-bench-XXXXXX";
    folder_ = ::mkdtemp(tmpl);
    CISLPATH = folder_;
    CRMTYPE = "ZRegular";
    path_ = folder_ + "/" + feed_library_info(FeedLibrary::AirDry).table_file;
    LibraryTable table;
    table.fields = feed_library_fields(FeedLibrary::AirDry);
    if (DbfTable::create(path_, table.fields)) std::abort();
    char cell[16];
    for (int r = 1; r <= feeds; ++r) {
      LibraryRow row;
      for (const DbfField& f : table.fields) {
        if (f.name == "KOD") {
          row.push_back(std::to_string(r));
        } else if (f.name == "YM_ADI") {
          row.push_back("Yem şığ " + std::to_string(r));
        } else if (f.type == 'L') {
          row.push_back(r % 2 ? "T" : "F");
        } else if (f.name == "GRUBU") {
          row.push_back(r % 3 ? "Kesif" : "Kaba");
        } else {
          std::snprintf(cell, sizeof cell, "%11.4f", (r % 97) + f.name.size() / 10.0);
          row.push_back(cell);
        }
      }
      table.rows.push_back(std::move(row));
    }
    if (!write_library_rows(kind(), path_, table)) std::abort();
  }
  ~Operation() { std::filesystem::remove_all(folder_); }

  static const LibraryKindRow& kind() { return library_kind_row("ZRegular"); }
  const std::string& path() const { return path_; }

  LibraryTable read() const {
    if (!open_library_of_kind(kind(), path_)) std::abort();
    return read_open_library();
  }

 private:
  std::string folder_;
  std::string path_;
};

long minor_faults() {
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  return usage.ru_minflt;
}

void count_faults(benchmark::State& state, long before) {
  state.counters["page_faults"] =
      benchmark::Counter(static_cast<double>(minor_faults() - before), benchmark::Counter::kAvgIterations);
}

Operation& operation(int feeds) {
  static std::map<int, std::unique_ptr<Operation>> made;
  auto& slot = made[feeds];
  if (!slot) slot = std::make_unique<Operation>(feeds);
  CISLPATH = std::filesystem::path(slot->path()).parent_path().string();
  return *slot;
}

void BM_LibraryOpen(benchmark::State& state) {
  const Operation& op = operation(static_cast<int>(state.range(0)));
  const long faults = minor_faults();
  for (auto _ : state) {
    LibraryTable table = op.read();
    if (table.rows.size() != static_cast<std::size_t>(state.range(0))) state.SkipWithError("rows lost");
    benchmark::DoNotOptimize(table);
  }
  count_faults(state, faults);
  state.counters["feeds"] = static_cast<double>(state.range(0));
}

void BM_LibrarySave(benchmark::State& state) {
  const Operation& op = operation(static_cast<int>(state.range(0)));
  const LibraryTable table = op.read();
  const long faults = minor_faults();
  for (auto _ : state) {
    if (!write_library_rows(Operation::kind(), op.path(), table)) state.SkipWithError("save failed");
  }
  count_faults(state, faults);
  state.counters["feeds"] = static_cast<double>(state.range(0));
}

BENCHMARK(BM_LibraryOpen)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LibrarySave)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
