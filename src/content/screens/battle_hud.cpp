#include "board/game_board.h"
#include "content/effects/flipbooks.h"
#include "content/kit/screens.h"
#include "content/screens/battle_screens.h"
#include "content/screens/setting_toggles.h"
#include "game/run.h"
#include "messaging/hub.h"
#include "messaging/signals/battle.h"
#include "platform/widgets/widgets.h"
#include "player/player.h"
#include "screens/battle/player_hud.h"
#include "ui/animation/clocks.h"
#include "ui/panels/sliding_hud.h"
#include "ui/panels/ui_controller.h"
#include "ui/sprites/sprite_atlas_loader.h"

using Vantu::PlayerHUD;

namespace {

constexpr float kTrayStep = 74;
constexpr float kTrayLength = 3 * kTrayStep + 44;

// Unrolls its object downwards as the pause bubble opens.
class PauseTray : public Component {
 public:
  Ref<PlayerHUD> hud;

 private:
  void OnLateUpdate() override {
    const float open = hud->bubbleHeight() / PlayerHUD::kOpenBubbleHeight;
    Object()->SetSize({Object()->Size().x, open * kTrayLength});
  }
};

// Slides its object away whenever the table sinks: on the walk, and once the battle is won.
class LeavesWithTheTable : public Component {
  void OnEnable() override { Hub::Subscribe(this, &LeavesWithTheTable::OnFullscreen); }
  void OnDisable() override { Hub::UnsubscribeAll(this); }
  void OnFullscreen(const Signals::FullscreenModeToggled& mode) {
    Object()->Get<SlidingHUD>()->SetVisible(!mode.enabled);
  }
};

// Shows its object only while the label has nothing to say.
class MakesWayFor : public Component {
 public:
  explicit MakesWayFor(Ref<Label> label) : _label(label) {}

 private:
  void OnLateUpdate() override { Object()->Get<Image>()->SetEnabled(_label->text.empty()); }

  Ref<Label> _label;
};

Ref<Vantu::AnimatedFX> AddFlash(Node parent, std::string name, std::string_view flipbook, float seconds) {
  const Node object = parent->AddChild(std::move(name));
  const auto flash = Effects::Flip(object, flipbook, seconds, Effects::Ending::Hide);
  flash->autoPlay = false;
  return flash;
}

void AddHealthBar(Node table, Ref<PlayerHUD> hud) {
  const auto fill =
      Kit::Bar(table, "PlayerHealthBar", {Anchor::Bottom, {12, 21}, {470, 34}}, Color::Hex(0xD8475C));
  const Node bar = fill->Object()->Parent();
  fill->Object()->SetName("PlayerHealthMeterFill");
  hud->healthMeterFill = fill;

  // The player stretches it over the part of the bar that has just been healed.
  const Node healed = AddFlash(bar, "HealthUpFX", "hud_health_up", 0.7f)->Object();
  healed->SetSizeDelta({40, 72});
  const auto heart = Kit::Picture(bar, "HeartIcon", "heart", {Anchor::Left, {-4, 1}, {46, 46}});
  const auto value = Kit::Text(bar, "HealthValue", Style::Amount.Sized(24));
  Vantu::Game::Player().ShowHealthOn(
      {.bar = bar, .fill = fill, .heart = heart->Object(), .value = value, .healed = healed});
}

// A pocket watch, with the ring for its bezel. At three quarters of its drawing's size it fits in the corner
// between the hand and the feet of an enemy standing at the right, so it never hides a boss.
void AddMultiplier(Node parent, Ref<PlayerHUD> hud) {
  constexpr float kWatchScale = 0.75f;
  const Node slider = Kit::Group(parent, "MultiplierSlider", {Anchor::BottomRight, {-47, 395}, {104, 104}});
  Kit::SlidingHud(slider, {170, 0});
  slider->Add<LeavesWithTheTable>();

  const Node holder = Kit::Group(slider, "Multiplier");
  holder->SetLocalScale(kWatchScale);
  hud->powerClock = Kit::Picture(holder, "PowerClock", "hud_watch")->Object();
  hud->powerClock->SetAnchoredPosition({0, 9});
  const Node hand = Kit::Picture(hud->powerClock, "Hand", "hud_watch_hand", {.at = {0, -9}})->Object();
  hand->Add<UITickingClockWidget>()->_handRect = hand;

  hud->meldWheel = Kit::Picture(holder, "MeldWheel", "multiplier_ring_00");
  hud->meldScore = Kit::Text(hud->meldWheel->Object(), "MeldScore", Style::Banner.Sized(40));
  hand->Add<MakesWayFor>(hud->meldScore);
  hud->multiplierChargeFX = AddFlash(holder, "ChargeFX", "hud_multiplier_charge", 0.5f);
  hud->multiplierZapFX = AddFlash(holder, "ZapFX", "hud_multiplier_zap", 0.4f);
}

void AddPauseBubble(Node parent, Ref<PlayerHUD> hud) {
  constexpr Vec2 kButtonSize{64, 64};
  // Over the lessons: its tray unrolls down the right of the screen, where a lesson's strip may lie, and the
  // button must take its touch while a lesson waits for one anywhere.
  const Node slider = Kit::InnerCanvas(parent, "PauseSlider", Sorting::Menus)->Object();
  slider->Place(Anchor::TopRight, {-46, -44}, kButtonSize);
  hud->bubbleSlidingHUD = Kit::SlidingHud(slider, {120, 0});
  const Node bubble = Kit::Group(slider, "PauseBubble");
  hud->bubbleCG = bubble->Add<CanvasGroup>();

  const Node tray = Kit::Group(bubble, "Tray", {.size = {80, 1}});
  tray->SetPivot(Anchor::Top);
  tray->Add<Mask>();
  tray->Add<PauseTray>()->hud = hud;
  Kit::Backing(tray, "Backing", "panel_dark");

  const auto slot = [&](float fromBottom) {
    return Spot{Anchor::Bottom, {0, 46 + fromBottom * kTrayStep}, {58, 58}};
  };
  AddMusicToggle(tray, slot(2));
  AddSoundToggle(tray, slot(1));
  Kit::RoundButton(tray, "Exit", Tone::Danger, slot(0), "glyph_home")->OnClick(hud, &PlayerHUD::exitGame);
  Kit::RoundButton(bubble, "Pause", Tone::Quiet, {.size = kButtonSize}, "glyph_pause")
      ->OnClick(hud, &PlayerHUD::togglePauseBubble);
}

}  // namespace

void BuildBattleHud(const BattleStage& stage) {
  stage.gameCanvas->Add<Vantu::UISpriteAtlasLoader>();
  stage.cardCanvas->Add<Vantu::UIController>();

  const Node object = Kit::Group(stage.hud, "PlayerHUD");
  const auto hud = object->Add<PlayerHUD>();
  hud->_powerDialog = stage.powerDialog;
  if (stage.board) stage.board->_hud = hud;
  AddHealthBar(stage.tableFront, hud);
  AddMultiplier(object, hud);
  AddPauseBubble(object, hud);
}
