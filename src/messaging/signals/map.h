// Signals about the world map, its tasks and their buildings.
#pragma once

#include <string>
#include <utility>

#include "core/extensions/text.h"
#include "messaging/hub.h"
#include "platform/base/ref.h"

namespace Vantu {
class Player;
}

namespace Signals {

// The map is up and every queued reward has been shown.
struct PlayerMapEnter {};

// A battle is starting from the map.
struct PlayerMapExit {
  Ref<Vantu::Player> player;
};

struct PlayerCompletedTask {
  PlayerCompletedTask(int chapterIndex, std::string taskName, int choiceIndex, std::string choiceId,
                      int choiceCost)
      : chapterIndex(chapterIndex),
        taskId(Extensions::TrimStart(taskName, "TASK_")),
        taskName(std::move(taskName)),
        choiceIndex(choiceIndex),
        choiceCost(choiceCost),
        choiceId(std::move(choiceId)) {}

  int chapterIndex;
  std::string taskId;    // "REPAIRSHED"
  std::string taskName;  // "TASK_REPAIRSHED"
  int choiceIndex;
  int choiceCost;
  std::string choiceId;
};

struct UserOpenTaskBook {};
struct TaskBookOpened {};

// A task's building was placed for the first time.
struct UserDecorated {
  std::string taskId;
  int buildingIndex = 0;
  std::string buildingId;
};

struct UserRedecorated {
  std::string taskId;  // with its "TASK_" prefix
  int oldBuildingIndex = 0;
  int newBuildingIndex = 0;
  std::string oldBuildingId;
  std::string newBuildingId;
};

}  // namespace Signals
