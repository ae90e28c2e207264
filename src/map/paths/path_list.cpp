/*
 * Holds a run of nodes with their positions and total length, and turns distances along it into
 * points and directions. A list starts with two nodes, which set the way to go, and
 * generateRestOfPath adds the others. getNextIdealPath and getReversePath look through the lists
 * of the last node, so they find nothing until that node has built its own.
 */
#include "map/paths/path_list.h"

#include <algorithm>

#include "core/extensions/lists.h"
#include "map/paths/path_node.h"

namespace Vantu {

void PathList::addPathNode(Ref<PathNode> node) {
  pathNodes.push_back(node);
  _points.push_back(node->getPosition());
  pathLength = Polyline::Length(_points);
}

void PathList::generateRestOfPath() {
  while (!pathNodes.back()->EndsPathLists()) {
    // The node before the last is excluded, so the walk does not turn back. With only one node, at
    // would throw.
    const auto next = pathNodes.back()->getNextPathNodeExcluding(pathNodes.at(pathNodes.size() - 2));
    // A ring with no stopping place on it would go round for ever.
    if (!next || (!next->EndsPathLists() && Extensions::Contains(pathNodes, next))) return;
    addPathNode(next);
  }
}

Ref<PathNode> PathList::getPathNodeAtClampedIndex(int index) const {
  return pathNodes.empty() ? nullptr : pathNodes[std::clamp(index, 0, pathNodeCount() - 1)];
}

Vec3 PathList::getPathPosition(float distance, bool travelOnwardsToOtherPaths) const {
  // Distance 12 on a path 10 long gives the point 2 along the next. The false lets it go one path
  // further and no more.
  if (travelOnwardsToOtherPaths && distance > pathLength) {
    if (const PathListPtr next = getNextIdealPath())
      return next->getPathPosition(distance - pathLength, false);
  }
  return Polyline::CurveAt(_points, distance);
}

Vec3 PathList::getPathDirection(float distance) const {
  constexpr float kLookAhead = 2.5f;
  return Heading(getPathPosition(distance, false), getPathPosition(distance + kLookAhead, false));
}

PathListPtr PathList::getNextIdealPath() const {
  // Short of 180 degrees by more than rounding can take off it.
  constexpr float kStraightBack = 179.9f;
  if (pathNodes.size() < 2 || !pathNodes.back()) return {};

  const Vec3 arriving = Heading(_points[_points.size() - 2], _points.back());
  PathListPtr best;
  float smallestTurn = kStraightBack;
  for (const PathListPtr& list : pathNodes.back()->PathLists()) {
    const float turn = Math::Angle(arriving, Heading(_points.back(), Polyline::PointAt(list->_points, 1)));
    if (turn < smallestTurn) {
      smallestTurn = turn;
      best = list;
    }
  }
  return best;
}

PathListPtr PathList::getReversePath() const {
  if (pathNodes.empty() || !pathNodes.back()) return {};
  for (const PathListPtr& list : pathNodes.back()->PathLists()) {
    if (list->pathNodes.back() == pathNodes.front()) return list;
  }
  return {};
}

bool PathList::getIsDummyPath() const { return getPathNodeAtClampedIndex(1)->isDummyNode; }

bool PathList::isOpenToPlayer() const {
  // Dummy paths are ruled out first, since asking a blocked node tells its blocker that the player
  // walked into it.
  return !getIsDummyPath() && getPathNodeAtClampedIndex(1)->isOpenToPlayer();
}

}  // namespace Vantu
