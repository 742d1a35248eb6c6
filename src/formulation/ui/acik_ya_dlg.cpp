/*
 * Builds the look of the note: a frameless tool window that stays on top and is shown without
 * taking the focus. It is sized and placed in dialog units at a fixed offset from the owner's
 * top-left corner, and it holds one centred, underlined label in yellow on black.
 */
#include "formulation/ui/acik_ya_dlg.h"

#include <QLabel>

#include "platform/gui/dialog_units.h"

namespace zelk {

ACIKYADLG::ACIKYADLG(QWidget* owner)
    : QDialog(owner, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
  setObjectName(QStringLiteral("ACIKYADLG"));
  setWindowTitle(QString());
  setFocusPolicy(Qt::NoFocus);
  setAttribute(Qt::WA_ShowWithoutActivating);
  size_dialog_in_dialog_units(*this, 147, 38);
  const QRect origin = dialog_units_to_pixels(DialogUnitRect{5, 4, 0, 0});
  // Without an owner, the offset is used directly as a screen position.
  move(owner ? owner->mapToGlobal(origin.topLeft()) : origin.topLeft());
  setAutoFillBackground(true);
  QPalette black = palette();
  black.setColor(QPalette::Window, Qt::black);
  black.setColor(QPalette::WindowText, QColor(255, 255, 0));
  setPalette(black);
  FT_MESS = new QLabel(QStringLiteral("It's still open!"), this);
  FT_MESS->setObjectName(QStringLiteral("FT_MESS"));
  FT_MESS->setAlignment(Qt::AlignCenter);
  QFont font = resource_font("Microsoft Sans Serif", 10, true);
  font.setUnderline(true);
  FT_MESS->setFont(font);
  FT_MESS->setPalette(black);
  place_in_dialog_units(*FT_MESS, {19, 12, 108, 13});
}

}  // namespace zelk
