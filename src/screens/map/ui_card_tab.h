// One tab at the foot of the map. Its object's name says what it shows: "BattleButton" the world,
// "TeamButton" the creatures, "ShopButton" and "SettingsButton" the shop panel.
#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/render/camera.h"
#include "platform/scene/component.h"

namespace Vantu {

class UICardTab : public Component {
 public:
  // A panel's tab opens it, or closes it again. The world's tab always shows the world.
  void onPress();
  void setSelected(bool _selected, bool updateSiblings);
  bool IsWorldTab() const;

  void showBattle(bool show);
  static void showTeam(bool show);
  static void showShop(bool show);
  // The world is not drawn behind a panel.
  void enableWorldCameras() { ShowWorld(true); }
  void disableWorldCameras() { ShowWorld(false); }

  bool selected = false;
  Node allWorldObjects;
  AudioClip tabPressAudio;
  bool hideMapHud = true;

 private:
  void OnWake() override;
  void OnStart() override;
  void ShowWorld(bool shown);

  Ref<Camera> _mainCamera;
  LayerMask originalCullingMask = 0;
  Node mapHUD;
};

}  // namespace Vantu
