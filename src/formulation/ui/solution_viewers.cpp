/*
 * Builds the read-only list dialogs from descriptor tables, and the model-choice dialog.
 * ListViewDialog lays out a tree widget used as a flat list and an OK button in dialog units from
 * a ListDialogDesc. Each subclass constructor calls set_columns and then add_row for each of its
 * rows, so every cell can take its column's alignment from the header. Column widths start from
 * character counts and are fitted to the content once, when the dialog is first shown.
 * NRCSIMSECIM_DLG keeps its tick state in a ModelChoice and copies it back onto its three check
 * boxes after each click.
 */
#include "formulation/ui/solution_viewers.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>

#include "controls/ui/control_subclasses.h"
#include "core/problem/active_problem.h"
#include "core/problem/problem_text.h"
#include "formulation/content_viewers.h"
#include "platform/gui/dialog_units.h"
#include "settings/ui/ok_cancel_buttons.h"
#include "settings/ui/predefined_icon_buttons.h"
#include "settings/ui/resource_images.h"

namespace zelk {
namespace {

// The descriptors differ in names, sizes and the two style switches: the feed-content and
// contribution lists get cell borders and red text, the animal list cell borders only, the
// adjustment list neither.
constexpr ListDialogDesc kFeedContent{"BM_MUHT_GOR_WIN", "Nutrient Content of Selected Feed Ingredient", 253, 223,
                                      {4, 3, 244, 192}, {104, 199, 53, 15}, "&Ok", "ZEKTOD", true, true};
constexpr ListDialogDesc kContribution{"HYM_KATILIYOR_WIN", "Feed Ingredient Contributions to Selected Nutrient", 236,
                                       216, {4, 3, 228, 181}, {92, 192, 52, 14}, "&Ok ", "ZEKTOD", true, true};
constexpr ListDialogDesc kAnimal{"ADESC_SHOWWIN", "Animal Defination", 256, 185, {4, 3, 248, 155}, {104, 162, 48, 15},
                                 "&Ok", "ZEKTOD", true, false};
constexpr ListDialogDesc kAdjustment{"RS_VERIGOR", "Nutrient Requirements Adjustment Data", 172, 145,
                                     {4, 3, 164, 115}, {67, 121, 38, 15}, "&Ok", "ZEKTOD", false, false};

// Numbers the rows of lists whose data carries no number of its own; callers pass i + 1 so the
// first row reads 1.
std::string row_number(std::size_t i) { return problem_text::str_num(static_cast<double>(i), 2, 0); }

}  // namespace

ListViewDialog::ListViewDialog(QWidget* owner, const ListDialogDesc& d) : QDialog(owner) {
  setObjectName(QString::fromUtf8(d.object_name));
  setModal(true);
  size_dialog_in_dialog_units(*this, d.cx, d.cy);
  setWindowTitle(QString::fromUtf8(d.caption));
  setWindowIcon(resource_icon(d.icon));
  list_ = new QTreeWidget(this);
  list_->setRootIsDecorated(false);
  list_->headerItem()->setText(0, QString());  // no columns until the dialog sets them
  list_->setSortingEnabled(false);
  list_->header()->setSectionsClickable(false);
  // Cell borders come from a style sheet on the items, since a tree view draws no grid of its own.
  if (d.grid_lines) list_->setStyleSheet(QStringLiteral("QTreeView::item { border: 1px solid #d0d0d0; }"));
  QPalette palette = list_->palette();
  // The list's base is painted with the background bitmap as a texture brush rather than a flat
  // colour.
  palette.setBrush(QPalette::Base, QBrush(resource_bitmap("BMPBACK")));
  if (d.red_text) palette.setColor(QPalette::Text, Qt::red);
  list_->setPalette(palette);
  place_in_dialog_units(*list_, {d.list[0], d.list[1], d.list[2], d.list[3]});
  ok_ = new OKPUSHBUTTON(this, 101, QString::fromUtf8(d.button_text));
  ok_->setObjectName(QStringLiteral("PBTAMAM"));
  ok_->setToolTip(QStringLiteral("Okey"));
  ok_->setDefault(true);
  place_in_dialog_units(*ok_, {d.button[0], d.button[1], d.button[2], d.button[3]});
  connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
}

void ListViewDialog::set_columns(const std::vector<ListColumnDesc>& columns) {
  QStringList captions;
  for (const ListColumnDesc& c : columns) captions << QString::fromUtf8(c.caption);
  list_->setColumnCount(static_cast<int>(columns.size()));
  list_->setHeaderLabels(captions);
  const int w = average_char_width(list_->font());
  for (int i = 0; i < static_cast<int>(columns.size()); ++i) {
    // Width is characters times the font's average character width plus 8 pixels of padding: 13
    // characters at 6 pixels give 86.
    list_->setColumnWidth(i, columns[static_cast<std::size_t>(i)].width_chars * w + 8);
    if (columns[static_cast<std::size_t>(i)].right_aligned) {
      // The alignment is kept on the header item so that add_row can copy it to each cell of that
      // column.
      list_->headerItem()->setTextAlignment(i, Qt::AlignRight | Qt::AlignVCenter);
    }
  }
}

void ListViewDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // The fit runs on the first show only, so later shows keep the widths already fitted.
  if (fitted_) return;
  fitted_ = true;
  AUTOSIZE(*list_);
}

