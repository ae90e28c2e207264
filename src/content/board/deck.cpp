// The deck that slides in beside the choice row. Touching it, or the button under it, asks for a redeal.

#include "board/game_board.h"
#include "board/widgets/ui_deal_card.h"
#include "board/widgets/ui_redeal_button.h"
#include "board/widgets/ui_redeal_card.h"
#include "content/board/board.h"
#include "content/board/playing_cards.h"
#include "content/effects/flipbooks.h"
#include "content/kit/kit.h"
#include "content/kit/screens.h"
#include "content/scenes/battle_stage.h"
#include "economy/redeals/ui_redeal_card_animator.h"
#include "map/props/info_arrow.h"
#include "platform/widgets/canvas.h"
#include "platform/widgets/canvas_group.h"
#include "platform/widgets/mask.h"
#include "ui/canvas/ui_canvas_panel.h"
#include "ui/cog/ui_spinner_cog.h"
#include "ui/notices/ui_notice_indicator.h"

namespace {

using Effects::Ending;
using Vantu::GameBoard;

// Answers with the top card.
Node AddPile(Node deck) {
  const Node pile = Kit::Group(deck, "Pile", {.size = kPlayingCardSize});
  // Built from the back forward, since later children are drawn over earlier ones. The rearmost
  // card, at depth 3, sits at (-7.5, -9), is turned 3 degrees and is darkened to 0.7. The last, at
  // depth 0, is unshifted, straight and at full brightness, so it reads as the top of the stack.
  for (const float depth : {3.f, 2.f, 1.f, 0.f}) {
    const auto card = Kit::Picture(pile, "Card", "playing_card_back", {.at = Vec2{-2.5f, -3} * depth},
                                   Color::Grey(1 - 0.1f * depth));
    card->Object()->SetLocalEuler({0, 0, depth});
  }
  return pile;
}

// The sign is built invisible, with its group at alpha 0. The animator is returned rather than the
// sign, because UIDealCard is given the animator, which in turn holds the sign in _card.
Ref<UIRedealCardAnimator> AddRedealSign(Node pile) {
  const Node root = pile->AddChild("RedealCard");
  const auto sign = root->Add<UIRedealCard>();
  sign->_canvasGroup = root->Add<CanvasGroup>(0);
  sign->_dropShadow =
      Kit::Picture(root, "Shadow", "shape_circle", {.size = {92, 92}}, Palette::Ink.WithAlpha(0.5f));
  sign->_glowImage = Kit::Picture(root, "Glow", "shape_glow", {.size = {220, 220}}, Palette::Candlelight);
  sign->_icon = Kit::Picture(root, "Icon", "redeal_sign");
  // Icon and shadow have matching sets of offsets, and the gap between them suggests height.
  // Vertically it is 6 units at the minimum (2 against -4), 1 when pressed (-3 against -4) and 36
  // at the maximum (26 against -10). A change to one set needs a matching change to the other.
  sign->_iconDistanceMin = {0, 2, 0};
  sign->_iconPressDistance = {0, -3, 0};
  sign->_iconDistanceMax = {-4, 26, 0};
  sign->_dropShadowDistanceMin = {2, -4, 0};
  sign->_dropShadowPressDistance = {0, -4, 0};
  sign->_dropShadowDistanceMax = {8, -10, 0};

  // Shoots up to 1, sinks to 0.75 and settles at 1. Over the reveal's 0.5 seconds the peak comes
  // at 0.25 and the dip at 0.375.
  const Curve bounce = Curve::Eased({{0, 0}, {0.5f, 1}, {0.75f, 0.75f}, {1, 1}});
  // Starts and ends at 1, where the bounce leaves off, so a hint can follow a reveal without a
  // jump. Over the hint's 0.9 seconds it touches 0 at 0.225.
  const Curve hop = Curve::Eased({{0, 1}, {0.25f, 0}, {0.55f, 1}, {0.75f, 0.6f}, {1, 1}});
  const auto animator = root->Add<UIRedealCardAnimator>();
  animator->_card = sign;
  animator->_pannerAnimator = Kit::Sheen(sign->_icon);
  animator->_startHidden = true;
  animator->_revealAnim = {.duration = 0.5f, .opacityCurve = Curve::Constant(1), .dropShadowCurve = bounce};
  animator->_hintAnim = {.duration = 0.9f, .dropShadowCurve = hop};
  animator->_chosenAnim = {.duration = 0.4f, .endScale = Vec3{1.8f}};
  return animator;
}

// Shown when there are no redeals left: a plus, for more.
Ref<UINoticeIndicator> AddBuyNotice(Node pile) {
  const Node root = Kit::Group(pile, "Notice", {Anchor::Bottom, {0, -6}, {150, 84}});
  const auto notice = root->Add<UINoticeIndicator>();
  notice->_canvasGroup = root->Add<CanvasGroup>(0);
  notice->_mask = root->Add<Mask>();

  const Node cog = root->AddChild("Cog");
  const auto tag = Kit::Picture(cog, "Tag", "button_gold", {.size = {140, 72}});
  tag->touchable = true;  // Half of it hangs below the pile, and a tap on it is a tap on the deck.
  Kit::Picture(tag->Object(), "Plus", "glyph_plus", {.at = {-28, 5}, .size = {38, 38}});
  Kit::Picture(tag->Object(), "Redeals", "redeal", {.at = {22, 5}, .size = {54, 54}});
  notice->_costLabel = Kit::Text(tag->Object(), "Cost", Style::Amount);
  notice->_labelSheen = Kit::Sheen(tag);

  notice->_cog = cog->Add<UISpinnerCog>();
  notice->_cog->radius = 0.3f;
  notice->_cog->isClamped = false;
  notice->_cog->elements = {tag->Object()};
  // Both get the same quarter turn, so the cog starts out in its hidden position, in step with the
  // group's alpha of 0.
  notice->_cog->rotation = notice->_hiddenRotation = 90;
  return notice;
}

Ref<UIRedealButton> AddDeckRedealButton(Node deck) {
  const Node root = Kit::Group(deck, "RedealButton", {Anchor::Bottom, {0, -48}, {156, 78}});
  root->Add<Canvas>();
  root->Add<CanvasGroup>();
  const auto panel = root->Add<UICanvasPanel>();

  const auto parts = Kit::TextButton(root, "Button", Tone::Choice, {.size = root->Size()});
  const auto redeal = AddRedealButton(root, panel, parts, {.at = {0, 5}, .size = {136, 52}});

  const auto badge = Kit::Picture(parts.object, "Badge", "round_rose", {Anchor::TopRight, {-6, 2}, {52, 52}});
  redeal->_counterLabel = Kit::Text(badge->Object(), "Count", Style::Amount.Sized(30), {.at = {0, 3}});
  return redeal;
}

Node AddHintArrow(Node deck) {
  const Node arrow =
      Kit::Picture(deck, "RedealHintArrow", "arrow", {Anchor::Top, {0, 48}, {92, 92}})->Object();
  arrow->Add<Vantu::InfoArrow>()->amount = 24;
  // Off from the start. BuildDeck keeps the node in board.redealHintArrow, through which the board
  // can switch it on.
  arrow->SetActive(false);
  return arrow;
}

}  // namespace

