/*
 * Runs one feed-record form whose layout and behaviour come from a RecordDialogVariant. POSTINIT
 * calls build for the head controls, grid, basis radio pair and buttons, then reads the nutrient
 * definitions into rows_. It then fills the combos and, when editing, the head fields from the
 * library record, and sets the grid over rows_ through NutrientRowsAdapter. Typing is filtered as
 * it happens and normalised when a field is left, and a change sets LYYCHANGE. Save, Save As,
 * Cancel and the close box each end in DOKAYDET or DOIPTAL, which set RESULT and back_; hand_back
 * gives the record only when RESULT is 1.
 */
#include "library/ui/feed_record_dialog.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include "core/data/data_openers.h"
#include "core/messages.h"
#include "core/number_cells.h"
#include "formulation/ui/grid_subclasses.h"
#include "library/definition_tables.h"
#include "platform/gui/qt_user_channel.h"
#include "settings/ui/predefined_icon_buttons.h"
#include "settings/ui/resource_images.h"

namespace zelk {
namespace {

// The form's nutrient rows as the grid sees them: KOD, NAME, ABRRE, UNIT, [OVALUE,] AVALUE.
class NutrientRowsAdapter final : public RowAdapter {
 public:
  // Keeps a pointer to the form's vector, so the grid reads and writes rows_ itself, not a copy.
  NutrientRowsAdapter(std::vector<NutrientRow>& rows, bool edit) : rows_(&rows), edit_(edit) {}
  int size() const override { return static_cast<int>(rows_->size()); }
  // Field 4 is OVALUE when editing and AVALUE otherwise; the default case is field 5, AVALUE of
  // the six-field editing layout.
  QVariant get(int row, int field) const override {
    const NutrientRow& r = (*rows_)[static_cast<std::size_t>(row)];
    switch (field) {
      case 0: return QString::number(r.NUM);
      case 1: return QString::fromStdString(r.NAME);
      case 2: return QString::fromStdString(r.ABRRE);
      case 3: return QString::fromStdString(r.UNIT);
      case 4: return QString::fromStdString(edit_ ? r.OVALUE : r.AVALUE);
      default: return QString::fromStdString(r.AVALUE);
    }
  }
  // Only the value fields take writes; writes to KOD, NAME, ABRRE or UNIT are dropped.
  void set(int row, int field, const QVariant& value) override {
    NutrientRow& r = (*rows_)[static_cast<std::size_t>(row)];
    if (field == 5 || (field == 4 && !edit_)) r.AVALUE = value.toString().toStdString();
    else if (field == 4) r.OVALUE = value.toString().toStdString();
  }
  // The rows are fixed by the definitions: the grid can neither add nor remove one.
  bool append(const std::vector<GridField>&) override { return false; }
  void erase(int) override {}

