# Writes the shipped starter data (the readable files under data/starter) into one C++ source, so the
# program carries them without installing data files. Run as a script:
#   cmake -DSOURCE_DIR=<data/starter> -DOUTPUT=<file.cpp> -P EmbedStarterData.cmake
# Each file becomes a byte array: no text inside a file can end a literal early.
file(GLOB_RECURSE files RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/*.csv" "${SOURCE_DIR}/*.txt")
list(SORT files)
set(body "// Generated from data/starter by cmake/EmbedStarterData.cmake; edit the data files instead.\n")
string(APPEND body "#include \"core/library/starter_files.h\"\n\n#include <array>\n\nnamespace zelk {\nnamespace {\n")
set(table "")
set(index 0)
foreach(name IN LISTS files)
  file(READ "${SOURCE_DIR}/${name}" hex HEX)
  string(LENGTH "${hex}" hex_length)
  math(EXPR size "${hex_length} / 2")
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
  string(APPEND body "constexpr unsigned char kFile${index}[] = {\n${bytes}0};\n")
  string(APPEND table "    StarterFile{\"${name}\", std::string_view(reinterpret_cast<const char*>(kFile${index}), ${size})},\n")
  math(EXPR index "${index} + 1")
endforeach()
string(APPEND body "\n}  // namespace\n\nstd::span<const StarterFile> starter_files() {\n")
string(APPEND body "  static const std::array<StarterFile, ${index}> files{{\n${table}  }};\n  return files;\n}\n\n}  // namespace zelk\n")
file(WRITE "${OUTPUT}.new" "${body}")
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")
