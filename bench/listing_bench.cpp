// Reading a server's folder listing for one file: pages without a line feed, where every row names a
// longer file holding the asked name and the asked row comes last, so every place of the name is read.
// The time per byte should stay flat from 32 KB to 16 MB: a page costs a pass or two over it, whatever a
// remote server sends (a reader that searched the rest of the line from every place took seconds at
// 256 KB).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "update/listing_parsers.h"
#include "update/long_listing_page.h"

namespace {

using zelk::test::kAskedFile;
using zelk::test::long_listing_page;

// Time per byte of the page: flat when the cost is linear.
void count_bytes(benchmark::State& state, const std::string& page) {
  state.counters["ns/byte"] = benchmark::Counter(static_cast<double>(state.iterations() * page.size()),
                                                 benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// FINDFILEINDIRECTORY over one line of rows parted by blanks.
void DirectoryRowOfOneLinePage(benchmark::State& state) {
  const std::string page = long_listing_page("<PRE>", " ", static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) {
    auto rows = zelk::FINDFILEINDIRECTORY(page, kAskedFile);
    if (rows.size() != 1) std::abort();
    benchmark::DoNotOptimize(rows);
  }
  count_bytes(state, page);
}

// FINDFILEINPAGE over rows parted by <BR> on one line: a row a line, each one read.
void PageRowOfBreakPartedPage(benchmark::State& state) {
  const std::string page = long_listing_page("<PRE>", "<BR>", static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) {
    auto rows = zelk::FINDFILEINPAGE(page, {"APACHE", ""}, kAskedFile, false);
    if (rows.size() != 1) std::abort();
    benchmark::DoNotOptimize(rows);
  }
  count_bytes(state, page);
}

void page_sizes(benchmark::internal::Benchmark* b) {
  for (const long kb : {32L, 256L, 4L * 1024, 16L * 1024}) b->Arg(kb * 1024);
  b->Unit(benchmark::kMillisecond);
}

BENCHMARK(DirectoryRowOfOneLinePage)->Apply(page_sizes);
BENCHMARK(PageRowOfBreakPartedPage)->Apply(page_sizes);

}  // namespace

BENCHMARK_MAIN();
