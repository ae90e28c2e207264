// The whole game, started as a real run starts it, in a scratch data folder and with no scene of its own.
// For tests that link the content.
//
//   TEST(Purse, PaysOut) {
//     BootGame();
//     Vantu::Game::Player().increaseGold(5);
#pragma once

#include <stdexcept>

#include "content/startup/scene_basics.h"
#include "game/run.h"
#include "platform/device/data_folder.h"
#include "platform/scene/template.h"
#include "platform/time/wall_clock.h"
#include "player/player.h"
#include "support/frames.h"
#include "support/last_saved.h"

// Noon on the first of March 2026, unless the test has set the clock itself.
inline constexpr UtcTime kBootTime =
    std::chrono::sys_days(std::chrono::March / 1 / 2026) + std::chrono::hours(12);

// Files put in DataFolder::Path() beforehand are found as a returning player's. One frame is stepped, so that
// every service has started.
inline void BootGame(GameStages stage = GameStages::Undefined) {
  if (!WallClock::IsSimulated()) WallClock::Simulate(kBootTime);
  Template("Boot", [stage](Node root) { AddSceneBasics(root, stage); }).Instantiate();
  if (!Vantu::Game::IsInitialised()) throw std::logic_error("The game did not start: see the log.");
  StepFrames(1);
}