void ListViewDialog::add_row(const std::vector<std::string>& cells) {
  auto* item = new QTreeWidgetItem(list_);
  for (int i = 0; i < static_cast<int>(cells.size()); ++i) {
    item->setText(i, QString::fromStdString(cells[static_cast<std::size_t>(i)]));
    // Each cell copies its column's header alignment, so the numeric columns marked right_aligned
    // line up on the right.
    item->setTextAlignment(i, list_->headerItem()->textAlignment(i));
  }
}

std::vector<std::vector<std::string>> ListViewDialog::shown_rows() const {
  std::vector<std::vector<std::string>> rows;
  for (int r = 0; r < list_->topLevelItemCount(); ++r) {
    std::vector<std::string> row;
    // Every column of the list is read, so an item with fewer cells reports empty strings for the
    // rest.
    for (int c = 0; c < list_->columnCount(); ++c) row.push_back(list_->topLevelItem(r)->text(c).toStdString());
    rows.push_back(row);
  }
  return rows;
}

std::vector<std::string> ListViewDialog::column_captions() const {
  std::vector<std::string> out;
  // A blank first caption means set_columns never ran, since the constructor leaves one empty
  // header, so no captions are reported.
  if (list_->headerItem()->text(0).isEmpty()) return out;
  for (int c = 0; c < list_->columnCount(); ++c) out.push_back(list_->headerItem()->text(c).toStdString());
  return out;
}

BM_MUHT_GOR_WIN::BM_MUHT_GOR_WIN(QWidget* owner, const std::string& feed_name) : ListViewDialog(owner, kFeedContent) {
  set_columns({{"No", 4, false}, {"Nutrient Name", 17, false}, {"Unit", 13, false}, {"Air Dry", 13, true},
               {"In DM", 13, true}});
  // Each FeedContentRow is copied cell by cell into a row of texts.
  for (const FeedContentRow& row : feed_content_rows(feed_name)) add_row({row.begin(), row.end()});
}

HYM_KATILIYOR_WIN::HYM_KATILIYOR_WIN(QWidget* owner, const std::array<std::string, 2>& nutrient)
    : ListViewDialog(owner, kContribution) {
  const std::vector<ContributionRow> rows = contribution_rows(nutrient[0], nutrient[1]);
  // The solution text is checked without its asterisks: a text of only asterisks and blanks counts
  // as no level, and the dialog opens with no columns and no rows.
  std::string level = nutrient[1];
  std::erase(level, '*');
  if (problem_text::is_blank(level)) return;  // an empty list without columns
  set_columns({{"No", 4, false},
               {"FI Name", 30, false},
               {active_problem().is_ration() ? "Solution, Kg DM" : "Solution, %", 11, true},
               {"Contrib., %", 8, true}});
  for (const ContributionRow& row : rows) add_row({row.begin(), row.end()});
}

