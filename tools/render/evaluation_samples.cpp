// The two ration evaluation windows (NASEM 2021 and NRC 2001) after a lactating cow's Get Report with
// every section ticked, and the matrix viewer of the ration's feeds; besides, both pages of the NASEM
// animal dialog and the NRC total-amount dialog.
#include <QLineEdit>
#include <QTabWidget>
#include <filesystem>
#include <memory>

#include "core/folders.h"
#include "formulation/nasem_ration.h"
#include "formulation/nrc2001_ration.h"
#include "formulation/sample_ration.h"
#include "formulation/ui/nas_sample_dwindow.h"
#include "formulation/ui/nrdcatle_nasem2021.h"
#include "formulation/ui/ornek_coz_wind.h"
#include "library_sample_data.h"
#include "render_sample.h"

namespace {

using namespace zelk;

// The folder the ration files are written to, with the library of `library` beside it.
std::string ration_folder(FeedLibrary library) {
  // The library is written first so that its table sits beside the ration. CDATAPATH is then set
  // to render_data under CDATAROOT. create_directories does nothing when the folder already
  // exists.
  render::write_library_sample(library);
  CDATAPATH = CDATAROOT + "/render_data";
  std::filesystem::create_directories(CDATAPATH);
  return CDATAPATH;
}

// The opening lactating cow and four feeds of the sample library, on the dry-matter basis.
std::string write_nasem_ration_file() {
  const std::string folder = ration_folder(FeedLibrary::Nasem21);
  // The three arrays are parallel, and the loop bound of 4 matches their length.
  const double amounts[] = {9.0, 6.0, 4.5, 2.5};
  const char* names[] = {"Yonca kuru otu", "Mısır", "Arpa", "Soya küspesi"};
  const int codes[] = {5, 2, 1, 4};
  std::vector<SampleRationRow> rows;
  for (int k = 0; k < 4; ++k) {
    SampleRationRow row;
    // The comma operators assign code, name and amount in turn. Amounts are written to three
    // decimals, and prices of 0.25, 0.30, 0.35 and 0.40 to two.
    row.code = codes[k], row.name = names[k], row.amount = nasem_eval::cell11(amounts[k], 3);
    row.price = nasem_eval::cell11(0.25 + 0.05 * k, 2);
    rows.push_back(row);
  }
  // The dialog is built only to take the animal record it opens with.
  NRDCATLE_NASEM2021 dialog(nullptr);
  const nasem_eval::AnimalRecord cow = dialog.record();
  const std::string path = folder + "/COW.NSM";
  write_sample_ration_file(path, rows, nasem_eval::description_text(true, nasem_eval::description_lines(cow)),
                           nasem_eval::record_text(cow));
  return path;
}

// A lactating cow and four feeds of the sample library, on the dry-matter basis.
std::string write_nrc2001_ration_file() {
  const std::string folder = ration_folder(FeedLibrary::Nrc2001);
  nrc01::RationFile file;
  // Prices come out as 4.5, 5.5, 6.5 and 7.5, and the codes run from 1 to 4.
  const double amounts[] = {7.5, 6.0, 5.5, 3.0};
  const char* names[] = {"Arpa", "Mısır", "Buğday kepeği", "Soya küspesi"};
  for (int k = 0; k < 4; ++k) {
    nrc01::RationRow row;
    row.code = k + 1, row.name = names[k], row.amount = nrc01::text11(amounts[k], 3);
    row.price = nrc01::text11(4.5 + k, 2);
    file.rows.push_back(row);
  }
  // Every input starts empty, so that the positions set below exist. Positions 16–18, 23 and 24
  // stay empty.
  file.inputs.assign(nrc01::kAnimalInputs, DbfValue{});
  // The sixteen values fill positions 0 to 15. Logical values are written as ".T." or ".F." text.
  const char* cow[] = {"Lactating Cow", "60", "650", "100", "3", "24", "13", "680", ".F.", "43", ".F.", "Holstein",
                       "20", "18", "5", ".F."};
  for (std::size_t i = 0; i < std::size(cow); ++i) file.inputs[i] = std::string(cow[i]);
  file.inputs[19] = std::string("Clean/Dry"), file.inputs[20] = std::string("None");
  file.inputs[21] = std::string("1.5"), file.inputs[22] = std::string(".T.");
  file.inputs[25] = std::string("150"), file.inputs[26] = std::string("3"), file.inputs[27] = std::string("35");
  file.inputs[28] = std::string("3.6"), file.inputs[29] = std::string("3.1"), file.inputs[30] = std::string(".T.");
  file.inputs[31] = std::string("4.85");
  file.description = nrc01::description_lines(file.inputs);
  const std::string path = folder + "/COW.MAK";
  // The table is created with the ration layout and then opened. The path is returned whether or
  // not opening succeeds.
  DbfTable::create(path, nrc01::ration_file_fields());
  DbfTable table;
  if (table.open(path)) {
    nrc01::write_ration_table(table, file);
    table.close();
  }
  return path;
}

// What tells the two windows' samples apart.
template <class Window>
struct EvaluationSample {
  // Each sample writes its own ration file and returns its path.
  std::string (*write_ration_file)();
  int width, height;           // of the window
  // The button handler run as the last step of evaluation_after_report.
  void (Window::*get_report)();
};

// Both samples use the same width. They differ in height, in the file writer and in the report
// handler.
const EvaluationSample<NAS_SAMPLE_DWINDOW> kNasem{&write_nasem_ration_file, 1400, 660, &NAS_SAMPLE_DWINDOW::PB_GREPORT};
const EvaluationSample<ORNEK_COZ_WIND> kNrc2001{&write_nrc2001_ration_file, 1400, 640, &ORNEK_COZ_WIND::PBRAPOR};

template <class Window>
std::unique_ptr<Window> cow_window(const EvaluationSample<Window>& sample) {
  // The file is written before the window exists, so DOOPENFILE finds it.
  const std::string path = sample.write_ration_file();
  auto window = std::make_unique<Window>(nullptr);
  window->resize(sample.width, sample.height);
  window->DOOPENFILE(path);
  return window;
}

template <class Window>
std::unique_ptr<QWidget> evaluation_after_report(const EvaluationSample<Window>& sample) {
  auto window = cow_window(sample);
  // These two handlers run in this order before the report member.
  window->PBYYUZ();
  window->PBSECKALDIR();
  ((*window).*sample.get_report)();
  return window;
}

template <class Viewer, class Window>
std::unique_ptr<QWidget> matrix_viewer(const EvaluationSample<Window>& sample) {
  // The window is built and its file opened so that its records can be passed to the viewer.
  auto window = cow_window(sample);
  auto viewer = std::make_unique<Viewer>(nullptr, window->records());
  viewer->resize(1100, 520);
  return viewer;
}

std::unique_ptr<QWidget> animal_dialog(int page) {
  auto dialog = std::make_unique<NRDCATLE_NASEM2021>(nullptr);
  dialog->setWindowTitle(QStringLiteral("Animal/Management and Production Data Entry"));
  // Page 0 or 1 of the tab control.
  dialog->ODCTCONTROL1->setCurrentIndex(page);
  return dialog;
}

std::unique_ptr<QWidget> total_dialog() {
  auto dialog = std::make_unique<EntryDialog>(nullptr, "TOP_DEGISTIR_WIN", "Enter/Change Total Amount",
                                              "Total amount (Kg/day):", "&Ok", "&Cancel");
  // The amount is padded to 11 characters, like the numeric cells in the rest of the samples.
  dialog->edit()->setText(QStringLiteral("     22.500"));
  return dialog;
}

}  // namespace

ZELK_RENDER_SAMPLE("nasem_evaluation_after_report", [] { return evaluation_after_report(kNasem); });
ZELK_RENDER_SAMPLE("nasem_animal_dialog_page1", [] { return animal_dialog(0); });
ZELK_RENDER_SAMPLE("nasem_animal_dialog_page2", [] { return animal_dialog(1); });
ZELK_RENDER_SAMPLE("nasem_evaluation_matrix_viewer", [] { return matrix_viewer<NSM_OMAT_SHOW_WIND>(kNasem); });
ZELK_RENDER_SAMPLE("nrc2001_evaluation_after_report", [] { return evaluation_after_report(kNrc2001); });
ZELK_RENDER_SAMPLE("nrc2001_evaluation_matrix_viewer", [] { return matrix_viewer<OMAT_SHOW_WIND>(kNrc2001); });
ZELK_RENDER_SAMPLE("nrc2001_evaluation_total_dialog", [] { return total_dialog(); });
