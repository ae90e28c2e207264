// A task's place on the map: it offers the buildings, raises the chosen one, and reports the task done.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/services/injection.h"
#include "platform/render/sprite.h"
#include "tasks/village/task_status_type.h"

class ISpriteAtlasLoader;
class TaskObjectVisuals;

namespace Orvia::Services {
class ICustomisationService;
}
namespace Services {
class ISaveGameService;
}

namespace Vantu {

class TaskController;

class TaskObject : public Component {
 public:
  using taskStatusType = Vantu::taskStatusType;

  static constexpr int kNoChoice = -1;

  static inline std::vector<Ref<TaskObject>> allTaskObjects;

  static Ref<TaskObject> findTaskObjectWithTask(std::string_view task);
  static void refreshAllStatuses();
  void refreshStatus();
  void HideMapItems();

  // ---- Building

  // Once its pages are paid.
  void startTask();
  // These only show a building, while the player makes up their mind.
  void buildChoice(int buildIndex);
  void showFirstBuildChoice();
  void cancelChoice();
  void updateAnimation();
  void confirmChoice(int buildIndex, bool fromSaveGame, Action onDone = {});

  int GetChosenTemplateIndex() const { return chosenTemplate; }
  int GetChosenTemplateGoldCost() const;

  // ---- Names and pictures (task_object_looks.cpp). A choice that does not exist has an empty name.

  // "WELL_A", or "none" for kNoChoice.
  std::string BuildingIdForBuildingChoice(int index) const;
  std::string LocalisedBuildingNameForBuildingChoice(int index) const;
  std::string getIconNameForBuildingChoice(int index) const;
  std::string getIconNameForUnbuiltTemplate() const;
  Sprite getSpriteForBuildingChoice(int index) const;
  Sprite getSpriteForUnbuiltTemplate() const;
  static const ISpriteAtlasLoader* SpriteAtlasLoader();

  // ---- Where it is

  void taskInteract();
  bool isOnScreen() const;
  Vec3 pageIconCentrePos() const;
  Vec3 getCentrePosition() const;
  void updateUIPosition();
  Node createNewTaskNotification();

  // By default the object's name, which is "TASK_" and the task's id.
  std::string taskID;
  std::string taskType = "build";
  int pagesRequired = 1;
  Ref<TaskObjectVisuals> Visuals;
  Node unbuiltTemplate;
  std::vector<Sprite> templateIcons;
  // They come out once it is built.
  std::vector<Node> WildlifeObjects;
  float placementZoomLevel = 0;
  // To where the heroine stands when she visits.
  Vec3 navigationOffset;

  Node popupUI;
  Node popupNotification;
  // Where its notices go: "GameCanvasTaskNotifications", behind the map's popups.
  Node taskNotifications;
  Vec3 UIOffset{0, 1, 0};
  Vec3 UIPosition;
  bool showHintArrow = false;
  taskStatusType onActivate = taskStatusType::Show;
  taskStatusType onCompletion = taskStatusType::Nothing;
  std::vector<std::string> forceHiddenDuringTasks;

  int chosenTemplate = kNoChoice;

 private:
  struct Part {
    Node object;
    Vec3 scale;
  };

  void OnWake() override;
  void OnStart() override;
  void OnDestroy() override;

  std::vector<Node> VisualParts() const;
  void RecordParts();
  // Empty outside the choices.
  Node ChoiceAt(int index) const;
  void ShowOnly(Node look);
  void SettleVisuals();
  void ShowPopup(bool visible);
  void Apply(taskStatusType mode, bool holds);
  Routine Raise(bool announce, Action onDone);
  static void ShowRising(const Part& part, float progress);
  void CompleteAndSave(std::string reason);
  std::string BareName() const;
  Vec3 PopupPoint() const;

  Ref<Orvia::Services::ICustomisationService> _customisationService;
  Ref<Services::ISaveGameService> _saveGameService;
  INJECTED_SERVICES(_customisationService, _saveGameService)

  Ref<TaskController> _cachedTaskController;
  std::vector<Part> originalScales;
  Vec3 originalPosition;
  float animationTime = 0;
  float wobble = 0;  // From 0, as a choice appears, to 1 at rest.
};

}  // namespace Vantu
