// A point of a wood's walkable route. At the start of a battle the nodes link up by nearness, and each one
// where the walk must stop gets a path list to every next such node.
#pragma once

#include <vector>

#include "map/paths/path_list.h"
#include "platform/math/vectors.h"
#include "platform/scene/component.h"

namespace Vantu {

// Whatever can close a node to the party.
class IPathBlocker {
 public:
  virtual ~IPathBlocker() = default;
  virtual void playerWalkedInto() = 0;
};

class PathNode final : public Component {
 public:
  static constexpr const char* kTemplate = "PathNode";

  // Links every node of the scene, and returns them.
  static std::vector<Ref<PathNode>> BuildNetwork();

  int numberOfNeighbours = 2;
  // Two nodes link only when each is within the other's range.
  float maxRadius = 10;
  // By falling compass angle.
  std::vector<Ref<PathNode>> neighbourNodes;
  std::vector<Ref<PathNode>> excludeNodes;
  // Half the width of the corridor here.
  float maxNavigationRadius = 2;
  bool isMainPath = true;
  Vec3 groundOffset{0, 0.5f, 0};
  // The walk stops here: an end, a junction or a sharp bend.
  bool isInteresting = false;
  bool playerShouldWalkPastRegardless = false;
  // A side node, which is only there to be looked towards.
  bool isDummyNode = false;

  Vec3 getPosition() const;
  bool getIsDummyNode() const { return isDummyNode; }
  bool EndsPathLists() const { return isInteresting && !playerShouldWalkPastRegardless; }

  // ---- The passes of BuildNetwork, in order

  void refreshNeighboursList();
  void markAsInteresting();
  void createSurplusPathNodesForLookingAround();
  void creatPathLists();

  // ---- Links

  int neighbourCount() const { return static_cast<int>(neighbourNodes.size()); }
  Ref<PathNode> neighbourAtIndex(int index) const { return neighbourNodes.at(index); }
  int neighbourCountExcludingDummies() const { return static_cast<int>(RealNeighbours().size()); }
  Ref<PathNode> getNonDummyNeighbourNode(int index) const;
  Ref<PathNode> getNextPathNodeExcluding(Ref<PathNode> notThisNode) const;
  // Across the corridor that comes from that neighbour. At a junction each side (0, 1) has its own.
  Vec3 getPerpendicular(Ref<PathNode> pathSource, int pathIndex) const;

  // ---- Lists

  int getPathListCount() const { return static_cast<int>(pathLists.size()); }
  PathListPtr getPathListAtIndex(int index) const { return pathLists.at(index); }
  PathListPtr getNonDummyPathListAtIndex(int index) const;
  // 0 for a list that is not this node's.
  int getIndexForPathList(const PathListPtr& list) const;
  // Both go round.
  PathListPtr getNextPathList(const PathListPtr& pathToTravel) const { return ListBeside(pathToTravel, 1); }
  PathListPtr getPreviousPathList(const PathListPtr& pathToTravel) const {
    return ListBeside(pathToTravel, -1);
  }
  const std::vector<PathListPtr>& PathLists() const { return pathLists; }

  // ---- Blocking

  void setBlockedForPlayer(Ref<IPathBlocker> blocker) { blockedForPlayerComponent = blocker; }
  // Asking is walking into the blocker.
  bool isOpenToPlayer() const;

 private:
  void OnWake() override;
  void OnDestroy() override { Disconnect(); }

  void Disconnect();
  bool MayLinkTo(Ref<PathNode> other);
  void LinkTo(Ref<PathNode> other);
  void createDummyPathNode(Vec3 direction);
  float CompassAngleOf(Ref<PathNode> other) const;
  std::vector<Ref<PathNode>> RealNeighbours() const;
  PathListPtr ListBeside(const PathListPtr& list, int step) const;

  std::vector<PathListPtr> pathLists;
  Ref<IPathBlocker> blockedForPlayerComponent;
};

}  // namespace Vantu
