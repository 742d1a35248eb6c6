/*
 * Builds a formulation window from a MultiPaneVariant row. It sizes the window from the cost
 * panel, makes the entry-basis controls and command buttons, makes and places each pane, then runs
 * POSTINIT. Each pane is kept as a Placed record of code, resource rectangle, pane and changed
 * flag. The FormulationFrame setters raise those flags, and SONKONT2 and SONKONT write the flagged
 * panes back and raise the problem's matching part flag. A pane grid gaining focus sets
 * NAKTIFALAN, which help and an idle solve follow, and grow_grids spreads the window's growth over
 * the panes by their edges.
 */
#include "formulation/ui/multi_pane_frame.h"

#include <QCloseEvent>
#include <QEvent>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <set>

#include "core/cell_clip.h"
#include "formulation/fed_ration_hooks.h"
#include "formulation/grid_globals.h"
#include "formulation/ui/feed_grid.h"
#include "formulation/ui/formulation_controls.h"
#include "platform/gui/grid/bbrowser.h"
#include "settings/ui/predefined_icon_buttons.h"
#include "settings/ui/resource_images.h"

namespace zelk {
namespace {

// A command value outside the five listed falls through to null.
QPushButton* make_command_button(QWidget* owner, const CommandButton& b) {
  switch (b.command) {
    case FrameCommand::Solve:
      return icon_button<RUNPUSHBUTTON>(owner, b.id, b.name, b.text, b.tip, b.rect);
    case FrameCommand::ProducerDetail:
      return icon_button<URTDETAYPBUTTON>(owner, b.id, b.name, b.text, b.tip, b.rect);
    case FrameCommand::Calculator:
      return icon_button<HMAKPUSHBUTTON>(owner, b.id, b.name, b.text, b.tip, b.rect);
    case FrameCommand::Help:
      return icon_button<HELPPUSHBUTTON>(owner, b.id, b.name, b.text, b.tip, b.rect);
    case FrameCommand::Exit:
      return icon_button<KAPIPBUTTON>(owner, b.id, b.name, b.text, b.tip, b.rect);
  }
  return nullptr;
}

// The problem's flag for the part a pane writes back.
bool& part_flag(ActiveProblem& p, int code) {
  switch (code) {
    case pane_code::kFeeds:
      return p.LYMCHG;
    case pane_code::kNutrients:
      return p.LBMCHG;
    case pane_code::kGroups:
      return p.LGRPCHG;
    default:
      return p.LBMOCHG;
  }
}

// The part of the window's growth that lies before `edge`: the panes' top (left) edges cut the window
// into bands that share the growth equally, so a pane moves by the shares of the bands above (left
// of) it and grows by the shares of the bands it spans.
int growth_before(const std::set<int>& edges, int edge, int growth) {
  // lower_bound counts the edges strictly before `edge`, and the integer division truncates. Take
  // two stacked panes with tops {0, 100} and dy 60. The upper pane's top gets 0 and its bottom
  // (100) gets 60*1/2 = 30. The lower pane's top gets 30 and its bottom (180) gets 60*2/2 = 60. So
  // each pane grows by 30, and the lower one moves down 30.
  const auto before = std::distance(edges.begin(), edges.lower_bound(edge));
  return growth * static_cast<int>(before) / static_cast<int>(edges.size());
}

}  // namespace

MultiPaneWindow::MultiPaneWindow(QWidget* owner, const MultiPaneVariant& variant)
    : FormulationWidget(variant.solve, variant.cost_panel, owner), variant_(variant) {
  setObjectName(QString::fromUtf8(variant.window));
  const DialogUnitRect& size = variant.cost_panel.window_rect;
  size_dialog_in_dialog_units(*this, size.cx, size.cy);
  // The resource size becomes the minimum size; the window may grow without bound.
  setMinimumSize(this->size());
  setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  setWindowTitle(QString::fromUtf8(variant.caption));
  setWindowIcon(resource_icon(variant.icon));
  // Order matters: POSTINIT dereferences PBCOZUM_BUTTON and looks up the panes, so both makers run
  // first and the commands must include a Solve row.
  make_controls();
  make_panes();
  POSTINIT();
}

MultiPaneWindow::~MultiPaneWindow() = default;

void MultiPaneWindow::make_controls() {
  make_cost_panel();
  if (const EntryBasisControls* basis = variant_.entry_basis) {
    std::tie(FT_FMODE, CB_FMODE) = make_entry_basis_controls(*this, basis->label.cy);
    FT_FMODE->setObjectName(QString::fromUtf8(basis->label_name));
    if (basis->label_text != nullptr) FT_FMODE->setText(QString::fromUtf8(basis->label_text));
    if (basis->combo_tip != nullptr) CB_FMODE->setToolTip(QString::fromUtf8(basis->combo_tip));
    place_in_dialog_units(*FT_FMODE, basis->label);
    shrink_to_fit(*FT_FMODE);
    place_in_dialog_units(*CB_FMODE, basis->combo);
    connect(CB_FMODE, &QComboBox::activated, this, [this](int index) { LISTBOXSELECT(index); });
  }
  for (const CommandButton& row : variant_.commands) {
    QPushButton* button = make_command_button(this, row);
    switch (row.command) {
      case FrameCommand::Solve:
        PBCOZUM_BUTTON = button;
        connect(button, &QPushButton::clicked, this, [this] { PBCOZUM(); });
        break;
      case FrameCommand::ProducerDetail:
        PB_ISLRDETAY_BUTTON = button;
        connect(button, &QPushButton::clicked, this, [this] { PB_ISLRDETAY(); });
        break;
      case FrameCommand::Calculator:
        PBHESMAK = button;
        connect(button, &QPushButton::clicked, this, [this] { WIN_HESMAK(); });
        break;
      case FrameCommand::Help:
        PBIYARDIM = button;
        connect(button, &QPushButton::clicked, this, [this] { CONTEXTHELP(); });
        break;
      case FrameCommand::Exit:
        PBCIKIS_BUTTON = button;
        connect(button, &QPushButton::clicked, this, [this] { PBCIKIS(); });
        break;
    }
  }
}

void MultiPaneWindow::make_panes() {
  for (const PaneSlot& slot : variant_.panes) {
    // The pane's grid fills its widget. The focus filter goes on only when the variant lets focus
    // name the pane, and each pane's own POSTINIT runs once it is placed.
    FramePane* pane = slot.make(this, *this);
    panes_.push_back({slot.code, slot.rect, pane});
    place_in_dialog_units(pane->pane_widget(), slot.rect);
    pane->pane_grid()->setGeometry(pane->pane_widget().rect());
    if (variant_.focus_names_pane) pane->pane_grid()->installEventFilter(this);
    pane->POSTINIT();
  }
}

bool MultiPaneWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusIn) {
    for (const Placed& p : panes_) {
      if (p.pane->pane_grid() == watched) NAKTIFALAN = p.code;
    }
  }
  return QWidget::eventFilter(watched, event);
}

