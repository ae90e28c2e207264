// Shown when the last enemies have fallen. Showing it is what wins the battle: it banks the pages and
// the gold, and moves the player on to the next.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/services/injection.h"
#include "core/storage/features.h"
#include "game/config/game_config_data.h"
#include "platform/audio/audio_clip.h"
#include "ui/panels/ui_inspector_base.h"

class AdUnitAsset;
class IRandomService;
class IRemoteConfigService;
class Image;
class Pin;
class Skeleton;
class UIContinuePromptDialog;

namespace Services::Ads {
class IAdsService;
}

namespace Vantu {

class UIVictoryScreen : public UIInspectorBase {
 public:
  // Once, straight after the screen is made.
  void Show(bool show_dark_bg_instantly);
  // False while the rewards are still coming in.
  bool TryDismiss();
  void ExitToMap();
  void OnContinueClicked();

  std::shared_ptr<AdUnitAsset> _winAdUnit;
  FeatureFlag _showVictoryGold;
  // The heroine's clips: the first plays once and the others loop.
  std::vector<std::string> _animationSequence;
  int _rewardPages = 0;
  Ref<UIContinuePromptDialog> _continueDialog;
  Ref<Skeleton> orviaSkeleton;
  Node chestGroup;
  AudioClip victoryAudio;
  Ref<Image> fullScreenTap;
  Ref<CanvasGroup> cg;
};

}  // namespace Vantu
