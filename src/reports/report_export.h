// The three exports of the last solution report: the HTML page opened in the browser, the page printed
// to PDF by headless Chromium, and the page wrapped as a spreadsheet (.xls) file. Each export reads the
// clock once (ExportFiles) and leaves its HTML page in Html_Out.
//
// The browser is started from an argument list (no shell), with a fresh profile of its own, its
// background networking, sync, extensions and component updates off, and prints to a temporary name:
// the PDF is renamed into place only after the browser ended well and the file is a PDF, so a stale
// or half-written PDF is never opened. A browser that does not end in time is killed with everything
// it started.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "reports/report_file_names.h"

namespace zelk {

inline constexpr std::chrono::milliseconds kBrowserTimeout{60'000};

// The browser candidates found on PATH, in order of preference, without duplicates.
std::vector<std::string> installed_browsers();
// The browser's arguments (program first) to print `html` into `pdf` with the profile folder `profile`.
std::vector<std::string> browser_arguments(const std::string& browser, const std::string& html,
                                           const std::string& pdf, const std::string& profile);

// Prints the page to `pdf` with the first browser that succeeds. TRUE when a PDF stands at `pdf`;
// FALSE after "HATA: PDF oluşturulamadı". Any older file of that name is deleted first.
bool CONVERTWITHANYBROWSER(const std::string& html, const std::string& pdf,
                           std::chrono::milliseconds timeout = kBrowserTimeout);

// The spreadsheet wrapper around the page, every "<img" widened to the logo's small size. FALSE when
// the page cannot be read or the file cannot be written; TRUE after the notice about Excel's question.
bool HTMLTOEXCELWITHLOGOOPTIMIZED(const std::string& html, const std::string& xls);
// The wrapper's text for a page's text (lines end CR LF).
std::string excel_wrapper(const std::string& page);

// Size of the file in bytes; 0 when it cannot be read.
long long GETFILESIZE(const std::string& file);
bool FILEEXISTS(const std::string& file);

// The export commands of the viewers 4, 5 and 6. A failure ends in the box "The report could not be
// generated: " with the file that is missing.
void HTML_REPORT(const ExportFiles& files);
void PDF_REPORT(const ExportFiles& files, std::chrono::milliseconds timeout = kBrowserTimeout);
void EXCEL_REPORT(const ExportFiles& files);

}  // namespace zelk
