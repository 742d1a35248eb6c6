/*
 * Carries out the copy, cut, delete and paste commands on the one shared clipboard UCELLCLIP for
 * any window that implements CellClipOwner, and reads cell texts as numbers for the limit checks.
 * Every command passes guard_passes first; cut, delete and paste end in after_change, which marks
 * the window changed and redraws the grid. Paste alone consults CellClipRules: it may refuse a
 * limit that crosses the row's other limit, blank a limit that meets a fixed value, or clear both
 * limits when a fixed value is pasted.
 */
#include "core/cell_clip.h"

#include <cctype>

#include "core/messages.h"

namespace zelk {
namespace {

// Eleven blanks: what cut and delete leave in a cell, and what is_blank and CellClipValue::empty
// then treat as nothing.
const std::string kEmptyCell(11, ' ');

// True for an empty text as well, so an empty field counts as blank.
bool is_blank(const std::string& text) {
  for (char c : text) {
    if (c != ' ') return false;
  }
  return true;
}

bool guard_passes(const CellClipOwner& owner) {
  return owner.clip_grid_bound() && owner.clip_column_editable(owner.clip_current_column());
}

void after_change(CellClipOwner& owner, bool status) {
  owner.clip_mark_changed();
  owner.clip_refresh();
  if (status) owner.clip_status_refresh();
}

// Steps 3 and 4 of a paste: a limit that would cross the other limit is refused outright.
bool crosses_other_limit(const CellClipOwner& owner, const CellClipRules& rules, int column, double value) {
  // Example: pasting 10 into the lower column while the upper field reads "10" is refused when
  // equal limits are not accepted (10 >= 10) and let through when they are (10 > 10 is false); a
  // blank other limit never refuses.
  if (column == rules.lower_column) {
    const std::string upper = owner.clip_field(rules.upper_field);
    if (is_blank(upper)) return false;
    const double limit = cell_number(upper);
    return rules.equal_limits_accepted ? value > limit : value >= limit;
  }
  if (column == rules.upper_column) {
    const std::string lower = owner.clip_field(rules.lower_field);
    if (is_blank(lower)) return false;
    const double limit = cell_number(lower);
    return rules.equal_limits_accepted ? value < limit : value <= limit;
  }
  return false;
}

void show_fix_conflict(const CellClipOwner& owner, const CellClipRules& rules) {
  ERRBEEP();
  notice_box(owner.clip_window(), rules.fix_conflict_caption,
             "For Lower/Upper limit entry, first delete the fixed entry!");
}

}  // namespace

CellClipValue CellClipValue::text(std::string value) {
  CellClipValue v;
  v.kind_ = Kind::Text;
  v.text_ = std::move(value);
  return v;
}

CellClipValue CellClipValue::number(double value) {
  CellClipValue v;
  v.kind_ = Kind::Number;
  v.number_ = value;
  return v;
}

CellClipValue CellClipValue::logic(bool value) {
  CellClipValue v;
  v.kind_ = Kind::Logic;
  v.logic_ = value;
  return v;
}

bool CellClipValue::empty() const {
  return kind_ == Kind::Nil || (kind_ == Kind::Text && is_blank(text_));
}

double CellClipValue::as_number() const {
  switch (kind_) {
    case Kind::Text:
      return cell_number(text_);
    case Kind::Number:
      return number_;
    default:
      return 0.0;
  }
}

// Reads a sign, digits and an optional fraction, stopping at the first other character: "
// -12.5kg" gives -12.5, ".5" gives 0.5, and "abc" or "" give 0.
double cell_number(const std::string& text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  double sign = 1.0;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
    if (text[i] == '-') sign = -1.0;
    ++i;
  }
  double value = 0.0;
  while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) {
    value = value * 10.0 + (text[i] - '0');
    ++i;
  }
  if (i < text.size() && text[i] == '.') {
    ++i;
    double scale = 0.1;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) {
      value += (text[i] - '0') * scale;
      scale /= 10.0;
      ++i;
    }
  }
  return sign * value;
}

void clip_copy(CellClipOwner& owner) {
  if (!guard_passes(owner)) return;
  UCELLCLIP = owner.clip_cell();
}

void clip_cut(CellClipOwner& owner) {
  if (!guard_passes(owner)) return;
  UCELLCLIP = owner.clip_cell();
  owner.clip_set_cell(CellClipValue::text(kEmptyCell));
  after_change(owner, true);
}

void clip_delete(CellClipOwner& owner) {
  if (!guard_passes(owner)) return;
  owner.clip_set_cell(CellClipValue::text(kEmptyCell));
  after_change(owner, true);
}

void clip_paste(CellClipOwner& owner, const CellClipRules& rules) {
  if (!guard_passes(owner)) return;
  if (UCELLCLIP.empty()) return;
  const int column = owner.clip_current_column();
  // Applies only when a range is set; for kBymGrubuWinClip (columns 2 to 4) a paste into column 5
  // does nothing.
  if (rules.paste_first_column > 0 && (column < rules.paste_first_column || column > rules.paste_last_column)) {
    return;
  }
  // The column > 0 test keeps a window whose limit columns are 0 from treating a column 0 as a
  // limit column.
  const bool is_limit = column > 0 && (column == rules.lower_column || column == rules.upper_column);
  if (is_limit) {
    if (crosses_other_limit(owner, rules, column, UCELLCLIP.as_number())) {
      ERRMESS(owner.clip_window(), std::string("Error..."), "Incompatible data entry...");
      return;
    }
    if (!is_blank(owner.clip_field(rules.fix_field))) {
      show_fix_conflict(owner, rules);
      // The limit cannot stand beside a fixed value: the cell is blanked and the clipboard with it,
      // so a second paste does nothing.
      UCELLCLIP = CellClipValue::text(kEmptyCell);
    }
  } else if (column > 0 && column == rules.fix_column) {
    // Pasting into the fixed column first blanks the row's lower and upper limits, so the row does
    // not keep limits beside the new fixed value.
    for (const char* field : {rules.lower_field, rules.upper_field}) {
      if (!is_blank(owner.clip_field(field))) owner.clip_set_field(field, kEmptyCell);
    }
  }
  owner.clip_set_cell(UCELLCLIP);
  after_change(owner, rules.status_after_paste);
}

}  // namespace zelk
