// The card table of a battle scene, with all that the board shows and sounds.
#pragma once

#include <string_view>
#include <vector>

#include "platform/audio/audio_clip.h"

struct BattleStage;

// Sets stage.board and stage.powerDialog.
void BuildBoard(BattleStage& stage);

// Its larger pieces, each of which wires itself to stage.board.
void BuildDeck(const BattleStage& stage);
void BuildDiscardHat(const BattleStage& stage);
void BuildPowerDialog(BattleStage& stage);

// NAME_1 to NAME_count.
std::vector<AudioClip> LoadSoundVariants(std::string_view name, int count);
