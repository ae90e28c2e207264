/*
 * Implements the debug console's commands as small functions that act on the running game through
 * Game::Player(), Game::QuestSystem() and the service registry. RegisterCommands ties each command
 * name to one of them or to a short lambda, whose parameters are the command's arguments. Charging
 * one creature and charging the whole collection both go through Charge, which logs the card it
 * charged. UnlockRoster stands outside the unnamed namespace because GameDebugger calls it too.
 */
#include "developer/game_cheats.h"

#include "battle/sequence/quest_system.h"
#include "core/services/service.h"
#include "economy/prize_wheel/prize_wheel_service.h"
#include "game/creatures/creature_definition.h"
#include "game/run.h"
#include "online/surveys/survey_service_provider.h"
#include "online/surveys/user_survey_12traits.h"
#include "platform/base/log.h"
#include "platform/math/scalars.h"
#include "platform/scene/scene_object.h"
#include "platform/widgets/system/console_commands.h"
#include "player/player.h"
#include "team/card.h"

namespace GameCheats {
namespace {

namespace Game = Vantu::Game;
using Orvia::Services::SurveyServiceProvider;

void UnlockCreature(const std::string& name) {
  const CreatureDefinition* creature = Game::FindCreatureDefinition(name);
  if (!creature) {
    Log::Error("Creature `{}` not found.", name);
    return;
  }
  // Unlocks by the definition's own name, not by the text typed at the console.
  const Ref<Vantu::Card> card = Game::Player().unlockCard(creature->name);
  card->stats.addXP(1);
  card->stats.ChargePower();
  Log::Info("Unlocked `{}`", name);
}

void SelectBattle(int battleIndex) {
  // Affects the log alone. Indices start at 0, so with 10 quests battle 9 is authored and battle
  // 10 procedural.
  const bool authored = battleIndex < Game::QuestSystem().QuestCount();
  Log::Info("Selecting {} battle {}", authored ? "authored" : "procedural", battleIndex);
  Game::QuestSystem().DebugSetCurrentQuest(battleIndex);
}

void AddRedeals(int count) {
  // Saturates, so that a huge count stops at the limit of int where plain addition would overflow.
  Game::Player().SetRedeals(Math::SaturatingAdd(Game::Player().Redeals(), count));
  Log::Info("Redeals: {}", Game::Player().Redeals());
}

void Charge(Vantu::Card& card) {
  card.stats.ChargePower();
  Log::Info("Charged {}", card.name);
}

void ChargeCreature(const std::string& name) {
  if (const Ref<Vantu::Card> card = Game::Player().getCardWithName(name)) {
    Charge(*card);
  } else {
    Log::Warning("Unknown creature");
  }
}

void ChargeAll() {
  for (const Ref<Vantu::Card>& card : Game::Player().AllCards()) {
    // Creatures already charged are passed over, so the log names just those that changed.
    if (!card->stats.hasPowerCharged()) Charge(*card);
  }
}

void ChargeWheel() {
  Framework::Service::Try<PrizeWheel::IPrizeWheelService>([](auto& wheel) { wheel.ForceAvailable(); });
}

// The debug calls belong to the concrete provider and not to the interface, hence the cast.
// Callers test the result for null before using it.
Ref<SurveyServiceProvider> Surveys() {
  return Framework::Service::Get<Services::ISurveyService>().As<SurveyServiceProvider>();
}

void ClearSurveys() {
  if (!Surveys()) return;
  Surveys()->DebugClearServedIds();
  Log::Info("Clear surveys");
}

void SimulateSurveyLink() {
  if (!Surveys()) return;
  for (const auto& survey : Surveys()->Object()->GetAllInChildren<UserSurvey12Traits>())
    survey->TestDeepLinkResponse();
}

}  // namespace

void UnlockRoster(bool includeUnreleased) {
  for (const auto& creature : Game::CreatureDefinitions()) {
    if (includeUnreleased || creature->IsReleased) Game::Player().unlockCard(creature->name);
  }
  // Runs after the unlocking, so it charges the newcomers together with the creatures the player
  // already had.
  for (const Ref<Vantu::Card>& card : Game::Player().UnlockedCards()) card->stats.ChargePower();
  Log::Info("Unlocked");
}

void RegisterCommands() {
  using ConsoleCommands::Add;
  Add("unlockRoster", "Unlock all creatures", UnlockRoster);
  Add("unlockCreature", "Unlock a creature", UnlockCreature);
  Add("battle", "Begin a battle at a given battleIndex", SelectBattle);
  Add("redeal", "Get more redeals", AddRedeals);
  Add("energy", "Get more energy", [](int count) { Game::Player().IncreaseEnergy(count); });
  Add("page", "Get more pages", [](int count) { Game::Player().increasePages(count); });
  Add("charge", "Charge a creature", ChargeCreature);
  Add("chargeall", "Charge all uncharged creatures", ChargeAll);
  Add("chargeWheel", "Charge the prize wheel instantly.", ChargeWheel);
  Add("survey.clear", "Clear saved survey", ClearSurveys);
  Add("survey.deeplink", "Simulate deep link for survey", SimulateSurveyLink);
}

}  // namespace GameCheats
