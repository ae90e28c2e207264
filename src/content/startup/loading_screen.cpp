/*
 * Builds the curtains that close over a change of scene, and the cards that are shown in front of
 * them. One UILoadingScreen on the curtains holds everything: the shader material that draws them,
 * three groups of hints and a card for the coming enemy. The hints come from a JSON file, apart
 * from the free gift and the advert, which are added in code. FlownIn reads the screen's coverage
 * every frame and fades and lowers the cards to match, so they have no timing of their own.
 */
#include "content/startup/loading_screen.h"

#include "analytics/ads/hint_ads.h"
#include "content/kit/kit.h"
#include "content/online/online_views.h"
#include "economy/gifts/free_gift_service.h"
#include "economy/gifts/timed_gift_controllers.h"
#include "game/scenes/loading_hints.h"
#include "platform/device/content_folder.h"
#include "platform/math/scalars.h"
#include "platform/render/shaders.h"
#include "platform/time/time.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/canvas_group.h"
#include "screens/start/ui_loading_hint.h"
#include "screens/start/ui_loading_screen.h"
#include "ui/canvas/canvas_scaling.h"

namespace {

using Vantu::UILoadingScreen;
namespace LoadingHints = Vantu::LoadingHints;

// The canvas's sorting order. It has to stay above that of any screen the curtains are to cover.
constexpr int kAboveEveryScreen = 900;
constexpr Vec2 kCardSize{470, 520};
constexpr Vec2 kPictureSize{340, 250};

// The picture is the left curtain. Its hem trails behind its rail, and it casts a shadow on the scene.
const ShaderRegistration kCurtains(
    "Curtains", {.declarations = "uniform float _AlphaCutOff; uniform float _ReverseAlpha;", .fragment = R"(
      float wiped = clamp((2.0 - _AlphaCutOff) / 1.2, 0.0, 1.0);
      float hem = (1.0 - uv.y) * (1.0 - uv.y);
      float travelled = smoothstep(0.0, 1.0, wiped * 1.22 - 0.22 * hem);
      float drawn = mix(travelled, 1.0 - travelled, _ReverseAlpha);

      float fromWing = 2.0 * min(uv.x, 1.0 - uv.x);
      float pastEdge = fromWing - drawn;
      vec4 cloth = Texel(vec2(1.0 + min(pastEdge, 0.0) / mix(0.45, 1.0, drawn), uv.y));
      float shadow = 0.45 * (1.0 - smoothstep(0.0, 0.12, pastEdge)) * min(drawn * 8.0, 1.0);
      return mix(cloth, vec4(0.17, 0.11, 0.24, 1.0) * shadow, smoothstep(0.0, 0.003, pastEdge));
    )"});

// Lowers its object in front of the curtains as they meet, and draws it up as they part.
class FlownIn final : public Component {
 public:
  explicit FlownIn(Ref<UILoadingScreen> screen) : _screen(screen) {}

 private:
  // Works from the coverage alone and keeps no state, so it gives the right result whichever way
  // the curtains move. It needs a CanvasGroup on the same object.
  void OnLateUpdate() override {
    constexpr float kCoverageAtEntrance = 0.6f;
    constexpr float kDrop = 90;
    // Nothing shows up to a coverage of 0.6. At 0.8 the value is 0.5, so the cards are half faded
    // in and 45 above their place. At 1 they are there.
    const float shown =
        Math::SmoothStep(0, 1, Math::InverseLerp(kCoverageAtEntrance, 1, _screen->Coverage()));
    Object()->Get<CanvasGroup>()->alpha = shown;
    // The alpha is written before this, so the cards do vanish. Only the moving of what cannot be
    // seen is skipped.
    if (shown == 0) return;
    Object()->SetAnchoredPosition({0, kDrop * (1 - shown)});
    // A slow sway of at most 0.6 degrees to either side, which goes on while the cards are up.
    Object()->SetLocalEuler({0, 0, 0.6f * std::sin(Time::Now() * 1.3f)});
  }

  Ref<UILoadingScreen> _screen;
};

// Handles to the parts of a card that its users fill in. The nodes themselves belong to the
// scene's tree.
struct HintCard {
  Node object;
  Ref<Label> title;
  Ref<Image> picture;
  Ref<Label> body;
};

// Makes an empty card, switched off until it is chosen. The ribbon is given no text and the
// picture no sprite, because these differ from hint to hint and are set through the returned
// handles.
HintCard AddHintCard(Node group, std::string name, std::string_view ribbon) {
  const Node card = Kit::Picture(group, std::move(name), "panel", {.size = kCardSize})->Object();
  card->SetActive(false);

  const Spot pictureSpot{Anchor::Top, {0, -190}, kPictureSize};
  Kit::Picture(card, "Spotlight", "hint_spotlight", {pictureSpot.anchor, pictureSpot.at});
  const auto picture = Kit::Group(card, "Picture", pictureSpot)->Add<Image>();
  picture->keepAspect = true;
  Kit::Picture(card, "Divider", "divider", {Anchor::Bottom, {0, 188}});
  return {card, Kit::Ribbon(card, "Ribbon", {Anchor::Top, {0, -8}}, {}, ribbon), picture,
          Kit::Text(card, "Body", Style::Body.Sized(26), {Anchor::Bottom, {0, 108}, {396, 132}})};
}

// Makes one card for each entry, and returns the group even if there are none, so that the screen
// has a group to hold and others can add to it.
Node AddHints(Node cards, std::string name, const Json& entries) {
  const Node group = Kit::Group(cards, std::move(name));
  for (const Json& entry : entries.Items()) {
    const std::string hintName = entry["name"].AsString();
    const HintCard card = AddHintCard(group, LoadingHints::ObjectName(hintName), "ribbon_teal");
    card.picture->SetSprite(entry["picture"].AsString());
    // Shows the picture at twice its size, limited separately in width and height: 100 by 150
    // becomes 200 by 250, not 200 by 300. keepAspect then prevents it from being squashed. The
    // sprite must be set first, since its size is read here.
    card.picture->Object()->SetSize(glm::min(card.picture->sprite.size * 2.f, kPictureSize));

    const auto hint = card.object->Add<UILoadingHint>();
    hint->_hintName = hintName;
    // The file counts battles from 1 and the game from 0, so an entry with fromBattle 1 gets index
    // 0 and can appear from the start.
    hint->_minBattleIndex = entry["fromBattle"].AsInt() - 1;
    // An entry without a weight counts as 1.
    hint->_probability = entry["weight"].AsFloat(1);
    hint->_titleLabel = card.title;
    hint->_bodyLabel = card.body;
  }
  return group;
}

// It comes up often while a gift is waiting, and seldom otherwise.
void AddFreeGiftHint(Node group) {
  const HintCard card = AddHintCard(group, LoadingHints::ObjectName(LoadingHints::kFreeGift), "ribbon_teal");
  card.picture->SetSprite("gift_icon_2");

  const auto hint = card.object->Add<FreeGiftLoadingHint>();
  hint->_hintName = LoadingHints::kFreeGift;
  hint->_minBattleIndex = Orvia::Services::FreeGiftService::enableAtBattleIndex - 1;
  // Against the usual weight of 1, the hint counts three times as much while a gift is waiting,
  // and less than a third as much otherwise.
  hint->_probabilityWhenAvailable = 3;
  hint->_probabilityWhenUnavailable = 0.3f;
  hint->_titleLabel = card.title;
  hint->_bodyLabel = card.body;
}

// No card: the house lights dim while an advert is fetched.
void AddAdvertHint(Node group) {
  const Node object = Kit::Group(group, LoadingHints::ObjectName(LoadingHints::kAds));
  object->SetActive(false);
  // The scrim has a node of its own, so its canvas group fades the dimming without touching the
  // label, which is a sibling.
  const Node blackout = Kit::Group(object, "Blackout");
  Kit::Scrim(blackout);

  const auto hint = object->Add<HintAds>();
  hint->_blackout = blackout->Add<CanvasGroup>();
  hint->_loadingLabel =
      Kit::Caption(object, "Loading", Style::Title, {.size = {440, 80}}, "HINT_ADS_TITLE")->Object();
}

}  // namespace

// The order matters: the screen is needed by FlownIn, and the groups of hints must exist before
// the two special hints are put into them.
void AddLoadingScreen(Node root) {
  const Node canvas = root->AddChild("LoadingScreenCanvas");
  canvas->SetLayer(Layer::Interface);
  canvas->Add<Canvas>(CanvasSpace::Overlay, kAboveEveryScreen)->hidesFingers = true;
  canvas->Add<Vantu::CanvasModifier>();

  const Node curtains = Kit::Group(canvas, "LoadingScreen");
  curtains->Add<Image>("loading_curtain");
  curtains->Add<CanvasGroup>();
  const auto screen = curtains->Add<UILoadingScreen>();
  // The name under which the curtain shader is registered above.
  screen->animMaterialSource = Material("Curtains");

  const Node cards = Kit::Group(curtains, "Cards");
  // Added before FlownIn, which looks for it on this object. It starts at 0, so no card is seen
  // before the first update.
  cards->Add<CanvasGroup>(0);
  cards->Add<FlownIn>(screen);

  // A missing file is replaced by an empty Json here, where the catalogue of creatures throws
  // instead.
  const Json hints = ContentFolder::ReadJson("data/hints.json").value_or(Json());
  screen->hintsGroupEnterBattle = AddHints(cards, "EnterBattle", hints["enterBattle"]);
  screen->hintsGroupExitBattle = AddHints(cards, "ExitBattle", hints["exitBattle"]);
  screen->hintsGroupSpecial = AddHints(cards, "Special", hints["special"]);
  // The gift hint joins the cards for leaving a battle, and the advert the special ones, beside
  // the entries from the file.
  AddFreeGiftHint(screen->hintsGroupExitBattle);
  AddAdvertHint(screen->hintsGroupSpecial);

  screen->socialMediaButton = OnlineViews::AddSocialBanner(cards, {Anchor::Bottom, {0, 70}});

  // Stands directly under the cards and not in a group of hints, so it is not one of those to
  // choose from. The screen keeps each of its parts, to fill in for the enemy at hand.
  const HintCard enemy = AddHintCard(cards, "EnemyHint", "ribbon_dusk");
  screen->enemyHint = enemy.object;
  screen->enemyImage = enemy.picture;
  screen->enemyTitle = enemy.title;
  screen->enemyText = enemy.body;
}
