// A double door across the path. A locked one stops the party, sheds its padlock and chains, swings open and
// lets the walk go on.
#pragma once

#include <array>

#include "map/paths/path_node.h"
#include "platform/audio/audio_clip.h"
#include "platform/scene/component.h"

namespace Vantu {

class DoorLocked final : public Component, public IPathBlocker {
 public:
  bool isLocked = true;
  float doorOpenDistance = 3;
  AudioClip chainsDropAudio, doorOpenAudio;
  Ref<PathNode> blockedPathNode;

  float openFactor = 0;
  // It has begun to open, and never closes again.
  bool isOpen = false;

  void unlockOrOpenDoor();
  void openDoor();
  void playerWalkedInto() override { unlockOrOpenDoor(); }

 private:
  void OnStart() override;
  void OnUpdate() override;

  void Swing();
  void DropChains();
  Routine ThrowPadlock();

  float unlockFactor = 0;
  bool openedEnoughToStepThrough = false;
  Node leftDoor, rightDoor, padlock, padlockOpen, padlockClosed;
  // The first two run off downwards, the others upwards.
  std::array<Node, 4> chains;
};

}  // namespace Vantu