MultiPaneWindow::Placed* MultiPaneWindow::placed(int code) {
  const auto it = std::find_if(panes_.begin(), panes_.end(), [code](const Placed& p) { return p.code == code; });
  return it == panes_.end() ? nullptr : &*it;
}

const MultiPaneWindow::Placed* MultiPaneWindow::placed(int code) const {
  return const_cast<MultiPaneWindow*>(this)->placed(code);
}

FramePane* MultiPaneWindow::pane(int code) const {
  const Placed* p = placed(code);
  return p == nullptr ? nullptr : p->pane;
}

FeedGrid* MultiPaneWindow::feed_grid() const {
  FramePane* feeds = pane(pane_code::kFeeds);
  return feeds == nullptr ? nullptr : dynamic_cast<FeedGrid*>(&feeds->pane_widget());
}

bool MultiPaneWindow::changed(int code) const {
  const Placed* p = placed(code);
  return p != nullptr && p->changed;
}

void MultiPaneWindow::set_changed(int code, bool value) {
  if (Placed* p = placed(code)) p->changed = value;
}

void MultiPaneWindow::POSTINIT() {
  NAKTIFALAN = variant_.opening_code;
  // CB_FMODE is made only when entry_basis exists, so the dereference holds. Outside a ration,
  // ration-only controls are deleted and nulled; otherwise the combo is filled and enabled only in
  // a ration.
  if (CB_FMODE != nullptr && variant_.entry_basis->ration_only && !active_problem().is_ration()) {
    delete FT_FMODE;
    delete CB_FMODE;
    FT_FMODE = nullptr;
    CB_FMODE = nullptr;
  }
  if (CB_FMODE != nullptr) {
    fill_entry_basis(*CB_FMODE);
    CB_FMODE->setEnabled(active_problem().is_ration());
  }
  show_opening_state(*PBCOZUM_BUTTON);
  // Focus starts on the opening pane's grid, and NAKTIFALAN is set to the opening code again after
  // that move.
  if (variant_.focus_names_pane) {
    if (FramePane* first = pane(variant_.opening_code)) first->pane_grid()->setFocus();
    NAKTIFALAN = variant_.opening_code;
  }
}

