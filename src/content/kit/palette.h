// The game's colours. The drawings take the same ones from assets/art/defs.svg.
#pragma once

#include <array>

#include "platform/math/color.h"

namespace Palette {

// These are constant expressions, as the constinit styles in text_styles.cpp need: a colour worked
// out at run time would stop those from compiling. Ink, FadedInk, Candlelight and Snow go into the
// styles, so a change to one of them recolours text wherever those styles are used.
inline constexpr Color Ink = Color::Hex(0x2B1B3D);
inline constexpr Color FadedInk = Color::Hex(0x64506B);
inline constexpr Color Parchment = Color::Hex(0xF6EBD0);
inline constexpr Color Snow = Color::Hex(0xFFFBF2);
inline constexpr Color Gold = Color::Hex(0xE8B23A);
inline constexpr Color Candlelight = Color::Hex(0xFFE08A);
inline constexpr Color Moss = Color::Hex(0x4F8A5B);
inline constexpr Color Leaf = Color::Hex(0x86C84F);
inline constexpr Color Dusk = Color::Hex(0x5B4B8A);
inline constexpr Color Rose = Color::Hex(0xD9667B);
inline constexpr Color Teal = Color::Hex(0x2E8C94);

// Diamonds, clubs, hearts, spades.
inline constexpr std::array Suits{Color::Hex(0xE8921C), Color::Hex(0x2F8F4E), Color::Hex(0xCF3548),
                                  Color::Hex(0x3563B8)};

}  // namespace Palette
