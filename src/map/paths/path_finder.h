// Covers the links of the path network with a corridor of triangles, and finds routes through it.
#pragma once

#include <array>
#include <deque>
#include <optional>
#include <vector>

#include "platform/math/vectors.h"
#include "platform/scene/component.h"

namespace Vantu {

class PathNode;

class PathFinder final : public Component {
 public:
  using Path = std::vector<Vec3>;

  struct NavTri {
    bool containsVertex(Vec3 v) const;
    Vec3 EdgeEnd(int edge) const { return vertex[(edge + 1) % 3]; }

    Vec3 position;
    std::array<Vec3, 3> vertex;
    // Across the edge that starts at the same vertex. Null on the corridor's boundary.
    std::array<NavTri*, 3> neighbour{};

    // Good only for the triangles that the last search reached.
    float navArrivalCost = 0;
    float navTargetCost = 0;
    NavTri* navParentTri = nullptr;
  };

  std::vector<Ref<PathNode>> allNodes;
  std::deque<NavTri> allTriangles;
  // The last route, as found and as straightened.
  Path generatedPath;
  Path straightPath;
  Vec3 finalPosition;

  // From allNodes, once they are linked.
  void createNavMesh();
  // It ends near `finish`, inside the corridor. None when the corridor does not join the two.
  std::optional<Path> generatePath(Vec3 start, Vec3 finish);
  Vec3 positionAlongPath(float distance) const;

  // The same points, with more between them so that no step is much longer than that.
  static Path subdivideGeneratedPath(const Path& pathToSubdivide, float stepSize);

  Ref<PathNode> nearestNodeToPoint(Vec3 pos, Ref<PathNode> excludedNode) const;
  // The ends of the nearest link; both empty when none is near.
  std::array<Ref<PathNode>, 2> nearestNodesToPoint(Vec3 pos);

 private:
  void CoverLink(Ref<PathNode> from, Ref<PathNode> to);
  void CoverJunction(Ref<PathNode> node);
  void addNavTriangle(Vec3 a, Vec3 b, Vec3 c);
  void JoinTriangles();

  NavTri* nearestNavTriToPoint(Vec3 pos);
  static Vec3 nearestPointInsideTriangle(Vec3 pos, const NavTri& node);
  bool Search(NavTri& first, const NavTri& last, Vec3 start, Vec3 target);
  static Vec3 WayInto(const NavTri& triangle, Vec3 start, Vec3 target);
  Path smoothPath(const Path& path);
  bool CrossesBoundary(Vec3 from, Vec3 to) const;

  std::vector<NavTri*> openList, closedList;
};

}  // namespace Vantu