void MultiPaneWindow::SONKONT2() {
  ActiveProblem& p = active_problem();
  for (Placed& placed : panes_) {
    // Only flagged panes are written back, in panes order. TRICKSERVER runs before the pane's
    // SONKONT2, then the pane flag clears and the problem's part flag is raised.
    if (!placed.changed) continue;
    placed.pane->TRICKSERVER();
    placed.pane->SONKONT2();
    placed.changed = false;
    part_flag(p, placed.code) = true;
  }
}

void MultiPaneWindow::SONKONT() {
  ActiveProblem& p = active_problem();
  // A pane's closing steps (the feed pane's price question among them) belong to edits not yet
  // written back: a solve has written the earlier ones.
  for (Placed& placed : panes_) {
    if (!placed.changed) continue;
    placed.pane->TRICKSERVER();
    placed.pane->SONKONT();
    part_flag(p, placed.code) = true;
    placed.changed = false;
  }
  UCELLCLIP = CellClipValue{};
}

void MultiPaneWindow::LISTBOXSELECT(int index) {
  FeedGrid* feeds = feed_grid();
  // The choice is ignored when there is no combo (never made or removed) or no feed grid; the feed
  // pane is flagged only when choose_entry_basis reports a change.
  if (CB_FMODE == nullptr || feeds == nullptr) return;
  if (choose_entry_basis(*CB_FMODE, index, *feeds)) set_changed(pane_code::kFeeds, true);
}

void MultiPaneWindow::CONTEXTHELP() {
  // The first topic whose code equals NAKTIFALAN wins, and other_help is used otherwise; nothing
  // is shown without a shell host.
  const char* topic = variant_.other_help;
  for (const HelpTopic& t : variant_.help_topics) {
    if (t.code == NAKTIFALAN) {
      topic = t.topic;
      break;
    }
  }
  if (ShellHost* host = shell_host()) host->show_help(topic);
}

void MultiPaneWindow::ZHAKKINDA() { open_about(this); }

void MultiPaneWindow::PB_ISLRDETAY() { open_producer_detail(this); }

void MultiPaneWindow::PBCOZUM() {
  // The first pane reporting ISACTIVE, upper pane first, is recorded for show_solution; when none
  // is active, the variant picks NAKTIFALAN or 0.
  const auto active = std::find_if(panes_.begin(), panes_.end(), [](const Placed& p) { return p.pane->ISACTIVE(); });
  if (active != panes_.end()) {
    active_pane_ = active->code;
  } else {
    active_pane_ = variant_.idle_solve_uses_last ? NAKTIFALAN : 0;
  }
  run_solve(*this, variant_.solve);
}

