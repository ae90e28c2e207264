// Shown when the last enemies have fallen. It is what wins the battle: it banks the pages, the gold and the
// creature a boss gave, and moves the player on to the next, in one save, before anything waits on a tap.
#pragma once

#include <string>
#include <vector>

#include "analytics/ads/ad_unit.h"
#include "core/services/injection.h"
#include "core/storage/features.h"
#include "game/config/game_config_data.h"
#include "game/gold_meter.h"
#include "platform/audio/audio_clip.h"
#include "ui/panels/ui_inspector_base.h"

class IRandomService;
class IRemoteConfigService;
class Image;
class Skeleton;
class UIContinuePromptDialog;
namespace Services::Ads {
class IAdsService;
}

namespace Vantu {

class UIVictoryScreen : public UIInspectorBase {
 public:
  // Once. The new creature's screen does it as it opens; showing this screen does it if nothing has.
  void CreditWin();
  // Once, straight after the screen is made, or once it is woken when it was made asleep.
  void Show(bool show_dark_bg_instantly);
  // False while the rewards are still coming in.
  bool TryDismiss();
  void ExitToMap();
  void OnContinueClicked();

  AdUnitHandle _winAdUnit;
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

 private:
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnConfigChanged();

  void PlayHeroine();
  void ShowGold();
  void ClearTheBattlefield();
  Routine AnimateRewards();
  Routine EnableDismissButtonRoutine();
  bool ShouldShowInterstitial(int battleIndex) const;
  Action ShowInterstitial() const;

  bool showBGinstantly = false;
  bool bannerUnravelled = false;
  bool _credited = false;
  int _battleWon = 0;
  Node _coinsTextTrans;
  GameConfigData::Ads::Ad _cachedAdConfig;
  Pin _goldMeterPin{"VictoryScreen"};

  Ref<::Services::Ads::IAdsService> _adsService;
  Ref<IRemoteConfigService> _configService;
  Ref<IRandomService> _randomService;
  INJECTED_SERVICES(_adsService, _configService, _randomService)
};

}  // namespace Vantu
