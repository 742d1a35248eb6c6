// The openers of the shared data tables and their global server slots.
//
// Rules:
//  1. Every opener opens its table exclusively and for writing, after making a read-only file
//     writable, and reports a missing or unopenable file in the program's own words, naming it.
//  2. A slot shares its server with whoever took it from the slot; the table closes when the last
//     holder lets it go. An opener first lets go of what its slot held, so a slot that is simply
//     overwritten leaks no exclusive lock, while a table that another holder still has open cannot be
//     opened a second time: that open fails with the opener's message.
//  3. After a failed open the slot is empty.
//  4. An operation code becomes part of a path only when it names an entry inside its folder.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/data/db_server_r.h"
#include "core/library/crypt_db_server.h"
#include "core/library/feed_library_layouts.h"

namespace zelk {

inline DbServerPtr OFKSERVER;      // formula registry of the current operation
inline DbServerPtr OISLSERVER;     // operations table ZPRO_ISLETME.DBF
inline CryptServerPtr ORMSERVER;   // the open feed library, any kind
inline DbServerPtr OBMSERVER;      // the open nutrient-definition table
// Columns before the first nutrient column of the library in ORMSERVER.
inline std::uint16_t WRMKEYCOLS = 0;
// Index file of the registry opened last.
inline std::string CFKINDEX;

bool FKDATAFOPEN();
bool IDSERVEROPEN();
bool RMDATAFOPEN(const std::string& path);
bool FUSRMDFOPEN();
bool NRCFLIBOPEN();
bool NASRMDFOPEN();
bool BMDATAFOPEN(const std::string& path);
bool BMDATAFOPEN2();
bool FUSBMDFOPEN();
bool NASBMDFOPEN();

// Rebuild the registry index of OFKSERVER in place / after erasing the index file.
bool QVREINDEX();
bool QVREINDEXX();

// The registry table and its index file for the current operation. `valid` is false when the
// operation's code cannot name a file; the paths are then empty.
struct RegistryPaths {
  std::string table;
  std::string index;
  bool base = false;
  bool valid = true;
};
RegistryPaths registry_paths();
// The "Warning..." box with the information icon that reports a missing data file.
void show_file_not_found(const std::string& text);
// Tells the user that the current operation's code cannot be used as a file name.
void report_unusable_operation_code();

// What the library openers do to a freshly opened library server besides the open: the plain
// columns and key they assign. The converter of plain libraries applies the same to its new table.
void apply_library_opener_rules(CRYPTDBSERVER& server, FeedLibrary library);

}  // namespace zelk
