#include "settings/word_processor.h"

#include "platform/channel/user_channel.h"
#include "settings/external_programs.h"

namespace zelk {
namespace {

void error_box(const std::string& text) {
  MessageBoxSpec box;
  box.caption = "Hata...";
  box.text = text;
  user_channel().message(box);
}

}  // namespace

std::vector<std::string> word_processor_command() {
  return installed_program_command(ExternalProgram::WordProcessor).value_or(std::vector<std::string>{});
}

bool HASWORDPAD() { return !word_processor_command().empty(); }

bool RUNWORDPAD(const std::string& file) {
  if (!HASWORDPAD()) {
    error_box("WordPad bulunamadı!");
    return false;
  }
  // The program may have gone between the two looks.
  if (word_processor_command().empty()) {
    error_box("WordPad yolu bulunamadı!");
    return false;
  }
  // A start the system refuses is not reported, as WordPad's was not; only a missing one is.
  launch_external(ExternalProgram::WordProcessor, file);
  return true;
}

}  // namespace zelk
