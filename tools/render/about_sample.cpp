// The about box for review.
#include "render_sample.h"
#include "settings/ui/zek_hakkinda.h"

ZELK_RENDER_SAMPLE("about_box", [] { return std::make_unique<zelk::ZEKHAKKINDA>(nullptr); });
