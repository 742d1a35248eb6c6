// The starter data the program ships: the readable files of data/starter (nutrient definitions,
// starter libraries and example problems), compiled in at build time.
#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace zelk {

struct StarterFile {
  std::string_view name;     // path under data/starter, "/"-separated
  std::string_view content;  // the file's bytes
};

// Every shipped file, sorted by name.
std::span<const StarterFile> starter_files();

// The content of one shipped file; none when no file has that name.
inline std::optional<std::string_view> starter_file(std::string_view name) {
  for (const StarterFile& file : starter_files()) {
    if (file.name == name) return file.content;
  }
  return std::nullopt;
}

}  // namespace zelk
