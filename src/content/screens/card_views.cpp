// A creature's tile, for the spinner and for browsing the collection.
#include "content/effects/flipbooks.h"
#include "content/kit/screens.h"
#include "platform/math/scalars.h"
#include "platform/render/shaders.h"
#include "platform/scene/resources.h"
#include "platform/skeleton/clip_player.h"
#include "platform/widgets/widgets.h"
#include "screens/cards/ui_card_factory.h"
#include "screens/cards/ui_playable_character_card_charge.h"
#include "screens/cards/ui_team_inspector_card.h"
#include "screens/cards/unlockable_character_card_ui_view.h"
#include "ui/animation/ui_sheen.h"
#include "ui/sprites/sprite_atlas_loader.h"

using Vantu::UITeamInspectorCard;

namespace {

constexpr Vec2 kTileSize{116, 156};
// The position in this list is the suit index. It selects the tile and frame pictures, the
// template's name and the factory's slot, so reordering the names changes which tile every index
// gets.
constexpr std::array kSuitNames{"diamonds", "clubs", "hearts", "spades"};

Ref<UITeamInspectorCardNewBanner> AddNewBanner(Node tile) {
  const auto tag = Kit::Picture(tile, "NewBanner", "tile_tag", {Anchor::Top, {0, -17}, {80, 28}});
  Kit::Caption(tag->Object(), "Label", Style::Amount.Sized(20), {.at = {0, 1}}, "CARD_NEW");
  const auto banner = tag->Object()->Add<UITeamInspectorCardNewBanner>();
  banner->_background = tag;
  banner->_sheenAnimator = Kit::Sheen(tag);
  return banner;
}

// The pane is a mask 10 units smaller than the tile each way, 106 by 146, so the moving gleam is
// cut off inside the frame. It starts inactive.
Ref<UISheenAnimator> AddSheen(Node tile) {
  const Node pane = Kit::Group(tile, "Sheen", {.size = kTileSize - 10.f});
  pane->Add<Mask>();
  const auto gleam = Kit::Picture(pane, "Gleam", "tile_gleam");
  const auto clips = pane->Add<ClipPlayer>();
  // The gleam crosses from -110 to 110, passing the middle at t = 0.5, and turns invisible at t =
  // 1 so that it does not linger at the far side.
  clips->Define("Swipe", {0.4f, [gleam](float t) {
                            gleam->SetAlpha(t < 1 ? 1 : 0);
                            gleam->Object()->SetAnchoredPosition({Math::Lerp(-110.f, 110.f, t), 0});
                          }});
  // Puts the gleam back in the middle, since a swipe leaves it at 110, and fades it evenly: at t =
  // 0.25 its alpha is 0.75.
  clips->Define("Glare", {0.4f, [gleam](float t) {
                            gleam->SetAlpha(1 - t);
                            gleam->Object()->SetAnchoredPosition({});
                          }});

  const auto sheen = pane->Add<UISheenAnimator>();
  sheen->_animator = clips;
  // These two names must match the clips defined above, letter for letter.
  sheen->_swipeStateName = "Swipe";
  sheen->_glareStateName = "Glare";
  pane->SetActive(false);
  return sheen;
}

const ShaderRegistration kChargeShader("CardCharge",
                                       {.declarations = "uniform float _Time, _Intensity, _TimeOffset;",
                                        .fragment = R"(
  float wave = 0.5 + 0.5 * sin(uv2.y * 7.0 + uv2.x * 2.0 - (_Time + _TimeOffset) * 3.0);
  float rim = smoothstep(0.28, 0.5, max(abs(uv2.x - 0.5), abs(uv2.y - 0.5)));
  float light = Texel(uv).a * color.a * _Intensity * (0.1 + 0.5 * rim) * wave;
  return vec4(color.rgb * vec3(1.0, 0.88, 0.54), 1.0) * min(light, 1.0);)"});

// The burst is a child of the overlay, so it cannot show while the overlay is inactive, as it is
// at first. With autoPlay off, activating the overlay does not set the burst going by itself.
Ref<UIPlayableCharacterCardCharge> AddChargeOverlay(Node tile) {
  const auto overlay = Kit::Picture(tile, "Charge", "tile_veil");
  overlay->material = Material("CardCharge");
  const auto charge = overlay->Object()->Add<UIPlayableCharacterCardCharge>();
  charge->_chargeOverlay = overlay;
  charge->_chargeOverlayEffect = Effects::Flip(Kit::Group(overlay->Object(), "Burst", {.size = {200, 200}}),
                                               "fx_burst", 0.5f, Effects::Ending::Hide);
  charge->_chargeOverlayEffect->autoPlay = false;
  overlay->Object()->SetActive(false);
  return charge;
}

// Both contents share one banner, so only one should show at a time. The released one pairs a
// caption spanning -47 to 17 with a battle number from 15 to 47, which together fit the banner's
// width of 122.
void BuildLockOverlay(Node root) {
  const auto lock = root->Add<UnlockableCharacterCardUIView>();
  lock->_frameImage = Kit::Picture(root, "Veil", "tile_veil");
  lock->_releasedTint = Palette::Ink.WithAlpha(0.2f);
  lock->_unreleasedTint = Palette::Ink.WithAlpha(0.45f);
  lock->_lockImage = Kit::Picture(root, "Lock", "tile_lock", {Anchor::TopRight, {-24, -26}, {36, 36}});
  lock->_bannerImage = Kit::Picture(root, "Banner", "tile_tag", {Anchor::Bottom, {0, 23}, {122, 38}});

  const Node banner = lock->_bannerImage->Object();
  const Style style = Style::Amount.Sized(20);
  lock->_releasedContentRoot = Kit::Group(banner, "Released");
  Kit::Caption(lock->_releasedContentRoot, "Caption", style, {.at = {-15, 1}, .size = {64, 28}},
               "CARD_LOCKED_BATTLE");
  lock->_battleIndexLine =
      Kit::Text(lock->_releasedContentRoot, "Battle", style, {.at = {31, 1}, .size = {32, 28}});
  lock->_unreleasedContentRoot =
      Kit::Caption(banner, "Unreleased", style, {.at = {0, 1}}, "CARD_LOCKED_SOON")->Object();
}

// Pictures are stacked in the order they are added: the frame covers the edges of the creature,
// the sheen and charge pass over both, and the icons, numbers and banner stay on top. The suit
// indexes kSuitNames directly, so it must be below 4.
void BuildTile(Node root, std::size_t suit) {
  root->Place(Anchor::Centre, {}, kTileSize);
  const auto view = root->Add<UITeamInspectorCard>();
  view->cardStaticBG = Kit::Picture(root, "CreatureCardBG", fmt::format("tile_{}", kSuitNames[suit]));
  view->creatureCardAnimated = Kit::Picture(root, "CreatureCardAnimated", "shape_rays",
                                            {.at = {0, 12}, .size = {112, 112}}, Palette::Candlelight)
                                   ->Object();
  view->cardBack =
      Kit::Picture(root, "CreatureCardImage", "card_simple_orvia_1", {.at = {0, 13}, .size = {102, 102}});
  view->cardButton = Kit::Pressable(view->cardBack->Object());
  view->cardButton->look = ButtonLook::Unchanging();
  view->cardBack->touchMargin = 8;
  Kit::Picture(root, "Frame", fmt::format("tile_frame_{}", kSuitNames[suit]));
  view->_sheen = AddSheen(root);
  view->_chargeImage = AddChargeOverlay(root);

  view->attackIconImage =
      Kit::Picture(root, "AttackIcon", "attack", {Anchor::BottomLeft, {26, 25}, {28, 28}});
  view->attackText = Kit::Text(view->attackIconImage->Object(), "AttackText", Style::Amount.Sized(26),
                               {Anchor::Right, {28, 0}, {56, 32}});

  view->powerFrameImage =
      Kit::Picture(root, "PowerIconBase", "round_gold", {Anchor::Right, {-18, -18}, {40, 40}});
  view->powerIcon =
      Kit::Picture(view->powerFrameImage->Object(), "PowerIcon", "star", {.at = {0, 2}, .size = {28, 28}});
  // A partial fill shows the lower part of the star first and rises with the amount.
  view->powerIcon->fill = Fill::FromBottom;
  view->_newBanner = AddNewBanner(root);
}

// Takes the atlas loader's instance as it stands at this call, so a loader that appears later is
// not picked up by a factory already made.
std::shared_ptr<Vantu::UICardFactory> MakeFactory() {
  const auto factory = std::make_shared<Vantu::UICardFactory>();
  factory->_spriteCache = Vantu::UISpriteAtlasLoader::instance;
  factory->_lockOverlayTemplate = Template("LockOverlay", BuildLockOverlay);
  for (std::size_t suit = 0; suit < kSuitNames.size(); ++suit) {
    // The suit is captured by value, because the builder may run after the loop has ended.
    const Template tile(fmt::format("CardView_{}", kSuitNames[suit]),
                        [suit](Node root) { BuildTile(root, suit); });
    // Locked and unlocked cards share one tile template per suit; the lock's veil and banner are a
    // template of their own.
    factory->_unlockedTemplatesBySuitIndex[suit] = factory->_lockedTemplatesBySuitIndex[suit] = tile;
  }
  return factory;
}

const ContentRegistration kCardViews([] {
  // Passes the function itself, so registering the resource does not yet make a factory or read
  // the loader.
  Resources::Register<Vantu::UICardFactory>("CardFactory", MakeFactory);
});

}  // namespace
