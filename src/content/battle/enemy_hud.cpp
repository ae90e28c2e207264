// What hangs over an enemy: its meter, its name, and the indicators that offer it as a target.

#include <array>

#include "board/rules/suits.h"
#include "content/kit/kit.h"
#include "core/extensions/text.h"
#include "platform/math/scalars.h"
#include "platform/scene/resources.h"
#include "platform/scene/template.h"
#include "platform/skeleton/clip_player.h"
#include "platform/widgets/canvas_group.h"

namespace {

using Vantu::Suits;

// Brighter than the suits' own inks, to show against the dark of the track.
constexpr std::array kFillColours{Color::Hex(0xFFB23C), Color::Hex(0x5FCB6B), Color::Hex(0xFF5A6A),
                                  Color::Hex(0x62A0FF)};

// The badge hangs on the meter and not on the bar, with its centre 50 units below the bar's: -14
// against 36.
void AddWeakenedBadge(Node meter) {
  const Node badge = Kit::Picture(meter, "Weakened", "pill", {.at = {0, -14}, .size = {210, 48}})->Object();
  Kit::Text(badge, "WeakenedText", Style::Pale.Sized(31).Coloured(Color::Hex(0xD9C2FF)));
}

// Shown at about two thirds of this size, so that a pair's meters clear each other at their farthest.
void BuildMeter(Node root, Suits suit) {
  root->SetLayer(Layer::Interface);
  // Touches pass through the meter, which is there only to be read.
  root->Add<CanvasGroup>()->takesTouches = false;
  Kit::Text(root, "Countdown_Text", Style::Title.Sized(31), {.at = {0, 94}, .size = {276, 40}});
  AddWeakenedBadge(root);

  const Node bar = Kit::Picture(root, "Bar", "enemy_meter", {.at = {0, 36}})->Object();
  // The suit's value serves as the index, so kFillColours must keep the order of the Suits enum.
  // For a value beyond its four colours, at() throws.
  const Color colour = kFillColours.at(static_cast<std::size_t>(suit));
  // Both fills use one sprite and differ in tint. The dark one goes in first, so that the coloured
  // one lies over it and the number over both.
  Kit::Picture(bar, "BarFillDark", "enemy_meter_fill", {}, Palette::Dusk);
  Kit::Picture(bar, "BarFill", "enemy_meter_fill", {}, colour);
  Kit::Text(bar, "BarLevelValue", Style::Amount.Sized(35), {.at = {0, 1}, .size = {140, 46}});

  const Node seal =
      Kit::Picture(bar, "Seal", "enemy_suit_seal", {.at = {-106, 0}, .size = {72, 72}})->Object();
  // The sprite's name is made from the enum's: Suits::Hearts gives "suit_hearts". A renamed suit
  // would need its picture renamed too.
  Kit::Picture(seal, "Suit", "suit_" + Extensions::ToLower(EnumName(suit)), {.size = {38, 38}});

  // Stands opposite the seal, 106 units to the right of the bar's centre where the seal is 106 to
  // the left.
  const Node dial = Kit::Picture(bar, "Dial", "enemy_dial", {.at = {106, 4}, .size = {76, 83}})->Object();
  Kit::Text(dial, "CountdownValue", Style::Heading.Sized(40), {.at = {0, -3}, .size = {56, 56}});
}

void BuildName(Node root) {
  root->SetLayer(Layer::Interface);
  Style style = Style::Title.Sized(34);
  // A long name breaks into lines within the 200 units of its box.
  style.text.wrap = true;
  style.text.lineSpacing = 1;
  // Over its head, where the meter will be.
  Kit::Text(root, "Countdown_Text", style, {.at = {0, 130}, .size = {200, 84}});
}

// The whole of it takes a touch.
void BuildIndicator(Node root, std::string_view sprite, float size, float beatSeconds) {
  root->SetLayer(Layer::Interface);
  // The touch area is the same whatever the size of the picture, so the faint sights at 72 are as
  // easy to hit as the strong ones at 104.
  root->SetSize({150, 170});
  root->Add<HitBox>();

  const Node sights =
      Kit::Picture(root, "Fingerprint", sprite, {.at = {0, 40}, .size = Vec2(size)})->Object();
  // One full turn of a sine: the scale goes from 1 to 1.08, down to 0.92 and back to 1, so a
  // repeat joins on without a jump. Only the picture beats, and the touch area on the root keeps
  // its size.
  const auto beat = [sights](float t) { sights->SetLocalScale(1 + 0.08f * std::sin(t * 2 * Math::kPi)); };
  const auto player = root->Add<ClipPlayer>();
  // Naming itself as the next clip is what makes the beat repeat.
  player->Define("Beat", {.seconds = beatSeconds, .show = beat, .next = "Beat"});
  player->firstClip = "Beat";
}

void BuildStrongIndicator(Node root) {
  BuildIndicator(root, "enemy_target", 104, 0.7f);
  Style style = Style::Amount;
  style.text.lineSpacing = 1.05f;
  Kit::Text(root, "AttackText", style, {.at = {0, -40}, .size = {170, 72}});
}

const ContentRegistration kEnemyHud([] {
  for (const Suits suit : {Suits::Diamonds, Suits::Clubs, Suits::Hearts, Suits::Spades}) {
    // The suit is captured by value, so each template keeps its own after the loop has moved on.
    Template::Register(fmt::format("EnemyHealthMeter_{}", suit),
                       [suit](Node root) { BuildMeter(root, suit); });
  }
  // Built exactly like the meter for spades, at the same size, under a second name.
  Template::Register("EnemyHealthMeter_Blue_Small", [](Node root) { BuildMeter(root, Suits::Spades); });
  Template::Register("Enemy_IntroName", BuildName);

  // The stronger the attack, the larger and quicker the sights: 72 units at 1.6 seconds a beat, 84
  // at 1.1, and 104 at 0.7 with a text as well.
  Template::Register("FingerPrint_WeakAttack",
                     [](Node root) { BuildIndicator(root, "enemy_target_faint", 72, 1.6f); });
  Template::Register("FingerPrint_MediumAttack",
                     [](Node root) { BuildIndicator(root, "enemy_target_ring", 84, 1.1f); });
  Template::Register("FingerPrint_StrongAttack", BuildStrongIndicator);
});

}  // namespace
