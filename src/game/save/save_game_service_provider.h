// The save files. A save is written beside the current one and then renamed into its place, and the one
// before is kept as a backup, so that no single failure can lose the player's progress.
#pragma once

#include <filesystem>
#include <functional>

#include "core/services/service.h"
#include "core/storage/features.h"
#include "game/save/save_game_service.h"
#include "platform/base/event.h"
#include "platform/device/files.h"
#include "platform/scene/component.h"

namespace Orvia::Services {

class SaveGameServiceProvider : public Component, public ::Services::ISaveGameService {
 public:
  using Provides = Framework::ServiceProvider<SaveGameServiceProvider, ISaveGameService>;
  using Path = std::filesystem::path;

  FeatureFlag _debugDisableSaving;

  static Path SaveGameDirectory();
  static Path SaveGamePath();
  static Path SaveGamePathBackup();
  static Path SaveGamePathTemp();
  // Put there by hand to rescue a player: loaded once, before any other, and then deleted.
  static Path SaveGamePathCustomerSupport();
  static bool SaveExists();

  static std::string ToJson(const SaveGameData& data);
  static bool TryParseSnapshot(std::string_view json, SaveGameData& data);
  // Whether a save says that a newer version of the game wrote it, though the rest may be unreadable: the
  // version comes second in the text, so that a save cut short still says it.
  static bool IsFromANewerVersion(std::string_view json);

  // The result shares the winner's parts, so it equals the winner.
  static SaveGameData ResolveConflicts(const SaveGameData& local, const SaveGameData& remote);
  // A save that has the other in its past wins, and two of one id are one copy; any other two are weighed
  // by battles won, then tasks done, then gold. A tie goes to b.
  static SaveGameData PickBestSave(const SaveGameData& a, const SaveGameData& b);

  bool IsBusy() const { return _isSaving || _isLoading; }

  bool IsInitialised() const override { return _isInitialised; }
  const std::optional<SaveGameData>& SaveData() const override { return _cachedLocalSaveGame; }
  bool IsNewUser() const override { return _isNewUser; }
  std::optional<::Services::SaveTrouble> Trouble() const override { return _trouble; }
  void Initialise() override;
  void Save(bool saveRemote, std::string reason = "unknown") override;
  bool IsSavePending() const override { return _pendingSave.has_value(); }
  void ScheduleSave(float seconds, bool saveRemote, std::string reason = "unknown") override;
  bool LoadLocal() override;
  bool LoadRemote(std::string_view jsonData) override;
  void Delete() override;
  void Register(::Services::SaveGameDelegate onSave, ::Services::LoadGameDelegate onLoad) override;
  void Unregister(const ::Services::SaveGameDelegate& onSave,
                  const ::Services::LoadGameDelegate& onLoad) override;

 private:
  struct PendingSaveRequest {
    std::string reason;
    bool saveRemote = false;
  };
  // What the next save carries on from: the last one loaded or made, whether or not the disk could keep it.
  struct Parent {
    SaveGameData save;
    std::string content;  // what it held, apart from its history, when it was made
  };

  void OnWake() override;
  void RunPendingSave();

  void CreateLocal();
  SaveGameData Generate(bool isNewUser) const;
  bool SaveInternal(const SaveGameData& data, bool saveRemote, const std::string& reason);
  // Tells the player when saves begin to fail, and when they work again.
  void NoteOutcome(const FileResult& written);
  // As written or loaded, and the parent of the next save.
  void Cache(const SaveGameData& data);
  // Keeps what the parent holds apart, for a part may be filled in place by the next save.
  void CarryOnFrom(const SaveGameData& data);
  bool SaveAndLoad(const SaveGameData& data, bool saveRemote, const std::string& reason);
  bool LoadFile(const Path& file);
  void LoadInternal(const SaveGameData& data);

  Event<SaveGameData&, bool> _saveSubscribers;
  std::vector<::Services::LoadGameDelegate> _loadSubscribers;
  std::optional<SaveGameData> _cachedLocalSaveGame;
  std::optional<Parent> _parent;
  std::optional<PendingSaveRequest> _pendingSave;
  std::optional<::Services::SaveTrouble> _trouble;
  bool _isInitialised = false;
  bool _isNewUser = false;
  bool _isLoading = false;
  bool _isSaving = false;
};

}  // namespace Orvia::Services
