#include "platform/gui/dialog_units.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>

#include <QWidget>
#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace zelk {
namespace {

// MulDiv: the product is exact and the quotient rounds half away from zero, as Windows converts.
int mul_div(int number, int numerator, int denominator) {
  const long long product = static_cast<long long>(number) * numerator;
  const long long half = denominator / 2;
  const long long magnitude = (std::llabs(product) + half) / denominator;
  return static_cast<int>(product < 0 ? -magnitude : magnitude);
}

}  // namespace

void register_font_substitutions() {
  static const bool registered = [] {
    QFont::insertSubstitution(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"));
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("MS Shell Dlg"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
    // Script faces have no free metric twin; a condensed serif is the nearest in width and feel.
    for (const char* script : {"Brush Script MT", "Mistral", "Monotype Corsiva", "Lucida Handwriting"}) {
      QFont::insertSubstitutions(QString::fromLatin1(script),
                                 {QStringLiteral("DejaVu Serif Condensed"), QStringLiteral("Liberation Serif")});
    }
    return true;
  }();
  (void)registered;
}

QFont resource_font(const char* face, int point_size, bool bold) {
  register_font_substitutions();
  QFont font(QString::fromUtf8(face), point_size, bold ? QFont::Bold : QFont::Normal);
  return font;
}

QFont dialog_font() { return resource_font("MS Shell Dlg", 8); }

DialogBaseUnits dialog_base_units(const QFont& font) {
  const QFontMetrics metrics(font);
  // The average width over the 52 letters, rounded to whole pixels the way Windows does it.
  const int letters = metrics.horizontalAdvance(
      QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
  return {(letters / 26 + 1) / 2, metrics.height()};
}

int average_char_width(const QFont& font) {
  // The frequency table by which a font's average width was defined for the Windows faces (per 1000).
  static constexpr struct {
    char letter;
    int weight;
  } kFrequencies[] = {{'a', 64}, {'b', 14}, {'c', 27}, {'d', 35}, {'e', 100}, {'f', 20}, {'g', 14},
                      {'h', 42}, {'i', 63}, {'j', 3},  {'k', 6},  {'l', 35}, {'m', 20},  {'n', 56},
                      {'o', 56}, {'p', 17}, {'q', 4},  {'r', 49}, {'s', 56}, {'t', 71},  {'u', 31},
                      {'v', 10}, {'w', 18}, {'x', 3},  {'y', 18}, {'z', 2},  {' ', 166}};
  const QFontMetricsF metrics(font);
  double sum = 0.0;
  int weights = 0;
  for (const auto& f : kFrequencies) {
    sum += metrics.horizontalAdvance(QChar(f.letter)) * f.weight;
    weights += f.weight;
  }
  return std::max(1, static_cast<int>(std::lround(sum / weights)));
}

QRect dialog_units_to_pixels(const DialogUnitRect& rect, DialogBaseUnits base) {
  const int left = mul_div(rect.x, base.x, 4);
  const int top = mul_div(rect.y, base.y, 8);
  const int right = mul_div(rect.x + rect.cx, base.x, 4);
  const int bottom = mul_div(rect.y + rect.cy, base.y, 8);
  return QRect(left, top, right - left, bottom - top);
}

QRect dialog_units_to_pixels(const DialogUnitRect& rect, const QFont& font) {
  return dialog_units_to_pixels(rect, dialog_base_units(font));
}

QSize dialog_size_to_pixels(int cx, int cy, const QFont& font) {
  return dialog_units_to_pixels(DialogUnitRect{0, 0, cx, cy}, font).size();
}

void lay_out_in_dialog_units(QWidget& window, const QFont& font) {
  window.setFont(font);
  window.setProperty(kDialogUnitsFontOwner, true);
}

const QWidget& dialog_units_owner(const QWidget& control) {
  // A window made as a plain child of the shell (before it moves into the MDI area) has the shell as its
  // top-level window, whose font is the desktop's: its controls would land lower and further right.
  const QWidget* owner = control.parentWidget();
  while (owner != nullptr && !owner->isWindow() && !owner->property(kDialogUnitsFontOwner).toBool()) {
    owner = owner->parentWidget();
  }
  return owner != nullptr ? *owner : control;
}

void place_in_dialog_units(QWidget& control, const DialogUnitRect& rect) {
  // The units belong to the dialog's font, not to the control's own (a bold title keeps its place).
  QRect pixels = dialog_units_to_pixels(rect, dialog_units_owner(control).font());
  // A drop-down combo box's resource height is that of its opened list; closed, it is one line high.
  // Given the list's height, it stood as a tall box cut by the frame around it.
  if (qobject_cast<QComboBox*>(&control) != nullptr) {
    pixels.setHeight(std::min(pixels.height(), control.sizeHint().height()));
  }
  control.setGeometry(pixels);
}

void size_dialog_in_dialog_units(QWidget& dialog, int cx, int cy, const QFont& font) {
  lay_out_in_dialog_units(dialog, font);
  dialog.setFixedSize(dialog_size_to_pixels(cx, cy, font));
}

void shrink_to_fit(QLabel& label, int smallest_point_size) {
  // A substituted face may be wider than the one a text was sized for; a smaller size beats a cut text.
  QFont font = label.font();
  const QRect box = label.contentsRect();
  const int flags = static_cast<int>(label.alignment()) | (label.wordWrap() ? Qt::TextWordWrap : 0);
  while (font.pointSize() > smallest_point_size) {
    const QRect needed = QFontMetrics(font).boundingRect(box, flags, label.text());
    if (needed.width() <= box.width() && needed.height() <= box.height()) break;
    font.setPointSize(font.pointSize() - 1);
  }
  label.setFont(font);
}

}  // namespace zelk
