// The matching and group dialogs for review.
#include "app/cb_hsec.h"
#include "formulation/ui/grup_atama_dlg.h"
#include "render_sample.h"

// Gets its caption and choice list directly, so this dialog needs no problem or folders.
ZELK_RENDER_SAMPLE("matching_dialog", [] {
  return std::make_unique<zelk::CB_HSEC>(nullptr, "Kalsiyum (Ca)",
                                         std::vector<std::string>{"Ca", "Fosfor", "Çinko", "Sodyum"});
});

// Takes a feed name and two group names as arguments.
ZELK_RENDER_SAMPLE("group_assignment_dialog", [] {
  return std::make_unique<zelk::GRUP_ATAMA_DLG>(nullptr, "Arpa ezmesi",
                                                std::vector<std::string>{"Kaba Yem", "Konsantre"});
});
