/*
 * Reads each flag afresh at every call, so callers see later changes.
 */
#include "game/game_flags.h"

#include "game/run.h"
#include "player/player.h"

bool GameFlags::Production() { return Framework::Features::Get("Production").Enabled; }

bool GameFlags::AdsEnabled() { return Vantu::Game::Player().ABTEST_AdsEnabled; }
