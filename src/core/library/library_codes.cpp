#include "core/library/library_codes.h"

namespace zelk {

long long library_code_limit(const DbfField& code_field) {
  // A numeric field with decimals keeps a point and the decimals beside the whole number.
  const int digits = code_field.type == 'N' && code_field.decimals > 0 ? code_field.width - code_field.decimals - 1
                                                                         : code_field.width;
  long long limit = 1;
  // Eighteen digits already pass any row count.
  for (int digit = 0; digit < digits && digit < 18; ++digit) limit *= 10;
  return limit - 1;
}

bool library_code_fits(const DbfField& code_field, long long code) {
  return code >= 0 && code <= library_code_limit(code_field);
}

}  // namespace zelk
