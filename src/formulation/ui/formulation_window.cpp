/*
 * Builds the cost panel shared by the formulation windows and forwards their shell-facing calls.
 * make_cost_panel creates labels and edits from the CostPanel table, binds those listed in
 * kEditSlots or kLabelSlots to the window's member pointers, and adds the status button. It
 * records the base position of every control that follows the bottom edge. show_opening_state then
 * shows the last solution's status, removes ration-only controls for other problems and fills the
 * costs. follow_resize shifts the recorded controls by the window's growth beyond its resource
 * size.
 */
#include "formulation/ui/formulation_window.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

#include "shell_api/shell_state.h"
#include "formulation/fed_ration_hooks.h"
#include "formulation/ui/formulation_controls.h"
#include "settings/external_programs.h"
#include "settings/ui/icon_push_button.h"

namespace zelk {
namespace {

// The panel's edits by name, so a table row reaches its member.
struct EditSlot {
  const char* name;
  // A pointer to member lets one table assign any of the window's edit fields.
  QLineEdit* FormulationWindow::*edit;
};
constexpr EditSlot kEditSlots[] = {
    {"SLE_COZUM_MAL", &FormulationWindow::SLE_COZUM_MAL},   {"SLE_OCOZUM_MAL", &FormulationWindow::SLE_OCOZUM_MAL},
    {"SLE_COZUM_FARKI", &FormulationWindow::SLE_COZUM_FARKI}, {"SLE_KCOZUM_MAL", &FormulationWindow::SLE_KCOZUM_MAL},
    {"SLE_KCOZUM_FARKI", &FormulationWindow::SLE_KCOZUM_FARKI}, {"SLE_MCOZUM_MAL", &FormulationWindow::SLE_MCOZUM_MAL},
    {"SLE_MCOZ_FARKI", &FormulationWindow::SLE_MCOZ_FARKI},   {"SLE_KABYEM", &FormulationWindow::SLE_KABYEM},
    {"SLE_KESYEM", &FormulationWindow::SLE_KESYEM}};

struct LabelSlot {
  const char* name;
  QLabel* FormulationWindow::*label;
};
// FT_KYEMO and FT_KESYEMO fill the same members as FT_KABYEM and FT_KESYEM, so whichever of the
// pair a panel creates is bound; if a panel creates both, the later one wins.
constexpr LabelSlot kLabelSlots[] = {{"FT_KABYEM", &FormulationWindow::FT_KABYEM},
                                     {"FT_KESYEM", &FormulationWindow::FT_KESYEM},
                                     {"FT_KYEMO", &FormulationWindow::FT_KABYEM},
                                     {"FT_KESYEMO", &FormulationWindow::FT_KESYEM}};

template <class Slot>
const Slot* member_of(std::span<const Slot> table, std::string_view name) {
  // This is a linear search by name; a name not listed gives nullptr, and the control is still
  // created but left unbound.
  const auto slot = std::find_if(table.begin(), table.end(), [&](const Slot& s) { return name == s.name; });
  return slot == table.end() ? nullptr : &*slot;
}

// The pixel top a panel control has at the window's resource size.
constexpr const char* kBaseTop = "zelk_base_y";
// This holds the matching pixel left at the resource size, read together with kBaseTop.
constexpr const char* kBaseLeft = "zelk_base_x";

}  // namespace

void FormulationChild::leave_shell(QCloseEvent& event) {
  // The rows are written back before the shell drops the window; only then is the close accepted.
  SONKONT();
  if (ShellHost* host = shell_host()) host->DELETECHILD(&window_);
  event.accept();
}

FormulationWindow::FormulationWindow(QWidget& window, const SolveMember& member, const CostPanel& panel)
    : FormulationChild(window), member_(member), panel_(panel) {}

FormulationWindow::~FormulationWindow() = default;

void FormulationWindow::make_cost_panel() {
  QWidget& window = child_widget();
  const QFont cost_font = resource_font("Microsoft Sans Serif", 10);
  for (const CostPanelItem& item : panel_.items) {
    QWidget* control = nullptr;
    if (item.kind == CostPanelItem::Kind::Label) {
      auto* label = new QLabel(QString::fromUtf8(item.text), &window);
      label->setObjectName(QString::fromUtf8(item.name));
      place_in_dialog_units(*label, item.rect);
      shrink_to_fit(*label);
      if (const LabelSlot* slot = member_of<LabelSlot>(kLabelSlots, item.name)) this->*(slot->label) = label;
      control = label;
    } else {
      // window_font picks the window's own font instead of the 10-point cost font.
      QLineEdit* edit = value_edit(&window, item.name, item.text, item.rect,
                                   item.window_font ? window.font() : cost_font, panel_.edit_brush);
      if (item.alignment != Qt::Alignment{}) edit->setAlignment(item.alignment);
      if (const EditSlot* slot = member_of<EditSlot>(kEditSlots, item.name)) this->*(slot->edit) = edit;
      control = edit;
    }
    // Only controls that carry these properties are moved by follow_resize; the status button
    // below always gets them.
    if (item.follows_bottom) {
      control->setProperty(kBaseTop, control->y());
      control->setProperty(kBaseLeft, control->x());
    }
  }
  PBDURUM_BUTTON = new ICONPUSHBUTTON(&window, panel_.status_id);
  PBDURUM_BUTTON->setObjectName(QStringLiteral("PBDURUM"));
  PBDURUM_BUTTON->setAutoDefault(false);
  place_in_dialog_units(*PBDURUM_BUTTON, panel_.status_rect);
  if (panel_.status_brush.isValid()) PBDURUM_BUTTON->set_face_brush(panel_.status_brush);
  PBDURUM_BUTTON->setProperty(kBaseTop, PBDURUM_BUTTON->y());
  PBDURUM_BUTTON->setProperty(kBaseLeft, PBDURUM_BUTTON->x());
  // The panel starts out showing "no solution made".
  BASDURUM();
  // The window is the connection's context, so the connection ends when the window is destroyed.
  QObject::connect(PBDURUM_BUTTON, &QPushButton::clicked, &window, [this] { PBDURUM(); });
}

void FormulationWindow::show_opening_state(QPushButton& solve_button) {
  const ActiveProblem& p = active_problem();
  // The status is shown only when solutions exist; if COZDURUM returns nothing, the "no solution
  // made" look stays.
  if (p.NCOZSAY > 0) {
    if (const auto look = COZDURUM()) show_status(*look);
  }
  if (!p.is_ration()) {
    for (const CostPanelItem& item : panel_.items) {
      if (!item.ration_only) continue;
      // delete_control also nulls the member, and the deleted edit is no longer a child, so
      // show_cost_texts skips it.
      if (const EditSlot* slot = member_of<EditSlot>(kEditSlots, item.name)) delete_control(this->*(slot->edit));
      if (const LabelSlot* slot = member_of<LabelSlot>(kLabelSlots, item.name)) delete_control(this->*(slot->label));
    }
  }
  // Solving stays disabled while the matrix is not ready; this function never re-enables it.
  if (!LMATREADY) solve_button.setEnabled(false);
  show_costs(MALIYETVEFARKLARI(member_));
  opened_ = true;
}

void FormulationWindow::WIN_HESMAK() { launch_external(ExternalProgram::Calculator); }

void FormulationWindow::PBCIKIS() { close_child(child_widget()); }

void FormulationWindow::fed_ration_cost() { run_hook(fed_ration_hooks().MC_MEVRASMALIYETI); }

void FormulationWindow::BASDURUM() { show_status(SolveStatusLook::NoSolutionMade); }

void FormulationWindow::STATUSMESSAGE(const QString& text) {
  if (ShellHost* host = shell_host()) host->status_message(text);
}

void FormulationWindow::MI_ENADISABLE() {
  if (ShellHost* host = shell_host()) host->MI_ENADISABLE();
}

void FormulationWindow::status_message(const std::string& text) { STATUSMESSAGE(QString::fromStdString(text)); }

bool FormulationWindow::write_back() {
  SONKONT2();
  return true;
}

void FormulationWindow::mix_composition_ready() {
  // The shell is asked for the "KMM_EKLE_AC" command; nothing happens without a host.
  if (ShellHost* host = shell_host()) host->SEND("KMM_EKLE_AC");
}

void FormulationWindow::show_status(SolveStatusLook look) { show_status_look(*PBDURUM_BUTTON, look); }

void FormulationWindow::show_costs(const CostTexts& costs) { show_cost_texts(child_widget(), costs); }

void FormulationWindow::follow_resize() {
  QWidget& window = child_widget();
  const QSize base = dialog_units_to_pixels(panel_.window_rect).size();
  // Growth is measured against the panel's resource size and clamped at 0, so a window smaller
  // than that size moves nothing up or left.
  const int dx = std::max(0, window.width() - base.width());
  const int dy = std::max(0, window.height() - base.height());
  grow_grids(dx, dy);
  for (QWidget* control : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    const QVariant top = control->property(kBaseTop);
    if (!top.isValid()) continue;
    // The positions come from the stored bases, so repeated resizes do not add up. Example: base
    // left 100, dx 40 and right_share 0.5 give left 120, while the top moves by the full dy.
    const int left = control->property(kBaseLeft).toInt() + static_cast<int>(dx * panel_.right_share);
    control->move(left, top.toInt() + dy);
  }
}

}  // namespace zelk