Ref<UIRedealButton> AddRedealButton(Node root, const Ref<UICanvasPanel>& panel, const Kit::ButtonParts& parts,
                                    const Spot& gleam) {
  const auto redeal = root->Add<UIRedealButton>();
  redeal->_canvasPanel = panel;
  redeal->_button = parts.button;
  redeal->_namelabel = parts.label;
  redeal->_blockOverlay = Kit::Backing(parts.object, "Block", "button_disabled");
  // The overlay is there from the start at alpha 0, so greying the button is a matter of raising
  // its alpha.
  redeal->_blockOverlay->SetAlpha(0);

  // The gleam has a node of its own, so that it can be switched off here, and again when the
  // flipbook ends, without touching the button.
  const Node sheen = Kit::Group(parts.object, "Sheen", gleam);
  constexpr float kGleamSeconds = 0.5f;
  redeal->_sheenVfx = Effects::Flip(sheen, "redeal_gleam", kGleamSeconds, Ending::Hide);
  sheen->SetActive(false);
  return redeal;
}

// Needs stage.board and stage.hand to be set already. The parts are wired into UIDealCard, and
// that into its controller, while the board keeps a reference to both.
void BuildDeck(const BattleStage& stage) {
  GameBoard& board = *stage.board;
  // Far off to the left, so the deck is out of view until something moves it.
  constexpr Vec2 kOutOfSight{-2000, 400};
  const Node deck = Kit::Group(stage.hand, "DealCardButton", {Anchor::Bottom, kOutOfSight, kPlayingCardSize});
  board.dealCardButton = deck;
  const Node pile = AddPile(deck);

  board._dealCard = deck->Add<UIDealCard>();
  board._dealCard->_button = Kit::Pressable(pile);
  board._dealCard->_redealCard = AddRedealSign(pile);
  board._dealCard->_noticeIndicator = AddBuyNotice(pile);
  board._dealCard->_redealButton = AddDeckRedealButton(deck);
  // The pile and the button report to the same handler, so a redeal takes one path whichever is
  // touched.
  board._dealCard->Pressed += {stage.board, &GameBoard::OnRedealButtonPressed};
  board._dealCard->_redealButton->Pressed += {stage.board, &GameBoard::OnRedealButtonPressed};

  board._dealCardController = deck->Add<UIDealCardController>();
  board._dealCardController->_cardUI = board._dealCard;
  board._dealCardController->_redealSfx = LoadSoundVariants("card_redeal", 2);

  board.redealHintFX = Effects::Flip(deck->AddChild("RedealHint"), "redeal_hint", 0.7f, Ending::Hide);
  board.redealHintFX->Object()->SetActive(false);
  board.redealHintArrow = AddHintArrow(deck);

  // Over the middle of the row and its deck, clear of the pause menu as that unrolls down the right.
  board.chooseCardsText =
      Kit::Text(stage.hand, "ChooseCardsText", Style::Title.Sized(44), {Anchor::Bottom, {0, 540}, {370, 60}});
}
