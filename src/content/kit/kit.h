// The interface kit: the pieces that every screen is put together from.
//
//   const auto dialog = Kit::Dialog(root, {.size = {520, 380}, .title = "LANTERN_TITLE"});
//   lantern->price = Kit::Text(dialog.window, "Price", Style::Heading, {.size = {400, 60}});
//   Kit::TextButton(dialog.window, "Light", Tone::Confirm, {Anchor::Bottom, {0, 76}}, "LANTERN_LIGHT")
//       .button->OnClick(lantern, &LanternDialog::Light);
//
// Lengths are in units of the canvas, which is 960 tall and from 540 (most phones) to 720 wide.
// Only buttons, scrims and dialogs stop a finger.
#pragma once

#include <string>
#include <string_view>

#include "content/kit/layers.h"
#include "content/kit/palette.h"
#include "content/kit/text_styles.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/controls/button.h"
#include "platform/widgets/graphics/image.h"
#include "platform/widgets/graphics/label.h"

// Where a piece goes: its middle, measured from a point of its parent. With no size a picture or a
// button has its usual one, and a group or a text fills its parent.
struct Spot {
  Vec2 anchor = Anchor::Centre;
  Vec2 at;
  Vec2 size;
};

// What a button is for, which gives its colour.
enum class Tone { Confirm, Buy, Danger, Choice, Quiet };

namespace Kit {

inline constexpr float kSmallestTouchTarget = 72;

Node Group(Node parent, std::string name, const Spot& spot = {});

Ref<Image> Picture(Node parent, std::string name, std::string_view sprite, const Spot& spot = {},
                   Color tint = Color::White());
// A picture that fills its parent, less a margin: "panel_small", "panel_dark", "panel_inset", "bubble".
Ref<Image> Backing(Node parent, std::string name, std::string_view sprite, float margin = 0);

// For what the game writes.
Ref<Label> Text(Node parent, std::string name, const Style& style, const Spot& spot = {},
                std::string text = {});
// For a fixed term of the translation table.
Ref<Label> Caption(Node parent, std::string name, const Style& style, const Spot& spot,
                   std::string_view term);

struct ButtonParts {
  Node object;
  Ref<Button> button;
  Ref<Label> label;
};
// With no term its label is left for the game to write.
ButtonParts TextButton(Node parent, std::string name, Tone tone, const Spot& spot,
                       std::string_view term = {});
// Its sign is a child named "Icon".
Ref<Button> RoundButton(Node parent, std::string name, Tone tone, const Spot& spot, std::string_view sign);
// Makes any piece pressable, widening it to a finger's size if need be.
Ref<Button> Pressable(Node object);

// Dims all that is behind it, out to the edges of any screen.
Ref<Image> Scrim(Node parent, float opacity = 0.66f);

// Returns its label. With no term that is left for the game to write.
Ref<Label> Ribbon(Node parent, std::string name, const Spot& spot, std::string_view term = {},
                  std::string_view sprite = "ribbon_rose");

struct DialogPlan {
  std::string name = "Window";
  Vec2 size{500, 400};
  Vec2 at;
  std::string_view title;
  bool closable = false;
};
// A parchment window under a ribbon, which covers its top 50 units.
struct DialogParts {
  Node window;
  Ref<Label> title;
  Ref<Button> close;
};
DialogParts Dialog(Node parent, const DialogPlan& plan);

// Returns the fill, named "Fill": set its fillAmount.
Ref<Image> Bar(Node parent, std::string name, const Spot& spot, Color color);

// An amount on a dark pill with its icon at the left, as on the map's top bar.
struct CounterParts {
  Node object;
  Ref<Image> icon;
  Ref<Label> value;
};
CounterParts Counter(Node parent, std::string name, std::string_view icon, const Spot& spot,
                     std::string valueName = "Value");

}  // namespace Kit
