/*
 * Shows one chest slot as a small state machine whose state is worked out from the player's stored
 * chest and its timer. updateChestSlotStatus does the working out; OnUpdate watches for the moment
 * to call it again, when a timer appears, runs out, or the flight ends. A refresh may spread to
 * the other slots, because one chest's countdown changes what the others offer. A press then
 * leads, by state, to the list of chest kinds, the unlock panel or the opening of the chest.
 */
#include "economy/chests/ui_chest_slot.h"

#include <cmath>

#include "analytics/analytics_service.h"
#include "analytics/events/events.h"
#include "core/util/interpolate.h"
#include "core/util/progress.h"
#include "economy/chests/chest_figure.h"
#include "economy/chests/chest_generator.h"
#include "economy/chests/ui_chest_inspector.h"
#include "economy/chests/ui_prize_chest_panel.h"
#include "economy/hold_map_still.h"
#include "economy/timers/real_timer.h"
#include "game/run.h"
#include "game/scene.h"
#include "game/screens.h"
#include "map/village/rpg_map_controller.h"
#include "platform/math/scalars.h"
#include "platform/scene/scenes.h"
#include "platform/skeleton/skeleton.h"
#include "platform/time/time.h"
#include "platform/widgets/graphics/label.h"
#include "player/player.h"

