/*
 * Shows the nutrient definition rows in a modeless dialog with a read-only grid. Each change goes
 * through the buttons, the context menu or the Enter keys to editor_. The editor works on row
 * numbers and returns the row the cursor should take, and rows_changed then redraws the grid and
 * moves the cursor there. The grid reads editor_.rows() through DefinitionRowsAdapter and
 * ArrayServer. For that reason the server is detached from the browser before it is destroyed, and
 * Save and close both pass through the editor's own checks. open_definition_editor builds the
 * window, runs POSTINIT, and hands back the window only when it succeeds.
 */
#include "library/ui/bm_edit_win.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>

#include "formulation/ui/grid_subclasses.h"
#include "library/ui/bm_ekle_dlg.h"
#include "platform/gui/dialog_units.h"
#include "platform/gui/modal_runner.h"
#include "platform/gui/qt_user_channel.h"
#include "settings/ui/predefined_icon_buttons.h"
#include "settings/ui/resource_images.h"

namespace zelk {
namespace {

namespace M = definition_menu;

// The grid's five columns; the adapter's field numbers 0 to 4 follow this order.
const std::vector<GridField> kFields{{"NUM", 'N', 3, 0}, {"NAME", 'C', 30, 0}, {"ABRRE", 'C', 15, 0},
                                     {"UNIT", 'C', 11, 0}, {"DECIM", 'N', 3, 0}};

// The editor's rows as the grid sees them; rows change only through the editor's commands.
class DefinitionRowsAdapter final : public RowAdapter {
 public:
  explicit DefinitionRowsAdapter(std::vector<DefinitionRow>& rows) : rows_(&rows) {}
  int size() const override { return static_cast<int>(rows_->size()); }
  // row is counted from 0, as an index into the editor's vector.
  QVariant get(int row, int field) const override {
    const DefinitionRow& r = (*rows_)[static_cast<std::size_t>(row)];
    switch (field) {
      case 0: return QString::number(r.NUM);
      case 1: return QString::fromStdString(r.NAME);
      case 2: return QString::fromStdString(r.ABRRE);
      case 3: return QString::fromStdString(r.UNIT);
      // A row without DECIM shows an empty cell, not 0.
      default: return r.DECIM ? QString::number(*r.DECIM) : QString();
    }
  }
  // Set, append and erase do nothing, so the grid cannot change rows by itself.
  void set(int, int, const QVariant&) override {}
  bool append(const std::vector<GridField>&) override { return false; }
  void erase(int) override {}

