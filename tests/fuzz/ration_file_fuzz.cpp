// A ration file (.MAK) read from any bytes, as the evaluation window reads one named on the command line
// or picked from any folder.
// Properties:
//  1. Reading either refuses at the table layer or gives rows, a description and inputs; nothing crashes.
//  2. The inputs have their animal's layout: none, a calf's 4 or the others' 32 items.
//  3. Every input is one element of its stored text (no comma splits one); written into a new ration
//     file and read back, the inputs keep their number.
//  4. A write into the standard layout either refuses (a code, name or cell the fields cannot hold) or
//     keeps every row: read back, the codes, names and cells are those written.
#include "core/problem/problem_text.h"
#include "formulation/nrc2001_ration.h"
#include "fuzz_support.h"
#include "platform/dbf/dbf_table.h"

using namespace zelk;

namespace {

bool same_rows(const std::vector<nrc01::RationRow>& a, const std::vector<nrc01::RationRow>& b) {
  if (a.size() != b.size()) return false;
  auto t = [](const std::string& text) { return problem_text::trim(text); };
  for (std::size_t k = 0; k < a.size(); ++k) {
    if (a[k].code != b[k].code || t(a[k].name) != t(b[k].name) || t(a[k].amount) != t(b[k].amount) ||
        t(a[k].percent) != t(b[k].percent) || t(a[k].price) != t(b[k].price)) {
      return false;
    }
  }
  return true;
}

bool layout_ok(const std::vector<DbfValue>& inputs) {
  return inputs.empty() || inputs.size() == nrc01::kCalfInputs || inputs.size() == nrc01::kAnimalInputs;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string path = fuzz::write_input("input.MAK", data, size);
  DbfTable table;
  if (!table.open(path)) return 0;
  const nrc01::RationFile file = nrc01::read_ration_table(table);
  table.close();
  ZELK_FUZZ_CHECK(layout_ok(file.inputs));
  if (!file.inputs.empty()) {
    ZELK_FUZZ_CHECK(nrc01::split_elements(nrc01::inputs_text(file.inputs)).size() == file.inputs.size());
  }

  const std::string copy = (fuzz::scratch() / "copy.MAK").string();
  std::error_code ec;
  std::filesystem::remove(copy, ec);
  ZELK_FUZZ_CHECK(!DbfTable::create(copy, nrc01::ration_file_fields()));
  DbfTable out;
  ZELK_FUZZ_CHECK(out.open(copy));
  // A code or text the new file's fields cannot hold is refused: nothing to compare then.
  const bool refused = nrc01::ration_save_misfit(out, file).has_value();
  const bool written = nrc01::write_ration_table(out, file);
  out.close();
  ZELK_FUZZ_CHECK(!(refused && written));
  if (!written) return 0;
  DbfTable back;
  ZELK_FUZZ_CHECK(back.open(copy));
  const nrc01::RationFile again = nrc01::read_ration_table(back);
  ZELK_FUZZ_CHECK(again.refused.empty());
  ZELK_FUZZ_CHECK(same_rows(again.rows, file.rows));
  ZELK_FUZZ_CHECK(layout_ok(again.inputs));
  if (!file.inputs.empty()) ZELK_FUZZ_CHECK(again.inputs.size() == file.inputs.size());
  return 0;
}
