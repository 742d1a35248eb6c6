/*
 * Turns each kind of statement box and tone into one call on the installed user channel. The named
 * error, notice and warning functions differ only in owner, caption and icon, and all of them pass
 * through show, which fixes the OK button. ask builds its own box so it can carry the caller's
 * buttons and default answer, and it returns the channel's answer.
 */
#include "core/messages.h"

namespace zelk {
namespace {

// The caption is taken by value and moved into the box, because callers pass it fresh from
// value_or or from a literal.
void show(WindowHandle owner, std::string caption, const std::string& text, BoxIcon icon) {
  MessageBoxSpec box;
  box.owner = owner;
  box.caption = std::move(caption);
  box.text = text;
  box.icon = icon;
  box.buttons = BoxButtons::Ok;
  user_channel().message(box);
}

}  // namespace

void ERRMESS(WindowHandle owner, const std::optional<std::string>& caption, const std::string& text) {
  // value_or replaces only a missing caption, so an explicitly empty caption reaches the box
  // empty.
  show(owner, caption.value_or("Hata..."), text, BoxIcon::Stop);
}

// The owner-only overloads pass nullopt, not an empty string, so the default caption applies.
void ERRMESS(WindowHandle owner, const std::string& text) { ERRMESS(owner, std::nullopt, text); }

void MESS2(const std::string& text) { show({}, "Hata...", text, BoxIcon::Stop); }

void MESS(const std::string& text) { show({}, "Mesaj...", text, BoxIcon::Information); }

void UYARI(WindowHandle owner, const std::optional<std::string>& caption, const std::string& text) {
  show(owner, caption.value_or("Warning..."), text, BoxIcon::Exclamation);
}

void UYARI(WindowHandle owner, const std::string& text) { UYARI(owner, std::nullopt, text); }

void UYARI2(const std::string& text) { show({}, "Uyarı...", text, BoxIcon::Exclamation); }

void notice_box(WindowHandle owner, const std::string& caption, const std::string& text) {
  show(owner, caption, text, BoxIcon::Information);
}

BoxAnswer ask(WindowHandle owner, const std::string& caption, const std::string& text, BoxButtons buttons,
              BoxAnswer default_answer) {
  MessageBoxSpec box;
  box.owner = owner;
  box.caption = caption;
  box.text = text;
  box.icon = BoxIcon::Question;
  box.buttons = buttons;
  box.default_answer = default_answer;
  return user_channel().message(box);
}

void ERRBEEP() { user_channel().tone(300, 5); }

void DONEBEEP() {
  // Alternates 300 Hz and 100 Hz, each tone with length 1, against the single length-5 tone of
  // ERRBEEP.
  for (int hertz : {300, 100, 300, 100}) user_channel().tone(hertz, 1);
}

}  // namespace zelk