ADESC_SHOWWIN::ADESC_SHOWWIN(QWidget* owner) : ListViewDialog(owner, kAnimal) {
  set_columns({{"No", 4, false}, {"Defination", 55, false}});
  const std::vector<std::string>& lines = active_problem().AAKTADESC;
  // Each stored description line becomes one numbered row.
  for (std::size_t i = 0; i < lines.size(); ++i) add_row({row_number(i + 1), lines[i]});
}

RS_VERIGOR::RS_VERIGOR(QWidget* owner, const std::vector<std::pair<std::string, std::string>>& rows)
    : ListViewDialog(owner, kAdjustment) {
  set_columns({{"No", 2, false}, {"Nutrient Name", 25, false}, {"Value", 11, true}});
  for (std::size_t i = 0; i < rows.size(); ++i) add_row({row_number(i + 1), rows[i].first, rows[i].second});
}

NRCSIMSECIM_DLG::NRCSIMSECIM_DLG(QWidget* owner) : QDialog(owner) {
  setObjectName(QStringLiteral("NRCSIMSECIM_DLG"));
  setModal(true);
  size_dialog_in_dialog_units(*this, 149, 55);
  setWindowTitle(QStringLiteral("Model Selection"));
  setWindowIcon(resource_icon("COWCOW"));
  // Each box's member slot, look and vertical position in dialog units are tabled so that one loop
  // builds all three.
  struct Box {
    QCheckBox** member;
    const char* name;
    const char* text;
    const char* tip;
    QColor colour;
    int y;
  };
  const Box boxes[] = {
      {&CB_NRC89, "CB_NRC89", "NRC-1989 Dairy", "NRC-1989 dairy cattle nutrient needs estimate", Qt::cyan, 7},
      {&CB_NRC_S2001, "CB_NRC_S2001", "NRC-2001 Dairy", "NRC-2001 dairy cattle nutrient needs estimate", Qt::yellow, 22},
      {&CB_NRC_B2001, "CB_NRC_B2001", "NRC-2000 Beef", "NRC-2000 beef cattle nutrient needs estimate", Qt::magenta, 36}};
  // Boxes are numbered 1 to 3 in table order; that number is what BUTTONCLICK hands to the choice.
  int number = 1;
  for (const Box& b : boxes) {
    auto* box = new QCheckBox(QString::fromUtf8(b.text), this);
    box->setObjectName(QString::fromUtf8(b.name));
    box->setToolTip(QString::fromUtf8(b.tip));
    // Auto-fill is needed for the palette's Window colour to show behind the box.
    box->setAutoFillBackground(true);
    QPalette palette = box->palette();
    palette.setColor(QPalette::Window, b.colour);
    box->setPalette(palette);
    place_in_dialog_units(*box, {8, b.y, 80, 12});
    connect(box, &QCheckBox::clicked, this, [this, number] { BUTTONCLICK(number); });
    *b.member = box;
    ++number;
  }
  // OK and Cancel both record the outcome in choice_ before the dialog closes, so ISTYPE is read
  // from it in either case.
  const OkCancelButtons buttons = add_ok_cancel_buttons(
      *this, {"PBTAMAM", 103, {92, 11, 50, 14}}, {"PBIPTAL", 104, {92, 29, 50, 14}},
      [this] {
        choice_.ok();
        accept();
      },
      [this] {
        choice_.cancel();
        reject();
      });
  PBTAMAM = buttons.ok;
  PBIPTAL = buttons.cancel;
}

void NRCSIMSECIM_DLG::BUTTONCLICK(int box) {
  // After each click the choice decides which boxes stay ticked, and all three boxes are set from
  // it rather than left as Qt toggled them.
  choice_.click(box);
  CB_NRC89->setChecked(choice_.ticked(1));
  CB_NRC_S2001->setChecked(choice_.ticked(2));
  CB_NRC_B2001->setChecked(choice_.ticked(3));
}

}  // namespace zelk
