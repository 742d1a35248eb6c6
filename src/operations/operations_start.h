// What the start-up runs for operations and users before the log-on. A fresh machine ends here with
// everything a log-on needs: the data root and its formula folder, the operations table with "Base",
// the user table with its default user, the Base formula registry, the feed libraries with their
// nutrient definitions and starter feeds, and the example problems. Nothing existing is replaced.
#pragma once

#include <string>

namespace zelk {

// The ten library tables (five libraries, each with its nutrient definitions), in the order a new
// operation copies them.
inline constexpr const char* kOperationLibraryFiles[] = {
    "MATNRC7.DBF",     "ZMKBMDESC7.DBF", "MATKUMAD7.DBF",  "ZTMRBMDESC7.DBF", "ZNRC01KUMAD.DBF",
    "ZNRC01BMDESC.DBF", "IFUSKUMAD.DBF", "IFUSBMDESC.DBF", "NASEMKUMAD.DBF",  "NASEMBMDESC.DBF"};

// The data root's folders the reports, exports and library rebuilds write into, made at every start.
inline constexpr const char* kDataRootWorkFolders[] = {"Temp_Data", "Html_Out", "PDF_Out", "Excel_Out", "Logo_In"};

// Creates the library tables missing from `folder` as empty tables of their layouts. False when one
// could not be made (the others are still tried); shows no message.
bool create_missing_libraries(const std::string& folder);

// The checks of the start-up in their order: the user table, the data root and its work folders, the operations table,
// the Base registry, the Base libraries with their starter data, the example problems the Base
// registry names. Results are not returned: the log-on reports again what it
// cannot open.
void operations_start_checks();

}  // namespace zelk
