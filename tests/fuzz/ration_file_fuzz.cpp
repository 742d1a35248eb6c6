// A ration file (.MAK) read from any bytes, as the evaluation window reads one named on the command line
// or picked from any folder.
// Properties:
//  1. Reading either refuses at the table layer or gives rows, a description and inputs; nothing crashes.
//  2. The inputs have their animal's layout: none, a calf's 4 or the others' 32 items.
//  3. Every input is one element of its stored text (no comma splits one); written into a new ration
//     file and read back, the inputs keep their number.
#include "formulation/nrc2001_ration.h"
#include "fuzz_support.h"
#include "platform/dbf/dbf_table.h"

using namespace zelk;

namespace {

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
  // A code or text the new file's fields cannot hold is refused with a status: nothing to compare then.
  const bool written = nrc01::write_ration_table(out, file);
  out.close();
  if (!written) return 0;
  DbfTable back;
  ZELK_FUZZ_CHECK(back.open(copy));
  const nrc01::RationFile again = nrc01::read_ration_table(back);
  ZELK_FUZZ_CHECK(layout_ok(again.inputs));
  if (!file.inputs.empty()) ZELK_FUZZ_CHECK(again.inputs.size() == file.inputs.size());
  return 0;
}
