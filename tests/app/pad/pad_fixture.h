// A shell stand-in with its pad services, a formula folder and a temp folder under the test's HOME.
#pragma once

#include <QFileDialog>
#include <QLineEdit>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/pad/pad_services.h"
#include "app/pad/padwin.h"
#include "app/pad/qvrichedit.h"
#include "core/folders.h"
#include "core/problem/report_files.h"
#include "reports/pad_text_file.h"
#include "support/golden_file.h"
#include "support/gui_modal_script.h"
#include "support/gui_recording_shell_host.h"
#include "support/recording_channel.h"
#include "support/test_env.h"

namespace zelk::test {

namespace fs = std::filesystem;


inline void write_bytes(const fs::path& path, const std::string& bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

// A file dialog handler: types `file` (a full path) with the filter `filter` and presses the button.
inline ModalHandler choose_file(const std::string& file, const QString& filter = {}) {
  return [file, filter](QDialog& dialog) {
    auto& files = dynamic_cast<QFileDialog&>(dialog);
    if (!filter.isEmpty()) files.selectNameFilter(filter);
    files.selectFile(QString::fromStdString(file));
    QMetaObject::invokeMethod(&files, "accept", Qt::DirectConnection);
  };
}

inline ModalHandler cancel_dialog() {
  return [](QDialog& dialog) { dialog.reject(); };
}

class PadFixture {
 public:
  PadFixture() : scoped_(host_), pads_(host_) {
    CDATAPATH = (home_dir() / "Data").string();
    CTEMPPATH = (home_dir() / "Temp_Data").string();
    fs::create_directories(CDATAPATH);
    fs::create_directories(CTEMPPATH);
    CSONRAPDOSYA.clear();
    host_.widget()->show();
  }

  PADWIN* pad_at(std::size_t i) const { return pads_.ARECHILDREN.at(i).data(); }
  std::string text(std::size_t i) const { return pad_at(i)->ODCRICHEDIT->toPlainText().toStdString(); }

  RecordingShellHost host_;
  ScopedShellHost scoped_;
  PadServices pads_;
};

}  // namespace zelk::test
