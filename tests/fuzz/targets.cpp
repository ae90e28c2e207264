/*
 * Passes arbitrary bytes to the code that reads saves, battle logs, preferences, balance, remote
 * values, links and receipts. The feeds that need a running game share one, booted by whichever
 * runs first, so state carries over from one input to the next. A failure shows as a crash or as
 * an exception that leaves the feed function.
 */
#include "fuzz/targets.h"

#include <array>
#include <fstream>

#include "analytics/purchase_receipt_parser.h"
#include "battle/sequence/battle_log_format.h"
#include "battle/sequence/quest_system.h"
#include "game/config/game_config.h"
#include "game/run.h"
#include "game/save/save_game_json_serializer.h"
#include "game/save/save_game_service.h"
#include "platform/data/gzip.h"
#include "platform/device/data_folder.h"
#include "platform/device/preferences.h"
#include "platform/device/urls.h"
#include "platform/services/local/local_remote_config.h"
#include "player/player.h"
#include "support/booted_game.h"

using namespace Vantu;

namespace {

void BootOnce() {
  if (Game::IsInitialised()) return;
  BootGame();
  StepFrames(10);
}

void PutInDataFolder(std::string_view name, std::string_view contents) {
  std::ofstream(DataFolder::Path() / name, std::ios::binary) << contents;
}

void Save(std::string_view input) {
  // The game must be up before the file is written, because the load that follows is made through
  // its save service.
  BootOnce();
  PutInDataFolder("playersave_support.data", input);
  Game::SaveGame()->LoadLocal();
  StepFrames(2);
  Game::SaveGame()->Save(false);
  // Reads a save back after the game has written one, so what is tested here is the game's own
  // output and not the input.
  SaveGameJsonSerializer::FromFile(DataFolder::Path() / "playersave1.data");
}

void BattleLog(std::string_view input) {
  BootOnce();
  const Bytes bytes = BytesOf(input);
  // Raw bytes are rarely valid gzip. The compressed copy gets the same input past decompression
  // and into the format behind it.
  for (const Bytes& packed : {bytes, Gzip::Compress(bytes)}) {
    Orvia::BattleGenerator::BattleLog log;
    Log::Guard([&] { BattleLogFormat::Unpack(packed, log); });
  }
}

void PreferenceFile(std::string_view input) {
  PutInDataFolder("preferences.json", input);
  // The folder is opened again after the file is written. The path is copied first, so Open does
  // not work from a reference to a value it may replace.
  if (!DataFolder::Open(std::filesystem::path(DataFolder::Path())))
    throw std::runtime_error("Lost the data folder");
  Preferences::GetString("name");
  Preferences::GetFloat("volume");
  Preferences::SetInt("mute", 1);
  // Whatever the file held, even another type under this name, a new value must be stored and read
  // back.
  if (Preferences::GetInt("mute") != 1) throw std::runtime_error("A preference was not kept");
}

void Balance(std::string_view input) {
  BootOnce();
  Log::Guard([&] {
    GameConfig::instance->loadFromString(input);
    GameConfig::instance->CacheConfigData();
  });
  // Raised outside the guard above, so listeners run on whatever state the load left, and the
  // frames after it let the game use that state.
  Game::GameConfigChanged.RaiseGuarded(Game::Config());
  StepFrames(2);
}

void RemoteValuesFile(std::string_view input) {
  BootOnce();
  PutInDataFolder(LocalRemoteConfig::kServerFile, input);
  RemoteConfigClient::Get().Fetch({}, {});
  StepFrames(3);
}

void DeepLink(std::string_view input) {
  BootOnce();
  Urls::Activate(std::string(input));
  StepFrames(2);
}

void Receipt(std::string_view input) {
  // No game is needed here. The same input goes through all three parsers and the results are
  // dropped, since only surviving matters.
  std::optional<std::string> store;
  PurchaseReceiptParser::TryParseStore(input, store);
  PurchaseReceiptParser::AppleReceipt apple;
  TryParseReceipt(input, apple);
  PurchaseReceiptParser::GooglePlayReceipt google;
  std::string signature, purchase;
  TryParseReceipt(input, google, signature, purchase);
}

// Each name is also the corpus folder, the test's name and the value of FUZZ_TARGET, so renaming
// one means renaming its folder too, and it may hold only letters, digits and underscores.
constexpr std::array<FuzzTarget, 7> kTargets{{{"save", Save},
                                              {"battle_log", BattleLog},
                                              {"preferences", PreferenceFile},
                                              {"balance", Balance},
                                              {"remote_values", RemoteValuesFile},
                                              {"deep_link", DeepLink},
                                              {"receipt", Receipt}}};

}  // namespace

std::span<const FuzzTarget> FuzzTargets() { return kTargets; }
