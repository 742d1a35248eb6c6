// The NASEM 2021 ration evaluation window after a lactating cow's Get Report with every section ticked,
// both pages of its animal dialog, and the matrix viewer of the ration's feeds.
#include <QTabWidget>
#include <filesystem>
#include <memory>

#include "core/folders.h"
#include "formulation/nasem_ration.h"
#include "formulation/sample_ration.h"
#include "formulation/ui/nas_sample_dwindow.h"
#include "formulation/ui/nrdcatle_nasem2021.h"
#include "library_sample_data.h"
#include "render_sample.h"

namespace {

using namespace zelk;

// The opening lactating cow and four feeds of the sample library, on the dry-matter basis.
std::string write_ration_file() {
  // Writes the sample library first, then points the global CDATAPATH at a render_data folder that
  // later samples also see.
  render::write_library_sample(FeedLibrary::Nasem21);
  CDATAPATH = CDATAROOT + "/render_data";
  std::filesystem::create_directories(CDATAPATH);
  // The three arrays are parallel: row k takes amounts[k], names[k] and codes[k], so the first row
  // has amount 9.0 and code 5.
  const double amounts[] = {9.0, 6.0, 4.5, 2.5};
  const char* names[] = {"Yonca kuru otu", "Mısır", "Arpa", "Soya küspesi"};
  const int codes[] = {5, 2, 1, 4};
  std::vector<SampleRationRow> rows;
  for (int k = 0; k < 4; ++k) {
    SampleRationRow row;
    row.code = codes[k], row.name = names[k], row.amount = nasem_eval::cell11(amounts[k], 3);
    // Prices rise by 0.05 per row: 0.25, 0.30, 0.35 and 0.40, each with two decimals.
    row.price = nasem_eval::cell11(0.25 + 0.05 * k, 2);
    rows.push_back(row);
  }
  // The dialog is built only for its starting animal record, which feeds both the description text
  // and the record text of the file.
  NRDCATLE_NASEM2021 dialog(nullptr);
  const nasem_eval::AnimalRecord cow = dialog.record();
  const std::string path = CDATAPATH + "/COW.NSM";
  write_sample_ration_file(path, rows, nasem_eval::description_text(true, nasem_eval::description_lines(cow)),
                           nasem_eval::record_text(cow));
  return path;
}

// Each call rewrites the library and the ration file before opening it, so every sample here
// starts from the same file.
std::unique_ptr<NAS_SAMPLE_DWINDOW> cow_window() {
  const std::string path = write_ration_file();
  auto window = std::make_unique<NAS_SAMPLE_DWINDOW>(nullptr);
  window->resize(1400, 660);
  window->DOOPENFILE(path);
  return window;
}

std::unique_ptr<QWidget> evaluation_after_report() {
  auto window = cow_window();
  // The three buttons are pressed in this order, with the report requested last.
  window->PBYYUZ();
  window->PBSECKALDIR();
  window->PB_GREPORT();
  return window;
}

std::unique_ptr<QWidget> animal_dialog(int page) {
  auto dialog = std::make_unique<NRDCATLE_NASEM2021>(nullptr);
  dialog->setWindowTitle(QStringLiteral("Animal/Management and Production Data Entry"));
  // Page indexes count from 0, so page1 is index 0 and page2 is index 1.
  dialog->ODCTCONTROL1->setCurrentIndex(page);
  return dialog;
}

std::unique_ptr<QWidget> matrix_viewer() {
  auto window = cow_window();
  // Only the viewer is returned and drawn; the window is there to open the ration file and supply
  // its records.
  auto viewer = std::make_unique<NSM_OMAT_SHOW_WIND>(nullptr, window->records());
  viewer->resize(1100, 520);
  return viewer;
}

}  // namespace

ZELK_RENDER_SAMPLE("nasem_evaluation_after_report", [] { return evaluation_after_report(); });
ZELK_RENDER_SAMPLE("nasem_animal_dialog_page1", [] { return animal_dialog(0); });
ZELK_RENDER_SAMPLE("nasem_animal_dialog_page2", [] { return animal_dialog(1); });
ZELK_RENDER_SAMPLE("nasem_evaluation_matrix_viewer", [] { return matrix_viewer(); });
