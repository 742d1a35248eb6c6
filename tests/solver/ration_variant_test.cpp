#include "solver/ration_variant.h"

#include <gtest/gtest.h>

namespace zelk {
namespace {

// The INRA keys match whatever case the definitions use, as the INRA hand-over does: a "VitA" row
// left unscaled would enter the solve a thousand times too large.
TEST(RationVariant, ScaledKeysMatchLikeTheirHandOver) {
  struct Case {
    const RationVariant* variant;
    const char* name;
    double factor;
  };
  const Case cases[] = {
      {&kInraRation, "VITA", 1000.0}, {&kInraRation, "VitA", 1000.0}, {&kInraRation, "vitd", 1000.0},
      {&kInraRation, "Pdi", 100.0},   {&kInraRation, "PDIA", 100.0},  {&kInraRation, "VITE", 1.0},
      {&kInraRation, "VitAx", 1.0},   {&kNrcRation, "VIT-A", 1000.0}, {&kNrcRation, "Vit-A", 1.0},
      {&kNrcRation, "cp", 1.0},       {&kNrcRation, "RUP", 100.0},
  };
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(c.variant->unit_factor(c.name), c.factor) << c.variant->name << " " << c.name;
  }
}

}  // namespace
}  // namespace zelk
