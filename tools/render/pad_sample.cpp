// The report pad for review: the main window in pad mode (pad menu, its tool bar, a pad with the
// detailed solution report) and the margin dialog.
#include <QMainWindow>
#include <QMdiArea>
#include <QMenuBar>
#include <QToolBar>
#include <fstream>
#include <sstream>
#include <vector>

#include "app/pad/margin_dialog.h"
#include "app/pad/pad_menus.h"
#include "app/pad/padwin.h"
#include "app/pad/qvrichedit.h"
#include "render_sample.h"
#include "settings/ui/resource_images.h"

namespace {

QString read_report(const char* name) {
  std::ifstream in(std::string(ZELK_RENDER_FIXTURES) + "/reports/" + name, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return QString::fromStdString(text.str()).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

void build_menu(QMainWindow& window, const zelk::MenuTable& table) {
  std::vector<QMenu*> levels;
  for (const zelk::MenuItemDesc& item : table.items) {
    const QString caption = QString::fromUtf8(item.caption);
    if (item.depth == 0) {
      levels = {window.menuBar()->addMenu(caption)};
      continue;
    }
    levels.resize(static_cast<std::size_t>(item.depth));
    QMenu* parent = levels.back();
    if (item.kind == zelk::MenuRowKind::Separator) {
      parent->addSeparator();
    } else if (item.kind == zelk::MenuRowKind::Popup) {
      levels.push_back(parent->addMenu(caption));
    } else {
      QString text = caption;
      if (*item.key != '\0') text += QLatin1Char('\t') + QString::fromUtf8(item.key);
      parent->addAction(text)->setEnabled(!item.grayed);
    }
  }
  QToolBar* bar = window.addToolBar(QStringLiteral("pad"));
  bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
  for (const zelk::ToolButtonDesc& button : table.tool_bar) {
    if (button.id == 0) {
      bar->addSeparator();
    } else {
      // The shell's pictures by theme name; the theme is chosen by the first resource_icon call.
      QIcon icon = zelk::resource_icon(button.icon);
      if (icon.isNull()) icon = QIcon::fromTheme(QString::fromUtf8(button.icon));
      bar->addAction(icon, QString::fromUtf8(button.tip));
    }
  }
}

}  // namespace

ZELK_RENDER_SAMPLE("report_pad_mode", [] {
  auto window = std::make_unique<QMainWindow>();
  window->resize(1100, 700);
  window->setWindowTitle(QStringLiteral("ZELK_Did 2.7I"));
  build_menu(*window, zelk::STANDARDPADMENU());
  auto* area = new QMdiArea;
  window->setCentralWidget(area);
  auto* pad = new zelk::PADWIN(nullptr, "ky_detailed.TXT");
  pad->CFNAME = "ky_detailed.TXT";
  pad->setWindowTitle(QStringLiteral("ky_detailed.TXT"));
  pad->ODCRICHEDIT->setPlainText(read_report("ky_detailed.TXT"));
  area->addSubWindow(pad);
  window->show();
  pad->setGeometry(QRect(QPoint(0, 0), area->viewport()->size()));
  pad->show();
  return window;
});

ZELK_RENDER_SAMPLE("report_pad_margin_dialog", [] { return std::make_unique<zelk::MARGINDIALOG>(nullptr); });
