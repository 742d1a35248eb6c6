// A rectangle of four signed edges, y growing downwards. Unlike most rectangles both the right and
// the bottom edge belong to it: POINTINSIDE counts a point on either edge as inside.
#pragma once

namespace zelk {

struct WRECT {
  int LEFT = 0;
  int TOP = 0;
  int RIGHT = 0;
  int BOTTOM = 0;

  void SETRECT(int left, int top, int right, int bottom) {
    LEFT = left;
    TOP = top;
    RIGHT = right;
    BOTTOM = bottom;
  }
  void SETEMPTY() { SETRECT(0, 0, 0, 0); }
  int HEIGHT() const { return BOTTOM - TOP; }
  int WIDTH() const { return RIGHT - LEFT; }
  bool POINTINSIDE(int x, int y) const { return LEFT <= x && x <= RIGHT && TOP <= y && y <= BOTTOM; }
  bool operator==(const WRECT&) const = default;
};

}  // namespace zelk
