/*
 * Tests the pure helpers behind the owner-drawn bitmap button. bitmap_button_layout places the
 * image and caption rectangles for a given caption position, pressed shift and empty caption.
 * button_image_index picks an image by the list's count and the button's state. button_face
 * chooses the face to paint, and caption_pos_named parses a position name.
 */
#include "controls/ownerdrawn/bitmap_button_layout.h"

#include <gtest/gtest.h>

#include "support/row_name.h"

namespace zelk {
namespace {

// Rectangles are left, top, right, bottom. For Right, the image top is (24 - 16) / 2 = 4 and the
// caption top is (24 - 12) / 2 = 6. The caption ends 8 short of the width, at 92, so it starts at
// 62. Pressed moves both down by 2. An empty caption keeps the full-width box 6..94 and is not
// moved.
struct LayoutCase {
  const char* name;
  CaptionPos pos;
  bool shifted;
  bool empty_caption;
  ButtonRect image;
  ButtonRect caption;
};

// A 100 x 24 button, a 16 x 16 image and a caption of 30 x 12.
const LayoutCase kLayouts[] = {
    {"Right", CaptionPos::RIGHT, false, false, {8, 4, 24, 20}, {62, 6, 92, 18}},
    {"RightPressed", CaptionPos::RIGHT, true, false, {8, 6, 24, 22}, {62, 8, 92, 20}},
    {"Left", CaptionPos::LEFT, false, false, {76, 4, 92, 20}, {8, 6, 38, 18}},
    {"Top", CaptionPos::TOP, false, false, {42, 0, 58, 16}, {35, 8, 65, 20}},
    {"Bottom", CaptionPos::BOTTOM, false, false, {42, 8, 58, 24}, {35, 4, 65, 16}},
    {"Center", CaptionPos::CENTER, false, false, {42, 4, 58, 20}, {35, 6, 65, 18}},
    {"EmptyCaptionNotMoved", CaptionPos::RIGHT, true, true, {8, 6, 24, 22}, {6, 6, 94, 18}},
};

class BitmapButtonLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(BitmapButtonLayout, PlacesImageAndCaption) {
  const LayoutCase& c = GetParam();
  ButtonLayoutInput in;
  in.width = 100;
  in.height = 24;
  in.image_width = 16;
  in.image_height = 16;
  in.text_width = 30;
  in.text_height = 12;
  in.pos = c.pos;
  in.shifted = c.shifted;
  in.empty_caption = c.empty_caption;
  const ButtonLayout out = bitmap_button_layout(in);
  EXPECT_EQ(out.image, c.image);
  EXPECT_EQ(out.caption, c.caption);
}

INSTANTIATE_TEST_SUITE_P(Cases, BitmapButtonLayout, ::testing::ValuesIn(kLayouts), test::RowName());

// The room here is negative. (10 - 16) / 2 is exactly -3, but (5 - 16) / 2 = -5.5 becomes -6,
// rounded down and not toward zero as C++ integer division would.
TEST(BitmapButtonLayout, OddRoomHalvesTowardMinusInfinity) {
  ButtonLayoutInput in;
  in.width = 10;
  in.height = 5;
  in.image_width = 16;
  in.image_height = 16;
  const ButtonLayout out = bitmap_button_layout(in);
  EXPECT_EQ(out.image.left, -3);
  EXPECT_EQ(out.image.top, -6);
}

TEST(BitmapButtonLayout, ImageByStateAndFace) {
  struct Row {
    int count;
    bool pushed;
    bool hot;
    int index;
  };
  // With no images the index is -1, and with one image the pushed and hot rows give 0. With three
  // images, pushed picks 1 and hot picks 2. With two, hot picks 1.
  const Row rows[] = {{0, false, false, -1}, {1, true, false, 0}, {1, false, true, 0}, {3, true, false, 1},
                      {3, false, true, 2},   {4, false, false, 0}, {2, false, true, 1}};
  for (const Row& r : rows) EXPECT_EQ(button_image_index(r.count, r.pushed, r.hot), r.index) << r.count;
  // The first true flag wins, in the order pressed, hot, defaulted. With none of them set, the
  // fourth flag chooses Normal over Disabled.
  EXPECT_EQ(button_face(true, true, true, false), ButtonFace::Pressed);
  EXPECT_EQ(button_face(false, true, true, false), ButtonFace::Hot);
  EXPECT_EQ(button_face(false, false, true, false), ButtonFace::Defaulted);
  EXPECT_EQ(button_face(false, false, false, false), ButtonFace::Disabled);
  EXPECT_EQ(button_face(false, false, false, true), ButtonFace::Normal);
  // The lower-case name matches RIGHT, and an unknown name gives nullopt.
  EXPECT_EQ(caption_pos_named("right"), CaptionPos::RIGHT);
  EXPECT_EQ(caption_pos_named("MIDDLE"), std::nullopt);
}

}  // namespace
}  // namespace zelk
