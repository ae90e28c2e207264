// The bubble that a creature's special power is offered in. It lies over the hand and points at the creature.

#include "board/game_board.h"
#include "board/widgets/ui_power_dialog.h"
#include "content/board/board.h"
#include "content/kit/kit.h"
#include "content/scenes/battle_stage.h"
#include "game/layout.h"

namespace {

constexpr Vec2 kBubbleSize{500, 236};
constexpr float kAvatarSpacing = 122;

// A touch anywhere above the team closes the dialog. The team itself stays within reach.
Ref<Image> AddHitBox(const BattleStage& stage, Node parent) {
  const Node area = parent->AddChild("HitBox");
  area->Stretch({0, Vantu::Game::gameBoardHeightPixels()});
  const auto image = area->Add<Image>(Color::Clear());
  const auto button = area->Add<Button>();
  button->look = ButtonLook::Unchanging();
  button->OnClick(stage.board, &Vantu::GameBoard::hidePowerDialogue);
  area->SetActive(false);
  return image;
}

}  // namespace

void BuildPowerDialog(BattleStage& stage) {
  const Node root = Kit::Group(stage.gameCanvas, "PowerDialog");
  stage.board->powerDialogueHitBox = AddHitBox(stage, root);

  const Spot overTheHand{Anchor::Bottom, {0, Vantu::Game::gameBoardHeightPixels() + 8}, kBubbleSize};
  const auto paper = Kit::Picture(root, "Bubble", "bubble", overTheHand);
  paper->touchable = true;
  const Node bubble = stage.board->powerDialogueRT = paper->Object();
  bubble->SetPivot(Anchor::Bottom);

  const auto dialog = stage.powerDialog = bubble->Add<UIPowerDialog>();
  for (const float slot : {-1.5f, -0.5f, 0.5f, 1.5f}) {
    dialog->_cornerNotches.push_back(
        Kit::Picture(bubble, "Notch", "power_dialog_notch", {Anchor::Bottom, {slot * kAvatarSpacing, -6}}));
  }
  dialog->_messageTextbox = Kit::Text(bubble, "Message", Style::Body, {Anchor::Top, {0, -72}, {450, 112}});
  const auto confirm =
      Kit::TextButton(bubble, "Confirm", Tone::Confirm, {Anchor::Bottom, {0, 62}, {250, 80}});
  dialog->_okButton = confirm.button;
  dialog->_confirmTextBox = confirm.label;
  bubble->SetActive(false);
}
