// The small NRC 2001 test library and the whole-run rations of tests/fixtures/models, as the
// evaluation window passes them to the model: library records in field order, then kg DM and price.
#pragma once

#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "core/library/feed_library_layouts.h"
#include "models/nrc/nrc2001_evaluation.h"
#include "support/test_env.h"

namespace zelk::test {

// The 95 fields of the library, key columns then nutrients.
inline std::vector<std::string> nrc01_field_names() {
  // The field order given by NRCMAT_STRUCTCREATE sets each value's position in a library record
  // and in the feed rows.
  std::vector<std::string> names;
  for (const auto& field : NRCMAT_STRUCTCREATE()) names.push_back(field.name);
  return names;
}

// Library records by CODE; texts padded to their field widths as the library stores them.
inline std::map<int, std::vector<DbfValue>> nrc01_library() {
  const auto names = nrc01_field_names();
  // The four text fields and their widths; every other field is parsed as a number.
  const std::map<std::string, std::size_t> widths = {{"FEEDNAME", 35}, {"CATEGORY", 20}, {"ENEQCLASS", 20},
                                                     {"FORAGEDESC", 20}};
  std::map<int, std::vector<DbfValue>> library;
  std::ifstream in(fixture("models/nrc2001_library.txt"));
  // Only marks that a [feed] header has been seen, so name=value lines before the first record are
  // ignored.
  std::vector<DbfValue>* record = nullptr;
  std::vector<DbfValue> current;
  auto flush = [&] {
    // Keys the record by its first field read as a number. A later record with the same code
    // replaces the earlier one, and nothing is stored while current is still empty.
    if (!current.empty()) library[static_cast<int>(std::get<double>(current[0]))] = current;
  };
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    if (line == "[feed]") {
      flush();
      // Each record starts as zeros with blank text fields, so a field the file leaves out keeps
      // that value.
      current.assign(names.size(), DbfValue{0.0});
      for (const auto& [name, width] : widths) {
        for (std::size_t i = 0; i < names.size(); ++i) {
          if (names[i] == name) current[i] = std::string(width, ' ');
        }
      }
      record = &current;
      continue;
    }
    const auto eq = line.find('=');
    const std::string name = line.substr(0, eq), value = line.substr(eq + 1);
    for (std::size_t i = 0; record != nullptr && i < names.size(); ++i) {
      if (names[i] != name) continue;
      const auto width = widths.find(name);
      if (width != widths.end()) {
        std::string padded = value;
        // resize pads a short text with blanks and cuts a long one, e.g. a 40-character name to
        // 35.
        padded.resize(width->second, ' ');
        current[i] = padded;
      } else {
        // stod throws on a value that is not a number, which stops the load.
        current[i] = std::stod(value);
      }
    }
  }
  flush();
  return library;
}

struct Nrc01Run {
  std::string name;
  nrc::Nrc01FeedRows feeds;
  double total = 0;
  std::vector<DbfValue> description;
};

// n separators give n + 1 parts: "a,,b" gives "a", "" and "b", and an empty text gives one empty
// part.
inline std::vector<std::string> split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::string part;
  for (char c : text) {
    if (c == separator) {
      parts.push_back(part);
      part.clear();
    } else {
      part += c;
    }
  }
  parts.push_back(part);
  return parts;
}

inline std::vector<Nrc01Run> nrc01_runs() {
  const auto library = nrc01_library();
  std::vector<Nrc01Run> runs;
  std::ifstream in(fixture("models/nrc2001_evaluation_runs.txt"));
  for (std::string line; std::getline(in, line);) {
    if (line.empty() || line[0] == '#') continue;
    if (line.rfind("[run ", 0) == 0) {
      // "[run dry]" gives the name "dry": the five leading characters and the closing bracket are
      // dropped. The feed rows start with the field names and no rows.
      runs.push_back({line.substr(5, line.size() - 6), {nrc01_field_names(), {}}, 0, {}});
      continue;
    }
    const auto eq = line.find('=');
    const std::string key = line.substr(0, eq), value = line.substr(eq + 1);
    Nrc01Run& run = runs.back();
    if (key == "feeds") {
      for (const auto& item : split(value, ',')) {
        const auto parts = split(item, ':');
        // Each item is code:kg. The library record is copied, then kg DM and a price of 2.5 are
        // appended; at() throws on an unknown code.
        auto row = library.at(std::stoi(parts[0]));
        row.push_back(std::stod(parts[1]));
        row.push_back(2.5);  // price
        run.feeds.rows.push_back(row);
      }
    } else if (key == "total") {
      run.total = std::stod(value);
    } else if (key == "description") {
      for (const auto& item : split(value, '|')) run.description.push_back(item);
    }
  }
  return runs;
}

}  // namespace zelk::test
