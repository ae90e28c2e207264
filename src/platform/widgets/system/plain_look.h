// The look of what the engine draws by itself, with no baked art: sheets, the console, unfolded lists.
#pragma once

#include <string>

#include "platform/widgets/graphics/rounded_box.h"

class Button;
class Canvas;

namespace PlainLook {

inline constexpr Color kInk = Color::Hex(0x2B1B3D);
inline constexpr Color kParchment = Color::Hex(0xF6EBD0);
inline constexpr Color kGold = Color::Hex(0xE8B23A);
inline constexpr Color kDusk = Color::Hex(0x5B4B8A);

inline constexpr float kButtonHeight = 72;

constexpr BoxShape Inked(float radius) { return {.radius = radius, .rimWidth = 3, .rim = kInk}; }

// Makes an object a canvas over the whole game, at least 540 x 960 whatever the screen's shape.
Ref<Canvas> AddOverlay(Node object, int sortingOrder);
// A raised button, named after its text.
Ref<Button> AddButton(Node parent, const std::string& text, Color color, float width);

}  // namespace PlainLook
