// The shell as it opens (no problem), the navigation bar in its three styles, and the shell with a
// child window open.
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <memory>

#include "app/shell/okolbar_dlg.h"
#include "app/shell/sshell_window.h"
#include "core/folders.h"
#include "render_sample.h"

namespace {

// Sets the start folders before the shell is built; both shell samples use the same 992 by 615
// size.
std::unique_ptr<zelk::SSHELLWINDOW> make_shell() {
  zelk::set_start_folders();
  auto shell = std::make_unique<zelk::SSHELLWINDOW>();
  shell->resize(992, 615);
  return shell;
}

// Item 3 of the first header is disabled, so each of the three styles also shows a disabled item.
std::unique_ptr<QWidget> bar_in_style(zelk::OutlookBarStyle style) {
  auto pane = std::make_unique<zelk::OKOLBARDLG>(nullptr, nullptr);
  pane->resize(190, 520);
  pane->ODCOOBAR->set_STYLE(style);
  pane->ODCOOBAR->header_at(0)->GETITEM(3)->DISABLE();
  return pane;
}

}  // namespace

// release hands the shell over as a plain QWidget pointer for the returned unique_ptr.
ZELK_RENDER_SAMPLE("shell_empty", [] { return std::unique_ptr<QWidget>(make_shell().release()); });

ZELK_RENDER_SAMPLE("navigation_bar_std", [] { return bar_in_style(zelk::OutlookBarStyle::STDSTYLE); });
ZELK_RENDER_SAMPLE("navigation_bar_new", [] { return bar_in_style(zelk::OutlookBarStyle::NEWSTYLE); });
ZELK_RENDER_SAMPLE("navigation_bar_fab", [] { return bar_in_style(zelk::OutlookBarStyle::FABSTYLE); });

ZELK_RENDER_SAMPLE("shell_child_open", [] {
  auto shell = make_shell();
  // The label is not given a parent here; the MDI area takes it when it is added as a subwindow.
  auto* child = new QLabel(QStringLiteral("A registered child window"));
  child->setObjectName("YM_GIR_WIN");
  child->setAlignment(Qt::AlignCenter);
  QMdiSubWindow* frame = shell->mdi_area()->addSubWindow(child);
  frame->setWindowTitle(QStringLiteral("Feed Ingredient Data"));
  frame->resize(480, 300);
  frame->show();
  // The child is registered with the shell after its frame is shown, by the object name set above.
  shell->ADDCHILD(child);
  return std::unique_ptr<QWidget>(shell.release());
});
