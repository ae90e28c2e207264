// The hub through which the running game is reached: the player, the configuration, whatever stands in the
// current scene, and the screens that are made on first use. It only forward-declares: include what you call.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/observables/blockable_gate.h"
#include "core/observables/game_context_registry.h"
#include "core/storage/device_prefs_key_value_data_store.h"
#include "core/storage/features.h"
#include "core/util/metrics_counter.h"
#include "game/game_enums.h"
#include "messaging/hub.h"
#include "platform/audio/audio_clip.h"

class AudioSource;
class Component;
class GameCanvas;
class IGoldMeter;
class MultiTemplatePool;
class UIItemCanvas;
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

class ActionController;
class EnemyHUDCanvas;
class FreeRoamController;
class GameBoard;
class GameConfig;
class GameManager;
class MusicController;
class ObjectiveController;
class PathController;
class Player;
class QuestConfig;
class QuestSystem;
class RPGMapController;
class UICharacterInspector;
class UICharacterLevelUp;
class UIChestInspector;
class UIController;
class UIInfoPanel;
class UINewCardUnlockScreen;
class UIPanel_GameOver;
class UIPrizeChestOpenPanel;
class UIPrizeChestPanel;
class UIVictoryScreen;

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
DevicePrefsKeyValueDataStore& deviceSpecificDataStore();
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

// ---- What stands in the current scene. Each sets itself, and reads as empty once it is destroyed.

inline Ref<GameManager> gameManager;
inline Ref<ObjectiveController> objectiveController;
inline Ref<FreeRoamController> freeRoamController;
inline Ref<RPGMapController> mapController;
inline Ref<EnemyHUDCanvas> enemyHUDCanvas;
inline Ref<ActionController> actionController;
inline Ref<MusicController> musicController;
inline Ref<AudioSource> audioSource;
inline Ref<::GameCanvas> GameCanvas;
inline Ref<IGoldMeter> GoldMeter;
inline Ref<UIItemCanvas> ItemCanvas;

inline Ref<GameManager> getGameManager() { return gameManager; }
inline void setGameManager(Ref<GameManager> manager) { gameManager = manager; }
inline Ref<ObjectiveController> getObjectiveController() { return objectiveController; }
inline void setObjectiveController(Ref<ObjectiveController> controller) { objectiveController = controller; }
inline Ref<FreeRoamController> getFreeRoamController() { return freeRoamController; }
inline void setFreeRoamController(Ref<FreeRoamController> controller) { freeRoamController = controller; }
inline Ref<RPGMapController> getMapController() { return mapController; }
inline void setMapController(Ref<RPGMapController> controller) { mapController = controller; }
inline Ref<EnemyHUDCanvas> getEnemyHUDCanvas() { return enemyHUDCanvas; }
inline void setEnemyHUDCanvas(Ref<EnemyHUDCanvas> canvas) { enemyHUDCanvas = canvas; }
inline Ref<ActionController> getActionController() { return actionController; }
inline void setActionController(Ref<ActionController> controller) { actionController = controller; }
inline Ref<MusicController> getMusicController() { return musicController; }
inline void setMusicController(Ref<MusicController> controller) { musicController = controller; }
inline Ref<AudioSource> getAudioSource() { return audioSource; }
inline void setAudioSource(Ref<AudioSource> source) { audioSource = source; }
inline Ref<AudioSource> AudioSource2d() { return audioSource; }

// Beside the objective controller.
Ref<PathController> getPathController();

inline Framework::Observable<Ref<GameBoard>> ObservableBoard;
inline Ref<GameBoard> Board() { return ObservableBoard.Value(); }
inline void SetGameBoard(Ref<GameBoard> board) { ObservableBoard = board; }

// ---- Where the heroine is, and where the next scene puts her

inline std::string currentLevel = "level001";
inline std::string targetLevel;
inline std::string targetArea;
inline std::string targetStartNode = "FORWARDS";

inline const std::string& getCurrentLevel() { return currentLevel; }
inline void setCurrentLevel(std::string name) { currentLevel = std::move(name); }
inline const std::string& getTargetLevel() { return targetLevel; }
inline const std::string& getTargetArea() { return targetArea; }
inline const std::string& getTargetStartNode() { return targetStartNode; }
void setTargetLevelAndStartNode(std::string level, std::string area, std::string startNode);

// ---- Screens. With `create`, one that is missing or was destroyed is made.

Ref<UIChestInspector> getUIChestInspector(bool create = true);
Ref<UIInfoPanel> getUIInfoPanel(bool create = true);
Ref<UINewCardUnlockScreen> getUINewCardUnlockScreen(bool create = true);
Ref<UIPrizeChestPanel> getUIPrizeChestPanel(bool create = true);
Ref<UIPrizeChestOpenPanel> getUIPrizeChestOpenPanel(bool create = true);
Ref<UICharacterLevelUp> getUICharacterLevelUp(bool create = true);
// These two are found, never made.
Ref<UIPanel_GameOver> getUIPanel_GameOver(bool create = true);
Ref<UIController> getUIController();

inline Ref<UICharacterInspector> uiCharacterInspector;
inline Ref<UICharacterInspector> getUICharacterInspector() { return uiCharacterInspector; }
inline void setUICharacterInspector(Ref<UICharacterInspector> inspector) { uiCharacterInspector = inspector; }

// A fresh one at every call, of the current battle's type; empty when that type has none.
Ref<UIVictoryScreen> getUIVictoryScreen();

bool IsGiftScreenOpen();
bool UIInfoPanelVisible();
void showIAPPanel(Ref<Component> parent, bool displayDarkBG, std::string origin);

// ---- Sound. Silent while the scene has no source.

void playAudio(AudioClip clip, float volume = 1);
void playAudio(std::string_view name, float volume = 1);

// ---- Layout, in canvas units

inline float defaultCanvasHeight = 960;
inline float defaultCanvasWidth = 640;

inline constexpr float cardLayout_numCardsAcross = 5;
inline constexpr float cardLayout_pixelGap = 4;
inline constexpr float cardLayout_verticalPixelGap = 0;
inline constexpr float cardLayout_totalPixelGap = 24;
inline constexpr float cardLayout_pixelWidth = 123.2f;
inline constexpr float cardLayout_canvasScale = 0.815894f;
inline constexpr float cardLayout_dealButtonHeight = 0;
inline constexpr float gameBoardHeight = 0.15f;

float lowerSafeArea();
float gameBoardHeightPixels();

// ---- The map's light, as its blender last left it

inline Color _vrin_directionalLightColor;
inline Color _vrin_spotLightColor1;
inline Color _vrin_spotLightColor2;
inline float _vrin_ambientBrightness = 0;

Color vrin_environmentColorClamped();
// Each channel is held to 0..1.
void set_vrin_environmentColorClamped(Color colour);

}  // namespace Game
}  // namespace Vantu
