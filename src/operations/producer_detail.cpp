/*
 * Builds the producer detail list from the operations table and the formula registry. It takes the
 * current operation's nine labelled fields and the registry lines for the open problem file. It
 * then closes both tables and pairs the two columns row by row.
 */
#include "operations/producer_detail.h"

#include <array>

#include "core/data/data_openers.h"
#include "core/file_helpers.h"
#include "core/folders.h"
#include "operations/operations_table.h"
#include "operations/ops_text.h"

namespace zelk {
namespace {

constexpr std::array<const char*, 9> kOperationLabels = {
    "İşletme Kodu: ", "İşletmeci: ", "Adres-1: ", "Adres-2: ", "Adres-3: ",
    "Posta Kodu: ",   "Tel: ",       "Fax: ",     "E-Mail: "};
const std::string kBlankLine(35, ' ');

void close_both() {
  // Both shared tables are closed and released, whether or not each one was opened.
  if (OISLSERVER) OISLSERVER->close();
  OISLSERVER.reset();
  if (OFKSERVER) OFKSERVER->close();
  OFKSERVER.reset();
}

std::vector<std::string> operation_lines() {
  std::vector<std::string> lines;
  for (OISLSERVER->go_top(); !OISLSERVER->eof(); OISLSERVER->skip()) {
    // The code is compared exactly with CISLKODU; no matching row gives no operation lines.
    if (ops_trim(OISLSERVER->get_string("OPERCODE")) != CISLKODU) continue;
    for (std::size_t i = 0; i < kOperationFields.size(); ++i) {
      lines.push_back(kOperationLabels[i] + ops_trim(OISLSERVER->get_string(kOperationFields[i])));
    }
    break;
  }
  return lines;
}

std::vector<std::string> formula_lines(const std::string& file_name) {
  std::vector<std::string> lines;
  for (OFKSERVER->go_top(); !OFKSERVER->eof(); OFKSERVER->skip()) {
    // The file name must equal DATA_FNAME exactly after trimming.
    if (ops_trim(OFKSERVER->get_string("DATA_FNAME")) != file_name) continue;
    lines.push_back("Mixed Feed/Ration Code: " + ops_trim(OFKSERVER->get_string("FEED_KOD")));
    lines.push_back("Mxed Feed/Ration Name: " + ops_trim(OFKSERVER->get_string("FEED_NAME")));
    lines.push_back("File Name: " + ops_trim(OFKSERVER->get_string("DATA_FNAME")));
    break;
  }
  // The formula column always has at least one line, so the list is never empty once both tables
  // have opened.
  if (lines.empty()) lines.push_back("This Mixed Feed/Ration has not registred yet!");
  return lines;
}

}  // namespace

std::vector<ProducerDetailRow> producer_detail_rows(std::string_view open_problem_path) {
  std::vector<ProducerDetailRow> rows;
  if (!IDSERVEROPEN()) return rows;
  if (!FKDATAFOPEN()) {
    close_both();
    return rows;
  }
  const std::vector<std::string> operation = operation_lines();
  const std::vector<std::string> formula = formula_lines(GETFILENAME(open_problem_path));
  close_both();
  // Example: nine operation lines and three formula lines give nine rows numbered " 1" to " 9".
  // Rows 4 to 9 carry 35 blanks in the formula column.
  const std::size_t count = std::max(operation.size(), formula.size());
  for (std::size_t i = 0; i < count; ++i) {
    rows.push_back({ops_right_number(static_cast<long>(i) + 1, 2), i < operation.size() ? operation[i] : kBlankLine,
                    i < formula.size() ? formula[i] : kBlankLine});
  }
  return rows;
}

}  // namespace zelk
