/*
 * Builds a strip of triangles over the path network and routes through it with A*. createNavMesh
 * has to run first: it lays two triangles on each link and one on each three-way node, then joins
 * those that share an edge. generatePath finds the triangles at both ends, searches, turns the
 * chain of parents into points at the shared edges and drops those it can see past. The search
 * leaves its state in the triangles and in closedList, and the later steps read it from there.
 */
#include "map/paths/path_finder.h"

#include <algorithm>

#include "core/extensions/lists.h"
#include "fx/geometry.h"
#include "map/paths/path_node.h"
#include "platform/math/scalars.h"

namespace Vantu {
namespace {

using NavTri = PathFinder::NavTri;

Vec2 OnGround(Vec3 point) { return {point.x, point.z}; }

Vec3 NearestOnEdges(Vec3 point, const NavTri& triangle) {
  std::array<Vec3, 3> nearest;
  for (int edge = 0; edge < 3; ++edge) {
    nearest[edge] = ScriptHelpers::ClosestPointOnLine(triangle.vertex[edge], triangle.EdgeEnd(edge), point);
  }
  return std::ranges::min(nearest, {}, [point](Vec3 candidate) { return glm::distance(point, candidate); });
}

}  // namespace

// The corners of adjoining triangles are calculated separately, so they are compared with a little
// room for rounding.
bool NavTri::containsVertex(Vec3 v) const {
  constexpr float kTolerance = 0.00001f;
  return std::ranges::any_of(vertex, [v](Vec3 own) { return glm::distance(own, v) < kTolerance; });
}

// ---- The corridor

void PathFinder::createNavMesh() {
  allTriangles.clear();
  std::vector<Ref<PathNode>> visited;
  // A link is covered from whichever end is visited first. For A, B and C in a row, A covers A-B,
  // B covers B-C and C covers nothing: four triangles.
  for (const auto& node : allNodes) {
    if (node->isDummyNode) continue;
    visited.push_back(node);
    for (const auto& neighbour : node->neighbourNodes) {
      if (!neighbour->isDummyNode && !Extensions::Contains(visited, neighbour)) CoverLink(node, neighbour);
    }
    if (node->neighbourCount() == 3) CoverJunction(node);
  }
  JoinTriangles();
}

void PathFinder::CoverLink(Ref<PathNode> from, Ref<PathNode> to) {
  const auto crossSection = [](Ref<PathNode> node, Ref<PathNode> source) {
    return std::pair(node->getPosition() + node->getPerpendicular(source, 0) * node->maxNavigationRadius,
                     node->getPosition() - node->getPerpendicular(source, 1) * node->maxNavigationRadius);
  };
  const auto [a, b] = crossSection(from, to);
  const auto [c, d] = crossSection(to, from);

  // The two sections may run in opposite directions, and the diagonal has to follow.
  if (glm::dot(a - b, c - d) > 0) {
    addNavTriangle(a, b, c);
  } else {
    addNavTriangle(b, a, d);
  }
  // Either way the pair shares an edge for JoinTriangles to find: b-c when the sections run the
  // same way, b-d when they run opposite.
  addNavTriangle(b, c, d);
}

// Corner i is the first end of the cross-section that CoverLink makes for arm i, and the second
// end of the one for arm i + 1, so the sides of this triangle join on to the links.
void PathFinder::CoverJunction(Ref<PathNode> node) {
  const auto corner = [node](int arm) {
    return node->getPosition() +
           node->getPerpendicular(node->neighbourAtIndex(arm), 0) * node->maxNavigationRadius;
  };
  addNavTriangle(corner(0), corner(1), corner(2));
}

void PathFinder::addNavTriangle(Vec3 a, Vec3 b, Vec3 c) {
  allTriangles.push_back({.position = (a + b + c) / 3.f, .vertex = {a, b, c}});
}

void PathFinder::JoinTriangles() {
  for (NavTri& triangle : allTriangles) {
    for (NavTri& other : allTriangles) {
      if (&other == &triangle) continue;
      for (int edge = 0; edge < 3; ++edge) {
        // Both ends have to match, in either order, as neighbours may wind in opposite directions.
        // An edge that finds no match keeps its null and counts as boundary.
        if (other.containsVertex(triangle.vertex[edge]) && other.containsVertex(triangle.EdgeEnd(edge))) {
          triangle.neighbour[edge] = &other;
        }
      }
    }
  }
}

NavTri* PathFinder::nearestNavTriToPoint(Vec3 pos) {
  if (allTriangles.empty()) return nullptr;
  for (NavTri& triangle : allTriangles) {
    const auto& [a, b, c] = triangle.vertex;
    if (ScriptHelpers::PointInTriangle(OnGround(pos), OnGround(a), OnGround(b), OnGround(c)))
      return &triangle;
  }
  return &*std::ranges::min_element(allTriangles, {}, [pos](const NavTri& triangle) {
    return glm::distance(pos, NearestOnEdges(pos, triangle));
  });
}

Vec3 PathFinder::nearestPointInsideTriangle(Vec3 pos, const NavTri& node) {
  constexpr float kInwards = 0.1f;
  // A tenth of the way to the centre, which keeps the route's end off the edge itself.
  return Math::Lerp(NearestOnEdges(pos, node), node.position, kInwards);
}

// ---- Routes

std::optional<PathFinder::Path> PathFinder::generatePath(Vec3 start, Vec3 finish) {
  generatedPath.clear();
  NavTri* first = nearestNavTriToPoint(start);
  const NavTri* last = nearestNavTriToPoint(finish);
  if (!first || !last) return std::nullopt;

  const Vec3 target = nearestPointInsideTriangle(finish, *last);
  if (!Search(*first, *last, start, target)) return std::nullopt;

  // Gathered from the end backwards: for triangles T1, T2 and T3 it holds the target, the way into
  // T3, the way into T2 and the start, and is then reversed. T1 has no parent, which ends the
  // loop.
  generatedPath = {target};
  for (const NavTri* triangle = last; triangle->navParentTri; triangle = triangle->navParentTri) {
    generatedPath.push_back(WayInto(*triangle, start, target));
  }
  generatedPath.push_back(start);
  std::ranges::reverse(generatedPath);
  return first == last ? generatedPath : smoothPath(generatedPath);
}

// A*, which leaves the route in the triangles' parents.
bool PathFinder::Search(NavTri& first, const NavTri& last, Vec3 start, Vec3 target) {
  const auto open = [&](NavTri& triangle, NavTri* parent, float cost) {
    triangle.navParentTri = parent;
    triangle.navArrivalCost = cost;
    triangle.navTargetCost = glm::distance(target, triangle.position);
    // Also called to give an open triangle a cheaper parent, hence the check against adding it
    // twice.
    if (!Extensions::Contains(openList, &triangle)) openList.push_back(&triangle);
  };
  openList.clear();
  closedList.clear();
  open(first, nullptr, glm::distance(start, first.position));

  while (!openList.empty()) {
    NavTri* best = std::ranges::min(openList, {}, [](const NavTri* triangle) {
      return triangle->navArrivalCost + triangle->navTargetCost;
    });
    std::erase(openList, best);
    // Closed before the test for the goal, because CrossesBoundary needs the last triangle's edges
    // too.
    closedList.push_back(best);
    if (best == &last) return true;

    for (NavTri* next : best->neighbour) {
      if (!next || Extensions::Contains(closedList, next)) continue;
      const float cost = best->navArrivalCost + glm::distance(next->position, best->position);
      // The stored cost of a triangle that is not open may be left from an earlier search, so
      // openList is asked first.
      if (!Extensions::Contains(openList, next) || cost < next->navArrivalCost) open(*next, best, cost);
    }
  }
  return false;
}

// Near whichever end of the shared edge keeps closer to the straight line.
Vec3 PathFinder::WayInto(const NavTri& triangle, Vec3 start, Vec3 target) {
  constexpr float kClearance = 0.5f;
  const NavTri& parent = *triangle.navParentTri;

  Vec3 a = triangle.position, b = triangle.position;
  for (int edge = 0; edge < 3; ++edge) {
    if (parent.neighbour[edge] != &triangle) continue;
    a = parent.vertex[edge];
    b = parent.EdgeEnd(edge);
  }
  // Each end is drawn in by the clearance: an edge 3 long is used from 0.5 to 2.5.
  const Vec3 inwards = Heading(a, b) * kClearance;
  const Vec3 way = ScriptHelpers::ClosestPointOnLineToLine(a + inwards, b - inwards, start, target);
  return {way.x, triangle.position.y, way.z};
}

// Keeps only the points that cannot be seen past.
PathFinder::Path PathFinder::smoothPath(const Path& path) {
  straightPath = {path.front()};
  Vec3 lastSeen = path.front();
  int lastCorner = 0;
  // If point 0 sees 1 and 2 but not 3, point 2 becomes a corner and 3 is tried again from there;
  // if 2 sees 3 and 4, the result is 0, 2, 4. lastCorner allows a point one retry, so the loop
  // ends.
  for (int i = 0; i < std::ssize(path); ++i) {
    if (!CrossesBoundary(straightPath.back(), path[i])) {
      lastSeen = path[i];
      continue;
    }
    straightPath.push_back(lastSeen);
    // From a new corner, this point deserves another look.
    if (lastCorner < i - 1) --i;
    lastCorner = i;
  }
  straightPath.push_back(path.back());
  return straightPath;
}

bool PathFinder::CrossesBoundary(Vec3 from, Vec3 to) const {
  // Limited to the triangles that the last search closed. Edges with a neighbour can be crossed
  // freely.
  for (const NavTri* triangle : closedList) {
    for (int edge = 0; edge < 3; ++edge) {
      if (!triangle->neighbour[edge] &&
          ScriptHelpers::line_intersect_2d(OnGround(from), OnGround(to), OnGround(triangle->vertex[edge]),
                                           OnGround(triangle->EdgeEnd(edge)))) {
        return true;
      }
    }
  }
  return false;
}

Vec3 PathFinder::positionAlongPath(float distance) const {
  return Polyline::CurveAt(generatedPath, distance);
}

PathFinder::Path PathFinder::subdivideGeneratedPath(const Path& pathToSubdivide, float stepSize) {
  if (pathToSubdivide.empty()) return {};

  Path steps{pathToSubdivide.front()};
  Vec3 stepped = pathToSubdivide.front();
  // Steps carry on from the last step, not from the goal just added. With a step of 4, the points
  // 0, 10 and 20 on a line give 0, 4, 8, 10, 12, 16, 20. A step of 0 adds nothing, as it brings
  // the goal no closer.
  for (std::size_t i = 1; i < pathToSubdivide.size(); ++i) {
    const Vec3 goal = pathToSubdivide[i];
    const Vec3 step = Math::Normalised(goal - pathToSubdivide[i - 1]) * stepSize;
    // After a bend the steps run beside the segment, and may pass its end without coming within a step of it.
    while (glm::distance(stepped, goal) > stepSize &&
           glm::distance(stepped + step, goal) < glm::distance(stepped, goal)) {
      stepped += step;
      steps.push_back(stepped);
    }
    steps.push_back(goal);
  }
  return steps;
}

// ---- Nearest nodes

Ref<PathNode> PathFinder::nearestNodeToPoint(Vec3 pos, Ref<PathNode> excludedNode) const {
  auto nodes = allNodes;
  std::erase(nodes, excludedNode);
  if (nodes.empty()) return {};
  return std::ranges::min(nodes, {},
                          [pos](Ref<PathNode> node) { return glm::distance(pos, node->getPosition()); });
}

std::array<Ref<PathNode>, 2> PathFinder::nearestNodesToPoint(Vec3 pos) {
  constexpr float kFurthest = 20;
  std::array<Ref<PathNode>, 2> link;
  // A link has to be strictly nearer than this, or both ends stay empty.
  float nearest = kFurthest;
  for (const auto& node : allNodes) {
    for (const auto& neighbour : node->neighbourNodes) {
      finalPosition = ScriptHelpers::ClosestPointOnLine(node->getPosition(), neighbour->getPosition(), pos);
      if (const float distance = glm::distance(pos, finalPosition); distance < nearest) {
        nearest = distance;
        link = {node, neighbour};
      }
    }
  }
  return link;
}

}  // namespace Vantu
