// The smaller panels and ornaments of a hub.
#pragma once

#include <string>

#include "platform/math/vectors.h"
#include "platform/scene/component.h"

namespace Vantu {

// Reveals a creature: its name slides in from the right, and then its particulars from below.
class UIPanel_Gatcha : public Component {
 public:
  void setVisible(const std::string& chosenGatcha);
  void returnToMap();
  void actuallyChangeLevel();

 private:
  void OnStart() override;
  void OnUpdate() override;
  void PlacePanels();

  Node creatureNameBG, creatureStatsBG;
  Vec2 visiblePosition, statsVisiblePosition;
  float transitionFactor = 0;  // The name arrives at 1, the rest at 2.
  bool visible = false;
};

class UIWishingWell : public Component {
 public:
  void show();
  void dismissInspector();
};

// Offers the next battle. Build it active: it puts itself away as it wakes.
class UIBattleScreen : public Component {
 public:
  static inline Ref<UIBattleScreen> instance;

  void show();
  void hide();
  void startStoryBattle();

  Node taskPaper;

 private:
  void OnWake() override;
  void SetShown(bool shown);
};

class UIPendulum : public Component {
 public:
  bool swinging = true;

 private:
  void OnUpdate() override;

  float swingTime = 0;
};

}  // namespace Vantu
