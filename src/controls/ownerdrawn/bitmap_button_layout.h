// Where the bitmap button puts its image and caption, which image of its list it shows, and which
// look its face takes. The caption goes against the named edge and the image against the opposite
// one (both centred for CENTER), 8 pixels in from the edge; a pressed or disabled button draws both
// 2 pixels lower.
#pragma once

#include <optional>
#include <string_view>

namespace zelk {

enum class CaptionPos { TOP, LEFT, BOTTOM, RIGHT, CENTER };

// The position of a name (letters compared without case); none for any other name.
std::optional<CaptionPos> caption_pos_named(std::string_view name);

struct ButtonRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  bool operator==(const ButtonRect&) const = default;
};

struct ButtonLayoutInput {
  int width = 0;           // of the content area, whose corner is (0, 0)
  int height = 0;
  int image_width = 0;     // of the image list
  int image_height = 0;
  int text_width = 0;      // of the caption as drawn
  int text_height = 0;
  bool empty_caption = false;
  bool shifted = false;    // pressed or disabled
  CaptionPos pos = CaptionPos::CENTER;
};

struct ButtonLayout {
  ButtonRect image;
  ButtonRect caption;
};

inline constexpr int kButtonMargin = 8;
// The drop-down button keeps its content out of the arrow area at its right.
inline constexpr int kDropDownArrowWidth = 14;

ButtonLayout bitmap_button_layout(const ButtonLayoutInput& in);

// The image of a list of `count` for the state: 1 pressed, 2 hot, else 0, each no higher than the last
// image; -1 without images. A disabled button shows image 3 when there are four, else image 0 greyed.
int button_image_index(int count, bool pushed, bool hot);

enum class ButtonFace { Normal = 1, Hot = 2, Pressed = 3, Disabled = 4, Defaulted = 5 };
ButtonFace button_face(bool pushed, bool hot, bool focused, bool enabled);

}  // namespace zelk
