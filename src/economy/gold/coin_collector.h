// Turns picked-up loot into coins that fly across the screen in bursts, and credits each burst as it lands.
// Only one may listen at a time, or loot would pay double.
#pragma once

#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/math/vectors.h"
#include "ui/listening_component.h"

class AudioSource;
class ParticleSystem;

namespace Signals {
struct ItemCollecting;
}

// Draws the particles of a system towards a target.
class ParticleAttractor final : public Component {
 public:
  Ref<ParticleSystem> ps;
  Node target;
  float speed = 5;  // The share of the remaining way that is covered in a second.

 private:
  void OnUpdate() override;
};

class CoinCollector : public ListeningComponent {
 public:
  // Loot is worth nothing in the first two battles.
  static bool IsAvailable();
  // Five gold at most to a burst, but for the last, which also brings whatever is left over.
  static std::vector<int> SplitIntoBursts(int quantity);

  // The position is measured from the middle of the screen.
  void CollectGold(Vec2 position, int quantity);
  void TestCollectGold(Node point, int quantity) { CollectGold(PositionOf(point), quantity); }

  Ref<AudioSource> _audioSource;
  std::vector<AudioClip> _pickupSfx;
  std::vector<AudioClip> _depositSfx;
  Ref<ParticleSystem> _collectVfx;
  // Its object is moved to the loot. The duration of its particle system is that of the flight.
  Ref<ParticleAttractor> _coinAttractor;
  Ref<ParticleAttractor> _glitterAttractor;
  // Off, each burst lands at once.
  bool AnimateCollection = true;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  virtual void OnGoldCollected(int goldAmount);

 private:
  void OnItemCollecting(const Signals::ItemCollecting& message);
  Vec2 PositionOf(Node point) const;
  Routine SendBursts(int quantity);
  Routine PlayGoldTransition(int coins, int gold);
  Routine Credit(int gold);
};

namespace Orvia {

// For a scene whose gold meter does not collect.
class GoldCollectController final : public CoinCollector {
 public:
  Node _destinationRect;

 private:
  void OnWake() override { _coinAttractor->target = _glitterAttractor->target = _destinationRect; }
};

}  // namespace Orvia
