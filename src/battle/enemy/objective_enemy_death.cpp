// How an enemy dies, and what it leaves behind.

#include "battle/encounter/objective_group.h"
#include "battle/enemy/objective_enemy.h"
#include "battle/loot/coins.h"
#include "battle/loot/item.h"
#include "battle/sequence/quest_system.h"
#include "board/game_board.h"
#include "fx/feedback/spawners.h"
#include "fx/rendering/face_camera.h"
#include "game/config/game_config.h"
#include "game/run.h"
#include "game/scene.h"
#include "map/walk/free_roam_controller.h"
#include "online/remote_config/remote_config_service.h"
#include "platform/math/scalars.h"
#include "platform/random/random.h"
#include "platform/routines/waits.h"
#include "player/player.h"
#include "team/specials/action_controller.h"

namespace Vantu {
namespace {

// The pause before the burst when no ultimate finish is played.
constexpr float kLastBreathSeconds = 0.75f;
constexpr float kBlastShakeSeconds = 0.5f;

// False as well when there is no quest.
bool IsFoughtForAPage() {
  const Ref<Quest> quest = Game::QuestSystem().quest;
  return quest && quest->Type == Orvia::QuestTypes::Page;
}

}  // namespace

bool ObjectiveEnemy::killEnemy() {
  // The first call sets the flag at once, though the figure stays for a while. Later calls
  // therefore neither lower the board's count nor drop loot again.
  if (defeated) return false;
  stats->health = 0;
  // From here on performAction, damageHealth, increaseHealth and OnUpdate leave the enemy alone.
  defeated = true;

  if (killableCreature) {
    Game::Board()->decreaseCreaturesRemainingCount();
    // Read after the count has gone down, so 0 means that this was the last one.
    useUltimateFinish = Game::Board()->getCreaturesRemainingCount() == 0;
    dropPage = useUltimateFinish && IsFoughtForAPage();
  }
  // The meter and indicators go now, while the figure waits for its burst. OnDestroy calls this a
  // second time.
  cleanup();
  StartRoutine(explodeIntoDust());
  return false;
}

Routine ObjectiveEnemy::explodeIntoDust() {
  const Ref<ActionController> actions = Game::getActionController();
  if (useUltimateFinish && actions) {
    actions->StartRoutineNamed("ultimate_finish");
    // Relies on the move having raised performingSpecialMove by the first check. The wait also
    // ends if the controller goes away.
    co_await While([&] { return actions && actions->performingSpecialMove; });
  } else {
    co_await Seconds(kLastBreathSeconds);
  }

  const Ref<GameBoard> board = Game::Board();
  board->discardUnusedCards();
  // The group lets go of the enemy while it still exists.
  if (parentObjective) parentObjective->removeEntity(this);
  Burst();
  createDroppedItems();
  if (const auto walk = Game::getFreeRoamController()) walk->rumbleCamera(kBlastShakeSeconds);

  ++board->CREATURES_DEFEATED_COUNT;
  Game::Player().increaseCreatureBattleScore(stats->shortName);
  // An evolved creature counts for both scores: one at level 2 adds to the one above and to this.
  if (stats->evolutionLevel > 1) Game::Player().increaseCreatureBossBattleScore(stats->shortName);
  // Has to stay last, since the burst, the loot and the scores all read the object or its `stats`.
  Destroy(Object());
}

void ObjectiveEnemy::Burst() {
  if (theFaceCamera) theFaceCamera->updatePositionAndAngle();
  if (deathExplosionAudio) Game::playAudio(deathExplosionAudio);

  const Vec3 feet = Object()->Position();
  const Vec3 heart = getWorldPositionForBestBoneToAttack();
  Template::Load("SmokeExplosion").Instantiate({.position = feet});
  Template::Load("HitExplodeFx").Instantiate({.position = heart});
  Template::Load("Anim_SmokeDeath").Instantiate({.position = feet});
  ScriptHelpers::createAffirmationText(heart, static_cast<int>(stats->getSuit()));
}

void ObjectiveEnemy::createDroppedItems() {
  std::vector<std::string> loot = Coins::ItemsWorth(RollGold());
  if (dropPage) loot.emplace_back("item_page");
  // Mixes the page in among the coins, so that it is not thrown last each time.
  Random::Source().Shuffle(loot);

  // Counted after the page is added, so each item is told its place in the full number.
  const auto count = static_cast<int>(loot.size());
  for (int index = 0; index < count; ++index) {
    Item::createItem(loot[index], Object()->Position() + Axis::Up, index, count);
  }
}

int ObjectiveEnemy::RollGold() const {
  const auto remote = _remoteConfigService ? _remoteConfigService->DataStore() : nullptr;
  // A remote value wins over the shipped one; without a remote store the shipped one is used.
  const auto tuned = [&](std::string_view key, float shipped) {
    return remote ? remote->Get(key, shipped) : shipped;
  };

  const GameConfigData& balance = Game::Config().Data();
  const float multiplier = isBoss ? tuned("gold.multiplierBoss", balance.goldMultiplierBoss)
                                  : tuned("gold.multiplierDefault", balance.goldMultiplierDefault);
  const float leastRatio = tuned("gold.minHealthToGoldRatio", balance.minHealthToGoldPercent);
  const float mostRatio = tuned("gold.maxHealthToGoldRatio", balance.maxHealthToGoldPercent);

  // The fourth power makes a windfall rare.
  const float luck = Random::Value();
  // A luck of 0.5 becomes 0.0625, so between ratios of 0.1 and 0.5 the result is 0.125, far nearer
  // the least.
  const float ratio = Math::Lerp(leastRatio, mostRatio, (luck * luck) * (luck * luck));
  // Goes by the full meter, because killEnemy has set the present health to 0. With 200 health, a
  // ratio of 0.125 and a multiplier of 2, it drops 50 gold.
  return Math::RoundToInt(multiplier * (ratio * static_cast<float>(originalHealth)));
}

}  // namespace Vantu
