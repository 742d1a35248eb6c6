// Which tip the tip-of-the-day dialog shows: tips come from a list or from a table with the fields
// HEADING, TIPTEXT and SHOWMORE (the record number is the tip's number). Next wraps from the last tip
// to the first; previous stops at the first. Without tips nothing moves and both steps stay off.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zelk {

class DbfTable;

struct Tip {
  std::string heading;
  std::string text;
  bool show_more = false;
};

class TipCursor {
 public:
  TipCursor() = default;
  explicit TipCursor(std::vector<Tip> tips) : tips_(std::move(tips)) {}
  explicit TipCursor(DbfTable& table) : table_(&table) {}

  std::uint32_t LASTTIP = 0;

  void NEXTTIP();
  void PREVIOUSTIP();
  // The tip numbered LASTTIP; none before the first tip or without tips.
  std::optional<Tip> current() const;
  std::uint32_t count() const;
  bool next_enabled() const { return count() > 0 && LASTTIP != count(); }
  bool previous_enabled() const { return count() > 0 && LASTTIP != 1; }
  DbfTable* table() const { return table_; }

 private:
  std::vector<Tip> tips_;
  DbfTable* table_ = nullptr;
};

}  // namespace zelk
