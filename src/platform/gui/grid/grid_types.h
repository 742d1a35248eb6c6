// Plain types of the grid component: field descriptions, notification codes, cells and view state.
#pragma once

#include <string>

namespace zelk {

// One field of an array server: {name, type, length, decimals}. Types: 'C' text, 'L' logical,
// 'N' numeric. Lengths are in characters.
struct GridField {
  std::string name;
  char type = 'C';
  int length = 11;
  int decimals = 0;
};

// What a server tells its clients. The windows react to the four data codes; moves only make the
// grid follow the server's current row.
enum class GridNotice : int {
  FieldChange = -1,  // a field of the current row changed; the description is the field's name
  RecordChange = 2,  // the server moved to another row
  GoBottom = 3,
  GoTop = 4,
  Delete = 6,      // a row was deleted
  Append = 7,      // a row was appended
  FileChange = 10  // the rows changed as a whole: re-read and redraw everything
};

// A cell of the grid: column in the shown order and record number, both from 1; 0 = none (the caption
// row, the footer or the empty area).
struct GridCell {
  int column = 0;
  int row = 0;
};

// The three moments of a cell edit that a window hooks.
enum class GridEditPhase : int {
  Start = 1,  // the editor is about to open; the owner may refuse
  End = 3,    // the editor closes; the owner may rewrite its text before it is stored
  Stored = 7  // the text was stored in the row
};

// How typing and clicks start an edit.
enum class GridEditMode {
  Excel,      // typing on a cell opens its editor with the typed key (spreadsheet fashion); F2 too
  Sensitive,  // as Excel, and a click on the current cell opens it
  Permanent   // the current cell's editor opens as soon as the cell becomes current
};

// Current row and column and scroll positions, kept across a rebuild of the grid.
struct GridViewState {
  int recno = 0;
  int column = 0;
  int horizontal = 0;
  int vertical = 0;
};

}  // namespace zelk
