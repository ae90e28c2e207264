/*
 * Builds a wave from templates, stands its members in a line across the way, and shrinks figures
 * that would not fit their lane or the screen. Members are added first and lined up afterwards, as
 * setPosition places only those already in the list. Enemies and speeches share that one list:
 * arrivals, touches and turns go to a copy of it, and questions about enemies filter it. The
 * player's target is kept in the objective controller and not here, so it can outlast the group.
 */
#include "battle/encounter/objective_group.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "battle/encounter/objective_controller.h"
#include "battle/encounter/objective_speech.h"
#include "battle/enemy/objective_enemy.h"
#include "board/game_board.h"
#include "core/pooling/template_pooling.h"
#include "fx/rendering/face_camera.h"
#include "fx/rendering/shadow.h"
#include "game/battle_screens.h"
#include "game/run.h"
#include "game/scene.h"
#include "map/walk/free_roam_controller.h"
#include "map/walk/path_controller.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/skeleton/skeleton.h"

namespace Vantu {
namespace {

constexpr float kPairSpacing = 2;
constexpr float kCrowdSpacing = 1.5f;
// The view of a wave from where the party stops for it, on the narrowest screen that the game is made for
// (9:16): how far it reaches either side of the wave's middle, with a little to spare, and how far that is
// from the eye. Behind the middle there is more room, as much more as it is farther away.
constexpr float kViewReach = 1.7f;
constexpr float kViewDistance = 4.7f;
// Nearer to the centre than this a figure counts as the middle one, so a small rounding error does
// not give it an outer side.
constexpr float kMiddle = 0.1f;
// Between neighbours' drawings, however wide they are.
constexpr float kNeighbourGap = 0.04f;

// How much of that reach this screen has: less on one narrower than 9:16 (down to 1:2, below which the wood
// takes a wider lens), and never more, so that a figure is as big on a tablet as on a phone.
float ShareOfViewReach() {
  constexpr float kMeasuredAspect = 9.f / 16;
  // Half the width seen at a distance of 1: the tangent of half the angle is half the height, and
  // the aspect turns that into width. If the angle were the same for both, a 1:2 screen would have
  // 0.5 / 0.5625, about 0.89, of the measured reach.
  const auto across = [](float aspect) {
    return std::tan(glm::radians(FreeRoamController::FieldOfViewFor(aspect)) / 2) * aspect;
  };
  return std::min(across(Screen::Aspect()) / across(kMeasuredAspect), 1.f);
}

Node GiveShadow(Node figure) {
  const auto shadows = Game::ItemPool->Get<Shadow>(Template::Load("BasicShadow"));
  // A shadow measures its figure as it is enabled, so it must know the figure by then.
  return shadows.Spawn(figure, [&](Ref<Shadow> shadow) { shadow->SetTrackedObject(figure); })->Object();
}

// For calls that may change the list.
ObjectiveGroup::Entities Snapshot(ObjectiveGroup::Entities entities) {
  // The list came by value, so the group's own keeps its empty handles.
  std::erase(entities, nullptr);
  return entities;
}

}  // namespace

// ---- Building the wave

Ref<ObjectiveEnemy> ObjectiveGroup::addEntity(const std::string& name, int level, int evolutionLevel,
                                              int /*attackCounter*/) {
  // The name "bat" with an evolution level of 1 loads "creature_bat_1", while entityName stays
  // "creature_bat".
  const std::string entityName = "creature_" + name;
  const Template source = Template::Load(fmt::format("{}_{}", entityName, evolutionLevel));
  const Node figure = source.Instantiate({.position = position});
  if (!figure) return {};

  const auto entity = figure->Get<ObjectiveEntity>();
  entity->templateName = source.Name();
  entity->entityName = entityName;
  entity->parentObjective = this;
  entities.push_back(entity);
  const Node shadow = GiveShadow(figure);

  const auto enemy = entity.As<ObjectiveEnemy>();
  // Something that is no enemy still stays in the wave, with its shadow, though the caller gets an
  // empty handle as when nothing was created.
  if (!enemy) return {};
  enemy->createStats(name);
  enemy->stats->currentLevel = level;
  enemy->stats->firstUpdate();
  // Read only after the level is set and firstUpdate has run, so that the estimate starts out
  // equal to the health in the stats.
  enemy->estimatedHealth = enemy->stats->health;
  enemy->updateStartingHealth();
  enemy->shadow = shadow;
  return enemy;
}

Ref<ObjectiveSpeech> ObjectiveGroup::addSpeech(std::string_view name) {
  const Node object = Template::Load(name).Instantiate({.position = position});
  if (!object) return {};

  const auto speech = object->Get<ObjectiveSpeech>();
  speech->parentObjective = this;
  // From here on a speech is lined up and told of arrivals like a figure, but it gets no shadow.
  entities.push_back(speech);
  return speech;
}

void ObjectiveGroup::removeEntity(Ref<ObjectiveEntity> entity) { std::erase(entities, entity); }

// For a wave at a fixed place: the group's position and the middle of its line are one point.
void ObjectiveGroup::setPosition(Vec3 midPosition, Vec3 facingDirection) {
  position = futurePoint = midPosition;
  Object()->SetPosition(midPosition);
  LineUp(facingDirection);
}

void ObjectiveGroup::setPosition(Vec3 midPosition) {
  position = midPosition;
  Object()->SetPosition(midPosition);

  const auto path = Game::getPathController();
  const Vec3 direction = Math::Normalised(path->getPathDirection(0));
  // Here the line's middle is not midPosition: it lies objectiveDistance along the path's
  // direction from the path's own position. The direction is normalised first, or its length would
  // stretch that distance.
  futurePoint = path->getPathPosition(0) + direction * Game::getObjectiveController()->objectiveDistance;
  LineUp(direction);
}

void ObjectiveGroup::LineUp(Vec3 facingDirection) {
  // Flattened, so that a slope in the path does not count as depth in fitToLane.
  lineFacing = Math::Normalised(Vec3(facingDirection.x, 0, facingDirection.z));
  // A quarter turn about the vertical gives the direction in which the line runs.
  lineSide = Math::Normalised(Math::Euler(0, 90, 0) * facingDirection);
  const float spacing = entityCount() < 3 ? kPairSpacing : kCrowdSpacing;
  laneWidth = entityCount() > 1 ? spacing : 0;

  // Centres the line on futurePoint: three entities 1.5 apart stand at -1.5, 0 and 1.5, two that
  // are 2 apart at -1 and 1, and a single one at 0.
  float along = -spacing * static_cast<float>(entityCount() - 1) / 2;
  for (const Ref<ObjectiveEntity>& entity : entities) {
    // The position comes before the scale and the light, because both are worked out from where
    // the entity stands.
    entity->Object()->SetPosition(futurePoint + lineSide * along);
    entity->Object()->SetLocalScale(fitToLane(*entity));
    entity->calculateLighting();
    along += spacing;
  }
}

// Gives a scale of at most 1, set by whichever side of the figure is tighter; small figures are
// never enlarged. It reads laneWidth, lineSide and lineFacing, which LineUp must have set for the
// present line.
float ObjectiveGroup::fitToLane(const ObjectiveEntity& entity) const {
  const auto figure = entity.Object()->Get<Skeleton>();
  if (!figure) return 1;
  const Vec3 offset = entity.Object()->Position() - futurePoint;
  const float across = glm::dot(offset, lineSide);
  const float behind = std::max(glm::dot(offset, lineFacing), 0.f);
  // The view widens with distance: on a 9:16 screen the reach is 1.7 at the middle's depth and 3.4
  // at 4.7 behind it. A figure in front of the middle gets the same reach as one level with it.
  const float reach = kViewReach * ShareOfViewReach() * (kViewDistance + behind) / kViewDistance;
  const float room = std::max(reach - std::abs(across), 0.f);

  // One side faces the edge of the screen and the other its neighbour, half way to whom its lane ends; the
  // middle one has neighbours, or the edges, both ways.
  const Rect body = figure->RestBounds();
  // The bounds are measured from the figure's own origin: a drawing from -0.6 to 0.9 reaches 0.6
  // to the left and 0.9 to the right.
  const float left = -body.min.x;
  const float right = body.max.x;
  const float widest = std::max(left, right);
  const float outwards = across < -kMiddle ? left : across > kMiddle ? right : widest;
  const float inwards = across < -kMiddle ? right : across > kMiddle ? left : widest;
  // Lanes 1.5 wide leave 0.73 to each side. A figure alone has no neighbour, so only the screen
  // limits it.
  const float toNeighbour =
      laneWidth > 0 ? (laneWidth - kNeighbourGap) / 2 : std::numeric_limits<float>::max();
  // A side that reaches 1 with 0.73 of space gives 0.73. One that fits gives 1, which also keeps
  // an extent of zero from being divided by.
  const auto fit = [](float extent, float space) { return extent > space ? space / extent : 1.f; };
  return std::min(fit(outwards, room), fit(inwards, toNeighbour));
}

Vec3 ObjectiveGroup::getFocalPosition() const {
  constexpr float kHeadroom = 5;
  return {futurePoint.x, GroundHeightUnder(futurePoint, kHeadroom).value_or(futurePoint.y), futurePoint.z};
}

// ---- Its enemies

ObjectiveGroup::Enemies ObjectiveGroup::getCurrentEnemies() const {
  Enemies enemies;
  for (const Ref<ObjectiveEntity>& entity : entities) {
    if (entity && entity->isEnemy()) enemies.push_back(entity.As<ObjectiveEnemy>());
  }
  return enemies;
}

ObjectiveGroup::Enemies ObjectiveGroup::getObjectiveEntitiesStillAlive() const {
  Enemies enemies = getCurrentEnemies();
  std::erase_if(enemies, [](Ref<ObjectiveEnemy> enemy) { return enemy->defeated; });
  return enemies;
}

int ObjectiveGroup::getAttackableEnemiesCount() const {
  // Goes by the estimate, which may differ from the health in the stats until
  // refreshEstimatedHealth makes them equal again.
  const auto isAttackable = [](Ref<ObjectiveEnemy> enemy) { return enemy->estimatedHealth > 0; };
  return static_cast<int>(std::ranges::count_if(getCurrentEnemies(), isAttackable));
}

bool ObjectiveGroup::enemiesDying() const {
  return std::ranges::any_of(getCurrentEnemies(), &ObjectiveEnemy::defeated);
}

// Also true for a group without enemies, such as one that only speaks.
bool ObjectiveGroup::combatCompleted() const {
  return std::ranges::all_of(getCurrentEnemies(), &ObjectiveEnemy::defeated);
}

bool ObjectiveGroup::hasFinishedNameIntro() const {
  return std::ranges::all_of(getCurrentEnemies(), &ObjectiveEnemy::hasFinishedNameIntro);
}

bool ObjectiveGroup::playerMayPass() const {
  // While the closing speech begun by performCompletionSpeech is being spoken, the entities are
  // not even asked. Otherwise a single one that refuses holds the party back.
  if (performingCompletionDialogue && BattleScreens::IsSpeaking()) return false;
  return std::ranges::all_of(Snapshot(entities), &ObjectiveEntity::playerMayPass);
}

// ---- Passed on to each entity

void ObjectiveGroup::playerArrived() {
  // Sorted before anyone is told, since getSelectedOrBestEnemy takes the first suitable enemy in
  // the list, which is then the leftmost.
  sortEnemiesLeftToRight();
  for (const auto& entity : Snapshot(entities)) entity->playerArrived(false);
}

void ObjectiveGroup::incomingPlayer() {
  for (const auto& entity : Snapshot(entities)) entity->incomingPlayer();
}

void ObjectiveGroup::playerLeaving() {
  for (const auto& entity : Snapshot(entities)) entity->playerLeaving();
}

void ObjectiveGroup::touchBegan(Vec3 touchPosition) {
  if (!Game::Board() || !Game::Board()->canPotentiallyAttackEnemy()) return;
  for (const auto& entity : Snapshot(entities)) entity->touchBegan(touchPosition);
}

void ObjectiveGroup::postPlayerTurn() {
  for (const auto& entity : Snapshot(entities)) entity->performAction();
}

void ObjectiveGroup::refreshEstimatedHealth() {
  for (const auto& enemy : getCurrentEnemies()) enemy->estimatedHealth = enemy->stats->health;
}

void ObjectiveGroup::createExclamation() {
  for (const auto& enemy : getCurrentEnemies()) enemy->createExclamation();
}

// ---- The player's target

void ObjectiveGroup::sortEnemiesLeftToRight() {
  const Ref<Camera> camera = Camera::Main();
  // Empty handles must go first, because the sort key reads the position of each entity. The sort
  // is stable, so those at the same place across the screen keep their order.
  std::erase(entities, nullptr);
  std::ranges::stable_sort(entities, {}, [&](Ref<ObjectiveEntity> entity) {
    return camera->WorldToScreen(entity->Object()->Position()).x;
  });
}

Ref<ObjectiveEnemy> ObjectiveGroup::getSelectedOrBestEnemy() {
  const Ref<ObjectiveController> controller = Game::getObjectiveController();
  const auto canTakeMore = [](Ref<ObjectiveEnemy> enemy) { return enemy && enemy->estimatedHealth >= 1; };

  // A target that can take more is kept, so the player's choice stands. An empty handle fails the
  // test too, and a new target is then looked for.
  if (!canTakeMore(controller->selectedEnemy)) {
    const Enemies enemies = getCurrentEnemies();
    const auto next = std::ranges::find_if(enemies, canTakeMore);
    if (next != enemies.end()) controller->setSelectedEnemy(*next, false);
  }
  // When nobody can take more this is still the old selection, which may be empty or already
  // spent, so callers must test it.
  return controller->selectedEnemy;
}

void ObjectiveGroup::selectBestEnemy(bool playerSelected) {
  constexpr int kTooFarOffToMatter = 10;
  const Ref<ObjectiveController> controller = Game::getObjectiveController();
  // Clearing makes no sound in spite of the true, as the sound needs an enemy as well.
  controller->setSelectedEnemy({}, true);

  int soonest = kTooFarOffToMatter;
  for (const auto& enemy : getObjectiveEntitiesStillAlive()) {
    // The fewest turns win, and a tie goes to the earlier one: with 3, 1 and 1 the second is
    // chosen. An enemy with 10 turns or more is never picked, so the selection can stay empty.
    if (enemy->attackTurns >= soonest) continue;
    controller->setSelectedEnemy(enemy, playerSelected);
    soonest = enemy->attackTurns;
  }
}

bool ObjectiveGroup::performCompletionSpeech() {
  // With nothing to say, or no means to say it, the flag is left alone and the caller learns that
  // no speech was begun.
  if (completionSpeech.empty() || !BattleScreens::CanSpeak()) return false;
  performingCompletionDialogue = true;
  BattleScreens::Speak(completionSpeech);
  return true;
}

}  // namespace Vantu
