/*
 * Computes, without any widget, where a bitmap button draws its image and caption, which image of
 * its list it shows and which face it takes. The widget passes in its sizes and state and draws
 * the rectangles it gets back. All positions are integer arithmetic in content coordinates, with
 * right and bottom edges exclusive.
 */
#include "controls/ownerdrawn/bitmap_button_layout.h"

#include <algorithm>
#include <cctype>

namespace zelk {

namespace {

// Halved toward minus infinity, as a shift does.
constexpr int half(int x) { return x >> 1; }

// Builds edges from an origin and a size, with right and bottom exclusive: sized(42, 16, 16, 16)
// is {42, 16, 58, 32}.
ButtonRect sized(int left, int top, int width, int height) { return {left, top, left + width, top + height}; }

void shift_down(ButtonRect& r, int by) {
  r.top += by;
  r.bottom += by;
}

}  // namespace

std::optional<CaptionPos> caption_pos_named(std::string_view name) {
  static constexpr std::pair<std::string_view, CaptionPos> kNames[] = {
      {"TOP", CaptionPos::TOP},     {"LEFT", CaptionPos::LEFT},     {"BOTTOM", CaptionPos::BOTTOM},
      {"RIGHT", CaptionPos::RIGHT}, {"CENTER", CaptionPos::CENTER}};
  for (const auto& [text, pos] : kNames) {
    if (text.size() != name.size()) continue;
    // The table entries are already upper case, so only the given name is upper-cased: "left" and
    // "Left" both give LEFT, and "lefty" fails on its length.
    if (std::equal(text.begin(), text.end(), name.begin(),
                   [](char a, char b) { return a == std::toupper(static_cast<unsigned char>(b)); })) {
      return pos;
    }
  }
  return std::nullopt;
}

ButtonLayout bitmap_button_layout(const ButtonLayoutInput& in) {
  const int r = in.width;
  const int b = in.height;
  const int cx = in.image_width;
  const int cy = in.image_height;
  const int tw = in.text_width;
  const int th = in.text_height;
  const int m = kButtonMargin;
  ButtonLayout out;
  switch (in.pos) {
    case CaptionPos::TOP:
      // With width 100, height 40, a 16 × 16 image and a 30 × 13 caption, TOP puts the caption at
      // {35, 8, 65, 21} and the image at {42, 16, 58, 32}, its bottom 8 above the edge.
      out.image = sized(half(r - cx), b - m - cy, cx, cy);
      out.caption = sized(half(r - tw), m, tw, th);
      break;
    case CaptionPos::BOTTOM:
      out.image = sized(half(r - cx), m, cx, cy);
      out.caption = sized(half(r - tw), b - m - th, tw, th);
      break;
    case CaptionPos::LEFT:
      out.image = sized(r - m - cx, half(b - cy), cx, cy);
      out.caption = sized(m, half(b - th), tw, th);
      break;
    case CaptionPos::RIGHT:
      out.image = sized(m, half(b - cy), cx, cy);
      out.caption = sized(r - m - tw, half(b - th), tw, th);
      break;
    case CaptionPos::CENTER:
      out.image = sized(half(r - cx), half(b - cy), cx, cy);
      out.caption = sized(half(r - tw), half(b - th), tw, th);
      break;
  }
  if (in.shifted) {
    shift_down(out.image, 2);
    shift_down(out.caption, 2);
  }
  // An empty caption gets a fixed box inset 6 from each side instead of its measured size.
  if (in.empty_caption) out.caption = {6, 6, r - 6, b - 6};
  return out;
}

// With two images, hot shows image 1 just as pressed does, since min(2, 1) is 1; with one image,
// every state shows image 0.
int button_image_index(int count, bool pushed, bool hot) {
  if (count <= 0) return -1;
  if (pushed) return std::min(1, count - 1);
  if (hot) return std::min(2, count - 1);
  return 0;
}

// The states are checked in this order, so a pressed button looks pressed even when hot or
// focused, and a focused one looks defaulted even when disabled.
ButtonFace button_face(bool pushed, bool hot, bool focused, bool enabled) {
  if (pushed) return ButtonFace::Pressed;
  if (hot) return ButtonFace::Hot;
  if (focused) return ButtonFace::Defaulted;
  if (!enabled) return ButtonFace::Disabled;
  return ButtonFace::Normal;
}

}  // namespace zelk
