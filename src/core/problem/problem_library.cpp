/*
 * Puts the operation's feed libraries behind the OpenProblemLibrary interface.
 * OperationLibraries::open calls the global openers, and the OperationLibrary it returns reads
 * through the global ORMSERVER slot, and through OBMSERVER once the definitions are open.
 * problem_library_opener gives the installed opener when one is set and this default otherwise.
 * install_problem_library_opener returns the opener it replaces, so a caller can put it back. The
 * two name functions map each library to its data and definition file.
 */
#include "core/problem/problem_library.h"

#include "core/data/data_openers.h"
#include "core/folders.h"

namespace zelk {
namespace {

// The libraries of the current operation, through the openers and their global server slots.
class OperationLibrary final : public OpenProblemLibrary {
 public:
  // library_ is taken from ORMSERVER as it stands now, so the opener must have filled the slot
  // first; open() checks that before it constructs.
  explicit OperationLibrary(ProblemLibrary which) : which_(which), library_(ORMSERVER) {}
  ~OperationLibrary() override {
    // The slots are let go as the library closes; a caller that held them gets them no more.
    ORMSERVER.reset();
    // OBMSERVER is reset only when this library opened its definitions, so a definitions slot this
    // library never opened is left alone.
    if (definitions_) OBMSERVER.reset();
  }
  std::vector<std::string> field_names() override {
    std::vector<std::string> names;
    for (const auto& f : library_->fields()) names.push_back(f.name);
    return names;
  }
  int key_columns() override { return WRMKEYCOLS; }
  std::size_t record_count() override { return library_->record_count(); }
  void go_to(std::size_t record) override { library_->go_to(static_cast<std::uint32_t>(record)); }
  bool open_definitions() override {
    definitions_ = BMDATAFOPEN(CISLPATH + "/" + definition_file_name(which_));
    return definitions_;
  }
  std::string value(std::string_view column) override { return text(library_->FIELDGET(column)); }
  std::string definition_unit(std::string_view column) override {
    // The definition table holds one record per nutrient column. For example, with 3 key columns a
    // column at field position 5 reads definition record 2; positions at or before the key columns
    // give a record below 1 and an empty unit.
    const int record = library_->field_pos(column) - WRMKEYCOLS;
    if (!definitions_ || !OBMSERVER || record < 1) return {};
    OBMSERVER->go_to(static_cast<std::uint32_t>(record));
    return OBMSERVER->get_string("UNIT");
  }

 private:
  static std::string text(const DbfValue& v) {
    if (const auto* s = std::get_if<std::string>(&v)) return *s;
    // std::to_string writes a double with six decimals, so 2.5 comes back as "2.500000".
    if (const auto* d = std::get_if<double>(&v)) return std::to_string(*d);
    return {};
  }
  ProblemLibrary which_;
  CryptServerPtr library_;
  bool definitions_ = false;
};

class OperationLibraries final : public ProblemLibraryOpener {
 public:
  std::unique_ptr<OpenProblemLibrary> open(ProblemLibrary which) override {
    // The INRA library has an opener of its own that takes no path; the other two open their file
    // under CISLPATH.
    const bool opened = which == ProblemLibrary::Inra
                            ? FUSRMDFOPEN()
                            : RMDATAFOPEN(CISLPATH + "/" + library_file_name(which));
    if (!opened || !ORMSERVER) return nullptr;
    return std::make_unique<OperationLibrary>(which);
  }
};

OperationLibraries g_operation;
ProblemLibraryOpener* g_installed = nullptr;

}  // namespace

ProblemLibraryOpener& problem_library_opener() { return g_installed ? *g_installed : g_operation; }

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
  // Reached only with a value outside the enumeration, which gets an empty name.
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
