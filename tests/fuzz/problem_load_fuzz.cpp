// The problem loader on any bytes given as a problem file, and the save of what it loaded.
// Properties:
//  1. A load never throws and never crashes: a damaged file is refused or loaded.
//  2. After a load the active problem's shapes hold: one name, stock flag (and manual amount for a
//     ration) per feed; one matrix row per nutrient and one membership row per group, each with one
//     cell per feed.
//  3. A loaded problem saved and loaded again keeps its feeds, nutrients, units and groups by name,
//     with their limits (the first save may complete a short header and writes the saved solutions of
//     nutrient, ratio and group rows from the current one, blank before a solve); from then on
//     load -> save -> load is a fixed point, to the byte.
#include "shell_api/shell_state.h"
#include "core/problem/active_problem.h"
#include "core/problem/problem_file.h"
#include "core/problem/problem_load.h"
#include "core/problem/problem_save.h"
#include "fuzz_support.h"

using namespace zelk;

namespace {

std::string problem_text_join(const std::vector<std::string>& row) {
  std::string out;
  for (const auto& cell : row) {
    for (const char c : cell) {
      if (static_cast<unsigned char>(c) < 0x20) {
        char hex[5];
        std::snprintf(hex, sizeof hex, "\\x%02x", static_cast<unsigned char>(c));
        out += hex;
      } else {
        out += c;
      }
    }
    out += "|";
  }
  return out;
}

bool shapes_hold(const ActiveProblem& p) {
  const std::size_t feeds = p.AAKTYM.size();
  if (p.AAKTYMADI.size() != feeds || p.AAKTYMSTOK.size() != feeds) return false;
  if (p.is_ration() && !p.AAKTYMMAN.empty() && p.AAKTYMMAN.size() != feeds) return false;
  if (p.AAKTBM.size() != p.AAKTBMADI.size() || p.AAKTMAT.size() != p.AAKTBMADI.size()) return false;
  if (p.AAKTGRP.size() != p.AAKTGRPADI.size() || p.AAKTGMAT.size() != p.AAKTGRPADI.size()) return false;
  for (const auto& row : p.AAKTMAT) {
    if (row.size() != feeds) return false;
  }
  for (const auto& row : p.AAKTGMAT) {
    if (row.size() != feeds) return false;
  }
  return true;
}

struct Snapshot {
  std::vector<std::string> header, description, feed_names, nutrient_names, units, group_names, manual;
  RowList feeds, nutrients, ratios, groups, matrix, membership;
  std::vector<bool> stock;
  int basis = 0, system = 0;
  std::string model;
  char type = 0;
  bool operator==(const Snapshot&) const = default;
};

Snapshot snapshot() {
  const ActiveProblem& p = active_problem();
  return {p.AAKTPARM, p.AAKTADESC, p.AAKTYMADI, p.AAKTBMADI, p.AAKTBMBIRIM, p.AAKTGRPADI, p.AAKTYMMAN,
          p.AAKTYM,   p.AAKTBM,    p.AAKTBMO,   p.AAKTGRP,   p.AAKTMAT,     p.AAKTGMAT,  p.AAKTYMSTOK,
          p.NRASYONBAZ, p.NREQSYSTEM, p.CREQMODEL, p.type()};
}

// The rows cut to what the user typed: name (or names), then fixed value and limits (price too for a
// feed), everything else of the snapshot dropped.
Snapshot limits_only(const Snapshot& s) {
  auto cut = [](const RowList& rows, std::size_t n) {
    RowList out;
    for (const auto& row : rows) out.emplace_back(row.begin(), row.begin() + static_cast<std::ptrdiff_t>(std::min(n, row.size())));
    return out;
  };
  Snapshot out;
  out.feeds = cut(s.feeds, 5);
  out.nutrients = cut(s.nutrients, 5);
  out.ratios = cut(s.ratios, 5);
  out.groups = cut(s.groups, 4);
  out.matrix = s.matrix;
  out.membership = s.membership;
  return out;
}

void print_rows(const char* what, const RowList& a, const RowList& b) {
  if (a == b) return;
  std::fprintf(stderr, "%s differ (%zu rows against %zu)\n", what, a.size(), b.size());
  for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
    const std::string x = i < a.size() ? problem_text_join(a[i]) : "<none>";
    const std::string y = i < b.size() ? problem_text_join(b[i]) : "<none>";
    if (x != y) std::fprintf(stderr, "  row %zu:\n    [%s]\n    [%s]\n", i, x.c_str(), y.c_str());
  }
}

