// What the hub holds for the whole run, made here because making it takes the whole game: the configuration,
// the battles and the player. And the life of the app, which readies them.

#include <stdexcept>
#include <utility>
#include <vector>

#include "battle/sequence/quest_config.h"
#include "battle/sequence/quest_system.h"
#include "core/extensions/lists.h"
#include "core/logging/channel_logger.h"
#include "game/config/game_config.h"
#include "game/creatures/creature_definition.h"
#include "game/run.h"
#include "game/save/save_game_service.h"
#include "online/internet/internet_service.h"
#include "platform/time/time.h"
#include "player/player.h"
#include "screens/start/ui_loading_screen.h"
#include "startup/app_launch.h"

namespace Vantu::Game {
namespace {

const Framework::ChannelLogger logger("Diagnostics");

Ref<GameConfig> gameConfig;
std::unique_ptr<QuestConfig> questConfig;
Ref<Vantu::QuestSystem> questSystem;
Ref<Vantu::Player> player;

bool isInitialised = false;
std::vector<Action> pendingInitialisers;

// Each constructor reaches back here for those made before it, so a plain static would be re-entered.
void MakeResidentsOnce() {
  static bool hasBegun = false;
  if (std::exchange(hasBegun, true)) return;

  Hub::Live();  // Made first, so that it outlasts its subscribers.
  static GameConfig theConfig;
  questConfig = std::make_unique<QuestConfig>();
  static Vantu::QuestSystem theBattles;
  setQuestSystem(theBattles);
  static Vantu::Player thePlayer;
}

void RunPendingInitialisers() {
  for (const Action& initialiser : std::exchange(pendingInitialisers, {})) {
    try {
      initialiser();
    } catch (const std::exception& error) {
      logger.Error("Suppressing exception in initialiser", error);
    }
  }
}

}  // namespace

const GameConfig& Config() {
  MakeResidentsOnce();
  return *gameConfig;
}

QuestConfig& getQuestConfig() {
  MakeResidentsOnce();
  if (!questConfig) throw std::logic_error("The battles' configuration could not be read.");
  return *questConfig;
}

Vantu::QuestSystem& QuestSystem() {
  MakeResidentsOnce();
  return *questSystem;
}

Vantu::Player& Player() {
  MakeResidentsOnce();
  return *player;
}

void setConfig(GameConfig& config) {
  gameConfig = &config;
  GameConfigChanged(config);
}

void setQuestSystem(Vantu::QuestSystem& system) { questSystem = &system; }

void setPlayer(Vantu::Player& newPlayer) { player = &newPlayer; }

void RefreshCreatureDefinitions() {
  for (const auto& creature : CreatureDefinitions())
    creature->IsReleased = QuestSystem().ContainsCreature(*creature);
}

// ---- The life of the app

void Initialise() {
  Time::SetScale(timeScale);
  Framework::Service::Get(InternetService);
  IsInternetAvailable.DataSource().Bind(InternetService->IsOnline);
  Player().Initialise();
  QuestSystem().Setup();
  isInitialised = true;
  RunPendingInitialisers();
}

bool IsInitialised() { return isInitialised; }

void SubscribeInit(Action action) {
  if (isInitialised) {
    action();
  } else if (!Extensions::Contains(pendingInitialisers, action)) {
    pendingInitialisers.push_back(std::move(action));
  }
}

void UnsubscribeInit(const Action& action) { std::erase(pendingInitialisers, action); }

bool IsReturningPlayer() { return !SaveGame()->IsNewUser() && Player().BattleIndex() > 0; }

bool IsStageTransitioning() {
  const Ref<UILoadingScreen> loadingScreen = UILoadingScreen::instance;
  return (loadingScreen && loadingScreen->IsTransitioning()) || AppLaunch::IsTransitioning();
}

}  // namespace Vantu::Game
