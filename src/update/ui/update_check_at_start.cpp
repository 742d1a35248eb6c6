#include "update/ui/update_check_at_start.h"

#include "core/folders.h"
#include "core/messages.h"
#include "platform/gui/modal_runner.h"
#include "update/net/update_sessions.h"
#include "update/ui/update_check_dialogs.h"
#include "update/update_environment.h"
#include "update/update_utils.h"

namespace zelk {
namespace {

// An address the check can use: more than 8 characters and https://.
bool usable_address(const std::string& url) {
  if (url.size() <= 8) return false;
  std::string scheme = url.substr(0, 8);
  for (char& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return scheme == "https://";
}

}  // namespace

void BRINGINFILESFROMWEB() {
  if (!usable_address(update_url())) {
    // The start-up runs before the shell exists: the dialog has no owner.
    DLGSETUPDATEURL dialog(nullptr);
    if (run_modal(dialog) == 0) return;
  }
  QVHTTP session;
  // No account: the update server is public; the archive's signature is what is trusted.
  if (!session.connect(update_url(), "", "")) {
    ERRMESS(WindowHandle{}, "Error", "Connection filed...\n" + session.error_text());
    return;
  }
  GSLOADLIBRARYFROMWEB(kStartSetupFile, session, 0);
  session.close();
}

void GSLOADLIBRARYFROMWEB(const std::string& file, QVHTTP& session, int) {
  const std::string local = linux_folder_for(kSetupFolder) + "/" + file;
  const std::vector<ListingRow> rows = OURDIRAPI(local);
  const std::uint64_t local_size = rows.empty() ? 0 : rows.front().size;
  const std::uint64_t remote_size = session.GETSIZE(file);
  if (remote_size == 0) return;
  if (remote_size > local_size || rows.empty()) {
    COPYNEWDLL dialog(nullptr);
    dialog.DLL(file);
    dialog.HTTP(&session);
    dialog.FILESIZE(remote_size);
    run_modal(dialog);
    return;
  }
  const auto notice = user_channel().open_notice(WindowHandle{});
  notice->set_text("Setup file is Upto Date!");
  notice->show();
  YIELD();
  user_channel().pause_ms(800);
  notice->hide();
}

}  // namespace zelk
