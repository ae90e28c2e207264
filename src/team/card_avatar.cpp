// A creature's avatar in the row under the hand: its picture, its attack, and the glow of its special power.

#include "board/cards/drag_drop_card.h"
#include "board/game_board.h"
#include "board/widgets/ui_playable_character_card.h"
#include "core/util/interpolate.h"
#include "core/util/progress.h"
#include "fx/sprites/animated_fx.h"
#include "fx/trails/particle_vortex_wonder.h"
#include "fx/trails/trail_spawners.h"
#include "game/layout.h"
#include "game/localisation/script_localization.h"
#include "game/run.h"
#include "game/scene.h"
#include "platform/math/scalars.h"
#include "platform/scene/scenes.h"
#include "platform/time/time.h"
#include "platform/widgets/widgets.h"
#include "player/player.h"
#include "team/card.h"
#include "team/specials/ui_power_selection_screen.h"
#include "ui/sprites/sprite_atlas_loader.h"

namespace Vantu {
namespace {

constexpr float kRowY = -90;
constexpr float kRowMargin = 30;
constexpr float kSlideDepth = 180;
constexpr float kSlideSeconds = 0.45f;
constexpr float kPunchDepth = 30;
constexpr float kPunchSeconds = 0.25f;

constexpr float kAttackIconX = 16;
constexpr float kBounceSeconds = 0.5f;
constexpr float kHopHeight = 28;
constexpr float kShakeWidth = 12;
constexpr float kShakeSwings = 6;

constexpr float kDimmed = 0.25f;
constexpr int kSmallestMeld = 3;
constexpr float kTrailScale = 1.5f;

// Specials are not spoken of before this battle.
constexpr int kFirstBattleWithPowers = 2;

// Null if the avatar lacks the part. Show and Replay accept that null, so their callers need no
// check of their own.
template <class T>
Ref<T> PartOf(Node avatar, std::string_view path) {
  const Node part = avatar->Find(path);
  return part ? part->Get<T>() : nullptr;
}

void Show(const auto& part, bool shown) {
  if (part) part->Object()->SetActive(shown);
}

void Replay(Ref<AnimatedFX> effect) {
  if (effect) effect->replayAnimation();
}

}  // namespace

// Replaces any earlier avatar. The parts must be found before they are dressed, and the motion is
// set up last, once the resting place is known.
void Card::createCardUI(int index, float delay) {
  Destroy(cardImage);
  cardImage = Template::Load("CardTemplate_PlayerAvatar" + stats.getAlignmentAsCapitalisedString())
                  .Instantiate(GameBoard::CharacterAvatarWrapper);
  if (!cardImage) return;
  FindAvatarParts();
  DressAvatar();

  const float slotWidth = (Game::defaultCanvasWidth - kRowMargin) / Game::cardLayout_numCardsAcross;
  // Centres the row: with four suits the middle is 1.5, so indices 0 to 3 stand at -1.5, -0.5, 0.5
  // and 1.5 slot widths.
  startAnchorPosition = {slotWidth * (static_cast<float>(index) - (suitsCount - 1) / 2.f), kRowY, 0};
  beginSlideIn();
  // Has to follow beginSlideIn, which sets the factor to 0. A delay of 2 starts it at -2, and at
  // 0.45 seconds per unit the avatar waits 0.9 seconds at the bottom, held there by the clamp in
  // Move.
  slideInFactor = -delay;
  punching = false;
  setShimmerEnabled(false);
  refreshPowerBar();
}

// AttackIcon, PowerFrame and Weakened must be in every template, as their nodes are used straight
// away. CreatureCardBG and CardGlowGreen may be absent, since SetLit and Show check for null.
void Card::FindAvatarParts() {
  cardImageCG = cardImage->GetOrAdd<CanvasGroup>();
  playableCharacterCard = cardImage->Get<UIPlayableCharacterCard>();
  cardImageImage = PartOf<Image>(cardImage, "CreatureCardImage");
  _plainBGImage = PartOf<Image>(cardImage, "CreatureCardBG");
  _animeBGImage = PartOf<Image>(cardImage, "CreatureCardAnimated");
  _animeBG = PartOf<AnimatedFX>(cardImage, "CreatureCardAnimated");
  attackGlowImage = PartOf<Image>(cardImage, "CardGlowGreen");

  attackIconRT = cardImage->Find("AttackIcon");
  attackIconImage = attackIconRT->Get<Image>();
  attackText = PartOf<Label>(attackIconRT, "AttackText");

  powerFrameRT = cardImage->Find("PowerFrame");
  powerFrameImage = powerFrameRT->Get<Image>();
  powerText = PartOf<Label>(powerFrameRT, "PowerText");
  _powerUpIcon = PartOf<Image>(cardImage, "PowerIcon");
  _powerUpBase = PartOf<Image>(cardImage, "PowerIconBase");

  weakenedRT = cardImage->Find("Weakened");
  weakenedText = PartOf<Label>(weakenedRT, "WeakenedText");

  cardFlashFX = PartOf<AnimatedFX>(cardImage, "Anim_AvatarCharge_UI");
  chargeMeterFX = PartOf<AnimatedFX>(cardImage, "Anim_ChargeMeter_UI");
  damageFX = PartOf<AnimatedFX>(cardImage, "Anim_AvatarDamage_UI");
}

void Card::DressAvatar() {
  const ISpriteAtlasLoader& sprites = *UISpriteAtlasLoader::instance;
  cardImageImage->sprite = sprites.GetSprite(fmt::format("card_simple_{}_{}", name, stats.evolutionLevel));
  _powerUpIcon->sprite = sprites.GetSprite("icon_power_" + stats.specialIcon);
  cardImage->Get<Button>()->clicked += {this, &Card::OnPressed};

  Show(damageFX, false);
  weakenedRT->SetActive(false);
  ShowWeaknessTurns();

  const bool tutorialForbids = Game::Board() && Game::Board()->TUTORIAL_DISABLE_SPECIAL_MOVES;
  powerFrameRT->SetActive(!tutorialForbids && Game::Player().BattleIndex() >= kFirstBattleWithPowers);
  powerText->text = getTranslatedName();

  attackText->text = std::to_string(stats.getAttackValue());
  // Taken before any shading. SetLit multiplies this colour by the shade each time, so repeated
  // dimming does not add up.
  originalAttackColor = attackText->color;
}

void Card::Update() {
  if (!cardImage) return;
  // The look is read from the board and needs one; the slide and the punch run without it.
  if (Game::Board()) UpdateLook();
  Move();
}

void Card::UpdateLook() {
  const GameBoard& board = *Game::Board();
  const int attack = board.getCreatureAttackValue(this);
  const int selected = board.selectedCardsInHandCount();
  // A tutorial keeps the team as it is until a whole meld has been selected.
  const bool heldByTutorial = selected < kSmallestMeld && (board.TUTORIAL_DISABLE_DISCARDING ||
                                                           board.TUTORIAL_DISABLE_EARLY_ATTACK_INDICATOR);

  // Dims only in the player's turn, when cards are selected that give this creature no attack. In
  // the enemy's turn an avatar that fails this test keeps the shade it had.
  if (selected == 0 || attack >= 1 || heldByTutorial) {
    SetLit(true);
  } else if (!board.ENEMY_TURN) {
    SetLit(false);
  }

  const Ref<UIPowerSelectionScreen> stage = UIPowerSelectionScreen::instance;
  const bool performing = stage && stage->isPerformingSpecialMove(this);
  if (performing) {
    playableCharacterCard->StopChargeOverlayFx();
  } else {
    // Exactly one selected card hides the avatar entirely. While its own special is performed, the
    // alpha is left alone here.
    const bool makingRoomForHat = selected == 1 && !board.ENEMY_TURN && !heldByTutorial;
    cardImageCG->alpha = makingRoomForHat ? 0 : 1;
  }
  // updateSpecialPowerFlash reads this flag too, so a charged card gives no reminder while cards
  // are selected.
  playableCharacterCard->IsCharged = stats.hasPowerCharged() && selected == 0 && !performing;

  weakenedRT->SetActive(stats.weaknessTurns > 0);
  ShowAttack(attack, selected, board.ENEMY_TURN);
}

void Card::SetLit(bool lit) {
  const Color shade = Color::Grey(lit ? 1 : kDimmed);
  for (const Ref<Image>& part : {cardImageImage, attackIconImage, powerFrameImage, _animeBGImage,
                                 _plainBGImage, _powerUpIcon, _powerUpBase}) {
    if (part) part->color = shade;
  }
  powerText->color = shade;
  attackText->color = originalAttackColor * shade;
  playableCharacterCard->IsEnabled = lit;

  // Dimming hides the charge meter alone. The power icon, its base and the animated background
  // stay and take the grey shade.
  if (lit) {
    refreshPowerBar();
  } else {
    Show(chargeMeterFX, false);
  }
}

void Card::ShowAttack(int attack, int selected, bool enemiesTurn) {
  if (attack < 1 || selected < kSmallestMeld) {
    // A factor of 1 means at rest, so the next worthwhile selection can start a hop at once,
    // counting up from 0.
    bounceFactor = 1;
    attackValueStart = attackValueEnd = 0;
    setShimmerEnabled(false);
  } else if (enemiesTurn) {
    return;
  } else {
    setShimmerEnabled(!startedAttacking);
    if (!startedAttacking) BounceAttackIcon(attack);
  }
  // The number is the creature's own attack value; what the selection is worth, in attack, drives
  // only the shimmer and the bounce.
  attackText->text = std::to_string(stats.getAttackValue());
}

// It hops as the selection's worth to this creature rises, and shakes as that falls.
void Card::BounceAttackIcon(int attack) {
  bounceFactor = Progress::Advanced(bounceFactor, kBounceSeconds);
  // A change in mid-bounce waits until the running one is over. Going from 12 to 8 then sets start
  // 12, end 8 and factor 0; as 12 is above 8, the icon shakes. From 8 to 12 it hops.
  if (bounceFactor >= 1 && Math::CeilToInt(attackValueEnd) != attack) {
    attackValueStart = std::exchange(attackValueEnd, static_cast<float>(attack));
    bounceFactor = 0;
  }

  const bool rising = std::ceil(Math::Lerp(attackValueStart, attackValueEnd, bounceFactor)) <= attackValueEnd;
  const Vec2 hop{0, std::sin(bounceFactor * Math::kPi) * kHopHeight};
  // Six full swings that shrink to nothing. Both hop and shake are zero at factor 1, so the icon
  // ends in its usual place.
  const Vec2 shake{std::sin(bounceFactor * 2 * Math::kPi * kShakeSwings) * kShakeWidth * (1 - bounceFactor),
                   0};
  attackIconRT->SetAnchoredPosition(Vec2(kAttackIconX, ATTACK_ICON_Y) + (rising ? hop : shake));
}

void Card::Move() {
  // Sets the whole position from the resting place, not a step from the last one. When slide and
  // punch overlap, the punch is written later and wins the frame, while the slide's factor still
  // advances.
  const auto sinkBy = [this](float depth) {
    cardImage->SetAnchoredPosition3D(startAnchorPosition + Axis::Down * depth);
  };
  if (slideInToView) {
    slideInFactor += Time::Delta() / kSlideSeconds;
    sinkBy(Interpolate::easeOutBack(kSlideDepth, 0, Math::Clamp01(slideInFactor)));
    // Cleared only after the position was set with the factor clamped to 1, so the avatar comes to
    // rest exactly in its slot.
    slideInToView = slideInFactor < 1;
  }
  if (punching) {
    punchFactor = Progress::Advanced(punchFactor, kPunchSeconds);
    sinkBy(Interpolate::punch(0, kPunchDepth, punchFactor));
    punching = punchFactor < 1;
  }
}

void Card::beginSlideIn() {
  if (!cardImage) return;
  slideInFactor = 0;
  slideInToView = true;
  // Put at the bottom at once, or it could be seen in its slot before the next Move.
  cardImage->SetAnchoredPosition3D(startAnchorPosition + Axis::Down * kSlideDepth);
  cardImageCG->alpha = 1;
}

void Card::resetAttackStatus() {
  // These are reset ahead of the avatar check, so a card without one starts the turn afresh too.
  startedAttacking = false;
  bounceFactor = 0;
  attackValueStart = attackValueEnd = static_cast<float>(stats.getAttackValue());
  if (!cardImage) return;
  attackText->text = std::to_string(stats.getAttackValue());
  attackIconRT->SetActive(true);
  attackIconRT->SetAnchoredPosition({kAttackIconX, ATTACK_ICON_Y});
}

void Card::convertMeldedCardToAttackCard(Ref<DragDropCard> playingCard) {
  if (!cardImage) return;
  punching = true;
  punchFactor = 0;

  // The hand need not share the row's origin or its scale.
  const Vec3 from = cardImage->AnchoredPosition3D();
  // Both points are taken in the space of the row's parent, so their difference can be added to
  // the anchored position, whatever the anchors are.
  const Vec3 way = cardImage->Parent()->ToLocal(playingCard->getPosition()) - cardImage->LocalPosition();
  const int damage = stats.getAttackValue();
  if (const auto trail =
          ScriptHelpers::createAttackEffectInWorld(from, from + way, this, playingCard, damage, false)) {
    trail->vortexRadius *= kTrailScale;
    trail->vortexTailLength *= kTrailScale;
  }

  // From here ShowAttack neither shimmers nor bounces for this creature until resetAttackStatus
  // clears the flag.
  startedAttacking = true;
  // Takes the damage sent off the worth last bounced to: an end of 12 with damage 5 leaves both
  // start and end at 7.
  attackValueStart = attackValueEnd -= static_cast<float>(damage);
}

void Card::refreshPowerBar() {
  const bool charged = stats.hasPowerCharged();
  Show(chargeMeterFX, charged);
  Show(_animeBG, charged);
  Show(_powerUpIcon, charged);
  Show(_powerUpBase, charged);
}

void Card::setShimmerEnabled(bool enabled) {
  shimmering = enabled;
  Show(attackGlowImage, enabled);
}

void Card::showCardFlashFX() { Replay(cardFlashFX); }

void Card::updateSpecialPowerFlash() {
  if (playableCharacterCard && playableCharacterCard->IsCharged) showCardFlashFX();
}

void Card::showDamageFX() { Replay(damageFX); }

// Sets what the effects do on completion and does not stop them here. UpdateLook works out
// IsCharged again on its next run, so the flag stays down only if its conditions no longer hold.
void Card::stopChargeFX() {
  for (const Ref<AnimatedFX>& effect : {cardFlashFX, chargeMeterFX}) {
    if (effect) effect->onComplete = AnimatedFX::CompleteStatus::Hide;
  }
  if (playableCharacterCard) playableCharacterCard->IsCharged = false;
}

void Card::ShowWeaknessTurns() {
  // The turns may change before there is an avatar; DressAvatar calls this again to catch up. The
  // text is written even for 0 turns, as UpdateLook shows the mark only above that.
  if (!weakenedText) return;
  weakenedText->text = ScriptLocalization::Get("WEAKENED", {{"TURNS", std::to_string(stats.weaknessTurns)}});
}

}  // namespace Vantu