 private:
  std::vector<DefinitionRow>* rows_;
};

std::vector<GridMenuItem> context_menu() {
  return {{M::kEdit,
           QStringLiteral("&Edit"),
           {{M::kAdd, QStringLiteral("&Add New Nutrient"), {}, true, QStringLiteral("Add new nutrients")},
            {M::kInsert, QStringLiteral("&Insert Nutrient"), {}, true,
             QStringLiteral("Insert new empty nutrient betwean others")},
            {M::kDelete, QStringLiteral("&Delete Nutrient"), {}, true,
             QStringLiteral("Delete selected nutrient properties")},
            {},
            {M::kProperties, QStringLiteral("&Edit Nutrient Properties"), {}, true,
             QStringLiteral("Write selected nutrient properties in the dialog")},
            {},
            {M::kSelect, QStringLiteral("&Select"), {}, true, QStringLiteral("Selection of nutrient to slide")},
            {M::kSlide, QStringLiteral("S&lide"), {}, false,
             QStringLiteral("Slide the selected nutrient to a new position.")}}}};
}

template <class Button>
QPushButton* button_at(QWidget* owner, int id, const char* member, const char* text, const char* tip,
                       const DialogUnitRect& at) {
  QPushButton* b = new Button(owner, id, QString::fromUtf8(text));
  b->setObjectName(QString::fromLatin1(member));
  b->setToolTip(QString::fromUtf8(tip));
  // Without a default button, Return reaches the grid and keyPressEvent, which open the properties
  // dialog instead of pressing a button.
  b->setAutoDefault(false);
  place_in_dialog_units(*b, at);
  return b;
}

}  // namespace

BM_EDIT_WIN::BM_EDIT_WIN(QWidget* owner, const std::string& caption, const std::string& library_path,
                         const std::string& definition_path)
    : QDialog(owner, kDialogFrameFlags) {
  setObjectName(QStringLiteral("BM_EDIT_WIN"));
  setModal(false);
  size_dialog_in_dialog_units(*this, 304, 329);
  setWindowTitle(QStringLiteral("Add-Delete Nutrients"));
  setWindowIcon(resource_icon("ZEKTOD"));
  if (!caption.empty()) setWindowTitle(QString::fromStdString(caption));
  editor_.owner = handle();
  // The paths are kept as properties and read back by POSTINIT, which does the opening.
  setProperty("library_path", QString::fromStdString(library_path));
  setProperty("definition_path", QString::fromStdString(definition_path));

  browser_ = new BMS_BBROWSER(this, this);
  browser_->setObjectName(QStringLiteral("BROWSER"));
  place_in_dialog_units(*browser_, {4, 3, 296, 299});
  browser_->set_context_menu(context_menu());
  PBEKLE_BUTTON = button_at<COLORPBUTTON>(this, 103, "PBEKLE", "&Add ", "Add empty nutrient record", {4, 308, 44, 16});
  PBGIR_BUTTON = button_at<ARGIRPBUTTON>(this, 104, "PBGIR", "&Insert", "Insert betwean an empty record",
                                         {52, 308, 44, 16});
  PBSIL_BUTTON = button_at<COPKUTPUSHBUTTON>(this, 105, "PBSIL", "&Delete", "Delete selected nutrient",
                                             {100, 308, 44, 16});
  PBKAYDET_BUTTON = button_at<OKPUSHBUTTON>(this, 101, "PBKAYDET", "&Save", "Save changes ", {208, 308, 44, 16});
  PBCIKIS_BUTTON = button_at<KAPIPBUTTON>(this, 102, "PBCIKIS", "&Exit", "Exit dialog", {256, 308, 44, 16});
  connect(PBEKLE_BUTTON, &QPushButton::clicked, this, [this] { PBEKLE(); });
  connect(PBGIR_BUTTON, &QPushButton::clicked, this, [this] { INSBLNKREC(); });
  connect(PBSIL_BUTTON, &QPushButton::clicked, this, [this] { PBSIL(); });
  connect(PBKAYDET_BUTTON, &QPushButton::clicked, this, [this] { PBKAYDET(); });
  connect(PBCIKIS_BUTTON, &QPushButton::clicked, this, [this] { PBCIKIS(); });
}

BM_EDIT_WIN::~BM_EDIT_WIN() {
  // server_ is destroyed with the window's members, before the child browser. Detaching first
  // stops the browser from reaching a destroyed server.
  if (browser_ != nullptr) browser_->USE(nullptr);
}

WindowHandle BM_EDIT_WIN::handle() { return window_handle(this); }

bool BM_EDIT_WIN::POSTINIT() {
  if (!editor_.open(property("library_path").toString().toStdString(),
                    property("definition_path").toString().toStdString())) {
    return false;
  }
  // When the editor reports its buttons disabled, Delete, Insert and Add are all turned off
  // together.
  if (editor_.buttons_disabled()) {
    for (QPushButton* b : {PBSIL_BUTTON, PBGIR_BUTTON, PBEKLE_BUTTON}) b->setEnabled(false);
  }
  // The adapter points at the editor's own vector, so editor_ must outlive server_.
  server_ = std::make_unique<ArrayServer>(kFields, std::make_unique<DefinitionRowsAdapter>(editor_.rows()));
  browser_->USE(server_.get());
  browser_->set_editable(false);
  browser_->set_frozen_columns(1);
  ViewStyle captions;
  captions.font = resource_font("Arial", 8, true);
  browser_->set_caption_style(captions);
  browser_->set_caption_height(24);
  browser_->set_grid_line_colour(QColor(190, 190, 190));
  // Odd record numbers get a light grey background, so rows 1, 3, 5 are shaded.
  browser_->add_color_condition({[](const GridRowView& row) { return row.recno % 2 > 0; }, std::nullopt,
                                 QColor(225, 225, 225)});
  const char* captions_text[] = {"No", "Nutrient Name", "Abbrev.", "Unit", "Decimal"};
  for (int i = 1; i <= browser_->column_count(); ++i) {
    GridColumn* column = browser_->column_at(i);
    column->caption = QString::fromLatin1(captions_text[i - 1]);
    column->editable = false;
    // The number column cannot be selected, so the cursor starts at column 2.
    column->selectable = i != 1;
    column->resizable = true;
  }
  browser_->columns_changed();
  browser_->add_key_command(Qt::Key_Return, Qt::NoModifier, [this] { BMEDIT(); });
  browser_->add_key_command(Qt::Key_Enter, Qt::KeypadModifier, [this] { BMEDIT(); });
  if (editor_.row_count() > 0) browser_->go_to(1, 2);
  browser_->refresh();
  browser_->setFocus();
  return true;
}

int BM_EDIT_WIN::current_row() const {
  // 0 means there is no row to act on. A record number outside the rows falls back to row 1.
  if (server_ == nullptr || editor_.row_count() == 0) return 0;
  const int recno = browser_->current_recno();
  return recno >= 1 && recno <= editor_.row_count() ? recno : 1;
}

void BM_EDIT_WIN::rows_changed(int recno) {
  if (server_ == nullptr) return;
  // At least column 2, because column 1 cannot be selected.
  const int column = std::max(browser_->CURRENTCOLUMN(), 2);
  // The redraw is no change of the rows: the flags are the commands' own.
  redrawing_ = true;
  browser_->suspend_update();
  server_->notify(GridNotice::FileChange);
  if (recno >= 1) server_->GOTO(recno);
  browser_->resume_update();
  browser_->refresh();
  redrawing_ = false;
  // A row number below 1 leaves the cursor where the grid put it.
  if (recno >= 1) browser_->go_to(recno, column);
  browser_->setFocus();
}

void BM_EDIT_WIN::PBEKLE() {
  // Add works even on an empty list, where current_row() is 0.
  const int r = editor_.BMEKLE(current_row());
  rows_changed(r);
  browser_->CURRENTCOLUMN(2);
}

void BM_EDIT_WIN::INSBLNKREC() {
  // Insert and Delete do nothing when there are no rows.
  if (editor_.row_count() == 0) return;
  rows_changed(editor_.INSBLNKREC(current_row()));
}

void BM_EDIT_WIN::PBSIL() {
  if (editor_.row_count() == 0) return;
  rows_changed(editor_.BMDELETE(current_row()));
}

void BM_EDIT_WIN::BMEDIT() {
  const int r = current_row();
  if (r == 0) return;
  BM_EKLE_DLG dialog(this, editor_.property_texts(r));
  // The rows are redrawn only when the dialog returns 1 and the editor accepts the texts.
  if (run_modal(dialog) == 1 && editor_.apply_properties(r, dialog.exported)) rows_changed(r);
}

void BM_EDIT_WIN::BMSSEC() {
  editor_.BMSSEC(current_row());
  // The Slide item follows the editor's slide_enabled after every selection and every slide.
  browser_->enable_menu_item(M::kSlide, editor_.slide_enabled);
}

void BM_EDIT_WIN::BMSKAYDIR() {
  const int r = editor_.BMSKAYDIR(current_row());
  browser_->enable_menu_item(M::kSlide, editor_.slide_enabled);
  rows_changed(r);
}

void BM_EDIT_WIN::PBKAYDET() {
  // When the editor's LBOSKAYIT is set, BOSKAYSIL runs before the save.
  if (editor_.LBOSKAYIT) editor_.BOSKAYSIL();
  // A failed save keeps the window, and with it the rows, open.
  if (!editor_.KAYDET()) {
    // The rows may have shrunk, so the cursor is kept within the row count.
    rows_changed(std::min(current_row(), editor_.row_count()));
    return;
  }
  // Set so that closeEvent does not ask SONKONT again after a successful save.
  closing_ = true;
  close();
}

void BM_EDIT_WIN::PBCIKIS() { close(); }

void BM_EDIT_WIN::closeEvent(QCloseEvent* event) {
  // When SONKONT returns false, the close is refused and the window stays open with its rows.
  if (!closing_ && !editor_.SONKONT()) {
    event->ignore();
    rows_changed(std::min(current_row(), editor_.row_count()));
    return;
  }
  closing_ = true;
  // The browser is detached before server_ is reset, for the same reason as in the destructor.
  browser_->USE(nullptr);
  server_.reset();
  event->accept();
}

void BM_EDIT_WIN::keyPressEvent(QKeyEvent* event) {
  // Both Return keys open the properties dialog instead of going to QDialog.
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
    BMEDIT();
    return;
  }
  QDialog::keyPressEvent(event);
}