namespace Vantu {

namespace {

using ScriptHelpers::ChestSetting;

constexpr float kFlightSeconds = 1.3f;
constexpr float kFlightHeight = 320;
// Extra height at the middle of the flight, on top of the fall from kFlightHeight.
constexpr float kFlightArc = 60;

bool IsFirstChestDue() { return !Game::Player().hasCompletedObjective("unlock_first_chest"); }

}  // namespace

void UIChestSlot::OnWake() {
  const Node slot = Object();
  // The timer and the player's hasTimer lookups must use the same key, so slot 2 gives
  // "PrizeChest2" to both. chestSlotID has to be set before this runs.
  chestUID = fmt::format("PrizeChest{}", chestSlotID);
  realTimer = slot->Get<RealTimer>();
  realTimer->uniqueID = chestUID;

  lockedTrans = slot->Find("Locked");
  unlockingTrans = slot->Find("Unlocking");
  unlockedTrans = slot->Find("Unlocked");
  chestSlotTrans = slot->Find("ChestSlot");
  // The locked state's own icon does the flying, so the chest is already in place when it lands.
  animatedRevealChestTrans = lockedTrans->Find("ChestIcon");
  greenBanner = lockedTrans->Find("GreenBanner");
  chestTimeStaticText = greenBanner->Find("ChestTime")->Get<Label>();
  chestTimeText = unlockingTrans->Find("TimerPopUp/TimerText")->Get<Label>();
  unlockCostText = unlockingTrans->Find("GreenBanner/OpenCost")->Get<Label>();
}

void UIChestSlot::OnStart() {
  // Started before the refresh, which then sees STATUS_REWARD_ANIMATION and leaves the flight's
  // parts showing.
  if (Game::Player().getLastChestRewardIndex() == chestSlotID) startChestRevealAnimation();
  updateChestSlotStatus(true);
}

void UIChestSlot::OnUpdate() {
  if (lockedStatus == STATUS_UNLOCKING) {
    chestTimeText->text = realTimer->getTimerAsPrettyString();
    unlockCostText->text = fmt::format("<sprite name=coin> {}", realTimer->getTimerInstantFinishCost());
    if (realTimer->HasRunOut()) updateChestSlotStatus(true);
  } else if (lockedStatus == STATUS_LOCKED) {
    // The unlock panel only sets the timer; this is where the slot notices and begins its
    // countdown.
    if (Game::Player().hasTimer(chestUID)) updateChestSlotStatus(true);
  } else if (lockedStatus == STATUS_REWARD_ANIMATION) {
    FlyIn();
  }
}

// Pass true to let a countdown refresh the other slots too. They are called with false, which ends
// the round there instead of going back and forth for ever.
void UIChestSlot::updateChestSlotStatus(bool canForceOtherChestsToUpdate) {
  // An empty node hides all four states. This is skipped during the flight, which needs the parts
  // that startChestRevealAnimation switched on.
  if (lockedStatus != STATUS_REWARD_ANIMATION || rewardAnim >= 1) ShowOnly({});

  const std::optional<std::string> held = Game::Player().getChestReward(chestSlotID);
  // Compared before chestType is overwritten. An empty optional differs from any string, so a
  // removed chest loses its figure as well as one that changed kind.
  if (skeletonGraphic && held != chestType) Destroy(std::exchange(skeletonGraphic, {})->Object());
  if (!held) {
    chestSlotTrans->SetActive(true);
    lockedStatus = STATUS_EMPTY;
  } else {
    chestType = *held;
    if (!Game::Player().hasTimer(chestUID)) {
      ShowLocked();
    } else if (realTimer->getTimerHasStarted()) {
      ShowCountdown(canForceOtherChestsToUpdate);
    }
  }
  RefreshHint();
}

void UIChestSlot::updateAllOtherChestSlots() {
  for (const Ref<UIChestSlot>& slot : FindAll<UIChestSlot>()) {
    if (slot != this) slot->updateChestSlotStatus(false);
  }
}

void UIChestSlot::ShowOnly(Node state) {
  for (const Node each : {chestSlotTrans, lockedTrans, unlockingTrans, unlockedTrans})
    each->SetActive(each == state);
}

// One figure serves all states and is moved from stand to stand. It is built from chestType, which
// must be up to date by then.
void UIChestSlot::ShowChestIn(Node state) {
  const Node stand = state->Find("ChestIcon");
  if (!skeletonGraphic) skeletonGraphic = CreateChestFigure(chestType, "_small", stand);
  skeletonGraphic->Object()->SetParent(stand);
  state->SetActive(true);
}

void UIChestSlot::ShowLocked() {
  const Player& player = Game::Player();
  ShowChestIn(lockedTrans);

  const bool arriving = player.getLastChestRewardIndex() == chestSlotID;
  // An arriving chest keeps STATUS_REWARD_ANIMATION, or OnUpdate would stop calling FlyIn.
  if (!arriving) lockedStatus = STATUS_LOCKED;
  greenBanner->SetActive(!arriving && !player.isCurrentlyUnlockingChest());
  chestTimeStaticText->text = "<sprite name=clock> " + RealTimer::convertSecondsToPrettyString(
                                                           ChestSetting(chestType, "unlock_time"), false);
}

void UIChestSlot::ShowCountdown(bool canForceOtherChestsToUpdate) {
  const bool unlocked = realTimer->HasRunOut();
  lockedStatus = unlocked ? STATUS_UNLOCKED : STATUS_UNLOCKING;
  ShowChestIn(unlocked ? unlockedTrans : unlockingTrans);
  skeletonGraphic->Play(unlocked ? "idle" : "idle_closed", true);
  chestTimeText->text = realTimer->getTimerAsPrettyString();

  // The others show or hide their green banners according to whether a chest is being unlocked.
  if (canForceOtherChestsToUpdate) updateAllOtherChestSlots();
  // RefreshHint shows the arrow only while no timer has started, so an unlocked first chest needs
  // it set here.
  if (unlocked && IsFirstChestDue()) SetHintShown(true);
}

void UIChestSlot::RefreshHint() {
  if (!IsFirstChestDue() || Game::TUTORIAL_DISABLE_CHEST_SLOTS) return;
  // An unlocked chest whose timer has started falls through both branches and keeps the arrow as
  // it was.
  if (lockedStatus != STATUS_LOCKED && lockedStatus != STATUS_UNLOCKED) {
    SetHintShown(false);
  } else if (!realTimer->getTimerHasStarted()) {
    SetHintShown(true);
  }
}

void UIChestSlot::showHintArrow() { SetHintShown(IsFirstChestDue()); }

void UIChestSlot::SetHintShown(bool shown) {
  if (hintArrow) hintArrow->SetActive(shown);
}

void UIChestSlot::startChestRevealAnimation() {
  SetHintShown(false);
  ShowOnly(lockedTrans);
  chestSlotTrans->SetActive(true);

  rewardAnim = 0;
  lockedStatus = STATUS_REWARD_ANIMATION;
  // Cancels the slot's own offset: a slot at x = -150 starts its chest at x = 150.
  chestAnimBeginPos = {-Object()->AnchoredPosition().x, kFlightHeight};
  animatedRevealChestTrans->SetAnchoredPosition(chestAnimBeginPos);
}

void UIChestSlot::FlyIn() {
  rewardAnim = Progress::Advanced(rewardAnim, kFlightSeconds);
  // The sine is 0 at both ends, so the arc adds 60 halfway and nothing at the landing.
  const float arc = std::sin(rewardAnim * Math::kPi) * kFlightArc;
  animatedRevealChestTrans->SetAnchoredPosition(
      {Interpolate::easeOutSine(chestAnimBeginPos.x, 0, rewardAnim),
       Interpolate::easeInCubic(chestAnimBeginPos.y, 0, rewardAnim) + arc});
  if (rewardAnim < 1) return;

  // Must come before the refresh: ShowLocked would otherwise still take the chest for arriving,
  // and the flight would never end.
  Game::Player().clearLastChestRewardIndex();
  updateChestSlotStatus(true);
}

// Chest and timer both go before the refresh, which reads them. An empty slot does not pass its
// refresh on, so the others are told separately.
void UIChestSlot::removePrizeChest() {
  lockedStatus = STATUS_EMPTY;
  Game::Player().removeChestReward(chestSlotID);
  realTimer->removeTimer();
  updateChestSlotStatus(true);
  updateAllOtherChestSlots();
}

void UIChestSlot::onButtonPress() {
  // Presses are ignored until the chest has landed.
  if (lockedStatus == STATUS_REWARD_ANIMATION) return;
  if (lockedStatus == STATUS_EMPTY) return showChestSlotChoices();
  if (Game::TUTORIAL_DISABLE_CHEST_SLOTS || !Game::Player().getChestReward(chestSlotID)) return;

  SetHintShown(false);
  if (lockedStatus == STATUS_UNLOCKED) {
    openPrizeChest();
  } else {
    Game::getUIPrizeChestPanel(true)->show(this);
  }
}

void UIChestSlot::openPrizeChest() {
  Game::Analytics()->TrackEvent(Analytics::Events::ChestOpenEvent(chestType));
  const Ref<UIChestInspector> reveal = Game::getUIChestInspector(true);
  // The slot and the Closed handler are set before preshow, which claims the chest along with its
  // slot.
  reveal->chest = this;
  if (const auto map = Game::getMapController()) {
    map->hideHUD(true);
    reveal->Closed += {map, &RPGMapController::showHUD};
  }
  reveal->preshow("", chestType, ScriptHelpers::generateChestContents(chestType), /*skip_intro=*/true,
                  /*showBadge=*/true);
}

void UIChestSlot::showChestSlotChoices() {
  // A second press closes the list. Each HoldMapStill(true) here is matched by the false in
  // hideChestSlotChoices.
  if (chestChoicesRT->IsActive()) return hideChestSlotChoices();

  cardCountBasic->text = std::to_string(ChestSetting("basic", "cards"));
  cardCountSilver->text = std::to_string(ChestSetting("silver", "cards"));
  cardCountGold->text = std::to_string(ChestSetting("gold", "cards"));
  cardCountWonderful->text = std::to_string(ChestSetting("wonderful", "cards"));
  HoldMapStill(true);
  chestChoicesRT->SetActive(true);
  darkBG->SetActive(true);
}

void UIChestSlot::hideChestSlotChoices() {
  HoldMapStill(false);
  chestChoicesRT->SetActive(false);
  darkBG->SetActive(false);
}

void UIChestSlot::playSoundEffect(AudioClip clip) { Game::playAudio(clip); }

}  // namespace Vantu
