// The card table of a battle scene, with all that the board shows and sounds.
#pragma once

#include <string_view>
#include <vector>

#include "content/kit/kit.h"
#include "platform/audio/audio_clip.h"

struct BattleStage;
class UICanvasPanel;
class UIRedealButton;

// Sets stage.board and stage.powerDialog.
void BuildBoard(BattleStage& stage);

// Its larger pieces, each of which wires itself to stage.board.
void BuildDeck(const BattleStage& stage);
void BuildDiscardHat(const BattleStage& stage);
void BuildPowerDialog(BattleStage& stage);

// NAME_1 to NAME_count.
std::vector<AudioClip> LoadSoundVariants(std::string_view name, int count);

// A redeal button on a text button built in `root`: the overlay that greys it while it is blocked,
// and the gleam it flashes, over `gleam`. The badge that counts the redeals is the caller's.
Ref<UIRedealButton> AddRedealButton(Node root, const Ref<UICanvasPanel>& panel, const Kit::ButtonParts& parts,
                                    const Spot& gleam);
