// Draws every registered sample widget offscreen into <output folder>/<name>.png.
#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "render_sample.h"
#include "settings/ui/resource_images.h"

namespace zelk::render {
// The list is a function-local static, so it already exists when the first Registrar in any file
// pushes into it, whatever order the files' static objects are built in.
std::vector<Sample>& samples() {
  static std::vector<Sample> list;
  return list;
}
}  // namespace zelk::render

int main(int argc, char** argv) {
  // The last argument 0 keeps a platform the caller already set; otherwise Qt draws offscreen and
  // no display is needed.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  // Samples that need the program's tables make them; they go to a scratch HOME, never the user's.
  char scratch[] = "/tmp/zelk-render-XXXXXX";
  // mkdtemp fills in the XXXXXX of the buffer in place; if it fails the tool exits with 1 before
  // writing anything.
  if (mkdtemp(scratch) == nullptr) return 1;
  setenv("HOME", scratch, 1);
  const std::string docs = std::string(scratch) + "/Documents";
  QDir().mkpath(QString::fromStdString(docs));
  setenv("XDG_DOCUMENTS_DIR", docs.c_str(), 1);
  setenv("XDG_CONFIG_HOME", (std::string(scratch) + "/.config").c_str(), 1);
  QApplication app(argc, argv);
  zelk::install_program_pictures();
  // The first argument names the output folder; without it the PNGs go to render under the working
  // folder.
  const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("render");
  QDir().mkpath(out);
  int failures = 0;
  for (const auto& sample : zelk::render::samples()) {
    std::unique_ptr<QWidget> widget = sample.make();
    widget->show();
    // Lets the pending show and layout events run before the grab, so the picture shows the
    // laid-out widget.
    QApplication::processEvents();
    const QString file = out + "/" + QString::fromStdString(sample.name) + ".png";
    // A file that cannot be saved is counted and reported, and the remaining samples still run.
    if (!widget->grab().save(file)) {
      std::fprintf(stderr, "could not write %s\n", qPrintable(file));
      ++failures;
    } else {
      std::printf("%s\n", qPrintable(file));
    }
  }
  // Removes the scratch HOME with everything the samples wrote into it.
  QDir(QString::fromLocal8Bit(scratch)).removeRecursively();
  return failures == 0 ? 0 : 1;
}
