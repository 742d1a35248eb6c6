// The table layer on any bytes given as a DBF file.
// Properties:
//  1. Opening either succeeds or refuses with a status; nothing crashes or reads out of bounds.
//  2. Every field of every record reads; a number reads as a finite value or as empty.
//  3. An append either adds exactly one record or is refused with a status.
//  4. A pack that succeeds leaves exactly the records that were not marked deleted.
#include <cmath>
#include <variant>

#include "fuzz_support.h"
#include "platform/dbf/dbf_table.h"

using namespace zelk;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string path = fuzz::write_input("input.dbf", data, size);
  DbfTable table;
  if (!table.open(path)) {
    ZELK_FUZZ_CHECK(table.has_status());
    return 0;
  }
  const std::uint32_t count = table.record_count();
  std::uint32_t live = 0;
  for (std::uint32_t r = 1; r <= count; ++r) {
    if (!table.go_to(r)) break;
    if (!table.deleted()) ++live;
    for (int pos = 1; pos <= table.field_count(); ++pos) {
      const DbfValue value = table.get(pos);
      if (const double* number = std::get_if<double>(&value)) ZELK_FUZZ_CHECK(std::isfinite(*number));
    }
  }
  if (table.append()) {
    ZELK_FUZZ_CHECK(table.record_count() == count + 1);
    ++live;
    if (table.field_count() > 0) table.put(1, DbfValue(std::string("x")));
  } else {
    ZELK_FUZZ_CHECK(table.has_status());
  }
  if (table.pack()) {
    ZELK_FUZZ_CHECK(table.close());
    DbfTable packed;
    ZELK_FUZZ_CHECK(packed.open(path));
    ZELK_FUZZ_CHECK(packed.record_count() == live);
  }
  return 0;
}
