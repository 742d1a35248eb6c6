/*
 * Lays out the group question in dialog units: the feed name, an editable list of the offered
 * groups, and Ok and Skip buttons that end the dialog with 1 or 2. Ok accepts a choice only when
 * the edit text exactly matches an offered name, case included, and the close event is always
 * refused.
 */
#include "formulation/ui/grup_atama_dlg.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>

#include "platform/gui/dialog_units.h"
#include "platform/gui/window_helpers.h"
#include "settings/ui/predefined_icon_buttons.h"
#include "settings/ui/resource_images.h"

namespace zelk {

GRUP_ATAMA_DLG::GRUP_ATAMA_DLG(QWidget* owner, const std::string& feed_name, const std::vector<std::string>& groups)
    : QDialog(owner, Qt::Dialog) {
  setModal(true);
  size_dialog_in_dialog_units(*this, 200, 100);
  setWindowTitle(QStringLiteral("Group Assignment Dialog"));
  setWindowIcon(resource_icon("ZEKICON"));

  FT_YMAD = new QLabel(QString::fromStdString(feed_name + " Select the FI group"), this);
  FT_YMAD->setObjectName(QStringLiteral("FT_YMAD"));
  FT_YMAD->setTextFormat(Qt::PlainText);
  place_in_dialog_units(*FT_YMAD, {8, 7, 188, 12});

  CB_GSEC = new QComboBox(this);
  CB_GSEC->setObjectName(QStringLiteral("CB_GSEC"));
  CB_GSEC->setEditable(true);
  CB_GSEC->setInsertPolicy(QComboBox::NoInsert);
  for (const std::string& group : groups) CB_GSEC->addItem(QString::fromStdString(group));
  // The list opens with no choice and an empty field, so Ok needs a deliberate pick or a typed
  // name.
  CB_GSEC->setCurrentIndex(-1);
  CB_GSEC->setEditText(QString());
  place_in_dialog_units(*CB_GSEC, {8, 22, 128, 12});

  ok_ = new OKPUSHBUTTON(this, 102, QStringLiteral("&Ok"));
  ok_->setObjectName(QStringLiteral("PBTAMAM"));
  place_in_dialog_units(*ok_, {144, 33, 48, 15});
  skip_ = new ATLAPUSHBUTTON(this, 103, QStringLiteral("&Skip"));
  skip_->setObjectName(QStringLiteral("PBATLA"));
  place_in_dialog_units(*skip_, {144, 51, 48, 15});
  // Neither button becomes the dialog's default just by taking the focus.
  for (QPushButton* button : {static_cast<QPushButton*>(ok_), static_cast<QPushButton*>(skip_)}) {
    button->setAutoDefault(false);
  }
  connect(ok_, &QPushButton::clicked, this, [this] { PBTAMAM(); });
  connect(skip_, &QPushButton::clicked, this, [this] { PBATLA(); });
  SYSTEMMENUCLOSE(this, false);
}

void GRUP_ATAMA_DLG::PBTAMAM() {
  // A typed name counts when it is one of the offered groups.
  int entry = CB_GSEC->currentIndex();
  // Once the text has been typed or edited, the index may no longer name it. The index is kept
  // only if its item text equals the edit text; otherwise the text is looked up exactly, and blank
  // text means no choice. For example, typing 'grains' when only 'Grains' is offered gives -1, and
  // the focus returns to the list.
  if (entry < 0 || CB_GSEC->itemText(entry) != CB_GSEC->currentText()) {
    entry = CB_GSEC->currentText().isEmpty()
                ? -1
                : CB_GSEC->findText(CB_GSEC->currentText(), Qt::MatchExactly | Qt::MatchCaseSensitive);
  }
  if (entry < 0) {
    CB_GSEC->setFocus();
    return;
  }
  // NSELECTED counts from 1, so the first offered group is 1; Skip leaves it at 0.
  NSELECTED = entry + 1;
  done(1);
}

void GRUP_ATAMA_DLG::PBATLA() {
  NSELECTED = 0;
  done(2);
}

void GRUP_ATAMA_DLG::closeEvent(QCloseEvent* event) { event->ignore(); }

}  // namespace zelk
