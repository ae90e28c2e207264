// A coin or a page that a beaten enemy drops. It is drawn on the interface, but falls and bounces as a
// point in the wood, until a finger or its own timer collects it.
#pragma once

#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/math/vectors.h"
#include "platform/scene/component.h"
#include "platform/widgets/pointer.h"

namespace Vantu {

class Item : public Component, public PressHandler, public HoverHandler {
 public:
  static constexpr float autoCollectTimerDefault = 5;

  // Number `index` of `max` that are thrown together from that point of the world. Empty when there is no
  // template of that name.
  static Ref<Item> createItem(const std::string& itemName, Vec3 position, int index, int max);
  // An item counts until it is back in its pool, some time after it was collected.
  static int getVisibleItemsCount() { return static_cast<int>(visibleItems.size()); }

  AudioClip collectAudio;

  std::string itemName;  // "item_gold_5"
  Vec3 position;
  // x runs along the camera's right.
  Vec3 velocity;
  bool collected = false;

  // From "items.<itemName>" of the balance file.
  int goldReward = 0;
  int magicReward = -1;  // the place in the team of a creature to charge
  int turnsReward = 0;
  bool hovering = false;
  bool inventoryItem = false;

  Node RectTransform() const { return Object(); }

  // Only the first call counts.
  void collect();
  void Restore();
  // Keeps to the screen, by bouncing off its sides.
  void trackScreenPosition(Vec3 worldPosition);

  void OnPointerDown(const PointerEvent&) override { collect(); }
  void OnPointerEnter(const PointerEvent&) override { collect(); }

 private:
  void OnEnable() override;
  void OnUpdate() override;
  void OnDisable() override;

  void ReadRewards();
  void GiveRewards();
  void Fall();
  void Hover();
  void Pulse();
  void FlyAway();
  void WaitToBeRecycled();

  static inline std::vector<Node> visibleItems;

  Vec3 originalPosition;
  int bounceCount = 0;
  float time = 0;  // in pulses
  float autoCollectTimer = autoCollectTimerDefault;
  Node shadowObject;

  Vec3 collectedPosition;  // On the interface layer.
  Vec3 collectedScale;
  float collectFactor = 0;
  bool deposited = false;
  float depositFactor = 0;
};

}  // namespace Vantu
