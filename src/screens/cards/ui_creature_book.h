// A page to read before a fight: the cards and health that the team brings, and three boosts to buy.
#pragma once

#include <array>
#include <map>
#include <string>

#include "platform/scene/component.h"

class Label;

namespace Vantu {

class UICreatureBook : public Component {
 public:
  // Each is also the name of its button, under "PanelUI/BoostsBar".
  static constexpr std::array kBoosts{"BoostGoldCards", "BoostJokers", "BoostSlowEnemies"};

  static inline Ref<UICreatureBook> instance;

  void show();
  void updateSelectedCreatures();
  void updateBoostPanelUI();
  // Offers to sell one that the player has none of.
  void toggleBoost(std::string boostName);
  void showBoostPurchasePanel(std::string boostName);
  void cancelBoostPurchasePanel();
  void purchaseBoost();
  void playButtonPressed();

  Node playButton;
  Node boostPurchasePanel;
  Ref<Label> boostTitleText, boostDescription, boostCount, purchaseCostText;
  Ref<Label> wonderMax, summonCostTotal, turnsRemaining, teamHealthTotal;

 private:
  void OnWake() override;

  std::string currentBoostPurchasing;
  int playerWonder = 0;
  int playerStartTurns = 0;
  std::map<std::string, bool> boostsEnabled;
};

}  // namespace Vantu
