/*
 * Reads a DBF table back by running a small dbfread script through run_python, decoded as cp1254
 * with the path as its argument, and parses what it prints. dbfread_layout prints the field layout
 * in the same form layout_text builds from field definitions, so the two strings can be compared
 * directly. dbfread_records splits each printed record into field strings, and dbfread_rows keeps
 * the trimmed "|"-joined lines. A script that exits non-zero fails the test in output_lines.
 */
#include "support/dbfread.h"

#include <gtest/gtest.h>

#include <cctype>
#include <sstream>

#include "support/test_env.h"

namespace zelk::test {
namespace {

std::string upper_ascii(std::string name) {
  // Cast through unsigned char so that bytes above 127 are valid input to toupper.
  for (auto& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return name;
}

std::vector<std::string> output_lines(const std::string& code, const std::string& path) {
  const CommandResult result = run_python(code, {path});
  // EXPECT rather than ASSERT, so a failed run still returns whatever lines were printed, possibly
  // none.
  EXPECT_EQ(result.exit_code, 0) << result.output;
  std::vector<std::string> lines;
  std::istringstream in(result.output);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

}  // namespace

std::string dbfread_layout(const std::string& path, FieldDetail detail) {
  // For a field NAME of type C, width 20 and 2 decimals, the output is "NAME:C:20" or
  // "NAME:C:20:2".
  const std::string decimals = detail == FieldDetail::WidthAndDecimals ? ":{f.decimal_count}" : "";
  const auto lines = output_lines("import sys, dbfread\n"
                                  "t = dbfread.DBF(sys.argv[1], encoding='cp1254', load=False)\n"
                                  "print(';'.join(f'{f.name.upper()}:{f.type}:{f.length}" +
                                      decimals + "' for f in t.fields))\n",
                                  path);
  // The script prints a single line, and an empty string stands for no output.
  return lines.empty() ? std::string() : lines.front();
}

std::string layout_text(const std::vector<DbfField>& fields, FieldDetail detail) {
  std::string out;
  for (const auto& f : fields) {
    if (!out.empty()) out += ';';
    out += upper_ascii(f.name) + ":" + f.type + ":" + std::to_string(f.width);
    if (detail == FieldDetail::WidthAndDecimals) out += ":" + std::to_string(f.decimals);
  }
  return out;
}

std::vector<std::vector<std::string>> dbfread_records(const std::string& path) {
  std::vector<std::vector<std::string>> rows;
  // Fields are joined by the 0x1F separator, and line breaks inside values become blanks so each
  // record stays on one printed line.
  for (const std::string& line : output_lines("import sys, dbfread\n"
                                              "t = dbfread.DBF(sys.argv[1], encoding='cp1254', recfactory=list)\n"
                                              "for r in t:\n"
                                              "    print('\\x1f'.join(str(v).replace('\\n', ' ') for _, v in r))\n",
                                              path)) {
    std::vector<std::string> row;
    std::size_t start = 0;
    // Empty fields are kept: "a\x1f\x1fb" splits into "a", "" and "b".
    for (;;) {
      const auto cut = line.find('\x1f', start);
      row.push_back(line.substr(start, cut == std::string::npos ? std::string::npos : cut - start));
      if (cut == std::string::npos) break;
      start = cut + 1;
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

std::vector<std::string> dbfread_rows(const std::string& path) {
  return output_lines("import sys, dbfread\n"
                      "for r in dbfread.DBF(sys.argv[1], encoding='cp1254', recfactory=list):\n"
                      "    print('|'.join(str(v).strip() for _, v in r))\n",
                      path);
}

}  // namespace zelk::test
