/*
 * Turns a path found from the party to a point into two markers and a polyline that can be queried
 * by distance or index. A new request drops the old markers before it asks for a path. Stopping
 * removes the markers and the look target but leaves navigationPath as it was, so the queries
 * still answer from the last route.
 */
#include "game/scene.h"
#include "game/scenes/scene_utilities.h"
#include "map/paths/path_finder.h"
#include "map/paths/polyline.h"
#include "map/walk/free_roam_controller.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/template.h"

namespace Vantu {

void FreeRoamController::navigateToPosition(Vec3 pos, Node focusObject) {
  createNewWaypoint(pos);
  // Comes second because createNewWaypoint clears autolookTarget and sets autolookAtDestination,
  // and the focus must have the last word on both.
  focusOnObject(focusObject);
}

void FreeRoamController::createNewWaypoint(Vec3 pos) {
  constexpr Vec3 kIconLift{0, 0.5f, 0};
  // A refused request leaves the earlier route and its markers standing.
  if (!movementEnabled) return;

  RemoveWaypointMarkers();
  navigationPath = pathFinder->generatePath(teamPosition, pos).value_or(PathFinder::Path());
  navigating = !navigationPath.empty();
  if (!navigating) return;

  steppingForwards = false;
  waypointTarget = SceneObject::Create("NavigationWayPointTarget");
  waypointTarget->SetPosition(navigationPath.front());
  waypointDestinationMarker =
      Template::Load("NavigationTargetIcon").Instantiate({.position = navigationPath.back() + kIconLift});
  autolookTarget = {};
  autolookAtDestination = true;
  navigationDistanceFromOrigin = 0;
  navigationPathLength = Polyline::Length(navigationPath);
}

void FreeRoamController::stopNavigating() {
  navigating = false;
  RemoveWaypointMarkers();
  focusOnObject({});
}

void FreeRoamController::RemoveWaypointMarkers() {
  // Emptying the member before the object goes makes isNavigating() false at once.
  Destroy(std::exchange(waypointTarget, {}));
  Destroy(std::exchange(waypointDestinationMarker, {}));
}

Vec3 FreeRoamController::getPathPosition(float distance) const {
  return Polyline::CurveAt(navigationPath, distance);
}

float FreeRoamController::getNavigationNodeDistance(int index) const {
  return Polyline::DistanceTo(navigationPath, index);
}

int FreeRoamController::getNavigationNodeIndexAtDistance(float distance) const {
  return Polyline::IndexAt(navigationPath, distance);
}

Vec3 FreeRoamController::getClampNavigationPathAtIndex(int index) const {
  return Polyline::PointAt(navigationPath, index);
}

}  // namespace Vantu

float Vantu::ScriptHelpers::distanceToPlayer(Vec3 pos) {
  return glm::distance(pos, Game::getFreeRoamController()->teamPosition);
}
