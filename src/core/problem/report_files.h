// Report tables and report files. Every report is first a text written to a file; the solution
// reports also fill the report tables from which the HTML export builds its page.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/channel/user_channel.h"

namespace zelk {

// A report table: rows of cell texts already padded to their column widths. No value means the
// last reset was for a summary and the table is not in use; readers find no rows in it.
using ReportTable = std::optional<std::vector<std::vector<std::string>>>;

inline ReportTable AOZETBAS1, AOZETBAS2, AOZETBAS3, AOZETBAS4, AOZETBAS5, AOZETBAS6, AOZETBAS7;
inline ReportTable AOZETSAT1, AOZETSAT2, AOZETSAT3, AOZETSAT4, AOZETSAT5, AOZETSAT6, AOZETSAT7;
// TRUE when the tables were last reset for a summary report (only table 1 in use).
inline bool LOZETKISA = false;
// Path and text of the report written last.
inline std::string CSONRAPDOSYA;
inline std::string CSONRAPMETIN;

// Heading and data rows of table n (1 to 7).
ReportTable& report_heading(int n);
ReportTable& report_rows(int n);

// Resets the fourteen tables: a summary leaves table 1 empty and the others without value; a full
// report leaves all fourteen empty.
void SETOZET(bool summary);

// Writes the report text to the file, unchanged (UTF-8, no added line end), replacing any earlier
// content in one step, so that a crash never leaves half a report. TRUE and the report recorded as
// the last one; FALSE after an error box, the previous last report kept.
bool RFILEANDTEXT(WindowHandle owner, const std::string& path, const std::string& text);

// The one place every report file is named. A report lies beside its problem file under the same
// name with ".TXT" (`problem_path` empty: the open problem file). Reports for the word processor go
// to the user's own report folder ("C:\ZELK_PData" under the folder rule), named after the problem
// file with every blank as "_"; the folder is created owner-only when missing. Empty when that folder
// cannot be created (the write then fails with its message).
std::string report_file_path(const std::string& problem_path, bool word_processor);
// The user's own report folder.
std::string user_report_folder();

// The file name of a problem file without folder and extension, and its folder without the last
// separator. A "\" in a stored name counts as "/".
std::string problem_file_name(std::string_view path);
std::string problem_file_dir(std::string_view path);
// The same for the open problem file (OAKTSERVER); empty while none is open.
std::string PROBFILENAME();
std::string PROBFILEDIR();

}  // namespace zelk