void BM_EDIT_WIN::assign_flag(GridFlag flag, bool value) {
  if (redrawing_) return;
  // Only these two flags are kept; any other flag is ignored.
  if (flag == GridFlag::BMCHANGE) editor_.BMCHANGE = value;
  if (flag == GridFlag::ALAN3DEG) editor_.ALAN3DEG = value;
}

void BM_EDIT_WIN::cell_double_clicked(BBrowser&, GridCell) { BMEDIT(); }

void BM_EDIT_WIN::menu_command(BBrowser&, int id) {
  switch (id) {
    case M::kAdd: PBEKLE(); break;
    case M::kInsert: INSBLNKREC(); break;
    case M::kDelete: PBSIL(); break;
    case M::kProperties: BMEDIT(); break;
    case M::kSelect: BMSSEC(); break;
    case M::kSlide: BMSKAYDIR(); break;
    default: break;
  }
}

QWidget* open_definition_editor(QWidget* owner, const std::string& caption, const std::string& library_path,
                                const std::string& definition_path) {
  auto* window = new BM_EDIT_WIN(owner, caption, library_path, definition_path);
  // The window is deleted by hand here, because delete-on-close is set only after POSTINIT
  // succeeds.
  if (!window->POSTINIT()) {
    delete window;
    return nullptr;
  }
  window->setAttribute(Qt::WA_DeleteOnClose, true);
  if (owner != nullptr) {
    // The window is centred on its owner; without an owner, it keeps the position Qt gives it.
    window->move(owner->geometry().center() - window->rect().center());
  }
  return window;
}

}  // namespace zelk
