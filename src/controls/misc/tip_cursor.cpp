/*
 * Steps a tip number through either a list held in memory or a table, and reads the tip at that
 * number. With a table the number is the record number, and the table's own position moves along
 * with it; with a list, numbers run from 1 to its size, and 0 means no tip yet.
 */
#include "controls/misc/tip_cursor.h"

#include "platform/dbf/dbf_table.h"

namespace zelk {

namespace {

// Table texts come padded to their field's width.
std::string trimmed(std::string text) {
  // For an all-space text find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole text
  // is erased.
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

}  // namespace

std::uint32_t TipCursor::count() const {
  // A closed table counts as having no tips.
  if (table_ != nullptr) return table_->is_open() ? table_->record_count() : 0;
  return static_cast<std::uint32_t>(tips_.size());
}

void TipCursor::NEXTTIP() {
  if (table_ != nullptr) {
    if (!table_->is_open() || table_->record_count() == 0) return;
    if (LASTTIP > 0) {
      table_->go_to(LASTTIP);
      table_->skip(1);
      if (table_->eof()) table_->go_top();
    } else {
      table_->go_top();
    }
    LASTTIP = table_->recno();
    return;
  }
  if (tips_.empty()) return;
  // Example with three tips: 0 goes to 1, 2 goes to 3, and 3 wraps to 1.
  LASTTIP = LASTTIP + 1 > tips_.size() ? 1 : LASTTIP + 1;
}

void TipCursor::PREVIOUSTIP() {
  if (table_ != nullptr) {
    if (!table_->is_open() || table_->record_count() == 0 || LASTTIP == 0) return;
    table_->skip(-1);
    if (table_->bof()) table_->go_top();
    LASTTIP = table_->recno();
    return;
  }
  if (LASTTIP > 1) --LASTTIP;
}

std::optional<Tip> TipCursor::current() const {
  if (LASTTIP == 0 || LASTTIP > count()) return std::nullopt;
  if (table_ != nullptr) {
    return Tip{trimmed(table_->get_string("HEADING")), trimmed(table_->get_string("TIPTEXT")),
               table_->get_logical("SHOWMORE").value_or(false)};
  }
  return tips_[LASTTIP - 1];
}

}  // namespace zelk
