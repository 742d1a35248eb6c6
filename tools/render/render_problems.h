// The samples' problems: an example problem file of the test fixtures copied under the scratch HOME and
// loaded into the active problem with its own matrix.
#pragma once

#include <QDir>
#include <filesystem>
#include <string>

#include "shell_api/shell_state.h"
#include "core/problem/problem_load.h"
#include "platform/dbf/dbf_table.h"

namespace zelk::render {

// FALSE when the copy could not be opened (the sample then shows an empty problem).
inline bool load_fixture_problem(const std::string& file, const std::string& folder) {
  const std::filesystem::path dir = std::filesystem::path(QDir::homePath().toStdString()) / folder;
  std::filesystem::create_directories(dir);
  const std::filesystem::path path = dir / file;
  std::filesystem::copy_file(std::filesystem::path(ZELK_RENDER_FIXTURES) / "problems" / file, path,
                             std::filesystem::copy_options::overwrite_existing);
  // The example's own matrix, not the feed library's (another sample may have loaded the settings).
  LRMATRIS = false;
  DbfTable table;
  if (!table.open(path.string())) return false;
  AKTPRODIZOLUSTUR(WindowHandle{}, table);
  return true;
}

}  // namespace zelk::render
