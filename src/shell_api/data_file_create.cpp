/*
 * Creates an empty problem file with the field layout picked by the kind number and tells the user
 * when creation fails.
 */
#include "shell_api/data_file_create.h"

#include "core/messages.h"
#include "core/problem/problem_file.h"

namespace zelk {

bool DATAFILECREATE(const std::string& file_name, int kind) {
  // Only kind 3 gets the ration-copy fields; every other number gets the problem file's fields.
  const auto fields = kind == 3 ? ZTMR_DATAFILESTRUCT() : DATAFILESTRUCT();
  if (DbfTable::create(file_name, fields)) {
    ERRMESS(WindowHandle{}, file_name + " file could not be created...");
    return false;
  }
  return true;
}

}  // namespace zelk
