// The hub: what it keeps for the run and for the scene that it does not have to make. The residents and the
// life of the app are made by start-up (startup/residents.cpp), and each screen by the folder that owns it.

#include <algorithm>
#include <cctype>

#include "core/extensions/text.h"
#include "game/creatures/creature_definition.h"
#include "game/layout.h"
#include "game/map_light.h"
#include "game/run.h"
#include "game/scene.h"
#include "game/scenes/scene_names.h"
#include "platform/audio/audio_source.h"
#include "platform/math/scalars.h"
#include "platform/render/screen.h"
#include "platform/scene/scenes.h"

namespace Vantu::Game {
namespace {

CreatureList creatureDefinitions;
Color environmentColour;

const CreatureDefinition* FindCreatureWhere(auto test) {
  const auto found =
      std::ranges::find_if(creatureDefinitions, [&](const auto& creature) { return test(*creature); });
  return found == creatureDefinitions.end() ? nullptr : found->get();
}

}  // namespace

DevicePrefsKeyValueDataStore& deviceSpecificDataStore() {
  static DevicePrefsKeyValueDataStore store(DeviceStorePrefix(Company, Title));
  return store;
}

// Each blank, where a run of them was once one "_": our own names have no run, so no stored key has moved.
std::string DeviceStorePrefix(std::string_view company, std::string_view title) {
  const auto underscored = [](std::string_view name) {
    std::string text(name);
    std::ranges::replace_if(text, [](unsigned char letter) { return std::isspace(letter) != 0; }, '_');
    return text;
  };
  return underscored(company) + "/" + underscored(title);
}

Framework::Feature& debugMode() { return Framework::Features::Get("DebugMode"); }

// ---- Creatures

const CreatureList& CreatureDefinitions() { return creatureDefinitions; }

void SetCreatureDefinitions(CreatureList definitions) {
  creatureDefinitions = std::move(definitions);
  RefreshCreatureDefinitions();
}

const CreatureDefinition* FindCreatureDefinition(CreatureCodes code) {
  return FindCreatureWhere([code](const CreatureDefinition& creature) { return creature.code == code; });
}

const CreatureDefinition* FindCreatureDefinition(std::string_view name) {
  return FindCreatureWhere([name](const CreatureDefinition& creature) {
    return Extensions::EqualsIgnoringCase(creature.name, name);
  });
}

// ---- The life of the app, beside what start-up makes

void SubscribeGameConfigUpdated(Delegate<void(const GameConfig&)> callback) {
  const GameConfig& config = Config();
  GameConfigChanged += callback;
  callback(config);
}

void UnsubscribeGameConfigUpdated(const Delegate<void(const GameConfig&)>& callback) {
  GameConfigChanged -= callback;
}

bool IsPlaying() { return isLoggedIn && playGate; }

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

float upperSafeArea() {
  return (Screen::Size().y - Screen::SafeArea().max.y) / Screen::Size().y * defaultCanvasHeight;
}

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
