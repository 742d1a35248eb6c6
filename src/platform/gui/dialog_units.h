// Dialogs are laid out from their resource sizes in dialog units, converted with the Windows rule, so
// every dialog keeps the proportions it was drawn with: one horizontal unit is a quarter of the dialog
// font's average character width, one vertical unit an eighth of its height.
#pragma once

#include <QFont>
#include <QRect>
#include <QSize>
#include <QString>

class QWidget;

class QLabel;

namespace zelk {

// A rectangle of a dialog resource: position and size in dialog units.
struct DialogUnitRect {
  int x = 0;
  int y = 0;
  int cx = 0;
  int cy = 0;
};

// Pixels per 4 horizontal and per 8 vertical dialog units.
struct DialogBaseUnits {
  int x = 0;
  int y = 0;
};

// Registers the free, metric-compatible faces for the Windows fonts the program names. Idempotent.
void register_font_substitutions();

// The dialog font of the resources, "MS Shell Dlg" 8 (Liberation Sans 8 once substitutions are in).
QFont dialog_font();
// A font as the resources name it: face, point size and weight.
QFont resource_font(const char* face, int point_size, bool bold = false);

DialogBaseUnits dialog_base_units(const QFont& font);

// The font's average character width in whole pixels, as the Windows faces state it: the lowercase
// letters and the blank weighted by their frequency in English text. Grids size a field of n characters
// as n of these. The free twins state a plain average over all their glyphs instead (Liberation Sans
// 6.2 px at 8 points against Arial's 4.7 for the same glyph widths), so their own figure would widen
// every such column by a fifth and push the last columns out of the grid.
int average_char_width(const QFont& font);

// Edges are converted, not sizes, so that controls that touch in dialog units touch in pixels too.
QRect dialog_units_to_pixels(const DialogUnitRect& rect, DialogBaseUnits base);
QRect dialog_units_to_pixels(const DialogUnitRect& rect, const QFont& font = dialog_font());
QSize dialog_size_to_pixels(int cx, int cy, const QFont& font = dialog_font());

// Marks `window` as the one whose font measures the dialog units of the controls inside it, and gives it
// that font. size_dialog_in_dialog_units does it; a resizable window laid out in dialog units calls it.
void lay_out_in_dialog_units(QWidget& window, const QFont& font = dialog_font());
// The widget whose font measures the control's dialog units: the nearest ancestor so marked, else the
// control's top-level window.
const QWidget& dialog_units_owner(const QWidget& control);
inline constexpr const char* kDialogUnitsFontOwner = "zelk_dialog_units_owner";

// Places a control of a dialog at its resource rectangle, measured in the dialog's own font.
void place_in_dialog_units(QWidget& control, const DialogUnitRect& rect);
// Names a new control as its resource does and places it: `placed(this, "PBTAMAM", {...}, new QPushButton(...))`.
template <class Widget>
Widget* placed(QWidget*, const char* name, const DialogUnitRect& at, Widget* widget) {
  widget->setObjectName(QString::fromLatin1(name));
  place_in_dialog_units(*widget, at);
  return widget;
}

// Lowers the label's point size (not below `smallest_point_size`) until its text fits its box.
void shrink_to_fit(QLabel& label, int smallest_point_size = 6);
// The frame of the program's fixed-size dialogs: a title bar with its system menu and Close, no
// minimise or maximise box.
inline constexpr Qt::WindowFlags kDialogFrameFlags =
    Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;

// Gives a dialog its resource font and a fixed client size of cx by cy dialog units.
void size_dialog_in_dialog_units(QWidget& dialog, int cx, int cy, const QFont& font = dialog_font());

}  // namespace zelk
