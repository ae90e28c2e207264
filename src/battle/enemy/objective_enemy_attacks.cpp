// What an enemy does when its countdown runs out.

#include "battle/encounter/clip_events.h"
#include "battle/encounter/objective_controller.h"
#include "battle/enemy/enemy_blows.h"
#include "battle/enemy/hand_tricks.h"
#include "battle/enemy/objective_enemy.h"
#include "board/cards/drag_drop_card.h"
#include "board/game_board.h"
#include "core/extensions/text.h"
#include "fx/feedback/spawners.h"
#include "fx/trails/trail_spawners.h"
#include "game/run.h"
#include "game/scene.h"
#include "platform/math/scalars.h"
#include "platform/random/random.h"
#include "platform/routines/waits.h"
#include "player/player.h"
#include "team/card.h"

namespace Vantu {
namespace {

// Up the screen, from 0 to 1.
constexpr float kDamageNumberHeight = 0.65f;
// From the end of a blow that has no clip to the retreat.
constexpr float kFollowThroughSeconds = 0.25f;

constexpr int kBurnTurns = 1;
constexpr int kFreezeTurns = 3;
constexpr int kTrampledTurns = 1;
// A share of the gold gathered on this quest.
constexpr float kMostGoldStolen = 0.15f;

}  // namespace

void ObjectiveEnemy::onAnimationEvent(const SkeletonEvent& event) {
  // Events with a name that is not a ClipEvent are passed over.
  const auto kind = ParseEnum<ClipEvent>(event.name);
  if (!kind) return;
  switch (*kind) {
    // The event's number is the length of the lunge in seconds. Zero means that none was given and
    // falls back to 0.5; StepLunge divides by it, so it cannot stay 0.
    case ClipEvent::jump_start: Lunge(event.number != 0 ? event.number : kLungeSeconds); break;
    // From here StepLunge heads for a footstep instead of the place where the lunge began.
    case ClipEvent::jump_end: GlideBack(); break;
    case ClipEvent::attack:
      // Each attack event lands a blow of its own, so a clip with two of them strikes twice. The
      // event's text can name the bone and effect to show.
      if (enemyAttackInProgress) StartRoutine(Strike(enemyAttackInProgress->name, event.text));
      break;
    case ClipEvent::special_attack:
    case ClipEvent::screen_shake:
    case ClipEvent::play_sound:
    case ClipEvent::particles_start: break;  // Any fighter's, answered before this.
  }
}

void ObjectiveEnemy::attack_with_idle_animation() { StartRoutine(AttackWithoutClip()); }

Routine ObjectiveEnemy::AttackWithoutClip() {
  // Waits for the whole blow, so a roulette or a drain is over before the enemy draws back.
  if (enemyAttackInProgress) co_await StartRoutine(Strike(enemyAttackInProgress->name, {}));
  co_await Seconds(kFollowThroughSeconds);

  GlideBack();
  // Lets hasFinishedAllActions come true again, once the glide back is over too.
  attackingPlayer = false;
  // attackTurns is still 0 from the attack. The new countdown is set before another frame passes,
  // so the glide back heads for the right footstep from the start.
  chooseRandomAttack(true);
}

// A name that is no blow goes through the motions and lands nothing; the bake refuses one in the balance
// file.
Routine ObjectiveEnemy::Strike(std::string id, std::string eventText) {
  // The routine holds its own copies of both strings, so they stay good through the waits below,
  // even if the attack they came from is gone.
  if (const auto blow = ParseEnum<EnemyBlow>(id)) {
    switch (*blow) {
      case EnemyBlow::attack:
      case EnemyBlow::attack2:
      case EnemyBlow::attack3: enemy_attack_attack(eventText); break;
      case EnemyBlow::attack_dummy: enemy_attack_attack_dummy(); break;
      case EnemyBlow::burnrandomcard: enemy_attack_burnrandomcard(); break;
      case EnemyBlow::freezerandomcard: enemy_attack_freezerandomcard(); break;
      case EnemyBlow::weakenrandomcard: enemy_attack_weakenrandomcard(); break;
      case EnemyBlow::weakenrandomclub: enemy_attack_weakenrandomclub(); break;
      case EnemyBlow::weakenrandomheart: enemy_attack_weakenrandomheart(); break;
      case EnemyBlow::weakenrandomspade: enemy_attack_weakenrandomspade(); break;
      case EnemyBlow::stampede: enemy_attack_stampede(); break;
      case EnemyBlow::stealgold: enemy_attack_stealgold(); break;
      // This blow and the two after it take time and are awaited; those above do their work at
      // once.
      case EnemyBlow::bloodsucker: co_await enemy_attack_bloodsucker(); break;
      case EnemyBlow::stealcard: co_await enemy_attack_stealcard(); break;
      case EnemyBlow::swaprandomcard: co_await enemy_attack_swaprandomcard(); break;
    }
  }
  // Reached for known and unknown names alike, so whoever awaits Strike gives up at least a frame.
  co_await NextFrame();
}

// ---- Blows

int ObjectiveEnemy::HurtPlayer() {
  const int damage = stats->getEnemyAttackValue();
  Game::Player().damageHealth(damage, true);
  Game::getObjectiveController()->rumblePlayerHUD();
  return damage;
}

// Follows the target bone from side to side only; the height on the screen is fixed, however tall
// the figure is.
void ObjectiveEnemy::ShowDamage(int damage) const {
  ScriptHelpers::createPlayerDamageNumber(
      damage, {viewportPositionForBone(bestBoneToAttack).x, kDamageNumberHeight, 0});
}

void ObjectiveEnemy::ShowDamageAtBone(int damage, std::string_view boneAndEffect) const {
  // "hand/Slash" gives the bone "hand" and the effect "Slash".
  const auto names = Extensions::Words(boneAndEffect, '/');
  // The damage has been dealt by now, so a malformed text costs the effect and the number, not the
  // blow.
  if (names.size() != 2) {
    Log::Info("Error fetching bone and hitFX name");
    return;
  }

  // Needs a skeleton; enemy_attack_attack checks for one before it comes here.
  const Bone bone = skeletonAnimation->FindBone(names[0]);
  if (!bone) return;
  ScriptHelpers::createHitFX(names[1], viewportPositionForBone(bone));
  ScriptHelpers::createPlayerDamageNumber(damage, viewportPositionForBone(bone));
}

int ObjectiveEnemy::attackPlayer() {
  const int damage = HurtPlayer();
  ShowDamage(damage);
  // Comes after HurtPlayer has worked out the damage, so this blow is still struck under the
  // weakness that it ends.
  clearWeaknessStatus();
  return damage;
}

// Unlike every other blow, a plain one leaves a weakened enemy weak.
void ObjectiveEnemy::enemy_attack_attack(std::string_view eventText) {
  if (skeletonAnimation && !eventText.empty()) {
    ShowDamageAtBone(HurtPlayer(), eventText);
  } else {
    // Without a bone to show it at, the number goes to the usual place.
    enemy_attack_attack_dummy();
  }
}

void ObjectiveEnemy::enemy_attack_attack_dummy() { ShowDamage(HurtPlayer()); }

// ---- Against the heroine, her team and her purse

Routine ObjectiveEnemy::enemy_attack_bloodsucker() {
  constexpr float kTrailSeconds = 0.75f;

  // This is the full value of the attack, whatever the heroine had left to lose, and the enemy
  // heals by the same amount.
  const int drained = attackPlayer();
  ScriptHelpers::createReverseHealthEffectInWorld(getWorldPositionForBestBoneToAttack(), drained);
  co_await Seconds(kTrailSeconds);
  // Waits for the trail to arrive. If the enemy was killed meanwhile, increaseHealth does nothing.
  increaseHealth(drained);
  co_await Seconds(kFollowThroughSeconds);
}

void ObjectiveEnemy::enemy_attack_stampede() {
  attackPlayer();
  // None is found when the whole team is weak already; the blow then does its damage and no more.
  if (const Ref<Card> trampled = Game::Player().getRandomCharacterUnaffectedByWeakness()) {
    trampled->setWeaknessTurns(kTrampledTurns);
    trampled->showDamageFX();
  }
}

// Takes gold alone: it does not go through attackPlayer, so it deals no damage and ends no
// weakness.
void ObjectiveEnemy::enemy_attack_stealgold() {
  Player& player = Game::Player();
  // With 50 gold, 15% is 7.5, rounded up to 8. The upper bound is left out of the draw, so 1 to 7
  // are taken.
  const int bound = Math::CeilToInt(static_cast<float>(player.goldThisQuest) * kMostGoldStolen);
  player.decreaseGoldThisQuest(Random::Range(1, bound));
}

// ---- Against the hand

void ObjectiveEnemy::enemy_attack_burnrandomcard() {
  // Picks among cards that no attack has altered yet. When there is none, the blow below still
  // lands.
  if (const auto card = Game::Board()->getRandomCardUnmodifiedByAttacks(GameBoard::kAnySuit)) {
    card->addBurnTurns(kBurnTurns);
  }
  attackPlayer();
}

void ObjectiveEnemy::enemy_attack_freezerandomcard() {
  if (const auto card = Game::Board()->getRandomCardUnmodifiedByAttacks(GameBoard::kAnySuit)) {
    card->addFrozenTurns(kFreezeTurns);
  }
  attackPlayer();
}

void ObjectiveEnemy::WeakenCardAndAttack(Suits preferred) {
  // Asks for one card, so the loop runs once at most. The suit is a preference: a card of another
  // may be weakened instead.
  for (const auto& card :
       Game::Board()->getRandomUnweakenedCardsPreferringSuit(1, static_cast<int>(preferred))) {
    card->weakenCard();
  }
  attackPlayer();
}

Routine ObjectiveEnemy::enemy_attack_stealcard() {
  constexpr float kCardFlightSeconds = 0.75f;

  Ref<DragDropCard> stolen;
  // `stolen` lives in this routine, which waits here until the roulette is over, so the reference
  // outlasts its use.
  co_await HandTricks::SpinRoulette(Game::Board()->cardsInHand, stolen);
  if (stolen) {
    // The player may be holding the card when the roulette stops on it, so it is let go before it
    // is thrown.
    stolen->setPlayerIsHolding(false);
    Game::Board()->throwCardAtEnemy(stolen, this);
  }
  attackPlayer();

  co_await Seconds(kCardFlightSeconds);
  // Marked after its flight, not before. The reference is tested again because time has passed
  // since the throw.
  if (stolen) stolen->setKnockedOff(true);
}

Routine ObjectiveEnemy::enemy_attack_swaprandomcard() {
  constexpr float kSecondsToTakeItIn = 1.75f;

  const Ref<GameBoard> board = Game::Board();
  // Picking needs at least one card. With an empty hand the blow still lands and the routine ends
  // there.
  const auto swapped = board->cardsInHand.empty() ? nullptr : Random::Pick(board->cardsInHand);
  attackPlayer();
  if (!swapped) co_return;

  co_await HandTricks::SwapForRandomCard(board, swapped);
  co_await Seconds(kSecondsToTakeItIn);
}

}  // namespace Vantu
