/*
 * Checks the joystick helpers: scaling raw axis values into a range, building FABJOYSTICKEVENT
 * from a message, and turning Linux joystick records into messages with a movement threshold. It
 * also checks the neutral results when no device folder exists.
 */
#include "controls/misc/joystick.h"

#include <gtest/gtest.h>

#include "support/row_name.h"

namespace zelk {
namespace {

struct ScaleCase {
  const char* name;
  unsigned raw;
  JoyRange range;
  int scaled;
};

// The top raw value lands one below the upper bound, and 32768 in 100..200 gives 150.
const ScaleCase kScales[] = {
    {"DefaultLow", 0, {}, 0},
    {"DefaultHigh", 65535, {}, 65534},
    {"RangeLow", 0, {100, 200}, 100},
    {"RangeHigh", 65535, {100, 200}, 199},
    {"RangeMiddleRounds", 32768, {100, 200}, 150},
    {"NegativeRange", 0, {-50, 50}, -50},
};

class JoystickScale : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(JoystickScale, TakesRawIntoTheRange) {
  const ScaleCase& c = GetParam();
  EXPECT_EQ(joystick_scale(c.raw, c.range), c.scaled);
}

INSTANTIATE_TEST_SUITE_P(Cases, JoystickScale, ::testing::ValuesIn(kScales), test::RowName());

TEST(JoystickEvent, ZMovesCarryZOnlyAndButtonsAreBits) {
  const JoyRanges ranges{{}, {100, 200}, {0, 10}};
  // A Z move sets X and Y to -1; raw 65535 in the range 0..10 gives 9.
  const FABJOYSTICKEVENT z = joystick_event(JoyMessage::ZMove, 0, 1, 2, 65535, ranges);
  EXPECT_EQ(z.POSX(), -1);
  EXPECT_EQ(z.POSY(), -1);
  EXPECT_EQ(z.POSZ(), 9);
  // Mask bit 1 is button 1 and bit 4 is button 3; Z is -1 outside a Z move.
  const FABJOYSTICKEVENT down = joystick_event(JoyMessage::ButtonDown, 1 | 4, 65535, 0, 0, ranges);
  EXPECT_EQ(down.POSX(), 65534);
  EXPECT_EQ(down.POSY(), 100);
  EXPECT_EQ(down.POSZ(), -1);
  EXPECT_TRUE(down.ISBUTTONDOWN(1));
  EXPECT_FALSE(down.ISBUTTONDOWN(2));
  EXPECT_TRUE(down.ISBUTTONDOWN(3));
  EXPECT_FALSE(down.ISBUTTONDOWN(4));
}

TEST(JoystickState, LinuxRecordsBecomeMessages) {
  // Linux axis values -32767..32767 map to 0..65535, and -32768 clamps to 0.
  EXPECT_EQ(joystick_raw(-32767), 0U);
  EXPECT_EQ(joystick_raw(32767), 65535U);
  EXPECT_EQ(joystick_raw(-32768), 0U);
  JoystickState state;
  // Records are time, value, type, number: type 0x80 marks initial state, 1 a button and 2 an
  // axis.
  EXPECT_EQ(state.feed({0, 1, 0x81, 0}, 0), std::nullopt);  // initial state: taken in silently
  EXPECT_EQ(state.buttons, 1U);
  // Pressing button 2 sets bit 4, so the buttons become 1 | 4 = 5.
  EXPECT_EQ(state.feed({0, 1, 1, 2}, 0), JoyMessage::ButtonDown);
  EXPECT_EQ(state.buttons, 5U);
  EXPECT_EQ(state.feed({0, 0, 1, 0}, 0), JoyMessage::ButtonUp);
  EXPECT_EQ(state.buttons, 4U);
  EXPECT_EQ(state.feed({0, 32767, 2, 0}, 0), JoyMessage::Move);
  EXPECT_EQ(state.x, 65535U);
  EXPECT_EQ(state.feed({0, -32767, 2, 2}, 0), JoyMessage::ZMove);
  EXPECT_EQ(state.feed({0, 0, 2, 5}, 0), std::nullopt);  // a fourth axis
}

TEST(JoystickState, ThresholdHoldsBackSmallMoves) {
  JoystickState state;
  // Changes smaller than the threshold give no message.
  EXPECT_EQ(state.feed({0, 100, 2, 1}, 1000), std::nullopt);
  EXPECT_EQ(state.feed({0, 3000, 2, 1}, 1000), JoyMessage::Move);
  EXPECT_EQ(state.feed({0, 3300, 2, 1}, 1000), std::nullopt);
}

TEST(JoystickDevice, NoDeviceIsNeutral) {
  // folder() is a shared setting, so it is restored for later tests.
  const std::string saved = JoystickDevice::folder();
  JoystickDevice::folder() = "/no/such/folder";
  EXPECT_EQ(JoystickDevice::count(), 0U);
  EXPECT_EQ(JoystickDevice::caps(0), std::nullopt);
  EXPECT_FALSE(JoystickDevice::position(1).has_value());
  JoystickDevice::folder() = saved;
}

}  // namespace
}  // namespace zelk
