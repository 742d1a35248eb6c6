// DBSERVERR: the table server of every plain data table (registry, operations, nutrient
// definitions, settings, problem files, users, ration files). It is the DBF layer's table with one
// difference: APPEND retries while the table is busy (every 100 ms for 5 seconds, then a
// Retry/Cancel box after each failed attempt).
//
// Servers are shared: a global slot and every window that took the server from it hold the same
// std::shared_ptr, and the table closes when the last holder lets it go.
#pragma once

#include <memory>
#include <string>

#include "platform/dbf/dbf_table.h"

namespace zelk {

class DBSERVERR : public DbfTable {
 public:
  // Opens the table; a failure stays in status(), which every caller tests right away.
  bool INIT(const std::string& path, bool shared, bool read_only, DbfFileSystem* fs = nullptr);
  // Appends a blank record with the retry. False when the user gave up.
  bool APPEND(bool release_locks = true);
  // The label the append box shows: the table's file name.
  std::string label() const;
};

using DbServerPtr = std::shared_ptr<DBSERVERR>;

// "Error: " + caption + CR LF + description of the table's status, or "?" when it has none.
std::string append_error_text(const DbfTable& table);

}  // namespace zelk
