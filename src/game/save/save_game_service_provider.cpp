#include "game/save/save_game_service_provider.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <tuple>
#include <utility>

#include "core/flow/scheduler.h"
#include "core/logging/channel_logger.h"
#include "core/storage/file_io.h"
#include "game/localisation/script_localization.h"
#include "game/run.h"
#include "game/save/load_failure_report.h"
#include "game/save/save_game_json_serializer.h"
#include "messaging/signals/app.h"
#include "messaging/signals/interface.h"
#include "platform/data/digest.h"
#include "platform/device/data_folder.h"
#include "platform/scene/frame.h"

namespace Orvia::Services {
namespace {

using Path = SaveGameServiceProvider::Path;
namespace Serializer = Vantu::SaveGameJsonSerializer;

const Framework::ChannelLogger logger("Save");

enum class SnapshotErrorCodes { None = 0, Missing = 2, Empty = 4, Corrupt = 8 };

SnapshotErrorCodes CheckSnapshot(const Path& file) {
  constexpr std::uintmax_t kTooShortForASave = 16;
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(file, error);
  if (error) return SnapshotErrorCodes::Missing;
  return size <= kTooShortForASave ? SnapshotErrorCodes::Empty : SnapshotErrorCodes::None;
}

FileResult WriteTemporaryFile(std::string_view json) {
  const Path file = SaveGameServiceProvider::SaveGamePathTemp();
  if (FileResult written = Files::Write(file, json); !written) {
    logger.Error("Failed to write to temp file");
    return written;
  }
  switch (CheckSnapshot(file)) {
    case SnapshotErrorCodes::Missing:
      logger.Error("temp file is missing");
      return {"temp file is missing", ENOENT};
    case SnapshotErrorCodes::Empty: logger.Error("temp file is empty"); return {"temp file is empty", EIO};
    default: return {};
  }
}

// Wherever this is interrupted, the main file or the backup holds a whole save.
FileResult RotateFiles() {
  const Path main = SaveGameServiceProvider::SaveGamePath();
  const Path backup = SaveGameServiceProvider::SaveGamePathBackup();
  if (Files::Exists(main)) {
    FileIO::SafeDelete(backup);
    std::ignore = FileIO::SafeMove(main, backup);  // If it stays, the move below fails.
  }
  return Files::Move(SaveGameServiceProvider::SaveGamePathTemp(), main);
}

// Out of the way of the saves after it, which would otherwise rotate it away, and kept for a rescue by
// hand: the disk may only have failed to read it.
void SetAside(const Path& file) {
  if (!Files::Occupied(file) || Files::SetAside(file)) return;
  // What is not a file holds no save, so it may go when it cannot be set aside; an empty folder does.
  std::error_code error;
  if (!Files::IsPlainFile(file) && std::filesystem::remove(file, error)) return;
  logger.Error("Could not set {} aside", file.string());
}

// A folder or a pipe where a save belongs would make every save fail, and a link would lead the save, or a
// report of it, elsewhere. Each is a damaged save, and is set aside as one.
void ClearTheWay() {
  for (const Path& file :
       {SaveGameServiceProvider::SaveGamePathTemp(), SaveGameServiceProvider::SaveGamePath(),
        SaveGameServiceProvider::SaveGamePathBackup()}) {
    if (Files::Occupied(file) && !Files::IsPlainFile(file)) {
      logger.Error("{} is not a file; setting it aside", file.string());
      SetAside(file);
    }
  }
}

::Services::SaveTrouble TroubleOf(const FileResult& failure) {
  using ::Services::SaveTrouble;
  switch (failure.code) {
    case ENOSPC:
    case EDQUOT: return SaveTrouble::NoSpace;
    case EACCES:
    case EPERM:
    case EROFS: return SaveTrouble::NoPermission;
    default: return SaveTrouble::DiskFailed;
  }
}

std::string_view TermFor(::Services::SaveTrouble trouble) {
  using ::Services::SaveTrouble;
  switch (trouble) {
    case SaveTrouble::NoSpace: return "SAVE_FAILING_NO_SPACE";
    case SaveTrouble::NoPermission: return "SAVE_FAILING_NO_PERMISSION";
    case SaveTrouble::DiskFailed: break;
  }
  return "SAVE_FAILING";
}

auto Progress(const SaveGameData& save) {
  return std::tuple(save.player->battleIndex, save.task->completedTasks.size(), save.player->gold);
}

using History = Orvia::PlayerSaveData::SaveHistory;

// How many of the copies before it a save names. One further back is weighed by progress, as another
// device's copy is.
constexpr std::size_t kPastKept = 256;

// What a save holds, apart from its history: the same game gives the same text.
std::string ContentOf(const SaveGameData& save) {
  SaveGameData content = save;
  content.player = std::make_shared<Orvia::PlayerSaveData>(*save.player);
  content.player->saveLine = {};
  content.player->saveHistory = {};
  return Serializer::ToJson(content);
}

// The first 64 bits of the digest of the parent's id and the content: a copy that carried on from another,
// or holds another game, has another id.
std::uint64_t IdOf(std::optional<std::uint64_t> parent, std::string_view content) {
  const std::string parentText = parent ? fmt::format("{:016x}", *parent) : "";
  const Digest::Sha256Digest digest = Digest::Sha256(parentText + std::string(content));
  std::uint64_t id = 0;
  for (std::size_t at = 0; at < sizeof id; ++at) id = id << 8 | digest[at];
  return id;
}

// A save from before copies were named is known by what it holds.
std::uint64_t IdentityOf(const SaveGameData& save) {
  if (const auto id = save.player->saveHistory.id) return *id;
  return IdOf(std::nullopt, ContentOf(save));
}

bool IsInPastOf(const SaveGameData& later, std::uint64_t earlier) {
  const std::vector<std::uint64_t>& past = later.player->saveHistory.past;
  return std::ranges::find(past, earlier) != past.end();
}

// The history of a save that holds `content`, made from a parent that held `parentContent`. One that changed
// nothing is the same copy.
History NextHistory(const History& parent, std::string_view parentContent, const std::string& content) {
  if (content == parentContent) return parent;
  const std::uint64_t parentId = parent.id ? *parent.id : IdOf(std::nullopt, parentContent);
  History next{IdOf(parentId, content), {parentId}};
  const std::size_t kept = std::min(parent.past.size(), kPastKept - 1);
  next.past.insert(next.past.end(), parent.past.begin(),
                   parent.past.begin() + static_cast<std::ptrdiff_t>(kept));
  return next;
}

// Holds a flag up until it goes out of scope.
class Raised {
 public:
  explicit Raised(bool& flag) : _flag(flag) { _flag = true; }
  Raised(const Raised&) = delete;
  Raised& operator=(const Raised&) = delete;
  ~Raised() { _flag = false; }

