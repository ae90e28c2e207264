// The game with just enough of a map for its chests and its wheel.
#pragma once

#include "content/kit/screens.h"
#include "content/prizes/prizes.h"
#include "content/scenes/map_stage.h"
#include "economy/chests/ui_chest_inspector.h"
#include "game/run.h"
#include "game/screens.h"
#include "map/village/rpg_map_controller.h"
#include "platform/scene/scene_object.h"
#include "support/booted_game.h"

// The index counts from zero. The player belongs to the booted game, so the boot comes first.
inline void BootAtBattle(int battleIndex) {
  BootGame();
  Vantu::Game::Player().ForceBattleIndex(battleIndex);
}

// Needs a booted game. The canvases come first, since the groups, slots and wheel are built onto
// them.
inline void StagePrizes() {
  Template("Prizes", [](Node root) {
    MapStage stage{.root = root, .camera2D = Kit::InterfaceCamera(root, "Camera_2D")};
    // The controller's static GameCanvas is set too, for code that looks for the canvas there.
    stage.gameCanvas = Vantu::RPGMapController::GameCanvas = AddMapCanvas(stage, "GameCanvas", Sorting::Hud);
    stage.uiCanvas = AddMapCanvas(stage, "UICanvas", Sorting::Popups);
    stage.popups = Kit::Group(stage.gameCanvas, "Popups");
    stage.leftRail = Kit::Group(stage.gameCanvas, "LeftRail");
    BuildChestSlots(stage);
    BuildPrizeWheel(stage);
  }).Instantiate();
  StepSeconds(1);
}

inline Ref<Vantu::UIChestInspector> Reveal() { return Vantu::Game::getUIChestInspector(false); }

// Lets each card settle before tapping it away. Returns how many there were.
inline int TapThroughReveal() {
  int cards = 0;
  // With no reveal the count is zero. The limit of 20 ends the loop if a reveal never closes.
  for (const auto reveal = Reveal(); reveal && reveal->IsOpen() && cards < 20; ++cards) {
    StepSeconds(1.5f);
    reveal->selectNextCard();
  }
  return cards;
}

// Moves the clock without running a frame, so callers step one when the scene has to notice.
inline void PassWallTime(int seconds) {
  WallClock::Simulate(WallClock::Utc() + std::chrono::seconds(seconds));
}
