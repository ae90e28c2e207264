/*
 * Describes the chest in one slot and offers to start its countdown. show must come first, since
 * it sets the slot that nearly all else reads, and it fills in the panel once; after that only the
 * countdown and its price are rewritten, each frame. Unlocking, dismissing and a timer that runs
 * out all end in hidePanel, which frees the map and destroys the panel.
 */
#include "economy/chests/ui_prize_chest_panel.h"

#include "analytics/analytics_service.h"
#include "analytics/events/events.h"
#include "core/extensions/text.h"
#include "economy/chests/chest_figure.h"
#include "economy/chests/chest_generator.h"
#include "economy/chests/ui_chest_slot.h"
#include "economy/hold_map_still.h"
#include "economy/timers/real_timer.h"
#include "game/localisation/script_localization.h"
#include "game/run.h"
#include "game/scene.h"
#include "platform/scene/scene_object.h"
#include "platform/skeleton/skeleton.h"
#include "platform/widgets/graphics/label.h"
#include "player/player.h"

namespace Vantu {

namespace {

std::string Price(std::int64_t gold) { return fmt::format("<sprite name=coin>{}", gold); }

}  // namespace

void UIPrizeChestPanel::show(Ref<UIChestSlot> slot) {
  uiChestSlot = slot;
  Object()->SetParent(RPGMapController::GameCanvas);
  HoldMapStill(true);
  updateChestStatus();
}

void UIPrizeChestPanel::updateChestStatus() {
  const std::string& kind = uiChestSlot->getChestType();
  const int unlockTime = Setting("unlock_time");
  Write("ChestType", ScriptLocalization::Get("CHEST_" + Extensions::ToUpper(kind)));
  Write("GoldContents/GoldCountText", fmt::format("{} - {}", Setting("gold_min"), Setting("gold_max")));
  Write("CardContents/CardCountText", fmt::format("x {}", Setting("cards")));
  Write("Locked/UnlockButton/ChestTime",
        "<sprite name=clock> " + RealTimer::convertSecondsToPrettyString(unlockTime, false));
  // No timer runs yet for this chest, so the price covers the whole unlock time; the one under
  // Unlocking falls with the time left.
  Write("SuperLocked/UnlockButton/UnlockCost",
        Price(RealTimer::convertSecondsToInstantFinishCost(unlockTime)));
  ShowGuarantees();
  // At most one section shows. An empty CurrentSection matches none of the names and hides all
  // three.
  for (const std::string_view section : {"Locked", "SuperLocked", "Unlocking"}) {
    Part(section)->SetActive(section == CurrentSection());
  }

  const Ref<Skeleton> figure = CreateChestFigure(kind, "_large", Object()->Find("ChestIcon"));
  // Put first among its siblings, so the figure is drawn behind them.
  figure->Object()->SetAsFirstSibling();
  figure->Clear();
  figure->Play("big_reveal");
  figure->Queue("idle", true, 1);
}

void UIPrizeChestPanel::ShowGuarantees() {
  // The second name is part of the scene paths and must match them as spelt, as in
  // "ContainsAtLeast/LegendarysHUD/LegendarysCount".
  constexpr std::pair<std::string_view, std::string_view> kRarities[]{
      {"rare", "Rares"}, {"epic", "Epics"}, {"legendary", "Legendarys"}};

  int total = 0;
  for (const auto& [rarity, name] : kRarities) {
    // This setting only decides whether the row shows; the number written comes from the rarity's
    // "_cards" setting. The sum hides the whole block when no row is left.
    const int guaranteed = Setting(fmt::format("{}_unique_guaranteed", rarity));
    total += guaranteed;
    Part(fmt::format("ContainsAtLeast/{}HUD", name))->SetActive(guaranteed > 0);
    Write(fmt::format("ContainsAtLeast/{0}HUD/{0}Count", name),
          fmt::format("x{}", Setting(fmt::format("{}_cards", rarity))));
  }
  Part("ContainsAtLeast")->SetActive(total > 0);
}

// Empty when the slot holds no chest or its timer has expired. A running timer is tested before
// isCurrentlyUnlockingChest, so SuperLocked means that another chest is being unlocked.
std::string_view UIPrizeChestPanel::CurrentSection() const {
  const Player& player = Game::Player();
  const std::string& timer = uiChestSlot->getChestUID();
  if (!player.getChestReward(uiChestSlot->chestSlotID)) return {};
  if (player.hasTimer(timer)) return player.HasTimerExpired(timer) ? "" : "Unlocking";
  return player.isCurrentlyUnlockingChest() ? "SuperLocked" : "Locked";
}

void UIPrizeChestPanel::OnLateUpdate() {
  const Ref<RealTimer> timer = uiChestSlot ? uiChestSlot->getRealTimer() : nullptr;
  // A chest that is still locked has no countdown to write.
  if (!timer || !timer->getTimerHasStarted()) return;
  Write("Unlocking/TimerPopUp/TimerText", timer->getTimerAsPrettyString());
  Write("Unlocking/UnlockButton/UnlockCost", Price(timer->getTimerInstantFinishCost()));
  if (timer->HasRunOut()) hidePanel();
}

void UIPrizeChestPanel::unlockChest() {
  const Player& player = Game::Player();
  // Checked again at the press, so a second call can't restart a countdown that exists. The panel
  // closes either way.
  if (player.getChestReward(uiChestSlot->chestSlotID) && !player.hasTimer(uiChestSlot->getChestUID())) {
    Game::Analytics()->TrackEvent(Analytics::Events::ChestUnlockEvent(uiChestSlot->getChestType()));
    uiChestSlot->getRealTimer()->setTimerInSeconds(Setting("unlock_time"),
                                                   ScriptLocalization::Get("NOTIFICATION_CHEST_READY"));
    // Saved after the timer is set, so that the save comes with the countdown in place.
    Game::Player().savePlayerData(false, "unlock-chest");
  }
  playSoundEffect(startUnlockAudio);
  hidePanel();
}

void UIPrizeChestPanel::dismissPanel() {
  // The slot hid its arrow when it was pressed; leaving without unlocking brings it back while the
  // first chest is still due.
  uiChestSlot->showHintArrow();
  hidePanel();
}

void UIPrizeChestPanel::hidePanel() {
  HoldMapStill(false);
  Destroy(Object());
}

void UIPrizeChestPanel::playSoundEffect(AudioClip clip) { Game::playAudio(clip); }

void UIPrizeChestPanel::moveChestForward() { Object()->Find("ChestIcon")->SetAsLastSibling(); }

int UIPrizeChestPanel::Setting(std::string_view field) const {
  return ScriptHelpers::ChestSetting(uiChestSlot->getChestType(), field);
}

// Paths start below PanelBG. ChestIcon is looked up from the panel's root instead, so it can't be
// reached through here.
Node UIPrizeChestPanel::Part(std::string_view path) const { return Object()->Find("PanelBG")->Find(path); }

// The path must lead to an object with a Label, as neither lookup is checked.
void UIPrizeChestPanel::Write(std::string_view path, std::string text) const {
  Part(path)->Get<Label>()->text = std::move(text);
}

}  // namespace Vantu
