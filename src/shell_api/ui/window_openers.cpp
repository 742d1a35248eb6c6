#include "shell_api/ui/window_openers.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <algorithm>
#include <array>
#include <string>

#include "shell_api/ui/command_seams.h"
#include "shell_api/ui/shell_host.h"

namespace zelk {
namespace {

constexpr std::array<WindowOpenerRow, 12> kOpeners = {{
    {"BM_GIRIS", "BBM_GIR_WIN", false, false},
    {"YM_GIRIS", "BYM_GIR_WIN", false, false},
    {"AMAT_GIRIS", "BAMAT_GIR_WIN", false, false},
    {"BMO_GIRIS", "BBMO_GIR_WIN", true, false},
    {"YMGRUBU", "BYM_GRUBU_WIN", false, false},
    {"YM_BM_BIR_GIRIS", "SPLIT_SCREEN_WIND", false, false},
    {"YM_YMG_GIR", "BYM_YMG_WIN", false, false},
    {"BM_BMO_GIR", "BBM_BMO_WIN", false, false},
    {"KMPKTPENCERE", "ZTMR_COMPACT_WIN", false, true},
    {"ZMANCOZUM", "ZTMR_MAN_DWINDOW", true, false},
    {"NRCSAMPLEFEED", "ORNEK_COZ_WIND", false, true},
    {"NASEMSAMFEED", "NAS_SAMPLE_DWINDOW", false, true},
}};

// The widget that carries the window's frame: its MDI sub-window when it has one.
QWidget* frame_of(QWidget* window) {
  auto* sub = qobject_cast<QMdiSubWindow*>(window->parentWidget());
  return sub != nullptr ? sub : window;
}

}  // namespace

std::span<const WindowOpenerRow> window_openers() { return kOpeners; }

const WindowOpenerRow* window_opener(std::string_view command) {
  const auto row = std::find_if(kOpeners.begin(), kOpeners.end(),
                                [&](const WindowOpenerRow& r) { return command == r.command; });
  return row == kOpeners.end() ? nullptr : &*row;
}

void open_child_window(ShellHost& host, const WindowOpenerRow& row) {
  if (QWidget* open = host.GETDATAWINDOW(row.symbol)) {
    frame_of(open)->showNormal();
    host.ACIK();
    return;
  }
  const auto factory = child_window_factories().find(row.symbol);
  if (factory == child_window_factories().end() || !factory->second) {
    command_not_available(host, row.command);
    return;
  }
  host.CLOSEWINDOWSEXIST();
  if (row.hides_pane) host.SHOWLEFTPANE(false);
  QWidget* window = factory->second(host.widget());
  if (window == nullptr) return;
  // A window comes from its factory as a plain child of the shell; in the shell it lives in the MDI
  // area, which also deletes it with its frame when it is closed.
  if (QMdiArea* area = host.mdi_area(); area != nullptr && qobject_cast<QMdiSubWindow*>(window->parentWidget()) == nullptr) {
    area->addSubWindow(window)->setAttribute(Qt::WA_DeleteOnClose);
  }
  if (window->objectName().isEmpty()) window->setObjectName(QString::fromLatin1(row.symbol));
  host.ADDCHILD(window);
  if (row.fills_canvas) {
    const QSize canvas = host.mdi_area() != nullptr ? host.mdi_area()->viewport()->size() : host.widget()->size();
    frame_of(window)->setGeometry(QRect(QPoint(0, 0), canvas));
  }
  frame_of(window)->showNormal();
}

}  // namespace zelk
