// The program's statement boxes and tones. Each box has one OK button and returns nothing: these are
// for statements, never questions (windows ask their questions themselves, through the channel).
// Every call goes through the installed user channel.
#pragma once

#include <optional>
#include <string>

#include "platform/channel/user_channel.h"

namespace zelk {

// Error box with the stop icon; caption "Hata..." when none is given (an empty caption stays empty).
void ERRMESS(WindowHandle owner, const std::optional<std::string>& caption, const std::string& text);
void ERRMESS(WindowHandle owner, const std::string& text);
// Error box without an owner, caption "Hata...".
void MESS2(const std::string& text);
// Notice box with the information icon, caption "Mesaj...", no owner.
void MESS(const std::string& text);
// Warning box with the exclamation icon; caption "Warning..." when none is given.
void UYARI(WindowHandle owner, const std::optional<std::string>& caption, const std::string& text);
void UYARI(WindowHandle owner, const std::string& text);
// Warning box without an owner, caption "Uyarı...".
void UYARI2(const std::string& text);

// A box with the information icon and one OK button under the caller's caption: the program's notices
// that are not errors ("... file not found..!" under "Warning...", for one).
void notice_box(WindowHandle owner, const std::string& caption, const std::string& text);
// A question with the question icon; the answer of a channel without a user is `default_answer`.
BoxAnswer ask(WindowHandle owner, const std::string& caption, const std::string& text,
              BoxButtons buttons = BoxButtons::YesNo, BoxAnswer default_answer = BoxAnswer::Yes);

// The error tone (300 Hz, 5/18 s) and the four-tone "done" sequence.
void ERRBEEP();
void DONEBEEP();

}  // namespace zelk
