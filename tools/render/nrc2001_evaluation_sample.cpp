// The NRC 2001 ration evaluation window after a lactating cow's Get Report with every section ticked, its
// matrix viewer of the ration's feeds, and the total-amount dialog.
#include <QLineEdit>
#include <filesystem>
#include <memory>

#include "core/folders.h"
#include "formulation/nrc2001_ration.h"
#include "formulation/ui/ornek_coz_wind.h"
#include "library_sample_data.h"
#include "render_sample.h"

namespace {

using namespace zelk;

// A lactating cow and four feeds of the sample library, on the dry-matter basis.
std::string write_ration_file() {
  render::write_library_sample(FeedLibrary::Nrc2001);
  CDATAPATH = CDATAROOT + "/render_data";
  std::filesystem::create_directories(CDATAPATH);
  nrc01::RationFile file;
  // amounts and names are parallel, and the codes are k+1, so the four rows have codes 1 to 4.
  const double amounts[] = {7.5, 6.0, 5.5, 3.0};
  const char* names[] = {"Arpa", "Mısır", "Buğday kepeği", "Soya küspesi"};
  for (int k = 0; k < 4; ++k) {
    nrc01::RationRow row;
    row.code = k + 1, row.name = names[k], row.amount = nrc01::text11(amounts[k], 3);
    // Prices are 4.5, 5.5, 6.5 and 7.5, each with two decimals.
    row.price = nrc01::text11(4.5 + k, 2);
    file.rows.push_back(row);
  }
  // All kAnimalInputs entries are set blank first, so the index writes below land in range. The
  // cow list fills indexes 0 to 15, and 16 to 18, 23 and 24 stay blank.
  file.inputs.assign(nrc01::kAnimalInputs, DbfValue{});
  const char* cow[] = {"Lactating Cow", "60", "650", "100", "3", "24", "13", "680", ".F.", "43", ".F.", "Holstein",
                       "20", "18", "5", ".F."};
  for (std::size_t i = 0; i < std::size(cow); ++i) file.inputs[i] = std::string(cow[i]);
  file.inputs[19] = std::string("Clean/Dry"), file.inputs[20] = std::string("None");
  file.inputs[21] = std::string("1.5"), file.inputs[22] = std::string(".T.");
  file.inputs[25] = std::string("150"), file.inputs[26] = std::string("3"), file.inputs[27] = std::string("35");
  file.inputs[28] = std::string("3.6"), file.inputs[29] = std::string("3.1"), file.inputs[30] = std::string(".T.");
  file.inputs[31] = std::string("4.85");
  // The description is derived from the inputs, so it has to come after they are all set.
  file.description = nrc01::description_lines(file.inputs);
  const std::string path = CDATAPATH + "/COW.MAK";
  // The table is created with the ration fields and then opened. If opening fails, no rows are
  // written, but the path is still returned and opened by the window.
  DbfTable::create(path, nrc01::ration_file_fields());
  DbfTable table;
  if (table.open(path)) {
    nrc01::write_ration_table(table, file);
    table.close();
  }
  return path;
}

std::unique_ptr<ORNEK_COZ_WIND> cow_window() {
  const std::string path = write_ration_file();
  auto window = std::make_unique<ORNEK_COZ_WIND>(nullptr);
  window->resize(1400, 640);
  // DOOPENFILE reads the file just written, so the window shows this cow and these four feeds.
  window->DOOPENFILE(path);
  return window;
}

std::unique_ptr<QWidget> evaluation_after_report() {
  auto window = cow_window();
  window->PBYYUZ();
  window->PBSECKALDIR();
  window->PBRAPOR();
  return window;
}

std::unique_ptr<QWidget> matrix_viewer() {
  auto window = cow_window();
  // Only the viewer is drawn; the window opens the file and supplies its records.
  auto viewer = std::make_unique<OMAT_SHOW_WIND>(nullptr, window->records());
  viewer->resize(1100, 520);
  return viewer;
}

std::unique_ptr<QWidget> total_dialog() {
  // The arguments are the dialog's name, title, label and two button captions.
  auto dialog = std::make_unique<EntryDialog>(nullptr, "TOP_DEGISTIR_WIN", "Enter/Change Total Amount",
                                              "Total amount (Kg/day):", "&Ok", "&Cancel");
  // The text is padded to eleven characters like the other amount cells.
  dialog->edit()->setText(QStringLiteral("     22.500"));
  return dialog;
}

}  // namespace

ZELK_RENDER_SAMPLE("nrc2001_evaluation_after_report", [] { return evaluation_after_report(); });
ZELK_RENDER_SAMPLE("nrc2001_evaluation_matrix_viewer", [] { return matrix_viewer(); });
ZELK_RENDER_SAMPLE("nrc2001_evaluation_total_dialog", [] { return total_dialog(); });
