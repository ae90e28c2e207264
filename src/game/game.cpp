#include <algorithm>

#include "analytics/analytics_service.h"
#include "audio/audio_service.h"
#include "battle/sequence/quest_config.h"
#include "battle/sequence/quest_system.h"
#include "core/extensions/lists.h"
#include "core/extensions/text.h"
#include "core/logging/channel_logger.h"
#include "game/config/game_config.h"
#include "game/creatures/creature_definition.h"
#include "game/layout.h"
#include "game/map_light.h"
#include "game/player/player.h"
#include "game/run.h"
#include "game/save/save_game_service.h"
#include "game/scene.h"
#include "game/scenes/app_launch.h"
#include "game/scenes/scene_names.h"
#include "game/scenes/ui_loading_screen.h"
#include "online/internet/internet_service.h"
#include "platform/audio/audio_source.h"
#include "platform/math/scalars.h"
#include "platform/render/screen.h"
#include "platform/scene/scenes.h"
#include "platform/time/time.h"

namespace Vantu::Game {
namespace {

const Framework::ChannelLogger logger("Diagnostics");

Ref<GameConfig> gameConfig;
std::unique_ptr<QuestConfig> questConfig;
Ref<Vantu::QuestSystem> questSystem;
Ref<Vantu::Player> player;

bool isInitialised = false;
std::vector<Action> pendingInitialisers;
CreatureList creatureDefinitions;
Color environmentColour;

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

const CreatureDefinition* FindCreatureWhere(auto test) {
  const auto found =
      std::ranges::find_if(creatureDefinitions, [&](const auto& creature) { return test(*creature); });
  return found == creatureDefinitions.end() ? nullptr : found->get();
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

DevicePrefsKeyValueDataStore& deviceSpecificDataStore() {
  using Extensions::ReplaceWhitespacesWith;
  static DevicePrefsKeyValueDataStore store(ReplaceWhitespacesWith(Company, "_") + "/" +
                                            ReplaceWhitespacesWith(Title, "_"));
  return store;
}

Framework::Feature& debugMode() { return Framework::Features::Get("DebugMode"); }

Ref<Services::IAudio> Audio() { return Framework::Service::Get<Services::IAudio>(); }

Ref<Services::IAnalytics> Analytics() { return Framework::Service::Get<Services::IAnalytics>(); }

Ref<Services::ISaveGameService> SaveGame() { return Framework::Service::Get<Services::ISaveGameService>(); }

// ---- Creatures

const CreatureList& CreatureDefinitions() { return creatureDefinitions; }

void SetCreatureDefinitions(CreatureList definitions) {
  creatureDefinitions = std::move(definitions);
  RefreshCreatureDefinitions();
}

void RefreshCreatureDefinitions() {
  for (const auto& creature : creatureDefinitions)
    creature->IsReleased = QuestSystem().ContainsCreature(*creature);
}

const CreatureDefinition* FindCreatureDefinition(CreatureCodes code) {
  return FindCreatureWhere([code](const CreatureDefinition& creature) { return creature.code == code; });
}

const CreatureDefinition* FindCreatureDefinition(std::string_view name) {
  return FindCreatureWhere([name](const CreatureDefinition& creature) {
    return Extensions::EqualsIgnoringCase(creature.name, name);
  });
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

void SubscribeGameConfigUpdated(Delegate<void(const GameConfig&)> callback) {
  const GameConfig& config = Config();
  GameConfigChanged += callback;
  callback(config);
}

void UnsubscribeGameConfigUpdated(const Delegate<void(const GameConfig&)>& callback) {
  GameConfigChanged -= callback;
}

bool IsPlaying() { return isLoggedIn && playGate; }

bool IsReturningPlayer() { return !SaveGame()->IsNewUser() && Player().BattleIndex() > 0; }

bool IsStageTransitioning() {
  const Ref<UILoadingScreen> loadingScreen = UILoadingScreen::instance;
  return (loadingScreen && loadingScreen->IsTransitioning()) || AppLaunch::IsTransitioning();
}

void Restart() {
  if (Scenes::ActiveName() != SceneNames::kLaunch) Scenes::Load(SceneNames::kLaunch);
}

void Destroy() { IsInternetAvailable.DataSource().Unbind(); }

int UnlockBattleIndex(GameMechanics mechanic) {
  const bool isMechanic = mechanic >= GameMechanics::Meld && mechanic <= GameMechanics::Multiplier;
  return isMechanic ? static_cast<int>(mechanic) : -1;
}

void setTargetLevelAndStartNode(std::string level, std::string area, std::string startNode) {
  targetLevel = std::move(level);
  targetArea = std::move(area);
  targetStartNode = std::move(startNode);
}

// ---- Sound, layout and light

void playAudio(AudioClip clip, float volume) {
  if (audioSource) audioSource->PlayOneShot(clip, volume);
}

void playAudio(std::string_view name, float volume) { playAudio(AudioClip::Load(name), volume); }

float lowerSafeArea() { return Screen::SafeArea().min.y / Screen::Size().y * defaultCanvasHeight; }

float gameBoardHeightPixels() {
  constexpr float kBoardHeight = 200;
  return lowerSafeArea() + kBoardHeight;
}

Color vrin_environmentColorClamped() { return environmentColour; }

void set_vrin_environmentColorClamped(Color colour) {
  using Math::Clamp01;
  environmentColour = {Clamp01(colour.r), Clamp01(colour.g), Clamp01(colour.b), Clamp01(colour.a)};
}

}  // namespace Vantu::Game
