// A feed library in memory for the code that reads the problem's libraries (the roughage list): records
// of field values, and an opener that hands them out and keeps which library was asked for.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/problem/problem_library.h"

namespace zelk::test {

using LibraryRecord = std::map<std::string, std::string, std::less<>>;

class FakeLibrary final : public OpenProblemLibrary {
 public:
  std::vector<LibraryRecord> records;
  std::size_t current = 0;
  std::vector<std::string> field_names() override { return {"YM_ADI", "GRUBU", "INR_FKOD"}; }
  int key_columns() override { return 3; }
  std::size_t record_count() override { return records.size(); }
  void go_to(std::size_t r) override { current = r - 1; }
  bool open_definitions() override { return true; }
  std::string value(std::string_view column) override {
    const auto at = records.at(current).find(column);
    return at == records.at(current).end() ? std::string() : at->second;
  }
  std::string definition_unit(std::string_view) override { return {}; }
};

class FakeOpener final : public ProblemLibraryOpener {
 public:
  std::vector<LibraryRecord> dry_matter, inra;
  std::vector<ProblemLibrary> opened;
  std::unique_ptr<OpenProblemLibrary> open(ProblemLibrary which) override {
    opened.push_back(which);
    auto library = std::make_unique<FakeLibrary>();
    library->records = which == ProblemLibrary::Inra ? inra : dry_matter;
    return library;
  }
};

// Installs an opener for the life of the object and puts the previous one back.
class ScopedLibraryOpener {
 public:
  explicit ScopedLibraryOpener(ProblemLibraryOpener* opener) : previous_(install_problem_library_opener(opener)) {}
  ~ScopedLibraryOpener() { install_problem_library_opener(previous_); }
  ScopedLibraryOpener(const ScopedLibraryOpener&) = delete;
  ScopedLibraryOpener& operator=(const ScopedLibraryOpener&) = delete;

 private:
  ProblemLibraryOpener* previous_;
};

}  // namespace zelk::test