void MultiPaneWindow::DELBMO(const std::string& name) {
  if (FramePane* ratios = pane(pane_code::kRatios)) ratios->DELBMO(name);
}

void MultiPaneWindow::rows_replaced(const FramePane& by) {
  // The replacing pane keeps its flag. Each other pane reloads and loses its flag, so its unsaved
  // edits are not written back at close.
  for (Placed& placed : panes_) {
    if (placed.pane == &by) continue;
    placed.pane->POSTINIT();
    placed.changed = false;
  }
}

// The feed pane's edits go back first, matched by feed name, so that only the rows of feeds the
// problem no longer has are lost; its changed flag stays for the closing questions.
void MultiPaneWindow::feed_list_changed() {
  FramePane* feeds = pane(pane_code::kFeeds);
  if (feeds == nullptr) return;
  feeds->TRICKSERVER();
  feeds->SONKONT2();
  feeds->POSTINIT();
}

void MultiPaneWindow::fed_ration_cost() {
  // A window with a feed grid prices the fed ration there; otherwise the shared hook runs.
  if (FeedGrid* feeds = feed_grid()) {
    feeds->MEVRASMALIYETI();
  } else {
    run_hook(fed_ration_hooks().MC_MEVRASMALIYETI);
  }
}

void MultiPaneWindow::show_solution() {
  // Fed-ration steps run only in a ration with LFEDRATION set. Pane steps receive the pane code
  // recorded by PBCOZUM and are skipped for panes the window lacks.
  const bool fed = active_problem().is_ration() && LFEDRATION;
  const FedRationHooks& hooks = fed_ration_hooks();
  for (const SolutionStep& step : variant_.solution_order) {
    switch (step.kind) {
      case SolutionStep::Kind::Pane:
        if (FramePane* p = pane(step.code)) p->add_solution(active_pane_);
        break;
      case SolutionStep::Kind::FedNutrients:
        if (fed) run_hook(hooks.MC_BMHESABI);
        break;
      case SolutionStep::Kind::FedGroups:
        if (fed) run_hook(hooks.MC_GRPHESABI);
        break;
      case SolutionStep::Kind::FedRatios:
        if (fed) run_hook(hooks.MC_BMOHESABI);
        break;
    }
  }
}

// The panes share the window's growth equally: the panes above and below one another (overlapping
// sideways) share the extra height, the panes side by side (overlapping in height) the extra width; the
// cost panel keeps its distance from the bottom.
void MultiPaneWindow::grow_grids(int dx, int dy) {
  // The comparisons are strict, so panes that only touch do not overlap. A pane with a size
  // overlaps itself, so its own top and left are among the edges.
  const auto overlap = [](int a, int a_len, int b, int b_len) { return a < b + b_len && b < a + a_len; };
  for (const Placed& p : panes_) {
    const DialogUnitRect& r = p.rect;
    std::set<int> tops, lefts;
    for (const Placed& other : panes_) {
      if (overlap(r.x, r.cx, other.rect.x, other.rect.cx)) tops.insert(other.rect.y);
      if (overlap(r.y, r.cy, other.rect.y, other.rect.cy)) lefts.insert(other.rect.x);
    }
    // Each edge moves by the growth before it: the left and top shift, and the right and bottom
    // widen. Take panes side by side with lefts {0, 120} and dx 40. The left pane's right edge
    // (120) moves 40*1/2 = 20. The right pane's left edge moves 20 and its right edge moves 40.
    const QMargins moved(growth_before(lefts, r.x, dx), growth_before(tops, r.y, dy),
                         growth_before(lefts, r.x + r.cx, dx), growth_before(tops, r.y + r.cy, dy));
    QWidget& widget = p.pane->pane_widget();
    widget.setGeometry(dialog_units_to_pixels(r).adjusted(moved.left(), moved.top(), moved.right(), moved.bottom()));
    // The grid is refitted to the moved widget, as in make_panes.
    p.pane->pane_grid()->setGeometry(widget.rect());
  }
}

}  // namespace zelk
