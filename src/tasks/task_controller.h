// The map's table of tasks, its way into battle, and the moves that its cutscenes are made of.
// The first one made lasts for the whole run; there is none before the first visit to the map.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/services/injection.h"
#include "economy/chests/chest_claim.h"

class Image;
class IOnboardingService;
class Json;

namespace Orvia {
struct SaveGameData;
namespace Services::Tasks {
class ITasksService;
}
}  // namespace Orvia

namespace Services {
class IAnalytics;
class ISaveGameService;
}  // namespace Services

namespace Vantu {

class AIWanderer;
class RPGMapNPC;
class TaskObject;

class TaskController : public Component {
 public:
  using Names = std::vector<std::string>;

  static inline Ref<TaskController> instance;

  // ---- Tasks, by their full names. Chapters count from 1.

  int pagesRequiredForTask(std::string_view task) const;
  std::string rewardForTask(std::string_view task) const;
  int totalPagesRequiredToCompleteChapter(int chapter) const;
  int totalPagesSpentOnThisChapter(int chapter) const;
  // How far the player's chapter has come, from 0 to 1.
  float getXPFillAmount() const;

  bool hasCompletedTask(std::string_view task) const;
  // The building that was chosen; -1 for none.
  int hasCompletedTaskObject(std::string_view task) const;
  Names ActiveTasks() const;
  Names getActiveTasks(int max) const;
  bool isActiveTask(std::string_view task) const;
  bool isAnyActive(const Names& tasks) const;
  bool canAffordToCompleteAnyActiveTask() const;

  // Its cutscene has begun by the time this returns.
  void completeTask(Ref<TaskObject> taskObject);
  // The task is done, its objective met and its chest credited, all in one save, as it is paid for; false
  // when it was done already. What follows only shows it.
  bool recordTaskDone(Ref<TaskObject> taskObject);
  // Begins its cutscene, which ends with the reveal of its chest.
  void announceTaskDone(Ref<TaskObject> taskObject);
  // What the task's chest held, for its cutscene to show once; none when it has been shown, or had none.
  std::optional<ClaimedChest> TakeRewardToShow(std::string_view task);
  // Brings all that stands on the map up to date.
  void updateTasks();
  // From the "TasksChapter01"... of the battles' file.
  void processTaskJSON(const Json& document);

  // ---- Battles (task_controller_battle.cpp)

  // False when no battle could begin; the player has then been told why.
  bool beginStoryOrRandomBattle();
  bool IsBattleInProgress() const { return battleInProgress; }
  void setBattleTaskWasCompleted() { battleTaskWasCompleted = true; }
  static bool mapSceneLoaded();

  // From leaving the map until it is back.
  bool battleInProgress = false;
  bool battleTaskWasCompleted = false;

  // ---- Cutscenes (task_controller_cutscenes.cpp). Things go by their names; one that is missing is skipped.

  void FindOrvia();
  void FollowOrviaTo(std::string objectName, Action onDone);
  void ChapterIntroSequence(std::string statueName, std::string fogName, Action onDone);
  void PlayCutsceneSpeech(std::string speech, Action onDone);
  void openEnterNameDialog();
  void cutsceneBegin();
  void cutsceneEnd();
  void delayedCutsceneEnd();
  void ResetFog(std::string_view objectName);

  Routine enterName();
  Routine cutsceneRunFollow(std::string objectName);
  Routine cutsceneRun(std::string objectName);
  Routine cutsceneWalk(std::string objectName);
  Routine cutsceneTeleport(std::string objectName);
  Routine cutsceneCamera(std::string objectName);
  Routine cutsceneDestroy(std::string objectName, float delayInSeconds);
  Routine cutsceneUnfog(std::string objectName);
  Routine cutsceneSpeech(std::string speech);
  Routine cutsceneShowMapPopup(std::string name);
  Routine cutsceneSetLocation(std::string location);
  Routine clearLocation();
  Routine showChestRewards();
  Routine enableChestUnlocking(bool enabled);

  Ref<IOnboardingService> OnboardingService() const { return _onboardingService; }

  Node orvia;
  Ref<AIWanderer> OrviaWanderer;
  Ref<RPGMapNPC> mapPlayer;

 private:
  struct TableEntry {
    int pagesRequired = 1;
    std::string taskReward = "basic";
    int chapter = 0;
  };

  void OnWake() override;
  void OnStart() override { FindOrvia(); }
  void OnDestroy() override;

  void OnLoad(const Orvia::SaveGameData& data);
  TableEntry EntryFor(std::string_view task) const;

  void OfferLives();
  Routine cutsceneBattle();
  Routine cutsceneDestroyRoutine(std::string statueName, std::string fogName);
  Routine SendOrviaTo(Vec3 target, float runScale);
  Routine FadeLocation(float from, float to);

  Ref<IOnboardingService> _onboardingService;
  Ref<Orvia::Services::Tasks::ITasksService> _tasksService;
  Ref<Services::IAnalytics> _analyticsService;
  Ref<Services::ISaveGameService> _saveGameService;
  INJECTED_SERVICES(_onboardingService, _tasksService, _analyticsService, _saveGameService)

  std::map<std::string, TableEntry, std::less<>> _table;
  std::map<std::string, ClaimedChest, std::less<>> _rewardsToShow;
  Ref<Image> alternateLocationImage;
  RoutineHandle _enterNameRoutine;
};

}  // namespace Vantu
