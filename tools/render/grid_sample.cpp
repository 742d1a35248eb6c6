// A feed grid as the windows build it: two-line captions on a green band, a frozen name column,
// blue limit columns, a limit-state icon column, odd rows on grey, an out-of-stock row in cyan, a
// marked solution in red and a footer with the solution total.
#include <QApplication>
#include <QStyle>
#include <QVBoxLayout>

#include "platform/gui/grid/bbrowser.h"
#include "render_sample.h"

namespace {

using zelk::GridField;

// The sample is both the widget and the GridOwner, and it passes itself in both roles to the
// browser.
struct GridSample : QWidget, zelk::GridOwner {
  // Each row holds the six fields in the order given by fields. A leading "*" in the solution cell
  // is what the red condition below looks for.
  std::vector<std::vector<std::string>> rows{
      {"Arpa", "      0.250", "", "     10.000", "     40.000", "     40.000"},
      {"Buğday", "      0.280", "     15.000", "", "", "     15.000"},
      {"Mısır", "      0.300", "", "", "     50.000", "     32.500"},
      {"Soya küspesi (%44 HP)", "      0.520", "", "      5.000", "", "    * 7.500"},
      {"Ayçiçeği küspesi", "      0.310", "", "", "", ""},
      {"Kireç taşı", "      0.050", "", "", "      2.000", "      1.500"},
      {"Tuz", "      0.060", "", "", "", "      0.500"},
      {"Yonca kuru otu", "      0.150", "", "", "", "      3.000"}};
  std::vector<GridField> fields{{"YMNAME", 'C', 24, 0},   {"YMPRICE", 'C', 11, 0}, {"YMFIX", 'C', 11, 0},
                                {"YMLLIMIT", 'C', 11, 0}, {"YMULIMIT", 'C', 11, 0}, {"YMACOZUM", 'C', 11, 0}};
  // Members are built in declaration order, so rows and fields already exist when the adapter and
  // server are built from them.
  std::unique_ptr<zelk::ArrayServer> server{
      std::make_unique<zelk::ArrayServer>(fields, std::make_unique<zelk::TextRowsAdapter>(rows, fields))};
  // One flag per row, read as stock[recno - 1]. The fifth row, Ayçiçeği küspesi, is out of stock.
  std::vector<bool> stock{true, true, true, true, false, true, true, true};

  GridSample() {
    auto* grid = new zelk::BBrowser(this, this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(grid);
    // USE attaches the server. The GETOPENCOLUMN lookups below come after it.
    grid->USE(server.get());

    QFont bold("Arial", 8);
    bold.setBold(true);
    zelk::ViewStyle caption;
    caption.foreground = Qt::black;
    caption.background = QColor(0, 160, 0);
    caption.font = bold;
    caption.grid_line = Qt::black;
    grid->set_caption_style(caption);
    // The footer copies the caption style, then changes only the alignment.
    zelk::ViewStyle footer = caption;
    footer.alignment = Qt::AlignRight;
    grid->set_footer_style(footer);
    grid->set_caption_height(32);
    grid->set_footer_height(18);
    grid->set_footer_visible(true);
    grid->set_data_alignment(Qt::AlignRight);
    grid->set_frozen_columns(1);

    // recno is 1-based. For example, recno 5 reads stock[4], which is false, so that row's text
    // turns dark cyan.
    grid->add_color_condition({[this](const zelk::GridRowView& r) { return !stock[r.recno - 1]; }, Qt::darkCyan, {}});
    // Records 1, 3, 5 and 7 get the grey background.
    grid->add_color_condition({[](const zelk::GridRowView& r) { return r.recno % 2 > 0; }, {}, QColor(200, 200, 200)});

    // Each caption splits at "\r\n". "\r\nFix, %" leaves the first line empty.
    const char* captions[][2] = {{"YMNAME", "Feed Ingredient\r\nName"}, {"YMPRICE", "Price,\r\nKrş/Kg"},
                                 {"YMFIX", "\r\nFix, %"},                {"YMLLIMIT", "Lower\r\nLimit, %"},
                                 {"YMULIMIT", "Upper\r\nLimit, %"},      {"YMACOZUM", "Solution,\r\n %"}};
    for (const auto& c : captions) grid->GETOPENCOLUMN(c[0])->caption = QString::fromUtf8(c[1]);
    auto* name = grid->GETOPENCOLUMN("YMNAME");
    name->alignment = Qt::AlignLeft;
    name->editable = false;
    for (const char* f : {"YMPRICE", "YMFIX", "YMLLIMIT", "YMULIMIT"}) grid->GETOPENCOLUMN(f)->text_colour = Qt::blue;
    auto* solution = grid->GETOPENCOLUMN("YMACOZUM");
    solution->editable = false;
    solution->footer = "# 100.000";
    // The test is made on trimmed text, so padding before the "*" does not matter.
    solution->conditions.push_back(
        {[](const zelk::GridRowView& r) { return r.text("YMACOZUM").trimmed().startsWith('*'); }, Qt::red, {}});
    grid->GETOPENCOLUMN("YMPRICE")->footer = "# ";

    const QIcon down = QApplication::style()->standardIcon(QStyle::SP_ArrowDown);
    const QIcon up = QApplication::style()->standardIcon(QStyle::SP_ArrowUp);
    // Cells are compared as trimmed text. Arpa's 40.000 equals its upper limit, so it gets the up
    // arrow. Buğday's 15.000 equals its fix, so it gets the down arrow. Kireç taşı's 1.500 matches
    // none of them, so it gets no icon. An empty solution never gets an icon.
    auto icon = zelk::GridColumn::icon("YMICON", [down, up](const zelk::GridRowView& r) {
      const QString sol = r.text("YMACOZUM").trimmed();
      if (sol.isEmpty()) return QIcon();
      if (r.text("YMULIMIT").trimmed() == sol) return up;
      if (r.text("YMLLIMIT").trimmed() == sol || r.text("YMFIX").trimmed() == sol) return down;
      return QIcon();
    });
    icon.caption_icon = QApplication::style()->standardIcon(QStyle::SP_FileDialogInfoView);
    icon.footer = "# ";
    // The icon column is added at position 6. columns_changed follows only after all column edits
    // are done.
    grid->open_column(std::move(icon), 6);
    grid->columns_changed();
    grid->go_to(3, 4);
    resize(680, 300);
  }
};

// Registers the sample from inside the anonymous namespace.
ZELK_RENDER_SAMPLE("grid_sample", [] { return std::make_unique<GridSample>(); });

}  // namespace
