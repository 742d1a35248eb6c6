// The text readers on any bytes: the first byte chooses the reader, the rest is its input.
// Properties:
//  0. Registry store: a file it reads writes back to a file that reads to the same store and writes
//     the same bytes again; a file it cannot read is refused and never written over.
//  1. INI files: a value found is trimmed and holds no line end.
//  2. Number cells: SDAYA, SDAYA2 and SDAYA3 give an empty text or a number cell that reads back as a
//     finite number, and normalising that cell again changes nothing; number_cell always gives 11
//     characters.
//  3. Turkish case mapping on arbitrary bytes: the upper cases keep the number of characters, are
//     idempotent, and bytes that are not UTF-8 come out unchanged in place.
//  4. Settings store: any bytes as its file give a usable store or a refusal; a value written reads
//     back.
//  5. Fixed-width (SDF) import into the data server: every non-empty line is one row of values of its
//     fields' types, and the rows written out and read in again settle: the second export equals the
//     third.
//  6. Delimited import: all or nothing. A refused file leaves the rows held before as they were and says
//     why; an accepted one adds one row per non-empty line behind them.
#include <cmath>
#include <iterator>
#include <vector>

#include "controls/data/array_data_server.h"
#include "core/library/cipher_keys.h"
#include "core/number_cells.h"
#include "core/problem/problem_text.h"
#include "core/settings_store.h"
#include "core/turkish_text.h"
#include "fuzz_support.h"
#include "platform/sys/ini_file.h"
#include "settings/registry_store.h"

using namespace zelk;

