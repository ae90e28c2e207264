// The team's creatures: the avatar of each suit, and each creature's figure for when it poses.

#include "board/widgets/ui_playable_character_card.h"
#include "content/effects/flipbooks.h"
#include "content/kit/kit.h"
#include "core/extensions/text.h"
#include "platform/data/json.h"
#include "platform/device/content_folder.h"
#include "platform/render/shaders.h"
#include "platform/scene/resources.h"
#include "platform/scene/template.h"
#include "platform/skeleton/skeleton.h"
#include "platform/skeleton/skeleton_graphic.h"
#include "platform/widgets/canvas_group.h"
#include "team/card.h"

namespace {

using Effects::Ending;

constexpr Vec2 kCardSize{112, 136};
constexpr Spot kWindow{.at = {0, 11}, .size = {94, 94}};

// The halo of a charged power breathes, and swells with its intensity.
const ShaderRegistration kChargeShader(
    "ChargeHalo",
    {.declarations = "uniform float _Intensity, _TimeOffset; uniform vec4 _Vantu_Time;",
     .vertex = "color.a *= _Intensity * (0.75 + 0.25 * sin(_Vantu_Time.z * 12.566 + _TimeOffset));",
     .fragment = R"(
  return min(Texel(uv).a * color.a, 1.0) * vec4(color.rgb * vec3(1.0, 0.84, 0.35), 1.0);
)"});

// Flip sets the animation up, and autoPlay is then turned off so that it waits to be played.
// Ending::Hide puts it out of sight once it has run.
Ref<Vantu::AnimatedFX> AddFlash(Node root, std::string name, std::string_view flipbook, float seconds,
                                Vec2 size) {
  const auto flash =
      Effects::Flip(Kit::Group(root, std::move(name), {.size = size}), flipbook, seconds, Ending::Hide);
  flash->autoPlay = false;
  return flash;
}

void AddPortrait(Node root, UIPlayableCharacterCard& look, const std::string& suit) {
  look._chargeOverlay = Kit::Picture(root, "ChargeOverlay", "avatar_glow");
  // This material multiplies the halo's alpha by _Intensity and by a factor that swings between
  // 0.5 and 1, so at an intensity of 0 the halo cannot be seen.
  look._chargeOverlay->material = Material("ChargeHalo");
  Kit::Picture(root, "CardGlowGreen", "avatar_glow", {}, Color::Hex(0x9CF05A));

  look._backgroundImage = Kit::Picture(root, "CreatureCardBG", "avatar_back_" + suit);
  // The sprite is stored beside its image, so that it can still be had after the image has been
  // given another.
  look._backgroundSprite = look._backgroundImage->sprite;
  const Node rays = Kit::Group(root, "CreatureCardAnimated");
  // Flip goes first, as the image and the sprite read below are the ones it sets up on this group.
  Effects::Flip(rays, "fx_avatar_rays", 0.8f, Ending::Loop);
  look._chargeBackgroundImage = rays->Get<Image>();
  look._chargeBackgroundTexture = look._chargeBackgroundImage->sprite;

  // No sprite is given here, only the place for the creature's picture. It takes no touches, so
  // presses are left to the card's button, and the outline added next covers its edges.
  Kit::Group(root, "CreatureCardImage", kWindow)->Add<Image>()->touchable = false;
  Kit::Picture(root, "Outline", "avatar_outline");
}

void AddBadges(Node root, const std::string& suit) {
  const Node plate = Kit::Picture(root, "PowerFrame", "avatar_plate", {Anchor::Bottom, {0, 17}})->Object();
  Style name = Style::Body.Sized(20).Coloured(Color::White());
  name.text.fontMaterial.face = Palette::Ink;  // The card sets its colour, to light it or dim it.
  name.text.minSize = 11;                      // The longest names are known by their pictures.
  name.text.wrap = false;
  // Within the plate's notched ends, so that a long name shrinks rather than running into them.
  Kit::Text(plate, "PowerText", name, {.at = {0, 1}, .size = {92, 28}});

  // The card moves it about (16, 24) from this anchor.
  const Spot corner{{-0.04f, 0.74f}, {16, 24}, {56, 56}};
  const Node attack = Kit::Picture(root, "AttackIcon", "avatar_badge_" + suit, corner)->Object();
  Kit::Text(attack, "AttackText", Style::Amount.Sized(26), {.at = {0, 2}, .size = {52, 40}});

  // The base and the icon share this anchor and offset, so the 32-wide icon sits in the middle of
  // the 48-wide medal with a rim of 8 all round.
  const Vec2 medal{-18, 52};
  Kit::Picture(root, "PowerIconBase", "avatar_medal", {Anchor::BottomRight, medal, {48, 48}});
  Kit::Picture(root, "PowerIcon", "icon_power_attack", {Anchor::BottomRight, medal, {32, 32}});

  const Node weakened = Kit::Picture(root, "Weakened", "pill", {.at = {0, 20}, .size = {104, 32}})->Object();
  Kit::Text(weakened, "WeakenedText", Style::Pale.Sized(20).Coloured(Color::Hex(0xDCC8FF)));
}

// The suit must be in lower case, as it is joined straight on to sprite names such as those of the
// back and the badge.
void BuildAvatar(Node root, const std::string& suit) {
  root->Place(Anchor::Bottom, {}, kCardSize);
  root->Add<CanvasGroup>();
  root->Add<Button>();
  const auto look = root->Add<UIPlayableCharacterCard>();
  AddPortrait(root, *look, suit);
  AddBadges(root, suit);

  Effects::Flip(Kit::Group(root, "Anim_ChargeMeter_UI", {.size = {140, 164}}), "fx_avatar_twinkle", 1.4f,
                Ending::Loop);
  look->_chargeOverlayEffect = AddFlash(root, "ChargeOverlayEffect", "fx_avatar_flash", 0.6f, kCardSize);
  // Unlike the flash above, this one and the next are not kept in a field of the card. Their node
  // names are what tells them apart, so take care when renaming them.
  AddFlash(root, "Anim_AvatarCharge_UI", "fx_avatar_flash", 0.45f, kCardSize);
  AddFlash(root, "Anim_AvatarDamage_UI", "fx_claws", 0.5f, {150, 150});
}

// The presentation scales every figure to 10 units tall; how large a unit is drawn keeps wide ones on the
// screen.
void BuildPosedFigure(Node root, const std::string& creature) {
  constexpr Vec2 kRoom{470, 370};
  constexpr float kPosedHeight = 10;

  root->SetAnchors({0.5f, 0.36f});
  const Ref<Skeleton> figure = root->Add<Skeleton>(creature + "_1");
  figure->flipX = true;  // It enters from the left.
  const Vec2 drawn = figure->RestBounds().Size();
  // The smaller limit wins. A figure 2 wide and 4 tall could be 940 tall by its width, so the
  // height of 370 holds and a unit is drawn 37 large. One 8 wide and 4 tall gets 470 * 4 / 8 =
  // 235, so 23.5 a unit, and fills the width of 470 exactly.
  root->Add<SkeletonGraphic>()->canvasUnitsPerUnit =
      std::min(kRoom.y, kRoom.x * drawn.y / drawn.x) / kPosedHeight;
}

const ContentRegistration kAvatars([] {
  // The template keeps the suit's name as it is spelt, while the builder gets it in lower case.
  // The lambda owns its copy, because name is gone by the time a template is built.
  for (const Vantu::Suits suit : Vantu::Card::suits) {
    const std::string name(EnumName(suit));
    Template::Register("CardTemplate_PlayerAvatar" + name,
                       [suit = Extensions::ToLower(name)](Node root) { BuildAvatar(root, suit); });
  }

  // If the catalogue cannot be read, an empty one takes its place: no posed figures are
  // registered, but the avatars above still are.
  const Json catalogue = ContentFolder::ReadJson("data/creatures.json").value_or(Json());
  for (const Json& creature : catalogue.Items()) {
    const std::string name = creature["name"].AsString();
    Template::Register("card_" + name + "_1", [name](Node root) { BuildPosedFigure(root, name); });
  }
});

}  // namespace
