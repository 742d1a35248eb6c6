// The report pad for review: the shell in pad mode (pad menu, its tool bar, a pad with the detailed
// solution report) and the margin dialog.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "app/pad/margin_dialog.h"
#include "app/shell/sshell_window.h"
#include "core/folders.h"
#include "core/problem/report_files.h"
#include "render_sample.h"
#include "reports/report_viewer.h"

namespace {

QString read_report(const char* name) {
  std::ifstream in(std::string(ZELK_RENDER_FIXTURES) + "/reports/" + name, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return QString::fromStdString(text.str()).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

}  // namespace

ZELK_RENDER_SAMPLE("report_pad_mode", [] {
  // The shell as Solve leaves it with the report pad chosen: the last report in a pad, the pad menu.
  zelk::set_start_folders();
  std::filesystem::create_directories(zelk::CTEMPPATH);
  const std::string report = zelk::CTEMPPATH + "/ky_detailed.TXT";
  std::ofstream(report, std::ios::binary) << read_report("ky_detailed.TXT").toStdString();
  zelk::CSONRAPDOSYA = report;
  auto shell = std::make_unique<zelk::SSHELLWINDOW>();
  zelk::install_shell_host(shell.get());
  shell->resize(1100, 720);
  shell->show();
  zelk::SETACTVIEWER(1);
  shell->SEND("CURRENTVIEWER");
  return shell;
});

ZELK_RENDER_SAMPLE("report_pad_margin_dialog", [] { return std::make_unique<zelk::MARGINDIALOG>(nullptr); });
