// Typing into a grid cell as a user does: open the editor, type, leave the cell.
#pragma once

#include <gtest/gtest.h>

#include <QLineEdit>
#include <string>

#include "platform/gui/grid/bbrowser.h"

namespace zelk::test {

inline void edit_cell(BBrowser& grid, int recno, const std::string& field, const std::string& text) {
  ASSERT_TRUE(grid.go_to(recno, grid.column_position(field)));
  ASSERT_TRUE(grid.start_edit());
  ASSERT_NE(grid.cell_editor(), nullptr);
  grid.cell_editor()->setText(QString::fromStdString(text));
  grid.end_edit(true);
}

}  // namespace zelk::test
