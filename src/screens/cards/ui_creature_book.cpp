/*
 * Runs the page shown before a fight, where the player sees the team's turns and health and picks
 * boosts. show stops the walk, reads the player's wonder and clears earlier boost choices.
 * toggleBoost switches a boost that the player owns, or opens the purchase panel for one that is
 * lacking; purchaseBoost then completes the sale. playButtonPressed hands the turns to the player,
 * lets the walk go on and destroys the page.
 */
#include "screens/cards/ui_creature_book.h"

#include "board/game_board.h"
#include "developer/game_debugger.h"
#include "game/config/game_config.h"
#include "game/localisation/script_localization.h"
#include "game/run.h"
#include "game/scene.h"
#include "map/walk/free_roam_controller.h"
#include "platform/scene/scenes.h"
#include "platform/widgets/widgets.h"
#include "player/player.h"

namespace Vantu {
namespace {

struct BoostOffer {
  int amount;
  int cost;
};

// For "BoostJokers" the keys are "player.BoostJokersAmount" and "player.BoostJokersCost", with 3
// and 20 passed as defaults.
BoostOffer OfferFor(const std::string& boost) {
  return {Game::Config().getInt("player." + boost + "Amount", 3),
          Game::Config().getInt("player." + boost + "Cost", 20)};
}

void SetWalking(bool walking) {
  if (const auto walk = Game::getFreeRoamController()) walk->setMovementEnabled(walking, /*blur=*/!walking);
}

}  // namespace

void UICreatureBook::OnWake() {
  // While a fly-through is recorded the page hides itself and returns before setting instance, so
  // nobody finds it there.
  if (GameDebugger::instance && GameDebugger::instance->recordFlyThrough) {
    if (const Node avatars = GameBoard::CharactersCanvasWrapper) avatars->GetOrAdd<CanvasGroup>()->alpha = 0;
    Object()->Parent()->SetActive(false);
    return;
  }
  instance = this;
  cancelBoostPurchasePanel();
}

void UICreatureBook::show() {
  SetWalking(false);
  playerWonder = Game::Player().getPlayerWonderForCurrentLevel();
  playButton->SetActive(true);
  updateSelectedCreatures();
  boostsEnabled.clear();
  updateBoostPanelUI();
}

void UICreatureBook::updateSelectedCreatures() {
  // The team is chosen elsewhere, so nobody is summoned from the book.
  constexpr int kSummonCost = 0;
  // Kept unclamped for the test in playButtonPressed; only the label below stops at 0.
  playerStartTurns = playerWonder - kSummonCost;
  wonderMax->text = std::to_string(playerWonder);
  summonCostTotal->text = std::to_string(kSummonCost);
  turnsRemaining->text = std::to_string(std::max(playerStartTurns, 0));
  Game::Player().resetHealth(/*animated=*/false);
  teamHealthTotal->text = std::to_string(Game::Player().getTotalHealthValue());
}

void UICreatureBook::updateBoostPanelUI() {
  for (const std::string boost : kBoosts) {
    const Node icon = Object()->Find("PanelUI/BoostsBar/" + boost);
    const int count = Game::Player().getBoostCount(boost);
    // A boost not yet in the map is added as false, so after show has cleared it every boost
    // starts switched off.
    icon->Find("BoostBadgeEnabled")->SetActive(boostsEnabled[boost]);
    icon->Find("BoostBadge")->SetActive(!boostsEnabled[boost]);
    icon->Find("BoostBadge/BoostCount")->Get<Label>()->text = count < 1 ? "+" : std::to_string(count);
  }
}

void UICreatureBook::toggleBoost(std::string boostName) {
  // With none owned, the choice stays as it was and the panel opens instead.
  if (Game::Player().getBoostCount(boostName) < 1) return showBoostPurchasePanel(std::move(boostName));
  boostsEnabled[boostName] = !boostsEnabled[boostName];
  updateBoostPanelUI();
}

void UICreatureBook::showBoostPurchasePanel(std::string boostName) {
  const BoostOffer offer = OfferFor(boostName);
  boostPurchasePanel->SetActive(true);
  boostTitleText->text = ScriptLocalization::Get(boostName + "_title");
  boostDescription->text = ScriptLocalization::Get(boostName + "_description");
  boostCount->text = fmt::format("x{}", offer.amount);
  purchaseCostText->text = fmt::format("<sprite name=coin> {}", offer.cost);
  // Moved last, because the lines above still read the name. purchaseBoost relies on this field to
  // know what is being sold.
  currentBoostPurchasing = std::move(boostName);
}

void UICreatureBook::cancelBoostPurchasePanel() { boostPurchasePanel->SetActive(false); }

void UICreatureBook::purchaseBoost() {
  const BoostOffer offer = OfferFor(currentBoostPurchasing);
  // Without enough gold nothing is given and the panel stays open.
  if (!Game::Player().spendGold(offer.cost)) return;
  Game::Player().addBoost(currentBoostPurchasing, offer.amount);
  Game::Player().savePlayerData(false, "buy-boost");
  // A boost just bought is switched on without another tap.
  boostsEnabled[currentBoostPurchasing] = true;
  cancelBoostPurchasePanel();
  updateBoostPanelUI();
}

void UICreatureBook::playButtonPressed() {
  constexpr int kFewestTurns = 5;
  updateSelectedCreatures();
  // With 4 turns the page stays open; with 5 the fight can go ahead.
  if (playerStartTurns < kFewestTurns) return;
  Game::Player().addCharacterCards();
  Game::Player().cardsRemaining = playerStartTurns;
  SetWalking(true);
  // Cleared before the object is destroyed, so that nobody reaches a dying page through it.
  instance = {};
  Destroy(Object());
}

}  // namespace Vantu
