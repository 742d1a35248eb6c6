// The ready-made bitmap buttons: each kind puts one picture in a one-image list and its caption at the
// right; SILBMPBUTTON and INTERPOLBMPBUTTON are plain bitmap buttons under their own names. The kinds
// are one table; each class keeps its own name so a window says which kind it creates.
#pragma once

#include <string_view>

#include "controls/ownerdrawn/ui/fab_bitmap_button.h"

namespace zelk {

struct BitmapButtonKind {
  std::string_view class_name;
  std::string_view icon;  // picture name; empty for the plain kinds
  int list_size;          // of the image list, square
};

inline constexpr BitmapButtonKind kBitmapButtonKinds[] = {
    {"OKBMPBUTTON", "ICOOKUP", 16},       {"CANCELBMPBUTTON", "ICOCANCELUP", 16},
    {"EKLEBMPBUTTON", "YMEKLE", 16},      {"NOBMPBUTTON", "ICONOUP", 16},
    {"HELPBMPBUTTON", "ICOHELPUP", 16},   {"RUNBMPBUTTON", "RUNRUN", 16},
    {"NRCBMPBUTTON", "COWCOW", 16},       {"CKTLBMPBUTTON", "CKATILIM", 16},
    {"STKBMPBUTTON", "STKUP", 16},        {"HTANIBMPBUTTON", "HTANIUP", 16},
    {"COPKUTBMPBUTTON", "COPKUTUUP", 16}, {"NOTEPADBMPBUTTON", "GREENNOTEPAD", 16},
    {"HMAKBMPBUTTON", "HESMAK", 16},      {"HSECBMPBUTTON", "HEPSECUP", 24},
    {"HKALBMPBUTTON", "HEPKALUP", 16},    {"SEARCHBMPBUTTON", "SEARCH", 16},
    {"BMCBMPBUTTON", "BMMUHT", 16},       {"COARITBMPBUTTON", "COARITMEUP", 16},
    {"FORMBMPBUTTON", "FORMUP", 16},      {"KAPIBMPBUTTON", "KAPIUP", 16},
    {"PRINTBMPBUTTON", "PRINTERUP", 16},  {"UDETAYBMPBUTTON", "URTDETAY", 16},
    {"AGBMPBUTTON", "ARGIRUP", 16},       {"SILBMPBUTTON", "", 0},
    {"INTERPOLBMPBUTTON", "", 0},
};

consteval const BitmapButtonKind& bitmap_button_kind(std::string_view class_name) {
  for (const BitmapButtonKind& kind : kBitmapButtonKinds) {
    if (kind.class_name == class_name) return kind;
  }
  throw "bitmap button class without its table row";
}

class PredefinedBitmapButton : public FABBITMAPBUTTON {
 public:
  PredefinedBitmapButton(const BitmapButtonKind& kind, QWidget* owner, int id = 0, QRect geometry = {});
  const BitmapButtonKind& kind() const { return kind_; }

 private:
  const BitmapButtonKind& kind_;
};

#define ZELK_BITMAP_BUTTON(NAME)                                                          \
  class NAME : public PredefinedBitmapButton {                                            \
   public:                                                                                \
    explicit NAME(QWidget* owner, int id = 0, QRect geometry = {})                        \
        : PredefinedBitmapButton(bitmap_button_kind(#NAME), owner, id, geometry) {}       \
  };

ZELK_BITMAP_BUTTON(OKBMPBUTTON)
ZELK_BITMAP_BUTTON(CANCELBMPBUTTON)
ZELK_BITMAP_BUTTON(EKLEBMPBUTTON)
ZELK_BITMAP_BUTTON(NOBMPBUTTON)
ZELK_BITMAP_BUTTON(HELPBMPBUTTON)
ZELK_BITMAP_BUTTON(RUNBMPBUTTON)
ZELK_BITMAP_BUTTON(NRCBMPBUTTON)
ZELK_BITMAP_BUTTON(CKTLBMPBUTTON)
ZELK_BITMAP_BUTTON(STKBMPBUTTON)
ZELK_BITMAP_BUTTON(HTANIBMPBUTTON)
ZELK_BITMAP_BUTTON(COPKUTBMPBUTTON)
ZELK_BITMAP_BUTTON(NOTEPADBMPBUTTON)
ZELK_BITMAP_BUTTON(HMAKBMPBUTTON)
ZELK_BITMAP_BUTTON(HSECBMPBUTTON)
ZELK_BITMAP_BUTTON(HKALBMPBUTTON)
ZELK_BITMAP_BUTTON(SEARCHBMPBUTTON)
ZELK_BITMAP_BUTTON(BMCBMPBUTTON)
ZELK_BITMAP_BUTTON(COARITBMPBUTTON)
ZELK_BITMAP_BUTTON(FORMBMPBUTTON)
ZELK_BITMAP_BUTTON(KAPIBMPBUTTON)
ZELK_BITMAP_BUTTON(PRINTBMPBUTTON)
ZELK_BITMAP_BUTTON(UDETAYBMPBUTTON)
ZELK_BITMAP_BUTTON(AGBMPBUTTON)
ZELK_BITMAP_BUTTON(SILBMPBUTTON)
ZELK_BITMAP_BUTTON(INTERPOLBMPBUTTON)

#undef ZELK_BITMAP_BUTTON

}  // namespace zelk
