// The spare controls for review: the ready-made bitmap buttons (one disabled, one focused), the
// drop-down button and a hyperlink; and the tip-of-the-day dialog.
#include <QDialog>
#include <QGridLayout>

#include "controls/misc/ui/win_tip_of_day.h"
#include "controls/ownerdrawn/ui/fab_hyperlink.h"
#include "controls/ownerdrawn/ui/predefined_bitmap_buttons.h"
#include "platform/gui/dialog_units.h"
#include "render_sample.h"

namespace zelk::render {
namespace {

std::unique_ptr<QWidget> bitmap_buttons() {
  auto dialog = std::make_unique<QDialog>();
  dialog->setWindowTitle(QStringLiteral("Bitmap buttons"));
  dialog->setFont(dialog_font());
  // Buttons fill a grid three wide: button i goes to column i%3 and row i/3. For i=4 that gives
  // x=8+156=164 and y=8+34=42.
  constexpr int kWidth = 150;
  constexpr int kHeight = 28;
  int i = 0;
  for (const BitmapButtonKind& kind : kBitmapButtonKinds) {
    auto* button = new PredefinedBitmapButton(kind, dialog.get(), 0,
                                              QRect(8 + (i % 3) * (kWidth + 6), 8 + (i / 3) * (kHeight + 6), kWidth, kHeight));
    // chopped(9) removes the nine-letter BMPBUTTON ending, so OKBMPBUTTON is captioned OK.
    button->CAPTION(QString::fromLatin1(kind.class_name.data(), static_cast<int>(kind.class_name.size())).chopped(9));
    if (kind.class_name == "CANCELBMPBUTTON") button->setEnabled(false);
    if (kind.class_name == "OKBMPBUTTON") button->setFocus();
    ++i;
  }
  // (i+2)/3 rounds the row count up. For i=7 that is 3 rows, so the next controls start at
  // y=8+3*34=110.
  const int y = 8 + ((i + 2) / 3) * (kHeight + 6);
  auto* drop = new FABDROPDOWNBITMAPBUTTON(dialog.get(), 0, QRect(8, y, kWidth, kHeight));
  drop->CAPTION(QStringLiteral("Reports"));
  drop->CAPTIONPOS(CaptionPos::RIGHT);
  // The link sits to the right of the drop-down button, 6 pixels lower.
  auto* link = new FABHYPERLINK(dialog.get(), 0, QRect(kWidth + 20, y + 6, 10, 10));
  link->CAPTION(QStringLiteral("https://example.org/feeds"));
  // The width covers three columns; the height ends 10 pixels below the drop-down row.
  dialog->resize(8 + 3 * (kWidth + 6), y + kHeight + 10);
  return dialog;
}

std::unique_ptr<QWidget> tip_of_day() {
  auto dialog = std::make_unique<WINTIPOFDAY>(nullptr);
  dialog->set_tips({{"Biliyor muydunuz?", "Bir rasyonun kuru madde toplamını, rasyon penceresinin alt satırında görebilirsiniz.", true},
                    {"İpucu", "İkinci tüyo.", false}});
  // Steps once through the two tips just set, so the dialog opens on a tip from this list.
  dialog->NEXTTIP();
  return dialog;
}

}  // namespace
}  // namespace zelk::render

ZELK_RENDER_SAMPLE("bitmap_buttons", [] { return zelk::render::bitmap_buttons(); });
ZELK_RENDER_SAMPLE("tip_of_the_day", [] { return zelk::render::tip_of_day(); });