// Says which part of the problem changed on its way through a save, so a finding explains itself.
void report_differences(const Snapshot& a, const Snapshot& b) {
  if (a == b) return;
  print_rows("header", {a.header}, {b.header});
  print_rows("description", {a.description}, {b.description});
  print_rows("feed names", {a.feed_names}, {b.feed_names});
  print_rows("nutrient names", {a.nutrient_names}, {b.nutrient_names});
  print_rows("units", {a.units}, {b.units});
  print_rows("group names", {a.group_names}, {b.group_names});
  print_rows("manual amounts", {a.manual}, {b.manual});
  print_rows("feeds", a.feeds, b.feeds);
  print_rows("nutrients", a.nutrients, b.nutrients);
  print_rows("ratios", a.ratios, b.ratios);
  print_rows("groups", a.groups, b.groups);
  print_rows("matrix", a.matrix, b.matrix);
  print_rows("membership", a.membership, b.membership);
  if (a.stock != b.stock) std::fprintf(stderr, "stock flags differ\n");
  if (a.basis != b.basis || a.system != b.system) std::fprintf(stderr, "basis or system differ\n");
  if (a.model != b.model) std::fprintf(stderr, "model differs: %s / %s\n", a.model.c_str(), b.model.c_str());
}

void mark_everything_changed() {
  ActiveProblem& p = active_problem();
  p.LYMCHG = p.LYMLISTCHG = p.LBMCHG = p.LBMOCHG = p.LGRPCHG = p.LMATCHG = p.LPARMCHG = true;
  p.LYMMANCHG = p.LBAZCHG = p.LANIDATACHG = p.is_ration();
}

bool load(const std::string& path) {
  DbfTable table;
  if (!table.open(path)) return false;
  return AKTPRODIZOLUSTUR(WindowHandle{}, table).IRET == 1;
}

// A copy of the file: the error-code form, since a signal mid-copy is a failed copy that ends this
// input, not an exception that ends the run.
bool copy_over(const std::string& from, const std::string& path) {
  std::error_code copied;
  std::filesystem::copy_file(from, path, std::filesystem::copy_options::overwrite_existing, copied);
  return !copied;
}

// Saves the active problem over the copy `path` of the file it came from, as the program's Save does;
// false when the save refuses the problem.
bool save_over(const std::string& path) {
  DbfTable table;
  if (!table.open(path)) return false;
  mark_everything_changed();
  return PRBDBFUPDATE(table).saved();
}

std::string bytes_of(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  LRMATRIS = false;
  active_problem().reset();
  const std::string path = fuzz::write_input("input.ZVD", data, size);
  if (!load(path)) return 0;
  ZELK_FUZZ_CHECK(shapes_hold(active_problem()));
  const Snapshot loaded = snapshot();

  const std::string first = (fuzz::scratch() / "first.ZVD").string();
  if (!copy_over(path, first) || !save_over(first)) return 0;
  ZELK_FUZZ_CHECK(load(first));
  ZELK_FUZZ_CHECK(shapes_hold(active_problem()));
  const Snapshot reloaded = snapshot();
  ZELK_FUZZ_CHECK(loaded.feed_names == reloaded.feed_names);
  ZELK_FUZZ_CHECK(loaded.nutrient_names == reloaded.nutrient_names);
  ZELK_FUZZ_CHECK(loaded.units == reloaded.units);
  ZELK_FUZZ_CHECK(loaded.group_names == reloaded.group_names);
  report_differences(limits_only(loaded), limits_only(reloaded));
  ZELK_FUZZ_CHECK(limits_only(loaded) == limits_only(reloaded));

  const std::string second = (fuzz::scratch() / "second.ZVD").string();
  const std::string third = (fuzz::scratch() / "third.ZVD").string();
  if (!copy_over(first, second)) return 0;
  ZELK_FUZZ_CHECK(save_over(second));
  ZELK_FUZZ_CHECK(load(second));
  report_differences(reloaded, snapshot());
  ZELK_FUZZ_CHECK(snapshot() == reloaded);
  if (!copy_over(second, third)) return 0;
  ZELK_FUZZ_CHECK(save_over(third));
  // The tables are written on the same day, so their headers agree too.
  ZELK_FUZZ_CHECK(bytes_of(second) == bytes_of(third));
  active_problem().reset();
  return 0;
}
