// Reading a whole feed library: every field of every record of a 5,000-record, 90-column table
// (5 text key columns, then 85 nutrient columns of 11-character number texts, as the libraries
// store them), against reading the same file's bytes. The scan should cost at most ten raw reads.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/dbf/dbf_table.h"

namespace {

using zelk::DbfField;
using zelk::DbfTable;

// Each of the two tables gets this many records, and the scans walk all of them.
constexpr int kRecords = 5000;
constexpr int kNutrients = 85;

// Builds two tables of the same shape in a fresh temporary folder, the text one that BM_RawRead
// and BM_ScanTextLibrary read and the numeric one that BM_ScanNumberTable reads; the destructor
// deletes the folder.
struct Library {
  std::string folder;
  std::string text_path;    // nutrients as C 11
  std::string number_path;  // nutrients as N 11.4, for comparison

  Library() {
    // mkdtemp overwrites the XXXXXX in this writable array in place, so the folder name differs on
    // each run.
    char tmpl[] = "/tmp/zelk-dbf-bench-XXXXXX";
    folder = ::mkdtemp(tmpl);
    text_path = folder + "/MATKUMAD7.DBF";
    number_path = folder + "/NUMBERS.DBF";
    build(text_path, 'C');
    build(number_path, 'N');
  }
  ~Library() { std::filesystem::remove_all(folder); }

  // Five key columns, then BM1 to BM85, each 11 wide, for 90 fields; only the 'N' type carries 4
  // decimals.
  static std::vector<DbfField> fields(char nutrient_type) {
    std::vector<DbfField> f = {{"KOD", 'N', 6, 0},
                               {"YM_ADI", 'C', 30, 0},
                               {"GRUBU", 'C', 15, 0},
                               {"FIATI", 'C', 11, 0},
                               {"STOKDA", 'C', 11, 0}};
    for (int i = 1; i <= kNutrients; ++i) {
      f.push_back({"BM" + std::to_string(i), nutrient_type, 11, nutrient_type == 'N' ? 4 : 0});
    }
    return f;
  }

  static void build(const std::string& path, char nutrient_type) {
    // A nonzero result from create aborts the run, while open and close abort on false.
    if (DbfTable::create(path, fields(nutrient_type))) std::abort();
    DbfTable t;
    if (!t.open(path)) std::abort();
    // 32 bytes hold the 11-character "%11.4f" text and its terminator.
    char cell[32];
    for (int r = 1; r <= kRecords; ++r) {
      // Field numbers are 1-based here, so nutrient BM(i+1) is field 6 + i.
      t.append();
      t.put(1, static_cast<double>(r));
      t.put(2, "Yem şığ " + std::to_string(r));
      t.put(3, std::string("Kaba yem"));
      t.put(4, std::string("    12.5000"));
      t.put(5, std::string("          T"));
      for (int i = 0; i < kNutrients; ++i) {
        // The values stay within 0 to 99.99, so "%11.4f" always fills exactly 11 characters. For
        // example, r = 5000 and i = 84 give 155588 % 10000 = 5588, so v = 55.88 and the cell reads
        // "    55.8800".
        const double v = (r * 31 + i * 7) % 10000 / 100.0;
        if (nutrient_type == 'N') {
          t.put(6 + i, v);
        } else {
          std::snprintf(cell, sizeof cell, "%11.4f", v);
          t.put(6 + i, std::string(cell));
        }
      }
    }
    if (!t.close()) std::abort();
  }
};

// This function-local static is built on first use, before any timed loop starts. All three
// benchmarks then share it, and it is destroyed at program exit.
Library& library() {
  static Library lib;
  return lib;
}

void BM_RawRead(benchmark::State& state) {
  const std::string& path = library().text_path;
  // The buffer is sized once from the file, so every iteration refills the same memory.
  std::vector<char> buffer(std::filesystem::file_size(path));
  for (auto _ : state) {
    const int fd = ::open(path.c_str(), O_RDONLY);
    std::size_t done = 0;
    // The loop repeats read because it may return fewer bytes than asked. A result of 0 or -1 ends
    // it early.
    while (done < buffer.size()) {
      const ssize_t got = ::read(fd, buffer.data() + done, buffer.size() - done);
      if (got <= 0) break;
      done += static_cast<std::size_t>(got);
    }
    ::close(fd);
    // These two calls keep the compiler from dropping the reads as unused.
    benchmark::DoNotOptimize(buffer.data());
    benchmark::ClobberMemory();
  }
  // This gives bytes per second over the text table's size, the same figure BM_ScanTextLibrary
  // reports, so the two rates compare directly.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(buffer.size()));
}
BENCHMARK(BM_RawRead)->Unit(benchmark::kMillisecond);

// Every field as text, the way the library readers and the enciphering server take them.
void BM_ScanTextLibrary(benchmark::State& state) {
  const std::string& path = library().text_path;
  // Summing the lengths makes each get_string result observable.
  std::size_t chars = 0;
  for (auto _ : state) {
    // The table is opened again in each iteration, so opening it counts in the time.
    DbfTable t;
    if (!t.open(path, {.shared = false, .read_only = true})) std::abort();
    const int fields = t.field_count();
    for (t.go_top(); !t.eof(); t.skip()) {
      for (int f = 1; f <= fields; ++f) {
        std::string v = t.get_string(f);
        chars += v.size();
        benchmark::DoNotOptimize(v);
      }
    }
  }
  benchmark::DoNotOptimize(chars);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(std::filesystem::file_size(path)));
}
BENCHMARK(BM_ScanTextLibrary)->Unit(benchmark::kMillisecond);

// The same shape with numeric nutrient columns, every field through the typed value.
void BM_ScanNumberTable(benchmark::State& state) {
  const std::string& path = library().number_path;
  double sum = 0;
  for (auto _ : state) {
    DbfTable t;
    if (!t.open(path, {.shared = false, .read_only = true})) std::abort();
    const int fields = t.field_count();
    for (t.go_top(); !t.eof(); t.skip()) {
      for (int f = 1; f <= fields; ++f) {
        zelk::DbfValue v = t.get(f);
        // Only double values add to the sum; values of other kinds are read but not summed.
        if (const auto* d = std::get_if<double>(&v)) sum += *d;
        benchmark::DoNotOptimize(v);
      }
    }
  }
  // No bytes figure is set here, so this benchmark reports time only.
  benchmark::DoNotOptimize(sum);
}
BENCHMARK(BM_ScanNumberTable)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
