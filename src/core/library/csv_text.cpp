/*
 * Splits text into records in one pass, tracking whether it is inside quotes: commas end fields,
 * newlines end records, and a CR outside quotes is dropped. Inside quotes, commas and newlines are
 * kept as text.
 */
#include "core/library/csv_text.h"

namespace zelk {

std::vector<CsvRecord> parse_csv(std::string_view text) {
  std::vector<CsvRecord> records;
  CsvRecord record;
  std::string field;
  bool quoted = false;
  // A line holding only `""` counts as filled and gives one empty field, while a truly empty line
  // gives no record.
  bool any = false;  // the current line holds something
  auto end_record = [&] {
    if (any) {
      record.push_back(field);
      records.push_back(record);
    }
    record.clear();
    field.clear();
    any = false;
  };
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (quoted) {
      if (c != '"') {
        field += c;
      } else if (i + 1 < text.size() && text[i + 1] == '"') {
        field += '"';
        ++i;
      } else {
        quoted = false;
      }
      continue;
    }
    if (c == '"') {
      quoted = any = true;
    } else if (c == ',') {
      record.push_back(field);
      field.clear();
      any = true;
    } else if (c == '\n') {
      end_record();
    } else if (c != '\r') {
      field += c;
      any = true;
    }
  }
  // Keeps a last line that has no newline after it.
  end_record();
  return records;
}

}  // namespace zelk
