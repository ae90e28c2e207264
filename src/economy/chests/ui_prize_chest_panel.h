// Shows what a chest that waits in a slot may hold, and offers to start unlocking it. The price of opening
// it at once is only shown.
#pragma once

#include <string_view>

#include "platform/audio/audio_clip.h"
#include "ui/panels/ui_inspector_base.h"

namespace Vantu {

class UIChestSlot;

class UIPrizeChestPanel : public UIInspectorBase {
 public:
  AudioClip startUnlockAudio;

  void show(Ref<UIChestSlot> slot);
  void unlockChest();
  // The player closes it, which may bring the slot's hint back.
  void dismissPanel();
  void hidePanel();
  void playSoundEffect(AudioClip clip);
  void moveChestForward();

 private:
  void OnLateUpdate() override;
  void updateChestStatus();
  void ShowGuarantees();
  // Empty when there is nothing left to do for this chest.
  std::string_view CurrentSection() const;
  int Setting(std::string_view field) const;
  // Both take a path below "PanelBG".
  Node Part(std::string_view path) const;
  void Write(std::string_view path, std::string text) const;

  Ref<UIChestSlot> uiChestSlot;
};

}  // namespace Vantu
