// Scrolling and repainting a feed-sized grid: 1,000 rows of 20 number cells, a frozen name column,
// two row colour conditions, a marked-solution condition and an icon column, drawn offscreen.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QScrollBar>
#include <QStyle>
#include <cstdio>
#include <cstdlib>

#include "platform/gui/grid/bbrowser.h"

namespace {

// Builds 1,000 rows of text cells, serves them through an ArrayServer, and shows a BBrowser on it
// with frozen, colour, icon and footer settings. Both benchmarks construct it outside their timed
// loops.
struct BenchGrid {
  std::vector<zelk::GridField> fields;
  std::vector<std::vector<std::string>> rows;
  std::unique_ptr<zelk::ArrayServer> server;
  QWidget owner;
  zelk::BBrowser* grid = nullptr;

  BenchGrid() {
    fields.push_back({"YMNAME", 'C', 30, 0});
    // The fields are YMNAME followed by F1 to F19, each 11 wide.
    for (int c = 1; c < 20; ++c) fields.push_back({std::string("F").append(std::to_string(c)), 'C', 11, 0});
    rows.resize(1000);
    for (std::size_t r = 0; r < rows.size(); ++r) {
      char name[48];
      // The Turkish letters take two bytes each in UTF-8. The 48-byte buffer still holds the
      // longest name, "Yem maddesi 999 (buğday)".
      std::snprintf(name, sizeof name, "Yem maddesi %zu (buğday)", r);
      rows[r].push_back(name);
      for (int c = 1; c < 20; ++c) {
        char cell[16];
        // Every cell fills 11 characters with leading blanks, up to (999*20+19)*0.125 = 2499.875.
        std::snprintf(cell, sizeof cell, "%11.3f", (r * 20 + c) * 0.125);
        std::string text(cell);
        // Index 2 is always a leading blank here. For example, r = 7 and c = 5 give 18.125, and
        // the cell becomes "  *  18.125"; trimmed, it starts with '*', which is what the F5
        // condition below tests.
        if (r % 7 == 0 && c == 5) text[2] = '*';  // a marked solution, drawn red
        rows[r].push_back(std::move(text));
      }
    }
    server = std::make_unique<zelk::ArrayServer>(fields, std::make_unique<zelk::TextRowsAdapter>(rows, fields));
    grid = new zelk::BBrowser(&owner, nullptr);
    grid->setGeometry(0, 0, 1000, 600);
    grid->USE(server.get());
    // With the first column frozen, YMNAME is drawn by the frozen view, which the scroll benchmark
    // repaints separately.
    grid->set_frozen_columns(1);
    grid->set_data_alignment(Qt::AlignRight);
    // Records numbered as multiples of 11 get cyan in the first colour slot, and odd records get
    // grey in the second, so some rows match both conditions.
    grid->add_color_condition({[](const zelk::GridRowView& r) { return r.recno % 11 == 0; }, Qt::cyan, {}});
    grid->add_color_condition({[](const zelk::GridRowView& r) { return r.recno % 2 > 0; }, {}, QColor(128, 128, 128)});
    grid->GETOPENCOLUMN("F5")->conditions.push_back(
        {[](const zelk::GridRowView& r) { return r.text("F5").trimmed().startsWith('*'); }, Qt::red, {}});
    const QIcon down = QApplication::style()->standardIcon(QStyle::SP_ArrowDown);
    // The icon column is inserted at position 6 and shows the arrow on every third record. The
    // icon is captured by value so that the lambda owns it.
    grid->open_column(zelk::GridColumn::icon("YMICON",
                                             [down](const zelk::GridRowView& r) {
                                               return r.recno % 3 == 0 ? down : QIcon();
                                             }),
                      6);
    grid->GETOPENCOLUMN("F6")->footer = "# 100.000";
    grid->set_footer_visible(true);
    // Showing the owner and processing events lays the grid out, so the scroll bars have their
    // ranges before the benchmarks read them.
    owner.resize(1000, 600);
    owner.show();
    QApplication::processEvents();
  }
};

void BM_GridScrollAndRepaint(benchmark::State& state) {
  BenchGrid bench;
  QScrollBar* vertical = bench.grid->verticalScrollBar();
  QScrollBar* horizontal = bench.grid->horizontalScrollBar();
  int step = 0;
  for (auto _ : state) {
    // A page down (wrapping at the end) and a sideways step, then one full repaint of what shows.
    vertical->setValue((vertical->value() + vertical->pageStep()) % (vertical->maximum() + 1));
    // This cycles through 0, max/3, 2*max/3 and max. For example, a maximum of 900 gives 0, 300,
    // 600 and 900.
    horizontal->setValue((step++ % 4) * horizontal->maximum() / 3);
    // repaint paints at once rather than queuing an update, so the drawing falls inside the timed
    // iteration.
    bench.grid->viewport()->repaint();
    bench.grid->frozen_view()->viewport()->repaint();
    bench.grid->footer_bar()->repaint();
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GridScrollAndRepaint)->Unit(benchmark::kMillisecond);

void BM_GridRebuildOnRowsChanged(benchmark::State& state) {
  BenchGrid bench;
  for (auto _ : state) {
    // Each FileChange notice makes the grid take up the rows again before the viewport is painted.
    bench.server->notify(zelk::GridNotice::FileChange);
    bench.grid->viewport()->repaint();
  }
}
BENCHMARK(BM_GridRebuildOnRowsChanged)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // This must come before QApplication is constructed, which picks its platform plugin from this
  // variable.
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  // An argument the benchmark library does not recognise ends the run with exit status 1.
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