 private:
  std::vector<NutrientRow>* rows_;
  bool edit_;
};

// Six fields when editing, five otherwise, with AVALUE last; so fields.size() is AVALUE's 1-based
// column, which type_value and move_focus_after rely on.
std::vector<GridField> grid_fields(bool edit) {
  std::vector<GridField> fields{{"KOD", 'N', 4, 0}, {"NAME", 'C', 30, 0}, {"ABRRE", 'C', 15, 0}, {"UNIT", 'C', 15, 0}};
  if (edit) fields.push_back({"OVALUE", 'C', 11, 0});
  fields.push_back({"AVALUE", 'C', 11, 0});
  return fields;
}

// The decimals a number was typed with (at most 4): "12,5" keeps its one.
int typed_decimals(const std::string& text) {
  // The last point or comma counts: "12,5" gives 1, "1.234,5" gives 1, "1.23456" gives 5 capped to
  // 4, and "12" gives 0.
  const auto point = text.find_last_of(".,");
  if (point == std::string::npos) return 0;
  int digits = 0;
  for (std::size_t i = point + 1; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) ++digits;
  return std::min(digits, 4);
}

}  // namespace

FeedRecordDialog::FeedRecordDialog(QWidget* owner, const RecordDialogVariant& variant, const LibraryTable& table,
                                   int record, const std::string& definition_path, bool insert)
    : QDialog(owner, kDialogFrameFlags),
      variant_(variant),
      table_(&table),
      record_(record),
      definition_path_(definition_path),
      insert_(insert) {
  setModal(true);
  setObjectName(QString::fromLatin1(variant.class_name));
  size_dialog_in_dialog_units(*this, variant.width, variant.height);
  setWindowTitle(QString::fromUtf8(variant.caption));
  setWindowIcon(resource_icon("ZEKTOD"));
}

FeedRecordDialog::~FeedRecordDialog() {
  // server_ is destroyed before the QDialog base deletes the grid widget, so the grid is detached
  // from it first.
  if (browser_ != nullptr) browser_->USE(nullptr);
}

QLabel* FeedRecordDialog::add_label(const char* text, const DialogUnitRect& at) {
  auto* label = new QLabel(QString::fromUtf8(text), this);
  label->setWordWrap(true);
  place_in_dialog_units(*label, at);
  return label;
}

QLineEdit* FeedRecordDialog::edit(const std::string& name) const {
  const auto it = edits_.find(name);
  return it == edits_.end() ? nullptr : it->second;
}

QComboBox* FeedRecordDialog::combo(const std::string& name) const {
  const auto it = combos_.find(name);
  return it == combos_.end() ? nullptr : it->second;
}

// The text a field had when entered; leave_field compares against it to decide whether the field
// changed.
void FeedRecordDialog::set_old_text(QLineEdit* e) { old_texts_[e] = e->text(); }

void FeedRecordDialog::build() {
  for (const HeadControl& c : variant_.head) {
    if (c.kind == HeadControl::Kind::Label) {
      add_label(c.text, c.at)->setObjectName(QString::fromLatin1(c.name));
    } else if (c.kind == HeadControl::Kind::Edit) {
      auto* e = new QLineEdit(this);
      e->setObjectName(QString::fromLatin1(c.name));
      e->setToolTip(QString::fromUtf8(c.text));
      if (c.limit > 0) e->setMaxLength(c.limit);
      if (c.rule == FieldRule::ReadOnly) e->setEnabled(false);
      // Numeric fields are filtered on every user edit. LEDITGUARD is cleared during the rewrite
      // so no other filter acts on it, and the caret goes to the end of the new text.
      if (c.rule == FieldRule::Price2 || c.rule == FieldRule::Price3 || c.rule == FieldRule::Number0) {
        e->setAlignment(Qt::AlignRight);
        connect(e, &QLineEdit::textEdited, this, [this, e] {
          if (!LEDITGUARD) return;
          LEDITGUARD = false;
          const std::string t = e->text().toStdString();
          e->setText(QString::fromStdString(variant_.positive_only ? CHGALPHA2(t) : CHGALPHA1(t)));
          e->setCursorPosition(static_cast<int>(e->text().size()));
          LEDITGUARD = true;
        });
      }
      place_in_dialog_units(*e, c.at);
      e->installEventFilter(this);
      edits_[c.name] = e;
      edit_rules_[e] = &c;
    } else {
      auto* box = new QComboBox(this);
      box->setObjectName(QString::fromLatin1(c.name));
      box->setToolTip(QString::fromUtf8(c.text));
      box->setEditable(c.editable);
      // A resource's combo height includes its open list; the closed box is one line high.
      place_in_dialog_units(*box, {c.at.x, c.at.y, c.at.cx, std::min(c.at.cy, 13)});
      // activated fires only on a user's choice, so filling the lists in POSTINIT marks no change.
      connect(box, &QComboBox::activated, this, [this, box] { LISTBOXSELECT(box); });
      box->installEventFilter(this);
      combos_[c.name] = box;
      combo_rules_[box] = &c;
    }
  }
  // variant_.regular picks the grid class here and, in collect, whether the rows go to YYDEGER or
  // AYYDEGER.
  browser_ = variant_.regular ? static_cast<BBrowser*>(new RYY_BBROWSER(this, this)) : new RYY2_BBROWSER(this, this);
  browser_->setObjectName(QStringLiteral("BROWSER"));
  place_in_dialog_units(*browser_, variant_.grid_at);

  basis_box_ = new QGroupBox(QString::fromUtf8(variant_.basis_caption), this);
  place_in_dialog_units(*basis_box_, variant_.basis_at);
  RB_DM = new QRadioButton(QString::fromUtf8(variant_.dm_label), this);
  RB_DM->setObjectName(QString::fromLatin1(variant_.dm_radio_name));
  RB_AIR_DRY = new QRadioButton(QString::fromUtf8(variant_.air_dry_label), this);
  RB_AIR_DRY->setObjectName(QString::fromLatin1(variant_.air_dry_radio_name));
  const DialogUnitRect& b = variant_.basis_at;
  place_in_dialog_units(*RB_DM, {b.x + 8, b.y + 12, 64, 12});
  place_in_dialog_units(*RB_AIR_DRY, {b.x + 80, b.y + 12, b.cx - 84, 12});

  // Buttons line up from the right edge with a 4-unit margin: Cancel ends there, Save sits 54
  // units further left, and Save As 62 units left of Save.
  const int right = variant_.width - 4;
  PB_CANCEL_BUTTON = new CANCELPUSHBUTTON(this, 0, QString::fromUtf8(variant_.cancel_text));
  PB_SAVE_BUTTON = new OKPUSHBUTTON(this, 0, QString::fromUtf8(variant_.save_text));
  place_in_dialog_units(*PB_CANCEL_BUTTON, {right - 50, variant_.buttons_y, 50, 18});
  place_in_dialog_units(*PB_SAVE_BUTTON, {right - 104, variant_.buttons_y, 50, 18});
  PB_CANCEL_BUTTON->setObjectName(QString::fromLatin1(variant_.cancel_name));
  PB_SAVE_BUTTON->setObjectName(QString::fromLatin1(variant_.save_name));
  // Not auto-default, so Enter in a head field does not press a button; eventFilter moves the
  // focus instead.
  for (QPushButton* button : {PB_CANCEL_BUTTON, PB_SAVE_BUTTON}) button->setAutoDefault(false);
  connect(PB_SAVE_BUTTON, &QPushButton::clicked, this, [this] { PB_KAYDET(); });
  connect(PB_CANCEL_BUTTON, &QPushButton::clicked, this, [this] { PB_IPTAL(); });
  if (variant_.edit) {
    PB_SAVE_AS_BUTTON = new INTERPOLPBUTTON(this, 0, QString::fromUtf8(variant_.save_as_text));
    PB_SAVE_AS_BUTTON->setObjectName(QString::fromLatin1(variant_.save_as_name));
    PB_SAVE_AS_BUTTON->setAutoDefault(false);
    place_in_dialog_units(*PB_SAVE_AS_BUTTON, {right - 166, variant_.buttons_y, 58, 18});
    connect(PB_SAVE_AS_BUTTON, &QPushButton::clicked, this, [this] { PB_FKAYDET(); });
  }
}

bool FeedRecordDialog::read_rows() {
  const auto defs = read_definition_rows(definition_path_);
  if (!defs) return false;
  // The nutrient block begins at the dry-matter column (its position, not a count, says where).
  int first = table_->field_pos(variant_.dm_abbreviation);
  // field_pos gives 0 when the table has no dry-matter column; the block then starts just after
  // the key columns.
  if (first == 0) first = static_cast<int>(WRMKEYCOLS) + 1;
  int k = 0;
  for (const DefinitionRow& d : *defs) {
    // A definition without an abbreviation is skipped and takes no column, so k counts kept rows
    // only: the third kept definition reads column first + 2.
    if (trim_blanks(d.ABRRE).empty()) continue;
    NutrientRow row{d.NUM, d.NAME, d.ABRRE, d.UNIT, "", "", d.DECIM.value_or(0)};
    const int column = first + k++;
    // A column beyond the table's width leaves OVALUE empty.
    if (variant_.edit && column <= static_cast<int>(table_->fields.size())) {
      row.OVALUE = std::string(table_->cell(record_, column));
    }
    // In a new record the value starts as 11 blanks, the width of the AVALUE field.
    row.AVALUE = variant_.edit ? row.OVALUE : std::string(11, ' ');
    rows_.push_back(std::move(row));
  }
  return true;
}

bool FeedRecordDialog::POSTINIT() {
  build();
  after_build();
  // The definitions come first: without them the record is not read, and the form hands nothing back.
  if (!read_rows()) return false;
  for (const HeadControl& c : variant_.head) {
    if (c.kind == HeadControl::Kind::Combo) {
      QComboBox* box = combos_[c.name];
      QStringList list;
      // The list is the prompt if any, then the fixed items, then the table's distinct values of
      // list_field, sorted only when asked.
      if (c.prompt != nullptr) list << QString::fromUtf8(c.prompt);
      for (const char* item : c.items) list << QString::fromUtf8(item);
      if (c.list_field != nullptr) {
        QStringList values;
        for (const auto& v : distinct_values(*table_, c.list_field)) values << QString::fromStdString(v);
        if (c.sorted) values.sort();
        list << values;
      }
      box->addItems(list);
      // With a prompt, the prompt is chosen; without one nothing is chosen and the edit text is
      // empty.
      box->setCurrentIndex(c.prompt != nullptr ? 0 : -1);
      if (c.prompt == nullptr) box->setEditText(QString());
    }
    // Head values come from the record only when editing, and only for controls that name a table
    // field.
    if (c.field == nullptr || !variant_.edit) continue;
    const QString value = QString::fromStdString(trim_right_blanks(table_->cell(record_, table_->field_pos(c.field))));
    if (c.kind == HeadControl::Kind::Edit) edits_[c.name]->setText(value);
    if (c.kind == HeadControl::Kind::Combo) combos_[c.name]->setEditText(value);
  }
  // An exclusive radio pair cannot be unchecked again: neither is on when the choice is not offered.
  if (basis_available()) {
    RB_DM->setChecked(true);
  } else {
    for (QWidget* w : std::initializer_list<QWidget*>{RB_DM, RB_AIR_DRY, basis_box_}) w->setEnabled(false);
  }
  after_record();
  // The snapshots are taken after the record is loaded, so loaded values do not count as typed
  // changes.
  for (auto& [name, e] : edits_) set_old_text(e);
  set_up_grid();
  if (variant_.first_focus != nullptr) {
    if (QLineEdit* e = edit(variant_.first_focus)) e->setFocus();
  }
  opened_ = true;
  return true;
}

void FeedRecordDialog::set_up_grid() {
  const std::vector<GridField> fields = grid_fields(variant_.edit);
  server_ = std::make_unique<ArrayServer>(fields, std::make_unique<NutrientRowsAdapter>(rows_, variant_.edit));
  browser_->USE(server_.get());
  browser_->set_editable(true);
  browser_->set_edit_mode(GridEditMode::Excel);
  // KOD and NAME stay in view while the value columns scroll.
  browser_->set_frozen_columns(2);
  ViewStyle captions;
  captions.font = resource_font("Arial", 8, true);
  captions.alignment = Qt::AlignCenter;
  browser_->set_caption_style(captions);
  browser_->set_grid_line_colour(QColor(190, 190, 190));
  // Rows with an odd recno (1, 3, 5, …) get the tinted background.
  browser_->add_color_condition({[](const GridRowView& row) { return row.recno % 2 > 0; }, std::nullopt,
                                 QColor(236, 242, 236)});
  const int value_column = static_cast<int>(fields.size());
  for (int i = 1; i <= browser_->column_count(); ++i) {
    GridColumn* column = browser_->column_at(i);
    column->caption = QString::fromUtf8(variant_.column_captions[static_cast<std::size_t>(i - 1)]);
    // When editing, the original column is the one just before AVALUE (5 of 6). Only AVALUE is
    // always editable; a column that cannot be edited cannot be selected either.
    const bool original = variant_.edit && i == value_column - 1;
    column->editable = i == value_column || (original && variant_.original_editable);
    column->selectable = column->editable;
    // Names rarely fill their 30 characters; narrower, every column fits without scrolling.
    if (i == 2) column->width_chars = 24;
    // Column 1 is centred, columns 5 and up are right-aligned, and the rest are left-aligned.
    column->alignment = i == 1 ? Qt::AlignCenter : i >= 5 ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter;
  }
  if (variant_.highlight_changed) {
    // Red when a non-blank original differs in text from the new value: "2.50" against "2.5" is
    // marked, since the texts are compared without parsing.
    browser_->column_at(value_column)->conditions.push_back(
        {[](const GridRowView& row) {
           const QString o = row.text("OVALUE").trimmed();
           return !o.isEmpty() && o != row.text("AVALUE").trimmed();
         },
         QColor(200, 0, 0), std::nullopt});
  }
  browser_->columns_changed();
  browser_->add_key_command(Qt::Key_Delete, Qt::NoModifier, [this] { FDELETE(); });
  // The cursor starts on row 1 in the variant's first column.
  if (!rows_.empty()) browser_->go_to(1, variant_.first_column);
  // The value columns fit beside the frozen ones: start with the nutrient names in view.
  browser_->horizontalScrollBar()->setValue(0);
  browser_->refresh();
}

void FeedRecordDialog::refresh_grid() {
  if (server_ == nullptr) return;
  browser_->suspend_update();
  server_->suspend_notification();
  server_->resume_notification();
  browser_->resume_update();
  browser_->refresh();
}

// --- typing -----------------------------------------------------------------------------------------

void FeedRecordDialog::leave_field(QLineEdit* e) {
  const auto rule = edit_rules_.find(e);
  if (rule == edit_rules_.end()) return;
  const HeadControl& c = *rule->second;
  // A change is judged against the snapshot, and a read-only field never counts as changed.
  if (c.rule != FieldRule::ReadOnly && e->text() != old_texts_[e]) {
    const std::string t = trim_blanks(e->text().toStdString());
    if (!t.empty() && c.rule == FieldRule::Price2) e->setText(QString::fromStdString(SDAYA(t, 2)));
    if (!t.empty() && c.rule == FieldRule::Price3) e->setText(QString::fromStdString(SDAYA(t, 3)));
    // The typed decimals are kept: "12,5" is formatted by SDAYA with 1, "3" with 0. A blank text
    // is left as it is.
    if (!t.empty() && c.rule == FieldRule::Number0) e->setText(QString::fromStdString(SDAYA(t, typed_decimals(t))));
    LYYCHANGE = true;
  }
  // The name never keeps a "-"; the replacement alone is no change.
  if (c.rule == FieldRule::NameDash) e->setText(e->text().replace(QLatin1Char('-'), QLatin1Char('_')));
  // A fresh snapshot, so leaving the field again without typing marks nothing.
  set_old_text(e);
  move_focus_after(c);
}

void FeedRecordDialog::move_focus_after(const HeadControl& control) {
  // next names either a combo or "BROWSER"; any other name moves the focus nowhere.
  if (control.next == nullptr || browser_ == nullptr) return;
  if (std::string_view(control.next) != "BROWSER") {
    if (QComboBox* box = combo(control.next)) box->setFocus();
    return;
  }
  // Leaving the last head field leads into the values, first row.
  field_navigation_ = false;
  // The last grid field is AVALUE, so the cursor lands on row 1's new value.
  if (!rows_.empty()) browser_->go_to(1, static_cast<int>(grid_fields(variant_.edit).size()));
  browser_->setFocus();
}

void FeedRecordDialog::leave_pending() {
  // Completes the head field that has the focus and any open cell edit, so text typed but not yet
  // left counts before saving or cancelling.
  if (auto* e = qobject_cast<QLineEdit*>(focusWidget())) leave_field(e);
  if (browser_ != nullptr && browser_->cell_editor() != nullptr) browser_->end_edit(true);
}

void FeedRecordDialog::type_value(int recno, const std::string& text) {
  // A recno outside 1..rows_.size() is ignored, and a blank text stores an empty cell.
  if (server_ == nullptr || recno < 1 || recno > static_cast<int>(rows_.size())) return;
  const std::string t = trim_blanks(text);
  const int decimals = rows_[static_cast<std::size_t>(recno - 1)].DECIM;
  // Formatted with the row's own DECIM and the variant's ceiling.
  const std::string cell = t.empty() ? std::string() : typed_value_cell(t, decimals, variant_.ceiling);
  // Through the server, as the grid stores an edit: the grid reports the change to the form.
  server_->GOTO(recno);
  server_->FIELDPUT(static_cast<int>(grid_fields(variant_.edit).size()), QString::fromStdString(cell));
  server_->COMMIT();
  browser_->refresh();
}

bool FeedRecordDialog::CELLEDIT(GridEditEvent& event) {
  // When a changed cell edit ends, the text is reformatted with the row's decimals; LEDITGUARD
  // keeps EDITCHANGE from filtering that rewrite.
  if (event.phase == GridEditPhase::End && event.modified()) {
    const std::string t = trim_blanks(event.text().toStdString());
    if (!t.empty() && event.cell.row >= 1 && event.cell.row <= static_cast<int>(rows_.size())) {
      const int decimals = rows_[static_cast<std::size_t>(event.cell.row - 1)].DECIM;
      LEDITGUARD = false;
      event.set_text(QString::fromStdString(typed_value_cell(t, decimals, variant_.ceiling)));
      LEDITGUARD = true;
    }
  }
  // The stored edit is committed to rows_ through the server.
  if (event.phase == GridEditPhase::Stored && server_ != nullptr) server_->COMMIT();
  return true;
}

void FeedRecordDialog::EDITCHANGE(GridEditEvent& event) {
  // Filters each keystroke in a cell the same way as the numeric head fields, leaving the caret at
  // the end.
  if (!LEDITGUARD) return;
  LEDITGUARD = false;
  const std::string t = event.text().toStdString();
  const QString filtered = QString::fromStdString(variant_.positive_only ? CHGALPHA2(t) : CHGALPHA1(t));
  if (filtered != event.text()) event.set_text(filtered);
  event.set_caret(static_cast<int>(filtered.size()));
  LEDITGUARD = true;
}

void FeedRecordDialog::assign_flag(GridFlag flag, bool value) {
  // The grid reports its changes through this flag, so edits in the values count as changes too.
  if (flag == GridFlag::YYCHANGE) LYYCHANGE = value;
}

void FeedRecordDialog::FDELETE() {
  if (server_ == nullptr) return;
  const int column = browser_->CURRENTCOLUMN();
  const GridColumn* c = browser_->column_at(column);
  const int recno = browser_->current_recno();
  // Only an editable column of a row in range is blanked, with 11 spaces; whether this counts as a
  // change depends on delete_marks_changed.
  if (c == nullptr || !c->editable || recno < 1 || recno > static_cast<int>(rows_.size())) return;
  if (variant_.delete_marks_changed) LYYCHANGE = true;
  server_->suspend_notification();
  server_->put_at(recno, c->field_position, QString(11, QLatin1Char(' ')));
  server_->resume_notification();
  browser_->refresh();
}

void FeedRecordDialog::LISTBOXSELECT(QComboBox* box) {
  LYYCHANGE = true;
  list_chosen(box);
}

// --- saving and closing -------------------------------------------------------------------------------

// Builds YYKAYIT, the form's hand-back, from the controls' slots.
FeedHandBack FeedRecordDialog::collect(bool save_as) const {
  FeedHandBack back;
  for (const HeadControl& c : variant_.head) {
    if (c.slot == nullptr) continue;
    std::string text;
    // at() cannot fail here: build has put every head control in these maps.
    if (c.kind == HeadControl::Kind::Edit) text = edits_.at(c.name)->text().toStdString();
    if (c.kind == HeadControl::Kind::Combo) text = combos_.at(c.name)->currentText().toStdString();
    // The pointer-to-member slot picks which FeedHandBack field receives the text.
    back.*c.slot = c.trimmed ? trim_blanks(text) : text;
  }
  (variant_.regular ? back.YYDEGER : back.AYYDEGER) = rows_;
  back.save_as = save_as;
  return back;
}

bool FeedRecordDialog::DOKAYDET(bool save_as) {
  FeedHandBack back = collect(save_as);
  // LFKAYDET remembers the Save As so that a save from SONKONT repeats it; it is cleared again if
  // the conversion fails.
  if (save_as) LFKAYDET = true;
  fill_hand_back(back, save_as);
  auto& rows = variant_.regular ? back.YYDEGER : back.AYYDEGER;
  // Air-dry values are converted only when that radio is checked and the variant converts on this
  // kind of save.
  const bool convert = RB_AIR_DRY->isChecked() && (save_as ? variant_.convert_on_save_as : variant_.convert_on_save);
  if (convert) {
    const auto dm = dry_matter_value(rows, variant_.dm_abbreviation);
    // Without a dry-matter value nothing is stored and false is returned; the caller decides
    // whether the form stays open.
    if (!dm) {
      notice_box(window_handle(this), "Warning...", variant_.dm_message);
      if (save_as) LFKAYDET = false;
      return false;
    }
    convert_to_dry_matter(rows, variant_.dm_abbreviation, *dm, variant_.converted_decimals);
  }
  back_ = std::move(back);
  RESULT = 1;
  // Cleared so that a later close does not ask about the saved changes again.
  LYYCHANGE = false;
  return true;
}

void FeedRecordDialog::DOIPTAL() {
  back_.reset();
  RESULT = 0;
  LYYCHANGE = false;
}

void FeedRecordDialog::finish() {
  // Set so that a later closeEvent skips the end check and just ends with RESULT again.
  finished_ = true;
  done(RESULT);
}

void FeedRecordDialog::PB_KAYDET() {
  leave_pending();
  if (!save_checks()) return;
  // Save without changes ends as Cancel, with no hand-back.
  if (LYYCHANGE) {
    if (!DOKAYDET(false)) {
      // A failed save either keeps the form open or, per variant, ends it as Cancel.
      if (variant_.failed_save_keeps_open) return;
      DOIPTAL();
    }
  } else {
    DOIPTAL();
  }
  finish();
}

void FeedRecordDialog::PB_FKAYDET() {
  leave_pending();
  // The question defaults to No; anything but Yes ends as Cancel.
  if (ask(window_handle(this), "Warning...", variant_.save_as_question, BoxButtons::YesNo, BoxAnswer::No) ==
          BoxAnswer::Yes) {
    if (!DOKAYDET(true)) DOIPTAL();
  } else {
    DOIPTAL();
  }
  finish();
}

// Returns false only when the user answers Yes and save_checks refuses, which keeps the form open;
// a failed DOKAYDET here always falls back to Cancel.
bool FeedRecordDialog::SONKONT() {
  if (!LYYCHANGE) {
    DOIPTAL();
    return true;
  }
  if (ask(window_handle(this), "Warning...", variant_.changed_question, BoxButtons::YesNo, BoxAnswer::Yes) !=
      BoxAnswer::Yes) {
    DOIPTAL();
    return true;
  }
  // Yes saves as Save does, its checks included.
  if (!save_checks()) return false;
  if (!DOKAYDET(LFKAYDET)) DOIPTAL();
  return true;
}

void FeedRecordDialog::PB_IPTAL() {
  leave_pending();
  if (LYYCHANGE) {
    // Cancel with changes asks first, and answering Yes saves.
    if (!SONKONT()) return;
  } else {
    DOIPTAL();
  }
  finish();
}

void FeedRecordDialog::closeEvent(QCloseEvent* event) {
  if (!finished_) {
    // A variant without frame_close_asks discards changes silently on the close box.
    if (variant_.frame_close_asks) {
      leave_pending();
      if (!SONKONT()) {
        event->ignore();
        return;
      }
    } else {
      DOIPTAL();
    }
    finished_ = true;
  }
  // Not the base's close handling: it rejects, which would close again and lose the result.
  event->accept();
  done(RESULT);
}

std::optional<FeedHandBack> FeedRecordDialog::hand_back() const {
  // back_ is handed back only after a successful save.
  return RESULT == 1 ? back_ : std::nullopt;
}

bool FeedRecordDialog::eventFilter(QObject* watched, QEvent* event) {
  const bool head = qobject_cast<QLineEdit*>(watched) != nullptr || qobject_cast<QComboBox*>(watched) != nullptr;
  if (head && event->type() == QEvent::FocusIn) field_navigation_ = true;
  // While head navigation is on, Enter moves to the next control and is consumed, not passed on to
  // the dialog.
  if (head && event->type() == QEvent::KeyPress && field_navigation_) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      focusNextChild();
      return true;
    }
  }
  if (auto* e = qobject_cast<QLineEdit*>(watched)) {
    // The snapshot is taken on entry, so leave_field sees only what was typed during this visit.
    if (event->type() == QEvent::FocusIn) set_old_text(e);
    if (event->type() == QEvent::FocusOut) leave_field(e);
  }
  if (auto* box = qobject_cast<QComboBox*>(watched); box != nullptr && event->type() == QEvent::FocusOut) {
    const auto rule = combo_rules_.find(box);
    const auto* focus = static_cast<QFocusEvent*>(event);
    // Only a move by the keyboard: a click elsewhere goes where it was aimed.
    if (rule != combo_rules_.end() && (focus->reason() == Qt::TabFocusReason)) move_focus_after(*rule->second);
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace zelk
