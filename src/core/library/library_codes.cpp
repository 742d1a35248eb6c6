#include "core/library/library_codes.h"

namespace zelk {

bool library_code_fits(const DbfField& code_field, long long code) {
  // A numeric field with decimals keeps a point and the decimals beside the whole number.
  const int digits = code_field.type == 'N' && code_field.decimals > 0 ? code_field.width - code_field.decimals - 1
                                                                         : code_field.width;
  long long limit = 1;
  for (int digit = 0; digit < digits && limit <= code; ++digit) limit *= 10;
  return code >= 0 && code < limit;
}

}  // namespace zelk
