/*
 * Prepares the data root at start-up. The order is the user table check; the root with its Data
 * and work folders; the operations table; the ZEKFEEDKOD table; then the feed libraries, starter
 * data and example problems. Only a root or Data folder that cannot be made stops the sequence;
 * the results of the other steps are dropped.
 */
#include "operations/operations_start.h"

#include <filesystem>
#include <system_error>

#include "core/data/data_file_access.h"
#include "core/file_helpers.h"
#include "core/folders.h"
#include "core/library/feed_library_layouts.h"
#include "core/library/starter_data.h"
#include "core/problem/example_problems.h"
#include "core/messages.h"
#include "operations/operations_table.h"
#include "operations/user_table.h"
#include "platform/dbf/dbf_table.h"

namespace zelk {
namespace {

bool make_folder(const std::string& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  // Success means the folder exists afterwards, so an existing folder passes even if the call set
  // an error. Otherwise the folder and the error text are shown.
  if (std::filesystem::is_directory(folder)) return true;
  MESS2(folder + "\r\n" + error.message());
  return false;
}

bool create_if_missing(const std::string& path, const FieldList& fields) {
  if (existing_data_file(path)) return true;
  // DbfTable::create signals failure with a true result, hence the negation.
  return !DbfTable::create(path, fields);
}

}  // namespace

bool create_missing_libraries(const std::string& folder) {
  bool all = true;
  for (FeedLibrary library : kAllFeedLibraries) {
    const FeedLibraryInfo& info = feed_library_info(library);
    // all stands after the call, so each table is still attempted after an earlier failure.
    all = create_if_missing(folder + "/" + info.table_file, feed_library_fields(library)) && all;
    all = create_if_missing(folder + "/" + info.definition_file, nutrient_definition_fields()) && all;
  }
  return all;
}

void operations_start_checks() {
  KONTPWDBF();
  if (!make_folder(CDATAROOT) || !make_folder(CDATAROOT + "/Data")) return;
  // The reports, exports and rebuilds write here; each writer makes its folder again when it is gone.
  for (const char* folder : kDataRootWorkFolders) make_private_folder(CDATAROOT + "/" + folder);
  ISISLETMEEXIST();
  TEMRASDBFKONT();
  if (!create_missing_libraries(CDATAROOT)) MESS2("The feed libraries could not be created in " + CDATAROOT);
  fill_starter_data(CDATAROOT);
  write_missing_examples(CDATAROOT + "/Data");
}

}  // namespace zelk
