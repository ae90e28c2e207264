// The chapter, pages and energy along the top of the map, and the battle button at its foot.
#include "content/kit/screens.h"
#include "content/map_screens/map_screens.h"
#include "content/screens/battle_screens.h"
#include "platform/widgets/widgets.h"
#include "screens/battle/player_readouts.h"
#include "screens/map/ui_map_hud.h"
#include "tasks/book/task_book_button.h"

using Vantu::PlayerLivesCounter;
using Vantu::UIMapHUD;

namespace {

// Hangs the HUD component on the game canvas, but puts its readouts under the player's HUD node
// and the battle button under the hotbar. The component is made first, because a tap on the energy
// counter calls back into it. The chapter, pages and energy share this height, so they stay in one
// row.
constexpr float kRowY = -32;

void AddChapterMeter(Node hud) {
  const Node meter = Kit::Group(hud, "LevelMeter", {Anchor::TopLeft, {72, kRowY}, {132, 56}});
  const Spot bar{.at = {18, 0}, .size = {96, 34}};
  Kit::Picture(meter, "Track", "bar_track", bar);
  Kit::Picture(meter, "LevelXPMeter", "meter_fill_green", {.at = {23, 0}, .size = {76, 24}});
  Kit::Text(meter, "LevelXPValue", Style::Amount.Sized(22), {.at = {26, 1}, .size = {72, 30}});
  // Drawn after the bar, it covers the bar's left end: the seal reaches to -11 from the middle and
  // the fill begins at -15, so no gap shows between them.
  Kit::Picture(meter, "Seal", "round_teal", {Anchor::Left, {28, -1}, {54, 56}});
  Kit::Text(meter, "LevelValue", Style::Amount.Sized(30), {Anchor::Left, {28, 2}, {44, 44}});
}

void AddEnergy(Node hud, Ref<UIMapHUD> owner) {
  const auto lives = Kit::Counter(hud, "LivesIcon", "energy", {Anchor::TopLeft, {306, kRowY}, {76, 42}});
  // The same component serves twice: here it shows the number, zero included, and on the label
  // below it shows the time.
  lives.value->Object()->Add<PlayerLivesCounter>()->showZero = true;
  const auto timer =
      Kit::Text(lives.object, "Timer", Style::Amount.Sized(20), {Anchor::Bottom, {0, -14}, {90, 26}});
  timer->Object()->Add<PlayerLivesCounter>()->displayTimer = true;
  Kit::Pressable(lives.object)->OnClick(owner, &UIMapHUD::showLivesPanel);
}

}  // namespace

Ref<UIMapHUD> MapScreens::AddHud(const MapStage& stage) {
  const auto hud = stage.gameCanvas->Add<UIMapHUD>();
  // The search includes inactive objects, since the button may be switched off while the map is
  // being built.
  hud->_taskBookButton = stage.hotbar->GetInChildren<Vantu::TaskBookButton>(Inactive::Include);
  AddChapterMeter(stage.playerHud);
  Kit::Counter(stage.playerHud, "PageIcon", "page", {Anchor::TopLeft, {204, kRowY}, {76, 42}}, "PageValue");
  AddEnergy(stage.playerHud, hud);

  // Its label keeps its own title.
  AddBigBattleButton(Kit::Group(stage.hotbar, "HUDBG"), {Anchor::Bottom, {8, 72}});
  return hud;
}
