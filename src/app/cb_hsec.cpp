/*
 * Builds a modal dialog laid out in dialog units: a prompt label, an editable combo box of
 * candidates, a note label, and OK, Skip and Cancel buttons, each wired to its handler. The
 * constructor calls POSTINIT, which fills the labels and sorts the candidates by a Turkish
 * upper-case key. POSTINIT also records in positions_ each displayed entry's 1-based place in the
 * caller's list. On OK, chosen_entry turns the shown text into an entry, and NSELECTED takes that
 * entry's recorded position. The dialog ends with 1, 2 for Skip or 0 for Cancel, and NSELECTED
 * stays zero unless OK found an entry.
 */
#include "app/cb_hsec.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>

#include "core/turkish_text.h"
#include "platform/gui/dialog_units.h"
#include "platform/gui/qt_user_channel.h"
#include "settings/ui/predefined_icon_buttons.h"
#include "settings/ui/resource_images.h"

namespace zelk {
namespace {

// Auto-default is off so that focusing a button does not make it the one Enter presses.
void place_button(ICONPUSHBUTTON& button, const char* member, const char* tip, const DialogUnitRect& at) {
  button.setObjectName(QString::fromLatin1(member));
  button.setToolTip(QString::fromLatin1(tip));
  button.setAutoDefault(false);
  place_in_dialog_units(button, at);
}

}  // namespace

CB_HSEC::CB_HSEC(QWidget* owner, const std::string& name, const std::vector<std::string>& candidates)
    : QDialog(owner, kDialogFrameFlags) {
  setModal(true);
  size_dialog_in_dialog_units(*this, 328, 96);
  setWindowTitle(QStringLiteral("Matching Dialog"));
  setWindowIcon(resource_icon("ZEKMAIN"));

  FT_BM_UN = new QLabel(this);
  FT_BM_UN->setObjectName(QStringLiteral("FT_BM_UN"));
  FT_BM_UN->setTextFormat(Qt::PlainText);
  place_in_dialog_units(*FT_BM_UN, {8, 6, 248, 20});

  candidates_ = new QComboBox(this);
  candidates_->setObjectName(QStringLiteral("CB_HSEC"));
  candidates_->setEditable(true);
  // NoInsert keeps typed text out of the list, so combo indices stay aligned with positions_.
  candidates_->setInsertPolicy(QComboBox::NoInsert);
  place_in_dialog_units(*candidates_, {8, 29, 248, 12});

  FT_UYMSZ = new QLabel(this);
  FT_UYMSZ->setObjectName(QStringLiteral("FT_UYMSZ"));
  FT_UYMSZ->setTextFormat(Qt::PlainText);
  FT_UYMSZ->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  place_in_dialog_units(*FT_UYMSZ, {8, 46, 248, 42});

  ok_ = new OKPUSHBUTTON(this, 101, QStringLiteral("&Ok"));
  place_button(*ok_, "PBTAMAM", "Okey", {264, 8, 56, 18});
  skip_ = new ATLAPUSHBUTTON(this, 104, QStringLiteral("&Skip"));
  place_button(*skip_, "PB_ATLA", "Skip", {264, 30, 56, 18});
  cancel_ = new CANCELPUSHBUTTON(this, 102, QStringLiteral("&Cancel"));
  place_button(*cancel_, "PBIPTAL", "Cancel", {264, 52, 56, 18});
  connect(ok_, &QPushButton::clicked, this, [this] { PBTAMAM(); });
  connect(skip_, &QPushButton::clicked, this, [this] { PB_ATLA(); });
  connect(cancel_, &QPushButton::clicked, this, [this] { PBIPTAL(); });

  POSTINIT(name, candidates);
}

void CB_HSEC::POSTINIT(const std::string& name, const std::vector<std::string>& candidates) {
  FT_UYMSZ->setText(box_text("\r\nMight be a matrix mismatch!\r\nMark the source for this file as <Data File>..."));
  FT_BM_UN->setText(box_text(name + " ->" + "\r" + "Select the Mate:"));
  std::vector<std::pair<int, std::string>> items;
  // Each candidate is paired with its 1-based place, e.g. {"Arpa", "Çavdar", "Buğday"} gives 1, 2,
  // 3.
  for (std::size_t i = 0; i < candidates.size(); ++i) items.emplace_back(static_cast<int>(i) + 1, candidates[i]);
  // Turkish alphabetical order (Ç after C, ı before i); equal names keep the caller's order.
  std::vector<std::pair<std::string, std::size_t>> keys;
  for (std::size_t i = 0; i < items.size(); ++i) keys.emplace_back(TURKCE(TRUPPERQV(items[i].second)), i);
  // If the key sorts these as Arpa, Buğday, Çavdar, positions_ becomes [1, 3, 2], so choosing the
  // second shown entry yields NSELECTED 3.
  std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  candidates_->clear();
  positions_.clear();
  for (const auto& [key, index] : keys) {
    candidates_->addItem(QString::fromStdString(items[index].second));
    positions_.push_back(items[index].first);
  }
  // Nothing is preselected and the edit is empty, so OK without a choice finds no entry.
  candidates_->setCurrentIndex(-1);
  candidates_->setEditText(QString());
}

void CB_HSEC::UYMSZ_DESTROY() {
  delete FT_UYMSZ;
  // Nulling the pointer keeps it from dangling after the label is deleted.
  FT_UYMSZ = nullptr;
}

int CB_HSEC::chosen_entry() const {
  const QString shown = candidates_->currentText();
  const int current = candidates_->currentIndex();
  // The current index counts only while its text is still what is shown, since typing can leave a
  // stale index.
  if (current >= 0 && candidates_->itemText(current) == shown) return current;
  const int exact = candidates_->findText(shown, Qt::MatchExactly | Qt::MatchCaseSensitive);
  // Empty text returns the -1 of the exact search; otherwise the lookup retries as a
  // case-insensitive whole-string match.
  if (exact >= 0 || shown.isEmpty()) return exact;
  return candidates_->findText(shown, Qt::MatchFixedString);
}

void CB_HSEC::PBTAMAM() {
  NSELECTED = 0;
  const int entry = chosen_entry();
  // With no match, focus returns to the list and the dialog stays open with NSELECTED 0.
  if (entry < 0) {
    candidates_->setFocus();
    return;
  }
  // Maps the display index back to the caller's own position.
  NSELECTED = positions_[static_cast<std::size_t>(entry)];
  done(1);
}

void CB_HSEC::PB_ATLA() {
  NSELECTED = 0;
  done(2);
}

void CB_HSEC::PBIPTAL() {
  NSELECTED = 0;
  done(0);
}

}  // namespace zelk