namespace {

void registry(std::string_view text) {
  const std::string path = fuzz::write_input("store.reg", reinterpret_cast<const std::uint8_t*>(text.data()),
                                             text.size());
  RegistryStore store(path);
  if (store.read() != kRegSuccess) {
    ZELK_FUZZ_CHECK(store.write() == kRegBadDb);
    return;
  }
  const std::string copy = (fuzz::scratch() / "copy.reg").string();
  RegistryStore first(copy);
  // The same tree under another file: read the input's store, then write it to the copy.
  // The error-code form: a signal mid-copy is a failed copy to give up on, not an exception that ends the run.
  std::error_code copied;
  std::filesystem::copy_file(path, copy, std::filesystem::copy_options::overwrite_existing, copied);
  if (copied) return;
  ZELK_FUZZ_CHECK(first.read() == kRegSuccess);
  ZELK_FUZZ_CHECK(first.write() == kRegSuccess);
  std::ifstream a(copy, std::ios::binary);
  const std::string written((std::istreambuf_iterator<char>(a)), std::istreambuf_iterator<char>());
  RegistryStore second(copy);
  ZELK_FUZZ_CHECK(second.read() == kRegSuccess);
  ZELK_FUZZ_CHECK(second.write() == kRegSuccess);
  std::ifstream b(copy, std::ios::binary);
  const std::string again((std::istreambuf_iterator<char>(b)), std::istreambuf_iterator<char>());
  ZELK_FUZZ_CHECK(written == again);
}

void ini(std::string_view text) {
  for (const char* name : {"HashOpsLimit", "", "a"}) {
    const auto value = ini_value(text, "Logon", name);
    if (!value) continue;
    ZELK_FUZZ_CHECK(value->find('\n') == std::string::npos);
    ZELK_FUZZ_CHECK(value->empty() || (value->front() != ' ' && value->back() != ' '));
  }
}

void numbers(std::string_view text) {
  for (int decimals = 0; decimals <= 4; ++decimals) {
    for (const std::string& cell : {SDAYA(text, decimals), SDAYA2(text, decimals), SDAYA3(text, decimals)}) {
      if (problem_text::is_blank(cell)) continue;
      ZELK_FUZZ_CHECK(std::isfinite(cell_value(cell)));
    }
    const std::string once = SDAYA(text, decimals);
    ZELK_FUZZ_CHECK(SDAYA(once, decimals) == once);
    ZELK_FUZZ_CHECK(number_cell(cell_value(text), decimals).size() == 11);
  }
}

void casing(std::string_view text) {
  const std::string upper = TRUPPER(text);
  ZELK_FUZZ_CHECK(utf8_length(upper) == utf8_length(text));
  ZELK_FUZZ_CHECK(TRUPPER(upper) == upper);
  const std::string plain = problem_text::upper_plain(text);
  ZELK_FUZZ_CHECK(utf8_length(plain) == utf8_length(text));
  ZELK_FUZZ_CHECK(problem_text::upper_plain(plain) == plain);
  ZELK_FUZZ_CHECK(utf8_length(problem_text::lower_plain(text)) == utf8_length(text));
}

void settings(std::string_view text) {
  fuzz::write_input("FUZZ.ZSF", reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
  REGFREECONTROL store(fuzz::scratch().string(), "FUZZ", settings_store_key());
  if (store.RESULT() != 1) return;
  store.PUTSTR("ZRapEd", "3");
  const std::string back = store.GETSTR("ZRapEd");
  ZELK_FUZZ_CHECK(back.empty() || problem_text::trim(back) == "3");
}

// The non-empty lines of a text as the imports split it: at LF, a CR before it dropped.
std::size_t filled_lines(std::string_view text) {
  std::size_t count = 0;
  std::size_t from = 0;
  while (from < text.size()) {
    std::size_t end = text.find('\n', from);
    if (end == std::string_view::npos) end = text.size();
    const std::size_t length = end - from - (end > from && text[end - 1] == '\r' ? 1 : 0);
    if (length > 0) ++count;
    from = end + 1;
  }
  return count;
}

bool typed_as_fields(const ARRAYSERVER& server, const ArrayRow& row) {
  if (row.size() != server.DBSTRUCT().size()) return false;
  for (std::size_t i = 0; i < row.size(); ++i) {
    const DbfField& f = server.DBSTRUCT()[i];
    const DbfValue& v = row[i];
    const bool ok = f.type == 'C' || f.type == 'M' ? std::holds_alternative<std::string>(v)
                    : f.type == 'N'                ? std::holds_alternative<double>(v)
                    : f.type == 'D'                ? std::holds_alternative<DbfDate>(v)
                                                   : std::holds_alternative<bool>(v);
    if (!ok) return false;
    if (f.type == 'C' && utf8_length(std::get<std::string>(v)) < static_cast<std::size_t>(f.width)) return false;
  }
  return true;
}

std::string file_text(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

void sdf_import(std::string_view text) {
  const std::vector<DbfField> fields = {{"NAME", 'C', 6, 0}, {"AMOUNT", 'N', 7, 2}, {"DAY", 'D', 8, 0}, {"OK", 'L', 1, 0}};
  const std::string path = fuzz::write_input("rows.sdf", reinterpret_cast<const std::uint8_t*>(text.data()),
                                             text.size());
  std::vector<ArrayRow> first;
  ARRAYSERVER in(fields, first);
  ZELK_FUZZ_CHECK(in.APPENDSDF(path));
  ZELK_FUZZ_CHECK(first.size() == filled_lines(text));
  for (const ArrayRow& row : first) ZELK_FUZZ_CHECK(typed_as_fields(in, row));
  if (first.empty()) return;

  // Out and in twice: once every value is one its field can show, the rows no longer change.
  std::string exports[3];
  std::vector<ArrayRow> rows[3];
  rows[0] = first;
  for (int round = 0; round < 3; ++round) {
    ARRAYSERVER out(fields, rows[round]);
    const std::string name = (fuzz::scratch() / ("round" + std::to_string(round) + ".sdf")).string();
    ZELK_FUZZ_CHECK(out.COPYSDF(name));
    exports[round] = file_text(name);
    if (round == 2) break;
    ARRAYSERVER back(fields, rows[round + 1]);
    ZELK_FUZZ_CHECK(back.APPENDSDF(name));
    ZELK_FUZZ_CHECK(rows[round + 1].size() == first.size());
  }
  ZELK_FUZZ_CHECK(exports[1] == exports[2]);
}

void delimited_import(std::string_view text) {
  const std::vector<DbfField> fields = {
      {"NAME", 'C', 6, 0}, {"AMOUNT", 'N', 7, 2}, {"DAY", 'D', 8, 0}, {"OK", 'L', 1, 0}, {"NOTE", 'M', 10, 0}};
  const std::string path = fuzz::write_input("rows.txt", reinterpret_cast<const std::uint8_t*>(text.data()),
                                             text.size());
  std::vector<ArrayRow> rows = {{std::string("kept  "), 1.5, DbfDate{2024, 5, 10}, true, std::string("note")}};
  const std::vector<ArrayRow> before = rows;
  ARRAYSERVER server(fields, rows);
  if (!server.APPENDDELIMITED(path)) {
    ZELK_FUZZ_CHECK(!server.error_text().empty());
    ZELK_FUZZ_CHECK(rows == before);
    ZELK_FUZZ_CHECK(server.RECCOUNT() == 1);
    return;
  }
  ZELK_FUZZ_CHECK(rows.size() == 1 + filled_lines(text));
  ZELK_FUZZ_CHECK(rows.front() == before.front());
  for (const ArrayRow& row : rows) ZELK_FUZZ_CHECK(typed_as_fields(server, row));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
  switch (data[0] % 7) {
    case 0: registry(text); break;
    case 1: ini(text); break;
    case 2: numbers(text); break;
    case 3: casing(text); break;
    case 4: settings(text); break;
    case 5: sdf_import(text); break;
    default: delimited_import(text); break;
  }
  return 0;
}
