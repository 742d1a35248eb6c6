// Reading our tables back with an independent reader, Debian's python3-dbfread: the layout the file
// shows and its live records. A failing reader fails the test.
#pragma once

#include <string>
#include <vector>

#include "platform/dbf/dbf_types.h"

namespace zelk::test {

enum class FieldDetail { Width, WidthAndDecimals };
inline constexpr FieldDetail kWithDecimals = FieldDetail::WidthAndDecimals;

// "NAME:T:width" per field (with decimals: "NAME:T:width:decimals"), ";"-joined, names upper-cased.
std::string dbfread_layout(const std::string& path, FieldDetail detail = FieldDetail::Width);
// The same text for the fields a table is created from.
std::string layout_text(const std::vector<DbfField>& fields, FieldDetail detail = FieldDetail::Width);

// Every live record: one string per field, duplicate names included (str() of the value, a line
// break as a blank; "None" for no value).
std::vector<std::vector<std::string>> dbfread_records(const std::string& path);
// Every live record, fields trimmed and joined by "|".
std::vector<std::string> dbfread_rows(const std::string& path);

}  // namespace zelk::test
