/*
 * Builds the program's modal About box and shows it. The constructor places each label and the OK
 * button in dialog units, colours the title band and the terms panel, then calls POSTINIT to fill
 * the terms text. Pressing OK calls PBOKAY, which accepts and closes the box. show_about_box keeps
 * the box on the stack for one modal run.
 */
#include "settings/ui/zek_hakkinda.h"

#include <QLabel>
#include <optional>

#include "platform/gui/dialog_units.h"
#include "platform/gui/modal_runner.h"
#include "settings/ui/predefined_icon_buttons.h"
#include "settings/ui/resource_images.h"

namespace zelk {
namespace {

// The three colours of the box: the title's background and text, and the terms' background.
constexpr QRgb kTitleBackground = 0x1B5E20;
constexpr QRgb kTitleText = 0xFFFFFF;
constexpr QRgb kTermsBackground = 0xE8F5E9;

// The label is parented to the box, so the box deletes it. Plain-text format keeps the text from
// being read as rich text.
QLabel* fixed_text(QDialog& box, const char* member, const QString& text, const DialogUnitRect& at,
                   Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop) {
  auto* label = new QLabel(text, &box);
  label->setObjectName(QString::fromLatin1(member));
  label->setTextFormat(Qt::PlainText);
  label->setAlignment(align);
  place_in_dialog_units(*label, at);
  return label;
}

// Without setAutoFillBackground the label would not paint its Window colour. The text colour
// changes only when one is given, so the terms panel keeps its default text colour.
void paint_background(QLabel& label, QRgb background, std::optional<QRgb> text = std::nullopt) {
  QPalette pal = label.palette();
  pal.setColor(QPalette::Window, QColor::fromRgb(background));
  if (text) pal.setColor(QPalette::WindowText, QColor::fromRgb(*text));
  label.setPalette(pal);
  label.setAutoFillBackground(true);
}

}  // namespace

ZEKHAKKINDA::ZEKHAKKINDA(QWidget* owner)
    : QDialog(owner, kDialogFrameFlags) {
  setModal(true);
  // Sizes the box to 249 x 222 dialog units, the same unit the {x, y, width, height} rectangles
  // below use.
  size_dialog_in_dialog_units(*this, 249, 222);
  const Qt::Alignment centred = Qt::AlignHCenter | Qt::AlignTop;

  // The leading spaces keep the title off the left edge of its coloured band.
  FIXEDTEXT1 = fixed_text(*this, "FIXEDTEXT1", QStringLiteral("  ZELK_Pro S 2.7D"), {54, 7, 138, 22},
                          Qt::AlignLeft | Qt::AlignVCenter);
  FIXEDTEXT1->setFont(resource_font("Arial", 16, true));
  paint_background(*FIXEDTEXT1, kTitleBackground, kTitleText);

  FIXEDTEXT2 = fixed_text(*this, "FIXEDTEXT2", QStringLiteral("LEAST COST MIXED FEED AND RATION"), {8, 36, 232, 15},
                          centred);
  FIXEDTEXT9 = fixed_text(*this, "FIXEDTEXT9", QStringLiteral("FORMULATION PROGRAM"), {8, 55, 232, 15}, centred);
  for (QLabel* line : {FIXEDTEXT2, FIXEDTEXT9}) line->setFont(resource_font("Arial", 10, true));

  FIXEDTEXT3 = fixed_text(*this, "FIXEDTEXT3", QStringLiteral("ZELK Development Team"), {44, 73, 156, 16}, centred);
  QFont maker = resource_font("Times New Roman", 11);
  maker.setItalic(true);
  maker.setUnderline(true);
  FIXEDTEXT3->setFont(maker);
  FIXEDTEXT4 = fixed_text(*this, "FIXEDTEXT4", QStringLiteral("Least-cost feed and ration formulation"),
                          {8, 88, 232, 15}, centred);
  FIXEDTEXT5 = fixed_text(*this, "FIXEDTEXT5", QStringLiteral("2024"), {96, 107, 60, 11}, centred);
  FIXEDTEXT10 = fixed_text(*this, "FIXEDTEXT10", QStringLiteral("Terms of Use:"), {12, 129, 48, 15});
  FIXEDTEXT7 = fixed_text(*this, "FIXEDTEXT7", QStringLiteral("All rights reserved."), {72, 129, 108, 15});
  // Left empty here; POSTINIT sets the text once the label exists.
  FIXEDTEXT8 = fixed_text(*this, "FIXEDTEXT8", QString(), {8, 144, 232, 44});
  FIXEDTEXT8->setWordWrap(true);
  FIXEDTEXT8->setMargin(3);
  paint_background(*FIXEDTEXT8, kTermsBackground);

  ok_button_ = new OKPUSHBUTTON(this, 109, QStringLiteral("Tamam "));
  ok_button_->setToolTip(QStringLiteral("Tamam"));
  ok_button_->setDefault(true);
  place_in_dialog_units(*ok_button_, {98, 195, 52, 19});
  connect(ok_button_, &QPushButton::clicked, this, [this] { PBOKAY(); });

  setWindowTitle(QStringLiteral("About..."));
  setStatusTip(QStringLiteral("About Zelk_Did 2.7I Program."));
  setWindowIcon(resource_icon("ZEKMAIN"));
  // Must come after FIXEDTEXT8 is created, because POSTINIT writes into that label.
  POSTINIT();
}

void ZEKHAKKINDA::POSTINIT() {
  FIXEDTEXT8->setText(QStringLiteral(
      "The program is given as it is, without any warranty. Every formula it gives must be checked by the "
      "user before it is fed to animals; the user alone is responsible for its use."));
}

void ZEKHAKKINDA::PBOKAY() { accept(); }

// done(1) ends the modal run with result 1, the value of QDialog::Accepted.
void ZEKHAKKINDA::PBTAMAM() { done(1); }

// The box and its child labels are destroyed when this function returns.
void show_about_box(QWidget* owner) {
  ZEKHAKKINDA box(owner);
  run_modal(box);
}

}  // namespace zelk
