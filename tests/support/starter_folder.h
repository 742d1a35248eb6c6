// An operation folder as the start-up leaves it on a fresh machine: empty library tables filled with
// the starter data, and the example problems in its Data folder. Shared by the tests that open the
// shipped examples.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "shell_api/match_question.h"
#include "core/library/starter_data.h"
#include "core/problem/example_problems.h"
#include "platform/dbf/dbf_table.h"

namespace zelk::test {

// Fills `folder` (the current operation's) and returns how many examples were written.
inline int prepare_starter_folder(const std::string& folder) {
  std::filesystem::create_directories(folder + "/Data");
  for (FeedLibrary kind : kAllFeedLibraries) {
    const FeedLibraryInfo& info = feed_library_info(kind);
    EXPECT_FALSE(DbfTable::create(folder + "/" + info.table_file, feed_library_fields(kind)));
    EXPECT_FALSE(DbfTable::create(folder + "/" + info.definition_file, nutrient_definition_fields()));
  }
  fill_starter_data(folder);
  return write_missing_examples(folder + "/Data");
}

// A matching question fails the test: the shipped examples name only what the library holds.
class NoMatchingExpected final : public MatchQuestion {
 public:
  MatchAnswer ask(WindowHandle, const std::string& caption, const std::string& name,
                  const std::vector<std::string>&) override {
    ADD_FAILURE() << caption << ": " << name;
    return {};
  }
};

}  // namespace zelk::test
