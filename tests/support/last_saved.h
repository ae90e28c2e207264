// The player as the save service last wrote it: what a game closed now would find at its next start.
#pragma once

#include "game/run.h"
#include "game/save/save_game_data.h"
#include "game/save/save_game_service.h"

inline const Orvia::PlayerSaveData& LastSaved() { return *Vantu::Game::SaveGame()->SaveData()->player; }
