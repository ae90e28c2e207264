// Whatever stands in the current scene, found through the hub, and where the heroine is going next. Each
// object sets itself as it wakes, and reads as empty once it is destroyed.
#pragma once

#include <string>

#include "core/observables/observable.h"
#include "platform/audio/audio_clip.h"
#include "platform/base/ref.h"

// Names are enough here, since this header only copies Refs and never looks inside the objects. A
// file that calls through one needs the header of that class.
class AudioSource;
class GameCanvas;
class IGoldMeter;
class UIItemCanvas;

namespace Vantu {

class ActionController;
class EnemyHUDCanvas;
class FreeRoamController;
class GameBoard;
class GameManager;
class MusicController;
class ObjectiveController;
class PathController;
class RPGMapController;

namespace Game {

// An inline variable is one object for the whole program, so what a setter stores from one source
// file is what the getters return in the others.
inline Ref<GameManager> gameManager;
inline Ref<ObjectiveController> objectiveController;
inline Ref<FreeRoamController> freeRoamController;
inline Ref<RPGMapController> mapController;
inline Ref<EnemyHUDCanvas> enemyHUDCanvas;
inline Ref<ActionController> actionController;
inline Ref<MusicController> musicController;
inline Ref<AudioSource> audioSource;
// From here on the plain name GameCanvas means this variable inside the namespace, so the class
// has to be reached as ::GameCanvas.
inline Ref<::GameCanvas> GameCanvas;
inline Ref<IGoldMeter> GoldMeter;
inline Ref<UIItemCanvas> ItemCanvas;

// The getters hand out a copy of the Ref. A caller that reassigns its copy leaves the hub as it
// was, and one that keeps it does not follow a later call of the setter.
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
// The same source as getAudioSource gives, so setAudioSource changes what both return.
inline Ref<AudioSource> AudioSource2d() { return audioSource; }

// Beside the objective controller.
Ref<PathController> getPathController();

inline Framework::Observable<Ref<GameBoard>> ObservableBoard;
// Reads the current value at each call. A board kept from before SetGameBoard is still the earlier
// one, so ask again after a change.
inline Ref<GameBoard> Board() { return ObservableBoard.Value(); }
inline void SetGameBoard(Ref<GameBoard> board) { ObservableBoard = board; }

// ---- Where the heroine is, and where the next scene puts her

inline std::string currentLevel = "level001";
inline std::string targetLevel;
inline std::string targetArea;
// The target level and area start out empty while this already has a value, so the start node
// alone does not tell whether a target was set.
inline std::string targetStartNode = "FORWARDS";

// A reference to the hub's own string. After setCurrentLevel it reads as the new name, so copy it
// first to compare the old level with the new.
inline const std::string& getCurrentLevel() { return currentLevel; }
// Taken by value and then moved, so the argument may even be one of the hub's own strings.
inline void setCurrentLevel(std::string name) { currentLevel = std::move(name); }
inline const std::string& getTargetLevel() { return targetLevel; }
inline const std::string& getTargetArea() { return targetArea; }
inline const std::string& getTargetStartNode() { return targetStartNode; }
void setTargetLevelAndStartNode(std::string level, std::string area, std::string startNode);

// ---- Sound. Silent while the scene has no source.

void playAudio(AudioClip clip, float volume = 1);
void playAudio(std::string_view name, float volume = 1);

}  // namespace Game
}  // namespace Vantu
