/*
 * Opens and closes the shop panel, times the visit for analytics and hands the developer controls
 * to GameDebugger. show and dismissInspector form a pair: the first zeroes the clock and holds the
 * map, the second reports the time and releases it. UICardTab tells from the object's active state
 * whether the panel is open.
 */
#include "screens/hub/ui_shop.h"

#include "analytics/analytics_service.h"
#include "analytics/events/events.h"
#include "core/extensions/text.h"
#include "developer/game_debugger.h"
#include "game/run.h"
#include "game/scene.h"
#include "map/village/rpg_map_controller.h"
#include "platform/time/time.h"
#include "platform/widgets/widgets.h"
#include "player/player.h"
#include "screens/map/map_stillness.h"

namespace Vantu {

void UIShop::OnWake() {
  instance = this;
  ShowBattleIndex();
  Object()->SetActive(false);
}

void UIShop::OnUpdate() { timeSpentInShop += Time::Delta(); }

void UIShop::show() {
  timeSpentInShop = 0;
  Game::Analytics()->TrackEvent(AnalyticsEvent("SHOP_OPEN"));
  HoldMapStill();
  Object()->SetActive(true);
  Game::getMapController()->showHUD();
}

void UIShop::dismissInspector() {
  // The time is cut to whole seconds, so 59.9 is reported as 59.
  Game::Analytics()->TrackEvent(Analytics::Events::ShopCloseEvent(getSecondsSpentInShop()));
  LetMapMove();
  Object()->SetActive(false);
}

void UIShop::ShowBattleIndex() {
  battleIndexInputField->SetText(std::to_string(Game::Player().BattleIndex()));
}

void UIShop::onBattleIndexChanged() {
  const auto index = Extensions::ParseInt(battleIndexInputField->Text());
  // Text that does not parse as a number is replaced by the player's present index.
  index ? Game::Player().setBattleIndex_DebuggingOnly(*index) : ShowBattleIndex();
}

void UIShop::onAddAllCards() {
  // Without a GameDebugger the control does nothing, and the same goes for the ones below.
  if (GameDebugger::instance) GameDebugger::instance->cheatAddAllCards();
}

void UIShop::cheatAddCurrency() {
  if (GameDebugger::instance) GameDebugger::instance->cheatAddCurrency();
}

void UIShop::cheatResetGame() {
  if (GameDebugger::instance) GameDebugger::instance->cheatResetGame();
}

void UIShop::cheatSaveGameState(int index) {
  if (GameDebugger::instance) GameDebugger::instance->cheatSaveGameState(index);
}

void UIShop::cheatRestoreGameState(int index) {
  if (GameDebugger::instance) GameDebugger::instance->cheatRestoreGameState(index);
}

}  // namespace Vantu