 private:
  bool& _flag;
};

}  // namespace

Path SaveGameServiceProvider::SaveGameDirectory() { return DataFolder::Path(); }
Path SaveGameServiceProvider::SaveGamePath() { return SaveGameDirectory() / "playersave1.data"; }
Path SaveGameServiceProvider::SaveGamePathBackup() { return SaveGameDirectory() / "playersave_backup.data"; }
Path SaveGameServiceProvider::SaveGamePathTemp() { return SaveGameDirectory() / "playersave_temp.data"; }
Path SaveGameServiceProvider::SaveGamePathCustomerSupport() {
  return SaveGameDirectory() / "playersave_support.data";
}

// Whatever is there, even damaged, is a player's who has played before.
bool SaveGameServiceProvider::SaveExists() {
  return Files::Occupied(SaveGamePath()) || Files::Occupied(SaveGamePathBackup());
}

std::string SaveGameServiceProvider::ToJson(const SaveGameData& data) { return Serializer::ToJson(data); }

bool SaveGameServiceProvider::TryParseSnapshot(std::string_view json, SaveGameData& data) {
  try {
    data = Serializer::FromJson(json);
    return true;
  } catch (const std::exception&) {
    data = {};
    return false;
  }
}

bool SaveGameServiceProvider::IsFromANewerVersion(std::string_view json) {
  constexpr std::string_view kVersionKey = R"("saveVersion")";
  const std::size_t key = json.find(kVersionKey);
  if (key == std::string_view::npos) return false;
  std::string_view rest = json.substr(key + kVersionKey.size());
  const auto skipSpace = [&rest] {
    rest.remove_prefix(std::min(rest.find_first_not_of(" \t\n\r"), rest.size()));
  };
  skipSpace();
  if (!rest.starts_with(':')) return false;
  rest.remove_prefix(1);
  skipSpace();
  std::uint64_t version = 0;
  const std::errc read = std::from_chars(rest.data(), rest.data() + rest.size(), version).ec;
  // More digits than any count holds are a version higher than ours all the same.
  if (read == std::errc::result_out_of_range) return true;
  return read == std::errc() && version > static_cast<std::uint64_t>(kSaveVersion);
}

SaveGameData SaveGameServiceProvider::ResolveConflicts(const SaveGameData& local,
                                                       const SaveGameData& remote) {
  return PickBestSave(remote, local);
}

SaveGameData SaveGameServiceProvider::PickBestSave(const SaveGameData& a, const SaveGameData& b) {
  // What was spent after a copy was made would otherwise lose to it, for the copy has more gold.
  const std::uint64_t idA = IdentityOf(a);
  const std::uint64_t idB = IdentityOf(b);
  if (idA == idB || IsInPastOf(b, idA)) return b;
  if (IsInPastOf(a, idB)) return a;
  return Progress(a) > Progress(b) ? a : b;
}

void SaveGameServiceProvider::OnWake() {
  FileIO::EnsureDirectoryExists(SaveGamePath());
  _isNewUser = !SaveExists();
  if (_isNewUser) logger.Info("New user");
  Frame::On(Frame::Phase::End) += {this, &SaveGameServiceProvider::RunPendingSave};
}

void SaveGameServiceProvider::Initialise() {
  _isInitialised = true;
  if (_isNewUser) {
    CreateLocal();
  } else {
    LoadLocal();
  }
}

void SaveGameServiceProvider::Register(::Services::SaveGameDelegate onSave,
                                       ::Services::LoadGameDelegate onLoad) {
  _saveSubscribers += std::move(onSave);
  if (!onLoad) return;
  std::erase_if(_loadSubscribers, [](const auto& subscriber) { return !subscriber; });
  _loadSubscribers.push_back(onLoad);
  if (_isInitialised && _cachedLocalSaveGame) onLoad(SaveGameData(*_cachedLocalSaveGame));
}

void SaveGameServiceProvider::Unregister(const ::Services::SaveGameDelegate& onSave,
                                         const ::Services::LoadGameDelegate& onLoad) {
  _saveSubscribers -= onSave;
  const auto found = std::ranges::find(_loadSubscribers, onLoad);
  if (found != _loadSubscribers.end()) _loadSubscribers.erase(found);
}

void SaveGameServiceProvider::Delete() {
  for (const Path& file : {SaveGamePath(), SaveGamePathBackup(), SaveGamePathTemp()})
    FileIO::SafeDelete(file);
  _isNewUser = true;
}

// ---- Saving

void SaveGameServiceProvider::Save(bool saveRemote, std::string reason) {
  if (!_isInitialised) {
    logger.Error("Save service is not initialised");
    return;
  }
  if (IsBusy()) {
    _pendingSave = PendingSaveRequest{std::move(reason), saveRemote};
    logger.Warn("Busy. Delay save request.");
    return;
  }
  if (Vantu::Game::DebuggingBattle) return;

  const SaveGameData data = Generate(_isNewUser);
  if (_debugDisableSaving) {
    logger.Warn("Save game saving is DISABLED.");
  } else {
    SaveInternal(data, saveRemote, reason);
  }
  _isNewUser = false;
}

void SaveGameServiceProvider::ScheduleSave(float seconds, bool saveRemote, std::string reason) {
  const Action save(this, [=, this] { Save(saveRemote, reason); });
  Framework::Service::Get<::Services::IScheduler>()->ScheduleSeconds(seconds, save);
}

void SaveGameServiceProvider::RunPendingSave() {
  if (IsBusy()) return;
  if (const auto request = std::exchange(_pendingSave, std::nullopt))
    Save(request->saveRemote, request->reason);
}

void SaveGameServiceProvider::CreateLocal() {
  logger.Info("Creating new save file.");
  SaveAndLoad(Generate(true), false, "new save");
}

// From the last save, so that a part whose owner is in another scene is carried over.
SaveGameData SaveGameServiceProvider::Generate(bool isNewUser) const {
  SaveGameData data = _parent ? _parent->save : SaveGameData::Create();
  _saveSubscribers(data, isNewUser);
  // The history is this save's own, and the parent keeps its.
  if (_parent && data.player == _parent->save.player)
    data.player = std::make_shared<Orvia::PlayerSaveData>(*data.player);
  data.player->saveLine = {};
  const std::string content = ContentOf(data);
  data.player->saveHistory = _parent
                                 ? NextHistory(_parent->save.player->saveHistory, _parent->content, content)
                                 : History{IdOf(std::nullopt, content), {}};
  return data;
}

bool SaveGameServiceProvider::SaveInternal(const SaveGameData& data, bool saveRemote,
                                           const std::string& reason) {
  if (IsBusy()) {
    logger.Warn("Busy. Skipping save request.");
    return false;
  }

  const Raised saving(_isSaving);
  const std::string json = ToJson(data);
  // A save that the game itself would refuse would set aside the one on the disk at the next start.
  try {
    std::ignore = Serializer::FromJson(json);
  } catch (const std::exception& refused) {
    logger.Error("Not saving what could not be read back: {}", refused.what());
    return false;
  }
  ClearTheWay();
  FileResult written = WriteTemporaryFile(json);
  if (written) written = RotateFiles();
  NoteOutcome(written);
  if (!written) logger.Error("Problem saving snapshot to disk.");
  // What the device cannot keep, the cloud still may, and the next start takes it up from there; a save
  // meant for the device alone would otherwise be nowhere.
  if (saveRemote || !written) Hub::Publish(Signals::UploadSaveGame{data, json, reason});
  if (written) {
    Cache(data);
  } else {
    CarryOnFrom(data);
  }
  return static_cast<bool>(written);
}

void SaveGameServiceProvider::NoteOutcome(const FileResult& written) {
  // Long enough to be read, once: it is not said again at every save that fails.
  constexpr float kNoticeSeconds = 6;
  const std::optional<::Services::SaveTrouble> trouble =
      written ? std::nullopt : std::optional(TroubleOf(written));
  if (trouble == _trouble) return;
  const bool wasFailing = _trouble.has_value();
  _trouble = trouble;
  if (!trouble && !wasFailing) return;
  if (trouble) logger.Error("Saves are failing: {}", written.error);
  const std::string_view term = trouble ? TermFor(*trouble) : "SAVE_WORKING_AGAIN";
  Hub::Publish(Signals::ShowNotificationPopup{ScriptLocalization::Get(term), kNoticeSeconds});
}

void SaveGameServiceProvider::Cache(const SaveGameData& data) {
  _cachedLocalSaveGame = data;
  CarryOnFrom(data);
}

void SaveGameServiceProvider::CarryOnFrom(const SaveGameData& data) {
  _parent = Parent{data, ContentOf(data)};
}

bool SaveGameServiceProvider::SaveAndLoad(const SaveGameData& data, bool saveRemote,
                                          const std::string& reason) {
  if (!SaveInternal(data, saveRemote, reason)) return false;
  LoadInternal(data);
  return true;
}

// ---- Loading

bool SaveGameServiceProvider::LoadLocal() {
  if (const Path support = SaveGamePathCustomerSupport(); Files::Exists(support)) {
    const bool loaded = LoadFile(support);
    if (loaded) Save(false, "customerSupport");
    FileIO::SafeDelete(support);
    if (loaded) return true;
  }
  if (LoadFile(SaveGamePath())) return true;
  const bool loaded = LoadFile(SaveGamePathBackup());
  SetAside(SaveGamePath());
  if (!loaded) SetAside(SaveGamePathBackup());
  return loaded;
}

bool SaveGameServiceProvider::LoadFile(const Path& file) {
  if (!Files::Occupied(file)) return false;

  // Anything but a file is damaged, and is not read: a pipe would never answer, and a link may lead to
  // what is not the player's to send.
  SaveGameData data;
  const auto text = Files::IsPlainFile(file) ? Files::ReadPlain(file) : std::nullopt;
  if (!text || !TryParseSnapshot(*text, data)) {
    logger.Info("Reporting load failure of file {}", file.string());
    const bool mainWasRead = file == SaveGamePath() && text;
    ReportLoadFailure(file, SaveGamePath(),
                      mainWasRead ? std::optional<std::string_view>(*text) : std::nullopt);
    return false;
  }
  LoadInternal(data);
  return true;
}

bool SaveGameServiceProvider::LoadRemote(std::string_view jsonData) {
  SaveGameData remote;
  if (!TryParseSnapshot(jsonData, remote)) {
    logger.Error("Unable to parse remote save json");
    return false;
  }

  _isNewUser = false;
  const bool merging = _cachedLocalSaveGame.has_value();
  // Taken up, the copy is kept as it stands, history and all: this device now holds that very copy, and its
  // next save carries on from it.
  const SaveGameData best = merging ? ResolveConflicts(*_cachedLocalSaveGame, remote) : remote;
  const bool written = SaveInternal(best, merging, merging ? "resolved conflicts" : "overridden");
  // Taken up even when the device cannot keep it, since the cloud still does.
  LoadInternal(best);
  return written;
}

void SaveGameServiceProvider::LoadInternal(const SaveGameData& data) {
  if (!_isInitialised) {
    logger.Error("Blocking load operation until init completes");
    return;
  }
  if (IsBusy()) {
    logger.Error("Busy. Blocking load operation.");
    return;
  }

  const Raised loading(_isLoading);
  Cache(data);
  for (const auto& onLoad : std::vector(_loadSubscribers)) {
    try {
      onLoad(data);
    } catch (const std::exception&) {
      // One part that cannot be taken up must not cost the player the others.
    }
  }
}

}  // namespace Orvia::Services

Ref<Services::ISaveGameService> Vantu::Game::SaveGame() {
  return Framework::Service::Get<Services::ISaveGameService>();
}
