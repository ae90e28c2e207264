// The hat that takes the team's place while a single card is selected.

#include "board/game_board.h"
#include "content/board/board.h"
#include "content/effects/flipbooks.h"
#include "content/kit/kit.h"
#include "content/scenes/battle_stage.h"
#include "map/props/info_arrow.h"

namespace {

using Vantu::GameBoard;

// From the bottom of the safe area.
constexpr float kHatMiddle = 116;
constexpr Vec2 kHatSize{220, 160};

Ref<Image> AddLight(Node hat, std::string name, std::string_view sprite, float height, float size) {
  return Kit::Picture(hat, std::move(name), sprite, {.at = {0, height}, .size = Vec2{size}},
                      Palette::Candlelight);
}

// The small hat is the large one at half scale: 110 by 80 instead of 220 by 160, with lights of
// size 20 instead of 40 at heights 5 and -22 instead of 10 and -45. Keep the two in step when
// moving a light. discardHatMini has to be set before its lights are added, as they are its
// children.
void AddLights(GameBoard& board, Node hat) {
  board.topLights = AddLight(hat, "TopLights", "shape_sparkle", 10, 40);
  board.topLightsGlow = AddLight(hat, "TopLightsGlow", "shape_glow", 10, 90);
  board.bottomLights = AddLight(hat, "BottomLights", "shape_sparkle", -45, 40);
  board.bottomLightsGlow = AddLight(hat, "BottomLightsGlow", "shape_glow", -45, 90);

  board.discardHatMini = Kit::Picture(hat, "Mini", "discard_hat_front", {.size = kHatSize / 2.f})->Object();
  board.topLightsMini = AddLight(board.discardHatMini, "TopLights", "shape_sparkle", 5, 20);
  board.bottomLightsMini = AddLight(board.discardHatMini, "BottomLights", "shape_sparkle", -22, 20);
}

void AddHint(GameBoard& board, Node button) {
  Style style = Style::Title.Sized(32);
  style.text.wrap = true;
  style.text.lineSpacing = 1.05f;
  board.discardHintText = Kit::Text(button, "DiscardHint", style, {.at = {-182, 128}, .size = {140, 76}});

  // The arrow is drawn pointing down, and bobs away from the hat.
  const Node arrow = Kit::Picture(button, "Arrow", "arrow", {.at = {-108, 72}, .size = {52, 52}})->Object();
  // A quarter turn makes the downward arrow point right, to the hat, since it stands 108 units to
  // the left of the middle.
  arrow->SetLocalEuler({0, 0, 90});
  board.discardArrow = arrow->Add<Vantu::InfoArrow>();
  board.discardArrow->amount = 20;
}

}  // namespace

void BuildDiscardHat(const BattleStage& stage) {
  GameBoard& board = *stage.board;
  board.discardButton = Kit::Group(stage.cardCanvas, "DiscardButton", {.anchor = Anchor::Bottom});
  // A new child comes last and would be drawn over its siblings. Taking the index that
  // stage.fullscreen holds puts the button just before it instead, and so beneath it.
  board.discardButton->SetSiblingIndex(stage.fullscreen->SiblingIndex());

  const Node hat = Kit::Group(board.discardButton, "Hat", {.at = {0, kHatMiddle}, .size = kHatSize});
  Kit::Pressable(hat)->OnClick(stage.board, &GameBoard::onDiscardButtonPressed);
  // The order of these three gives the hat its depth: whatever is put into the middle layer is
  // drawn over the back and under the front, and so looks as if it were inside.
  board.hatBackImage = Kit::Picture(hat, "Back", "discard_hat_back");
  board.hatMiddleLayerRT = Kit::Group(hat, "Middle");
  board.hatImage = Kit::Picture(hat, "Front", "discard_hat_front");
  // The plain sprites are remembered from the finished images, so that the hat can be put back to
  // them after a change. Both pictures must exist by now.
  board.hatBackBoring = board.hatBackImage->sprite;
  board.hatBoring = board.hatImage->sprite;
  AddLights(board, hat);

  const Node puff = Kit::Group(hat, "Puff", {.at = {0, 116}, .size = {220, 200}});
  board.hatMagicFX = Effects::Flip(puff, "discard_hat_puff", 0.7f, Effects::Ending::Hide);
  puff->SetActive(false);

  AddHint(board, board.discardButton);
  // Rises to 1 at 0.4 of the way and returns to 0, so a card moved by it ends where it began.
  board._cardWaveCurve = Curve::Eased({{0, 0}, {0.4f, 1}, {1, 0}});
  board._cardWaveMaxHeight = 1.6f;
}
