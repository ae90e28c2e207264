// Chooses among a building's variants, each shown live on the map: for a new building, or to change one.
#pragma once

#include <vector>

#include "game/gold_meter.h"
#include "platform/audio/audio_clip.h"
#include "platform/scene/component.h"

class Canvas;
class DecorationBuildPopupUI;
class Image;
class ModalDialog;

namespace Vantu {

class TaskObject;

class UIDecorationScreen : public Component {
 public:
  enum class Modes { Install, Edit };

  static inline Ref<UIDecorationScreen> instance;

  // For a task whose pages are paid: cancelling gives them back.
  void show(Ref<TaskObject> task);
  void Edit(Ref<TaskObject> task);
  void buildChoice(int buildIndex);
  void acceptBuilding();
  void cancelBuilding();

  bool IsOpen() const;
  void SetIsOpen(bool open);
  // Also while the chosen building goes up.
  bool IsDecorating() const { return IsOpen() || taskObject; }
  Ref<::Canvas> Canvas() const { return _canvas; }

  // What each variant costs to install. Those past the end cost as the last; none at all means the usual.
  const std::vector<int>& GoldCosts() const { return _goldCosts; }
  void SetGoldCosts(std::vector<int> costs);
  int InstallCost(int buildIndex) const;
  int RedecorationGoldCost = 0;

  Ref<::Canvas> _canvas;
  Ref<ModalDialog> _dialog;
  // One of each to a variant.
  std::vector<Ref<Image>> buildIcons;
  std::vector<Node> glowIcons;
  std::vector<Ref<DecorationBuildPopupUI>> buildPopups;
  AudioClip buildingChangedAudio, buildingConfirmedAudio;

 private:
  static inline const std::vector<int> kUsualCosts{20, 30, 50};
  static constexpr int kNone = -1;

  void OnWake() override;
  void OnEnable() override;
  void OnUpdate() override;
  void OnDisable() override;
  void Open(Ref<TaskObject> task, Modes mode, int firstChoice);
  void ShowPopup(int buildIndex);
  int CostOf(int buildIndex) const;
  void OnBuilt();

  Ref<TaskObject> taskObject;
  int newBuildingIndex = 0;
  float popupAnim = 0;
  Ref<DecorationBuildPopupUI> _selectedPopup;
  int _editBuildIndex = kNone;
  Pin _goldPin{"Decorations", /*locked=*/true};
  std::vector<int> _goldCosts = kUsualCosts;
  Modes _mode = Modes::Install;
};

}  // namespace Vantu
