// The last wave of a boss battle: the Queen throws her potion, and every enemy evolves under it.

#include <algorithm>

#include "battle/encounter/objective_group.h"
#include "battle/enemy/objective_enemy.h"
#include "board/game_board.h"
#include "core/util/interpolate.h"
#include "fx/sprites/animated_fx.h"
#include "game/run.h"
#include "game/scene.h"
#include "map/walk/free_roam_controller.h"
#include "platform/math/scalars.h"
#include "platform/render/camera.h"
#include "platform/routines/waits.h"
#include "player/player.h"

namespace Vantu {
namespace {

// The evolution camera draws its layer over the potion.
constexpr int kCreatureLayer = 9;
constexpr int kEvolutionLayer = 29;
// The frame of the potion that hides the whole wood.
constexpr int kFullWashFrame = 14;

// AddEvolvedForm asks addEntity for this evolution level, then writes the same number into the
// stats of the new enemy.
constexpr int kEvolvedForm = 2;
constexpr float kBossHealthMultiplier = 3;
constexpr int kMoreThanAnyHealth = 1000000;

// The old form holds for ever longer and the new for ever shorter, until the new one stays.
Routine Flicker(Node oldForm, Node newForm) {
  // Both are seconds. One form's hold runs from shortest to longest while the other's runs back,
  // so a pair takes about 0.11 seconds throughout.
  constexpr float kShortest = 0.01f;
  constexpr float kLongest = 0.1f;

  float fade = 0;
  const auto show = [&](Node form, float from, float to) {
    oldForm->SetActive(form == oldForm);
    newForm->SetActive(form == newForm);
    const float seconds = Math::Lerp(from, to, fade);
    // The fade grows by twice the time shown, so the flicker lasts about half a second. The first
    // old hold is 0.01 s and takes the fade to 0.02; the new form then holds for about 0.098 s and
    // takes it to about 0.22.
    fade = std::min(1.f, fade + 2 * seconds);
    return Seconds(seconds);
  };
  // The fade is tested only after a full pair, so the new form is the one left active.
  while (fade < 1) {
    co_await show(oldForm, kShortest, kLongest);
    co_await show(newForm, kLongest, kShortest);
  }
}

}  // namespace

void ObjectiveGroup::upgradeToBossBattle() {
  // Raised before the routine starts, so that a caller who waits on the flag straight afterwards
  // does not find it still down.
  evolvingCreatures = true;
  StartRoutine(bossBattleAnimation());
}

Routine ObjectiveGroup::bossBattleAnimation() {
  constexpr float kGloatSeconds = 1.5f;
  constexpr float kTitleSeconds = 2.25f;

  const Node queen = SummonBossFigure();
  co_await Over(0.5f, [&](float t) {
    if (queen) queen->SetLocalScale(Interpolate::easeOutBack(0, 0.9f, t));
  });
  co_await Seconds(kGloatSeconds);

  // This destroys the Queen and replaces the enemies, so the node is of no use below, and the boss
  // health has to come later to reach the new forms.
  co_await WashWithPotion(queen);
  Game::Board()->performBossBattleIntro();
  co_await Seconds(kTitleSeconds);

  co_await GrantBossHealth();
  evolvingCreatures = false;
}

Node ObjectiveGroup::SummonBossFigure() const {
  // Half a unit back against the camera's view, which puts the smoke and the Queen nearer to the
  // viewer than the wave.
  const Vec3 inFront = position - Camera::Main()->Object()->Forward() * 0.5f;
  if (const Node smoke = Template::Load("Anim_SmokeDeath").Instantiate({.position = inFront})) {
    smoke->SetLocalScale(1.15f);
  }

  const Node queen = Template::Load("creature_queenofhearts_potionboss").Instantiate({.position = inFront});
  // She counted herself among the enemies as she woke, but is not to be fought.
  if (queen) Game::Board()->decreaseCreaturesRemainingCount();
  if (const auto walk = Game::getFreeRoamController()) walk->rumbleCamera(0.5f);
  return queen;
}

Routine ObjectiveGroup::WashWithPotion(Node bossFigure) {
  const Ref<GameBoard> board = Game::Board();
  const Ref<AnimatedFX> potion = board->potionTransitionFX;

  potion->replayAnimation();
  for (const auto& enemy : getCurrentEnemies()) enemy->Object()->SetLayer(kEvolutionLayer);
  board->setEvolutionCameraEnabled(true);

  // Ends as well if the potion's object goes inactive before the full frame, so the wave cannot
  // hang here.
  while (potion->getCurrentFrame() < kFullWashFrame && potion->Object()->IsActive()) {
    // Frame 7 of 14 gives a tint of 0.5. The cast keeps the division from being done in whole
    // numbers, which would give 0 up to the last frame.
    const float soaked = static_cast<float>(potion->getCurrentFrame()) / kFullWashFrame;
    for (const auto& enemy : getCurrentEnemies()) enemy->setHighlightTintColor(evolution_tint_color, soaked);
    co_await NextFrame();
  }

  // Holds the potion at the frame reached while the Queen goes and the forms change, however many
  // enemies there are to flicker.
  potion->paused = true;
  Destroy(bossFigure);
  co_await evolveEnemies();
  potion->paused = false;

  co_await Seconds(0.35f);
  // The list is asked for again, because the enemies tinted in the loop above may have been
  // replaced by their evolved forms.
  for (const auto& enemy : getCurrentEnemies()) enemy->disableTint();
  co_await NextFrame();
  co_await While([&] { return potion->Object()->IsActive(); });

  board->setEvolutionCameraEnabled(false);
  for (const auto& entity : entities) entity->Object()->SetLayer(kCreatureLayer);
}

// The enemies evolve one after another, each waiting for the flicker before it. The old objects
// are kept until the end, since the flicker still shows them.
Routine ObjectiveGroup::evolveEnemies() {
  const Enemies oldForms = getCurrentEnemies();
  // Empties the group's list so that it can be filled again with the evolved wave, and keeps the
  // old entries for the clearing up below.
  const Entities oldEntities = std::exchange(entities, {});

  for (const Ref<ObjectiveEnemy>& old : oldForms) {
    Game::Player().addBossBattleCardUnlock(old->stats->shortName);
    if (const Ref<ObjectiveEnemy> evolved = AddEvolvedForm(*old)) {
      co_await Flicker(old->Object(), evolved->Object());
    } else {
      // With no evolved form the old enemy goes back into the list, and so survives the clearing
      // up.
      entities.push_back(old);
    }
  }

  for (const Ref<ObjectiveEntity>& old : oldEntities) {
    // Whatever did not return to the list goes. If the second of three enemies has no evolved
    // form, the first and third are destroyed here and the second stays.
    if (old && std::ranges::count(entities, old) == 0) Destroy(old->Object());
  }
}

Ref<ObjectiveEnemy> ObjectiveGroup::AddEvolvedForm(ObjectiveEnemy& old) {
  const Ref<ObjectiveEnemy> evolved = addEntity(old.stats->shortName, old.stats->currentLevel, kEvolvedForm);
  if (!evolved) return {};

  evolved->Object()->SetLayer(kEvolutionLayer);
  if (old.skeletonAnimation && evolved->skeletonAnimation)
    evolved->skeletonAnimation->flipX = old.skeletonAnimation->flipX;
  // Both wear the full tint, so the flicker changes the shape and not the colour. The potion loop
  // stops before it reaches 1: its last tint is at most 13/14.
  old.setHighlightTintColor(evolution_tint_color, 1);
  evolved->setHighlightTintColor(evolution_tint_color, 1);

  // Its footsteps are laid from here as it arrives.
  evolved->originalPosition = old.originalPosition;
  evolved->playerArrived(true);
  evolved->readyForPlayer = true;
  evolved->copyFrom(old);
  // The fit is worked out for where the enemy stands at this moment, so anything that moves it
  // belongs above this line.
  evolved->Object()->SetLocalScale(fitToLane(*evolved));
  evolved->updateFootsteps();
  // Written after copyFrom, so that this level stands whatever was copied from the old form.
  evolved->stats->evolutionLevel = kEvolvedForm;

  // It counted itself as it woke, but only takes the old form's place.
  Game::Board()->decreaseCreaturesRemainingCount();
  return evolved;
}

// Raises the health in one step and fills it in the next, with waits between. The enemies are
// asked for anew after each wait, since the earlier list may be out of date.
Routine ObjectiveGroup::GrantBossHealth() {
  for (const auto& enemy : getCurrentEnemies()) enemy->upgradeHealthToBossStatus(kBossHealthMultiplier);
  co_await Seconds(1);
  for (const auto& enemy : getCurrentEnemies()) enemy->increaseHealth(kMoreThanAnyHealth);
  co_await Seconds(1.25f);
  for (const auto& enemy : getCurrentEnemies()) enemy->hideHealthMeters();
}

}  // namespace Vantu
