// What the panes of a multi-pane formulation window ask of the frame that holds them: the frame keeps
// one changed flag per pane, shows "no solution made" on its status button, and reaches the shell.
#pragma once

#include <QString>

namespace zelk {

class FormulationFrame {
 public:
  virtual ~FormulationFrame() = default;
  virtual void set_feeds_changed(bool value) = 0;     // YMGDEG
  virtual void set_nutrients_changed(bool value) = 0; // BMGDEG
  virtual void BASDURUM() = 0;
  virtual void STATUSMESSAGE(const QString& text) = 0;
  // The shell's menu-state refresh (the shell owns the frame).
  virtual void MI_ENADISABLE() = 0;
};

}  // namespace zelk
