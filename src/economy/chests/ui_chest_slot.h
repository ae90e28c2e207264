// One of the map's four places for a chest, where it waits, unlocks in real time and is opened. Only one
// unlocks at a time. All that lasts is the player's: a slot only shows it.
#pragma once

#include <string>

#include "platform/audio/audio_clip.h"
#include "platform/math/vectors.h"
#include "platform/scene/component.h"

class Label;
class Skeleton;

namespace Vantu {

class RealTimer;

class UIChestSlot : public Component {
 public:
  enum Status { STATUS_EMPTY, STATUS_REWARD_ANIMATION, STATUS_LOCKED, STATUS_UNLOCKING, STATUS_UNLOCKED };

  int chestSlotID = 0;
  Node hintArrow;  // May be left out.
  // The panel that tells the kinds of chest apart, which an empty slot shows.
  Node chestChoicesRT, darkBG;
  Ref<Label> cardCountBasic, cardCountSilver, cardCountGold, cardCountWonderful;

  Status LockedStatus() const { return lockedStatus; }
  const std::string& getChestType() const { return chestType; }
  // The key of its countdown in the player's timers.
  const std::string& getChestUID() const { return chestUID; }
  Ref<RealTimer> getRealTimer() const { return realTimer; }
  static std::string getChestLocation() { return "Vedadur"; }

  // From what the player has in this slot now.
  void updateChestSlotStatus(bool canForceOtherChestsToUpdate);
  void updateAllOtherChestSlots();
  // The chest flies in.
  void startChestRevealAnimation();
  void removePrizeChest();

  void onButtonPress();
  // Closes them when they are showing already.
  void showChestSlotChoices();
  void hideChestSlotChoices();
  // Until the first chest has been unlocked.
  void showHintArrow();
  void enableHintArrows() { SetHintShown(true); }
  void playSoundEffect(AudioClip clip);

 private:
  void OnWake() override;
  void OnStart() override;
  void OnUpdate() override;

  void ShowOnly(Node state);
  void ShowChestIn(Node state);
  void ShowLocked();
  void ShowCountdown(bool canForceOtherChestsToUpdate);
  void RefreshHint();
  void SetHintShown(bool shown);
  void FlyIn();
  void openPrizeChest();

  std::string chestUID, chestType;
  Status lockedStatus = STATUS_LOCKED;
  float rewardAnim = 0;
  Vec2 chestAnimBeginPos;

  Ref<RealTimer> realTimer;
  Node lockedTrans, unlockingTrans, unlockedTrans, chestSlotTrans;
  Node animatedRevealChestTrans, greenBanner;
  Ref<Skeleton> skeletonGraphic;
  Ref<Label> chestTimeStaticText, chestTimeText, unlockCostText;
};

}  // namespace Vantu
