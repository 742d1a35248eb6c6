// The formula registry: one row per problem file of an operation (type, code, requirement system,
// name, file name), a DBF table with a unique index on the code. The Base registry lies in the data
// root under a fixed name; with several operations every other operation keeps its own, named after
// its code, in its folder. Every function here opens the registry and closes it before it returns.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/library/feed_library_layouts.h"

namespace zelk {

FieldList DATAKDBFSTRUCT();
// Creates an empty registry table at `path` (no index file).
bool CREATEDATAKDBF(const std::string& path);
// Makes sure the current operation's registry exists; a new Base registry gets the example rows.
bool FEEDKKONTROL();
// Makes sure the current operation's registry exists and has the five fields of its layout; a table
// of another layout is rebuilt with its rows carried over by field name.
void BASEFKCONTROL();
// Makes "Base" current and fills an empty Base registry with the example rows.
bool FILLTEMDBFWDATA();
// Deletes the current operation's registry table and its index file.
void FEEDKDBFSIL();
// {code, file name} of every row, both trimmed, in index order (one row per code).
std::vector<std::pair<std::string, std::string>> GETRASCFILE();
// TRUE when some row's file name equals `file_name` in Turkish upper case.
bool ISRFKAYITLI(const std::string& file_name);

struct RegistryExample {
  const char* type;
  const char* system;
  const char* code;
  const char* name;
  const char* file;
};
// The ten example rows a new Base registry receives, in order.
const std::vector<RegistryExample>& registry_examples();

}  // namespace zelk
