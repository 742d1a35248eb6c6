// The example problems the formulation samples draw: a fixture copied under HOME (into a folder with a
// blank and Turkish letters) and loaded as the active problem, its matrix its own.
#pragma once

#include <QDir>
#include <filesystem>

#include "app_core/shell_state.h"
#include "core/problem/active_problem.h"
#include "core/problem/problem_load.h"
#include "platform/dbf/dbf_table.h"
#include "solver/solver_globals.h"

namespace zelk::render {

inline bool load_sample_problem(const char* folder, const char* file) {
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
  active_problem().NCOZSAY = 0;
  G_COZUM_DURUM.clear();
  NONCMALIYET = NCOZTOPLAM = NONCTOPLAM = 0.0;
  LFEDRATION = false;
  LMATREADY = true;
  return true;
}

}  // namespace zelk::render
