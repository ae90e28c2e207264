/*
 * Builds interface pieces as children of a given parent and hands back the parts a screen goes on
 * to use. Group and Picture add and place a child, and the larger pieces are put together from
 * them. A spot without a size is resolved here, either to a usual size or to filling the parent.
 * Pictures start out ignoring touches, and Pressable or Dialog turns them on again where a finger
 * should be stopped.
 */
#include "content/kit/kit.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "game/localisation/localised_label.h"
#include "game/localisation/script_localization.h"

namespace Kit {
namespace {

constexpr Vec2 kTextButtonSize{240, 84};
constexpr Vec2 kRoundButtonSize{76, 76};
constexpr Vec2 kRibbonSize{440, 90};
constexpr Vec2 kBarSize{200, 28};
constexpr Vec2 kCounterSize{150, 42};

// In the order of Tone.
constexpr std::array<std::string_view, 5> kToneColours{"moss", "gold", "rose", "teal", "dusk"};

// The usual size is used when both lengths are zero. A spot of {300, 0} is kept as it is.
Spot OrSized(Spot spot, Vec2 usualSize) {
  if (spot.size == Vec2{}) spot.size = usualSize;
  return spot;
}

Ref<Image> Show(Node object, std::string_view sprite, Color tint = Color::White()) {
  const auto image = object->Add<Image>(sprite, tint);
  // Decoration must not take a touch meant for what lies behind it.
  image->touchable = false;
  return image;
}

// Shapes are "button" and "round".
Ref<Button> Raised(Node parent, std::string name, std::string_view shape, Tone tone, const Spot& spot) {
  // The tone's number picks the colour: "button" with Tone::Danger, which is 2, gives
  // "button_rose".
  const auto sprite = fmt::format("{}_{}", shape, kToneColours[static_cast<std::size_t>(tone)]);
  const auto button = Pressable(Picture(parent, std::move(name), sprite, spot)->Object());
  // There is one disabled sprite for each shape, shared by all tones.
  button->look.disabledSprite = Sprite::Find(fmt::format("{}_disabled", shape));
  button->look.disabledTint = Color::Grey(0.92f);
  button->look.pressedShift = {0, -3};
  return button;
}

}  // namespace

Node Group(Node parent, std::string name, const Spot& spot) {
  const Node group = parent->AddChild(std::move(name));
  // Filling the parent needs the centre anchor as well as no size. The offset then shifts the
  // whole area: {10, 0} gives margins of 10 and -10, so the group keeps its parent's size and
  // stands 10 to the right. At another anchor a spot with no size gives a group of zero size.
  if (spot.size == Vec2{} && spot.anchor == Anchor::Centre) {
    group->Stretch(spot.at, -spot.at);
  } else {
    group->Place(spot.anchor, spot.at, spot.size);
  }
  return group;
}

Ref<Image> Picture(Node parent, std::string name, std::string_view sprite, const Spot& spot, Color tint) {
  const Node object = parent->AddChild(std::move(name));
  const auto image = Show(object, sprite, tint);
  // The image has to exist before the object is placed, because its sprite supplies the usual
  // size.
  object->Place(spot.anchor, spot.at, OrSized(spot, image->sprite.size).size);
  return image;
}

Ref<Image> Backing(Node parent, std::string name, std::string_view sprite, float margin) {
  const Node object = parent->AddChild(std::move(name));
  object->Stretch(Vec2{margin}, Vec2{margin});
  return Show(object, sprite);
}

Ref<Label> Text(Node parent, std::string name, const Style& style, const Spot& spot, std::string text) {
  return Group(parent, std::move(name), spot)->Add<Label>(std::move(text), style.text, style.color);
}

Ref<Label> Caption(Node parent, std::string name, const Style& style, const Spot& spot,
                   std::string_view term) {
  // Without a term no LocalisedLabel is attached, so the text is left to the caller.
  if (term.empty()) return Text(parent, std::move(name), style, spot);
  const auto label = Text(parent, std::move(name), style, spot, ScriptLocalization::Get(term));
  label->Object()->Add<LocalisedLabel>(std::string(term));
  return label;
}

// Call it once the object has its size, since the touch margin is worked out here and not updated
// later. An object without a graphic gets a HitBox to catch the finger.
Ref<Button> Pressable(Node object) {
  Ref<Graphic> graphic = object->Get<Graphic>();
  if (!graphic) graphic = object->Add<HitBox>();
  graphic->touchable = true;
  const float narrowest = std::min(object->Size().x, object->Size().y);
  // The margin is added on each side, so a button of 66 gets (72 - 66) / 2 = 3, and one of 84 gets
  // none. A size of zero is skipped, as it says nothing of how large the piece will be.
  if (narrowest > 0) graphic->touchMargin = std::max(kSmallestTouchTarget - narrowest, 0.f) / 2;
  return object->Add<Button>();
}

ButtonParts TextButton(Node parent, std::string name, Tone tone, const Spot& spot, std::string_view term) {
  const auto button = Raised(parent, std::move(name), "button", tone, OrSized(spot, kTextButtonSize));
  const auto label = Caption(button->Object(), "Label", Style::Action, {}, term);
  label->Object()->Stretch({18, 18}, {18, 6});  // On the face, above the button's lip.
  return {button->Object(), button, label};
}

Ref<Button> RoundButton(Node parent, std::string name, Tone tone, const Spot& spot, std::string_view sign) {
  const auto button = Raised(parent, std::move(name), "round", tone, OrSized(spot, kRoundButtonSize));
  // Read back from the placed button, so the icon fits the usual size too: at 76 it is about 42.6
  // wide and sits 3 above the middle.
  const Vec2 size = button->Object()->Size();
  Picture(button->Object(), "Icon", sign, {.at = {0, size.y * 0.04f}, .size = size * 0.56f});
  return button;
}

Ref<Image> Scrim(Node parent, float opacity) {
  constexpr Vec2 kBeyondAnyScreen{2400, 3200};
  // The Image is added directly and not through Show, which would let touches pass to what is
  // behind.
  return Group(parent, "Scrim", {.size = kBeyondAnyScreen})->Add<Image>(Palette::Ink.WithAlpha(opacity));
}

Ref<Label> Ribbon(Node parent, std::string name, const Spot& spot, std::string_view term,
                  std::string_view sprite) {
  const Node ribbon = Picture(parent, std::move(name), sprite, OrSized(spot, kRibbonSize))->Object();
  const auto label = Caption(ribbon, "Title", Style::Title, {}, term);
  const float height = ribbon->Size().y;
  label->Object()->Stretch({58, height * 0.25f}, {58, height * 0.08f});  // On the band, clear of the tails.
  return label;
}

DialogParts Dialog(Node parent, const DialogPlan& plan) {
  const auto panel = Picture(parent, plan.name, "panel", {.at = plan.at, .size = plan.size});
  // Picture turned touches off. They are turned on again so that a tap on the window doesn't reach
  // what lies behind it.
  panel->touchable = true;

  DialogParts parts{.window = panel->Object()};
  // The ribbon stays 70 narrower than the window, up to its usual width: a window of 500 gets 430,
  // and one of 520 gets 440.
  const Vec2 ribbonSize{std::min(plan.size.x - 70, kRibbonSize.x), kRibbonSize.y};
  parts.title = Ribbon(parts.window, "Ribbon", {Anchor::Top, {0, -8}, ribbonSize}, plan.title);
  // When the plan isn't closable, parts.close stays empty, so check it before use.
  if (plan.closable) {
    parts.close = RoundButton(parts.window, "Close", Tone::Quiet, {Anchor::TopRight, {-20, -20}, {66, 66}},
                              "glyph_close");
  }
  return parts;
}

Ref<Image> Bar(Node parent, std::string name, const Spot& spot, Color color) {
  const Node track = Picture(parent, std::move(name), "bar_track", OrSized(spot, kBarSize))->Object();
  // The margin of 5 leaves a fill of 190 by 18 in a track of the usual 200 by 28.
  const auto fill = Backing(track, "Fill", "bar_fill", 5);
  fill->color = color;
  return fill;
}

CounterParts Counter(Node parent, std::string name, std::string_view icon, const Spot& spot,
                     std::string valueName) {
  const Node pill = Picture(parent, std::move(name), "pill", OrSized(spot, kCounterSize))->Object();
  // The icon is taller than its pill: at the usual height of 42 it measures 54.6, and with its
  // middle 12 from the left edge it juts out by about 15.
  const float iconSize = pill->Size().y * 1.3f;
  const auto picture = Picture(pill, "Icon", icon, {Anchor::Left, {iconSize * 0.22f, 0}, Vec2{iconSize}});
  const auto value = Text(pill, std::move(valueName), Style::Amount);
  // The left margin of 0.72 is the icon's offset of 0.22 plus half its width, so the text's box
  // begins right at the icon's edge. Change these factors together.
  value->Object()->Stretch({iconSize * 0.72f, 0}, {12, 0});
  return {pill, picture, value};
}

}  // namespace Kit
