// Keeps the game between runs. Whoever has something to keep registers a delegate that fills in its part of a
// save, and one that reads it back.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/save/save_game_data.h"
#include "platform/base/delegate.h"

namespace Services {

// Why saves are failing: the player is told, in these terms.
enum class SaveTrouble { NoSpace, NoPermission, DiskFailed };

using SaveGameDelegate = Delegate<void(Orvia::SaveGameData& saveGameData, bool isNewUser)>;
using LoadGameDelegate = Delegate<void(const Orvia::SaveGameData& saveGameData)>;

class ISaveGameService {
 public:
  virtual ~ISaveGameService() = default;

  virtual bool IsInitialised() const = 0;
  // As last written or loaded.
  virtual const std::optional<Orvia::SaveGameData>& SaveData() const = 0;
  // The run began without a save, and none has been asked for since.
  virtual bool IsNewUser() const = 0;
  // Why the last save could not be written; none once one has been.
  virtual std::optional<SaveTrouble> Trouble() const = 0;

  // Loads the save, or makes the first.
  virtual void Initialise() = 0;
  // At once, or at the end of the frame when asked during a save or a load. `saveRemote` uploads it too.
  virtual void Save(bool saveRemote, std::string reason = "unknown") = 0;
  // A save asked for during a save or a load is waiting for the end of the frame.
  virtual bool IsSavePending() const = 0;
  virtual void ScheduleSave(float seconds, bool saveRemote, std::string reason = "unknown") = 0;
  // Loads the best file that can be read; false when there is none.
  virtual bool LoadLocal() = 0;
  // Keeps the further advanced of the cloud's copy and ours; true once that is written and loaded.
  virtual bool LoadRemote(std::string_view jsonData) = 0;
  virtual void Delete() = 0;

  // Either may be empty. A latecomer's onLoad is called at once.
  virtual void Register(SaveGameDelegate onSave, LoadGameDelegate onLoad) = 0;
  virtual void Unregister(const SaveGameDelegate& onSave, const LoadGameDelegate& onLoad) = 0;
};

}  // namespace Services
