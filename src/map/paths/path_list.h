// One stretch of the walk: the nodes from one stopping place to the next.
#pragma once

#include <memory>
#include <vector>

#include "map/paths/polyline.h"
#include "platform/base/ref.h"

namespace Vantu {

class PathList;
class PathNode;
using PathListPtr = std::shared_ptr<PathList>;

class PathList {
 public:
  // The node is taken to stay where it is now.
  void addPathNode(Ref<PathNode> node);
  // Follows the links on from its two nodes to the next stopping place.
  void generateRestOfPath();

  int pathNodeCount() const { return static_cast<int>(pathNodes.size()); }
  Ref<PathNode> getPathNodeAtClampedIndex(int index) const;
  float getPathLength() const { return pathLength; }
  Vec3 getPathPosition(float distance, bool travelOnwardsToOtherPaths) const;
  Vec3 getPathDirection(float distance) const;

  // The straightest way on from its end. Null when there is none but straight back.
  PathListPtr getNextIdealPath() const;
  PathListPtr getReversePath() const;

  bool getIsDummyPath() const;
  bool isOpenToPlayer() const;

 private:
  std::vector<Ref<PathNode>> pathNodes;
  std::vector<Vec3> _points;
  float pathLength = 0;
};

}  // namespace Vantu
