// The shape of a table and of one record, and the typed reading and writing of a field inside a
// record's bytes. DbfTable and the index orders both read records through DbfRecordView.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dbf/dbf_types.h"

namespace zelk {

class DbfLayout {
 public:
  DbfLayout() = default;
  explicit DbfLayout(std::vector<DbfField> fields);

  const std::vector<DbfField>& fields() const { return fields_; }
  int field_count() const { return static_cast<int>(fields_.size()); }
  // 1-based position of the first field of that name, letter case ignored; 0 when there is none.
  int field_pos(std::string_view name) const;
  // Name of the field at a 1-based position; empty when out of range.
  std::string field_name(int pos) const;
  const DbfField& field(int pos) const { return fields_[static_cast<std::size_t>(pos - 1)]; }
  // Offset of the field's bytes in the record, after the deletion flag.
  std::size_t offset(int pos) const { return offsets_[static_cast<std::size_t>(pos - 1)]; }
  // Bytes per record, the deletion flag included.
  std::size_t record_length() const { return record_length_; }
  bool valid_pos(int pos) const { return pos >= 1 && pos <= field_count(); }

 private:
  std::vector<DbfField> fields_;
  std::vector<std::size_t> offsets_;
  std::size_t record_length_ = 1;
};

// Read access to one record's bytes (flag byte first).
class DbfRecordView {
 public:
  DbfRecordView(const DbfLayout& layout, std::string_view bytes) : layout_(&layout), bytes_(bytes) {}

  bool deleted() const { return !bytes_.empty() && bytes_[0] == '*'; }
  // The stored bytes of a field, exactly as on disk (enciphered columns are read this way).
  std::string_view raw(int pos) const {
    if (!layout_->valid_pos(pos)) return {};
    const std::size_t off = layout_->offset(pos);
    const auto width = static_cast<std::size_t>(layout_->field(pos).width);
    if (off + width > bytes_.size()) return {};
    return bytes_.substr(off, width);
  }
  // Text as stored, trailing blanks included, in UTF-8; numbers, dates and logicals as their text.
  std::string get_string(int pos) const;
  std::string get_string(std::string_view name) const;
  // Number of an 'N' field (or of a text field holding a number); empty when blank or not a number.
  std::optional<double> get_number(int pos) const;
  // 'L': TRUE for T/Y, FALSE for F/N; empty for blank or "?".
  std::optional<bool> get_logical(int pos) const;
  std::optional<DbfDate> get_date(int pos) const;
  // The typed value: text for 'C', number for 'N', logical for 'L', date for 'D'; empty for a
  // blank number, logical or date and for a position that is not a field.
  DbfValue get(int pos) const;
  DbfValue get(std::string_view name) const;
  const DbfLayout& layout() const { return *layout_; }

 private:
  const DbfLayout* layout_;
  std::string_view bytes_;
};

// Encodes a value into the bytes of a field (exactly the field's width). Returns false, leaving the
// bytes alone, when the value's type does not fit the field; empty writes blanks.
// Text is converted to Windows-1254, then cut or padded with blanks to the width in characters.
bool encode_field(const DbfField& field, const DbfValue& value, char* out);
// Raw bytes cut or padded with blanks to the field's width.
void encode_raw(const DbfField& field, std::string_view bytes, char* out);
// A number as the right-aligned text of an 'N' field; stars when it does not fit, as xBase writes.
std::string format_number(double value, int width, int decimals);

// Converts a value to the type of `field` where xBase copies would: text to number and back,
// logical to "T"/"F". Used when records are copied between tables of different layouts.
DbfValue convert_for_field(const DbfField& field, const DbfValue& value);

}  // namespace zelk
