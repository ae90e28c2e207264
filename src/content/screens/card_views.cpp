// A creature's tile, for the spinner and for browsing the collection.
#include "content/kit/screens.h"
#include "platform/math/scalars.h"
#include "platform/scene/resources.h"
#include "platform/skeleton/clip_player.h"
#include "platform/widgets/widgets.h"
#include "screens/cards/ui_card_factory.h"
#include "screens/cards/ui_team_inspector_card.h"
#include "ui/animation/ui_sheen.h"
#include "ui/sprites/sprite_atlas_loader.h"

using Vantu::UITeamInspectorCard;

namespace {

constexpr Vec2 kTileSize{116, 156};
constexpr std::array kSuitNames{"diamonds", "clubs", "hearts", "spades"};

Ref<UITeamInspectorCardNewBanner> AddNewBanner(Node tile) {
  const auto tag = Kit::Picture(tile, "NewBanner", "tile_tag", {Anchor::Top, {0, -17}, {80, 28}});
  Kit::Caption(tag->Object(), "Label", Style::Amount.Sized(20), {.at = {0, 1}}, "CARD_NEW");
  const auto banner = tag->Object()->Add<UITeamInspectorCardNewBanner>();
  banner->_background = tag;
  banner->_sheenAnimator = Kit::Sheen(tag);
  return banner;
}

Ref<UISheenAnimator> AddSheen(Node tile) {
  const Node pane = Kit::Group(tile, "Sheen", {.size = kTileSize - 10.f});
  pane->Add<Mask>();
  const auto gleam = Kit::Picture(pane, "Gleam", "tile_gleam");
  const auto clips = pane->Add<ClipPlayer>();
  clips->Define("Swipe", {0.4f, [gleam](float t) {
                            gleam->SetAlpha(t < 1 ? 1 : 0);
                            gleam->Object()->SetAnchoredPosition({Math::Lerp(-110.f, 110.f, t), 0});
                          }});
  clips->Define("Glare", {0.4f, [gleam](float t) {
                            gleam->SetAlpha(1 - t);
                            gleam->Object()->SetAnchoredPosition({});
                          }});

  const auto sheen = pane->Add<UISheenAnimator>();
  sheen->_animator = clips;
  sheen->_swipeStateName = "Swipe";
  sheen->_glareStateName = "Glare";
  pane->SetActive(false);
  return sheen;
}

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

  view->attackIconImage =
      Kit::Picture(root, "AttackIcon", "attack", {Anchor::BottomLeft, {26, 25}, {28, 28}});
  view->attackText = Kit::Text(view->attackIconImage->Object(), "AttackText", Style::Amount.Sized(26),
                               {Anchor::Right, {28, 0}, {56, 32}});

  view->powerFrameImage =
      Kit::Picture(root, "PowerIconBase", "round_gold", {Anchor::Right, {-18, -18}, {40, 40}});
  view->powerIcon =
      Kit::Picture(view->powerFrameImage->Object(), "PowerIcon", "star", {.at = {0, 2}, .size = {28, 28}});
  view->powerIcon->fill = Fill::FromBottom;
  view->_newBanner = AddNewBanner(root);
}

std::shared_ptr<Vantu::UICardFactory> MakeFactory() {
  const auto factory = std::make_shared<Vantu::UICardFactory>();
  factory->_spriteCache = Vantu::UISpriteAtlasLoader::instance;
  for (std::size_t suit = 0; suit < kSuitNames.size(); ++suit) {
    const Template tile(fmt::format("CardView_{}", kSuitNames[suit]),
                        [suit](Node root) { BuildTile(root, suit); });
    factory->_unlockedTemplatesBySuitIndex[suit] = factory->_lockedTemplatesBySuitIndex[suit] = tile;
  }
  return factory;
}

const ContentRegistration kCardViews([] {
  Resources::Register<Vantu::UICardFactory>("CardFactory", MakeFactory);
});

}  // namespace
