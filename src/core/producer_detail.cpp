/*
 * Builds the two-column producer-detail lines. The left column is the operations record whose
 * trimmed code equals CISLKODU; the right column is the registry row whose file name equals the
 * problem file's. Each table is opened into its global slot and guarded by a SlotCloser, and the
 * operations table is closed before the registry is scanned. The scans also store the producer,
 * the operation heading and the registered name in the shared globals.
 */
#include "core/producer_detail.h"

#include "shell_api/shell_state.h"
#include "core/data/data_openers.h"
#include "core/file_helpers.h"
#include "core/folders.h"
#include "core/problem/active_problem.h"
#include "core/problem/problem_text.h"

namespace zelk {
namespace {

using problem_text::pad_right;
using problem_text::trim;

constexpr std::size_t kOperationWidth = 35;
constexpr std::size_t kRegistryWidth = 45;

// Closes a slot's table on every way out, so the next opener finds the slot free.
struct SlotCloser {
  DbServerPtr& slot;
  ~SlotCloser() {
    if (slot) slot->close();
    slot.reset();
  }
};

std::vector<std::string> operation_lines() {
  std::vector<std::string> lines;
  DBSERVERR& t = *OISLSERVER;
  for (t.go_top(); !t.eof(); t.skip()) {
    // Only the first row whose trimmed OPERCODE equals CISLKODU is used; the loop breaks after it.
    if (trim(t.get_string("OPERCODE")) != CISLKODU) continue;
    lines.push_back("Operation code: " + t.get_string("OPERCODE"));
    lines.push_back("Producer: " + t.get_string("PRODUCER"));
    const std::string producer = trim(t.get_string("PRODUCER"));
    CURETICI = producer;
    // With CISLKODU "Base" and producer "P1", this gives "BASE OPERATION (P1)".
    CISLBASLIK = problem_text::upper_plain(CISLKODU + " Operation") + " (" + producer + ")";
    lines.push_back("Adress-1: " + t.get_string("ADRESS1"));
    lines.push_back("Adress-2: " + t.get_string("ADRESS2"));
    lines.push_back("Adress-3: " + t.get_string("ADRESS3"));
    lines.push_back("Post code: " + t.get_string("POSTCODE"));
    lines.push_back("GSM: " + t.get_string("TELNUMBR"));
    lines.push_back("Fax: " + t.get_string("FAXNUMBR"));
    lines.push_back("e-mail: " + t.get_string("EMAIL"));
    break;
  }
  return lines;
}

std::vector<std::string> registry_lines(const std::string& file_name, char type) {
  const bool mixed = type == 'K';
  std::vector<std::string> lines;
  DBSERVERR& t = *OFKSERVER;
  for (t.go_top(); !t.eof(); t.skip()) {
    // Exact letters: the registry's own lookup ignores case, this one does not.
    if (trim(t.get_string("DATA_FNAME")) != file_name) continue;
    lines.push_back((mixed ? "Mixed feed code: " : "Ration kodu: ") + trim(t.get_string("FEED_KOD")));
    const std::string name = trim(t.get_string("FEED_NAME"));
    lines.push_back((mixed ? "Mixed feed name: " : "Ration name: ") + name);
    CFKADI = name;
    lines.push_back("File name: " + trim(t.get_string("DATA_FNAME")));
    break;
  }
  // A missing row still gives one line, so the right column always has text.
  if (lines.empty()) {
    lines.push_back(mixed ? "Mixed feed code: This mixed feed has no registration..."
                          : "Ration code: This ration has no registration... ");
  }
  return lines;
}

}  // namespace

std::vector<std::string> URETICIDETAYI(std::string_view problem_path, char type) {
  if (!IDSERVEROPEN()) return {};
  // Each closer is set up right after its opener succeeds, so a failing registry opener still
  // closes the operations table.
  SlotCloser operations{OISLSERVER};
  if (!FKDATAFOPEN()) return {};
  SlotCloser registry{OFKSERVER};

  const std::vector<std::string> left = operation_lines();
  operations.slot->close();
  operations.slot.reset();
  const std::vector<std::string> right = registry_lines(GETFILENAME(problem_path), type);

  std::vector<std::string> out;
  // Rows are paired by index. With 9 operation lines and 3 registry lines, the last 6 rows get a
  // blank right column.
  const std::size_t n = std::max(left.size(), right.size());
  for (std::size_t i = 0; i < n; ++i) {
    const std::string a = i < left.size() ? left[i] : std::string();
    const std::string b = i < right.size() ? right[i] : std::string();
    out.push_back(pad_right(a, kOperationWidth) + " " + pad_right(b, kRegistryWidth));
  }
  return out;
}

std::vector<std::string> URETICIDETAYI() {
  const std::string path = OAKTSERVER ? OAKTSERVER->path() : std::string();
  const auto& header = active_problem().AAKTPARM;
  // The type is the first character of the first header entry, or 'K' when there is none.
  const char type = header.empty() || header[0].empty() ? 'K' : header[0][0];
  return URETICIDETAYI(path, type);
}

}  // namespace zelk
