/*
 * Builds overlay canvases and buttons out of drawn boxes and labels, for screens such as the debug
 * console.
 */
#include "platform/widgets/system/plain_look.h"

#include "platform/math/scalars.h"
#include "platform/render/screen.h"
#include "platform/widgets/widgets.h"

namespace PlainLook {

Ref<Canvas> AddOverlay(Node object, int sortingOrder) {
  constexpr Vec2 kSmallest{540, 960};
  const auto canvas = object->Add<Canvas>(CanvasSpace::Overlay, sortingOrder);
  canvas->hidesFingers = true;
  // The limit is 540 / 960 = 0.5625: a screen of 1080 by 2400, at 0.45, gets 0, and one of 1920 by
  // 1080 gets 1.
  canvas->scaler = {kSmallest, Screen::Aspect() < kSmallest.x / kSmallest.y ? 0.0f : 1.0f};
  canvas->Fit();
  return canvas;
}

Ref<Button> AddButton(Node parent, const std::string& text, Color color, float width) {
  constexpr float kRadius = 20;
  constexpr float kRim = 3;
  constexpr float kThickness = 7;

  const Node body = parent->AddChild(text);
  body->SetSize({width, kButtonHeight});
  body->Add<RoundedBox>(Math::Lerp(color, kInk, 0.3f), Inked(kRadius));

  const Node top = body->AddChild("Top");
  // The darker body shows 3 units round the top piece and 10 below it, which gives the button its
  // thickness.
  top->Stretch({kRim, kRim + kThickness}, Vec2(kRim));
  // A radius of 20 - 3 = 17 gives the upper corners of both boxes the same centres, so the rim
  // there keeps an even width.
  top->Add<RoundedBox>(color, BoxShape{.radius = kRadius - kRim});

  const Node caption = top->AddChild("Text");
  caption->Stretch({12, 4}, {12, 4});
  caption->Add<Label>(text, TextStyle{.face = Typeface::Display, .size = 27, .minSize = 18, .markup = false},
                      kInk);
  return body->Add<Button>();
}

}  // namespace PlainLook
