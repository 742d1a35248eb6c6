// The shell's left pane: the navigation bar with its six groups. A click on an item sends the item's
// name to the shell as a command; the shell sets the items' states after every change of the problem.
#pragma once

#include <QWidget>
#include <span>

#include "controls/ui/outlook_bar.h"

namespace zelk {

class ShellHost;

struct NavigationItemDesc {
  const char* name;     // the command it sends
  const char* caption;
  int image;            // 1-based in the image list
  bool enabled;         // state when made
};

struct NavigationGroupDesc {
  const char* name;
  const char* caption;
  std::span<const NavigationItemDesc> items;
};

// The six groups in order.
std::span<const NavigationGroupDesc> navigation_groups();

class OKOLBARDLG : public QWidget, public OutlookBarListener {
  Q_OBJECT
 public:
  OKOLBARDLG(QWidget* owner, ShellHost* host);

  OUTLOOKBAR* ODCOOBAR = nullptr;

  // Places the bar 2 pixels inside the pane.
  void UPDATEBAR();
  void OLBITEMCLICKED(OUTLOOKBARITEM& item) override;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void CREATEOUTLOOKBAR();
  ShellHost* host_;
};

}  // namespace zelk
