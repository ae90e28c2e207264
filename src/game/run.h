// What the game holds for its whole run: its name, the player, the configuration, the services it asks most
// often, the creatures, and the life of the app. The first call to Config, QuestSystem or Player makes all of
// them.
#pragma once

#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "core/observables/blockable_gate.h"
#include "core/observables/game_context_registry.h"
#include "core/storage/device_prefs_key_value_data_store.h"
#include "core/storage/features.h"
#include "core/util/metrics_counter.h"
#include "game/game_enums.h"
#include "messaging/hub.h"

class MultiTemplatePool;
enum class CreatureCodes;
struct CreatureDefinition;

namespace Orvia {
struct QuestTypeAsset;
namespace Input {
class InputModule;
}
}  // namespace Orvia

namespace Services {
class IAnalytics;
class IAudio;
class ISaveGameService;
namespace Internet {
class IInternetService;
}
}  // namespace Services

struct GameMetrics {
  MetricsCounter<> session;
};

namespace Vantu {

class GameConfig;
class Player;
class QuestConfig;
class QuestSystem;

namespace Game {

inline constexpr std::string_view Company = "Halvorn";
inline constexpr std::string_view Title = "Orvia Sorvane";
inline constexpr std::string_view blankCreatureName = "none";

// The game clock's normal pace. Whoever slows the clock restores this.
inline constexpr float timeScale = 1.125f;

// ---- What lasts for the whole run. The first call to any of these makes all four, in this order.

const GameConfig& Config();
inline const GameConfig& getConfig() { return Config(); }
QuestConfig& getQuestConfig();
Vantu::QuestSystem& QuestSystem();
Vantu::Player& Player();

// Each of them announces itself from its constructor, so that it can be reached while the next is made.
void setConfig(GameConfig& config);
void setQuestSystem(Vantu::QuestSystem& system);
void setPlayer(Vantu::Player& player);

inline MessageHub& Signals() { return Hub::Live(); }
// Under the prefix of the maker's name and the game's, each with every blank made "_".
DevicePrefsKeyValueDataStore& deviceSpecificDataStore();
std::string DeviceStorePrefix(std::string_view company, std::string_view title);
Framework::Feature& debugMode();
inline GameMetrics metrics;
inline Orvia::GameContextRegistry contexts;

// From the registry, at each call.
Ref<Services::IAudio> Audio();
Ref<Services::IAnalytics> Analytics();
Ref<Services::ISaveGameService> SaveGame();

// ---- Set by start-up

inline Ref<MultiTemplatePool> ItemPool;
inline Ref<Orvia::Input::InputModule> InputModule;
inline Ref<Services::Internet::IInternetService> InternetService;
inline Framework::BoolProperty IsInternetAvailable;
inline std::map<Orvia::QuestTypes, std::shared_ptr<const Orvia::QuestTypeAsset>> questTypes;

using CreatureList = std::vector<std::shared_ptr<CreatureDefinition>>;
const CreatureList& CreatureDefinitions();
void SetCreatureDefinitions(CreatureList definitions);
// A creature is released once some battle holds it.
void RefreshCreatureDefinitions();
// Null when there is none; otherwise good for the whole run. Names match in any letter case.
const CreatureDefinition* FindCreatureDefinition(CreatureCodes code);
const CreatureDefinition* FindCreatureDefinition(std::string_view name);

// ---- The life of the app

// Once, when every service is registered.
void Initialise();
bool IsInitialised();
// Runs the action at Initialise, or at once after it.
void SubscribeInit(Action action);
void UnsubscribeInit(const Action& action);

inline Event<const GameConfig&> GameConfigChanged;
// Also calls it at once.
void SubscribeGameConfigUpdated(Delegate<void(const GameConfig&)> callback);
void UnsubscribeGameConfigUpdated(const Delegate<void(const GameConfig&)>& callback);

// The start screen sets the first and opens the second; play begins when both are true.
inline Framework::BoolProperty isLoggedIn;
inline Framework::Flow::BlockableGate playGate{false};
bool IsPlaying();
bool IsReturningPlayer();
inline bool IsNewPlayer() { return !IsReturningPlayer(); }
bool IsStageTransitioning();

// Back to the start screen.
void Restart();
void Destroy();

// While a developer tries out a battle, nothing is saved.
inline bool DebuggingBattle = false;
inline bool DEMO_MODE = false;
inline bool TUTORIAL_DISABLE_CHEST_SLOTS = false;
inline bool TUTORIAL_SHOW_LETTER = false;

// A mechanic is open once the battle index is above this; -1 for what is no mechanic.
int UnlockBattleIndex(GameMechanics mechanic);

}  // namespace Game
}  // namespace Vantu
