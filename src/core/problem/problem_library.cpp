#include "core/problem/problem_library.h"

#include "core/messages.h"

namespace zelk {
namespace {

class NoLibraries final : public ProblemLibraryOpener {
 public:
  std::unique_ptr<OpenProblemLibrary> open(ProblemLibrary which) override {
    UYARI(WindowHandle{}, library_file_name(which) + " file not found..!");
    return nullptr;
  }
};

NoLibraries g_none;
ProblemLibraryOpener* g_installed = nullptr;

}  // namespace

ProblemLibraryOpener& problem_library_opener() { return g_installed ? *g_installed : g_none; }

ProblemLibraryOpener* install_problem_library_opener(ProblemLibraryOpener* opener) {
  ProblemLibraryOpener* previous = g_installed;
  g_installed = opener;
  return previous;
}

std::string library_file_name(ProblemLibrary which) {
  switch (which) {
    case ProblemLibrary::AirDry: return "MATNRC7.DBF";
    case ProblemLibrary::DryMatter: return "MATKUMAD7.DBF";
    case ProblemLibrary::Inra: return "IFUSKUMAD.DBF";
  }
  return {};
}

std::string definition_file_name(ProblemLibrary which) {
  switch (which) {
    case ProblemLibrary::AirDry: return "ZMKBMDESC7.DBF";
    case ProblemLibrary::DryMatter: return "ZTMRBMDESC7.DBF";
    case ProblemLibrary::Inra: return "IFUSBMDESC.DBF";
  }
  return {};
}

}  // namespace zelk
