// The word processor that stands in for WordPad: the word-processor candidates of the external
// programs (external_programs.h), started through the same launcher, so WordPad has one list and one
// way to start everywhere in the program.
#pragma once

#include <string>
#include <vector>

namespace zelk {

// The command that starts the word processor (program first), or an empty list when none is found.
std::vector<std::string> word_processor_command();

// TRUE when a word processor is installed.
bool HASWORDPAD();

// Starts the word processor without waiting, with `file` when it is not empty. The file is passed as
// one argument, never through a shell, so blanks or shell characters in its name stay part of the
// name. Without a word processor shows "WordPad bulunamadı!" (caption "Hata...") and returns FALSE.
bool RUNWORDPAD(const std::string& file);

}  // namespace zelk
