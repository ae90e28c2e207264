/*
 * Links nodes to their nearest neighbours and derives from that where the walk stops and which
 * stretches leave each stop. BuildNetwork runs four passes, each over all the nodes before the
 * next begins, because links change both of their ends and the path lists run on through other
 * nodes. The links are mutual and kept in compass order, and LinkTo maintains both rules.
 */
#include "map/paths/path_node.h"

#include <algorithm>

#include "core/extensions/lists.h"
#include "platform/physics/raycast.h"
#include "platform/scene/scenes.h"

namespace Vantu {
namespace {

// Between a node's two arms, in degrees. Anything wider is walked through without a stop.
constexpr float kWidestSharpBend = 110;
constexpr float kSideNodeRange = 1.5f;

// A quarter turn to the right on the ground, at length 1: (0, 0, 1) gives (1, 0, 0).
Vec3 SquareTo(Vec3 direction) { return Math::Normalised(Vec3(direction.z, 0, -direction.x)); }

}  // namespace

std::vector<Ref<PathNode>> PathNode::BuildNetwork() {
  // Taken before the side nodes are made, so the result does not hold them.
  const auto nodes = FindAll<PathNode>();
  for (const auto& node : nodes) node->refreshNeighboursList();
  for (const auto& node : nodes) node->markAsInteresting();
  for (const auto& node : nodes) node->createSurplusPathNodesForLookingAround();
  for (const auto& node : nodes) node->creatPathLists();
  return nodes;
}

void PathNode::OnWake() {
  constexpr Vec3 kLookFrom{0, 2, 0};
  if (const auto ground = Physics::RaycastDown(getPosition() + kLookFrom)) {
    Object()->SetPosition(ground->point + groundOffset);
  }
}

Vec3 PathNode::getPosition() const { return Object()->Position(); }

// ---- Building the network

void PathNode::refreshNeighboursList() {
  Disconnect();
  const auto distanceTo = [this](Ref<PathNode> node) {
    return glm::distance(getPosition(), node->getPosition());
  };

  auto candidates = FindAll<PathNode>();
  std::erase_if(candidates, [this](Ref<PathNode> node) { return !MayLinkTo(node); });
  std::ranges::stable_sort(candidates, {}, distanceTo);
  // A node can end up with more links than this, since others may link to it as well.
  for (int i = 0; i < numberOfNeighbours && i < std::ssize(candidates); ++i) LinkTo(candidates[i]);
}

void PathNode::Disconnect() {
  for (const auto& neighbour : std::exchange(neighbourNodes, {})) {
    if (neighbour) std::erase(neighbour->neighbourNodes, this);
  }
}

bool PathNode::MayLinkTo(Ref<PathNode> other) {
  const bool excluded =
      Extensions::Contains(excludeNodes, other) || Extensions::Contains(other->excludeNodes, this);
  // The smaller radius counts: radii of 10 and 6 do not link nodes that are 7 apart.
  const float range = std::min(maxRadius, other->maxRadius);
  return other != this && !excluded && glm::distance(getPosition(), other->getPosition()) < range;
}

void PathNode::LinkTo(Ref<PathNode> other) {
  if (Extensions::Contains(neighbourNodes, other)) return;
  std::erase(neighbourNodes, Ref<PathNode>());
  neighbourNodes.push_back(other);
  // The other node calls back here once, and that call stops because the link is already in the
  // list.
  other->LinkTo(this);
  // Angles fall along the list: arms at 0, 90 and 270 degrees are kept as 270, 90, 0.
  std::ranges::stable_sort(neighbourNodes, std::greater(),
                           [this](Ref<PathNode> node) { return CompassAngleOf(node); });
}

float PathNode::CompassAngleOf(Ref<PathNode> other) const {
  const Vec3 heading = Heading(getPosition(), other->getPosition());
  const float angle = Math::Angle(Axis::Forward, heading);
  // The angle alone does not tell left from right, so the western half is mirrored: due west
  // measures 90 and becomes 270.
  return heading.x < 0 ? 360 - angle : angle;
}

void PathNode::markAsInteresting() {
  if (isDummyNode) return;
  const auto arms = RealNeighbours();
  const auto towards = [this](Ref<PathNode> arm) { return Heading(getPosition(), arm->getPosition()); };
  // 180 degrees between the arms is straight on. Arms at 150 are walked through, while arms at 100
  // make a stop, as do dead ends and junctions.
  if (arms.size() != 2 || Math::Angle(towards(arms[0]), towards(arms[1])) <= kWidestSharpBend) {
    isInteresting = true;
  }
}

void PathNode::createSurplusPathNodesForLookingAround() {
  // A stop with just two arms gains a node one unit to each side, which makes four neighbours.
  if (!EndsPathLists() || neighbourCount() != 2) return;
  const Vec3 across = SquareTo(neighbourNodes[0]->getPosition() - neighbourNodes[1]->getPosition());
  createDummyPathNode(across);
  createDummyPathNode(-across);
}

void PathNode::createDummyPathNode(Vec3 direction) {
  const Node object = Template::Load(kTemplate).Instantiate();
  if (!object) return;
  object->SetPosition(getPosition() + direction);
  ++numberOfNeighbours;

  const auto side = object->Get<PathNode>();
  side->numberOfNeighbours = 1;
  side->maxRadius = kSideNodeRange;
  side->LinkTo(this);
  side->isDummyNode = true;
}

// The neighbours are in compass order, so the lists are too.
void PathNode::creatPathLists() {
  if (!EndsPathLists()) return;
  pathLists.clear();
  for (const auto& neighbour : neighbourNodes) {
    const auto list = std::make_shared<PathList>();
    list->addPathNode(this);
    list->addPathNode(neighbour);
    list->generateRestOfPath();
    pathLists.push_back(list);
  }
}

// ---- Links

std::vector<Ref<PathNode>> PathNode::RealNeighbours() const {
  auto real = neighbourNodes;
  std::erase_if(real, [](Ref<PathNode> node) { return !node || node->isDummyNode; });
  return real;
}

Ref<PathNode> PathNode::getNonDummyNeighbourNode(int index) const {
  const auto real = RealNeighbours();
  return index >= 0 && index < std::ssize(real) ? real[index] : nullptr;
}

Ref<PathNode> PathNode::getNextPathNodeExcluding(Ref<PathNode> notThisNode) const {
  for (const auto& node : RealNeighbours()) {
    // The first fit in compass order is taken. Where playerShouldWalkPastRegardless is set, only a
    // node on the main path will do.
    if (node != notThisNode && (node->isMainPath || !playerShouldWalkPastRegardless)) return node;
  }
  return {};
}

Vec3 PathNode::getPerpendicular(Ref<PathNode> pathSource, int pathIndex) const {
  const auto arms = RealNeighbours();
  if (arms.size() == 1) return SquareTo(getPosition() - arms[0]->getPosition());
  if (arms.size() == 2) return SquareTo(arms[0]->getPosition() - arms[1]->getPosition());
  if (arms.size() != 3) return {};

  // With source 2 and pathIndex 0 the other arm is (2 + 0 + 1) % 3 = 0. A pathSource that is not
  // an arm gives 3, and at throws.
  const auto source = std::ranges::find(arms, pathSource) - arms.begin();
  return SquareTo(arms.at((source + pathIndex + 1) % 3)->getPosition() - arms.at(source)->getPosition());
}

// ---- Lists

PathListPtr PathNode::getNonDummyPathListAtIndex(int index) const {
  for (const PathListPtr& list : pathLists) {
    if (!list->getIsDummyPath() && index-- == 0) return list;
  }
  return {};
}

int PathNode::getIndexForPathList(const PathListPtr& list) const {
  const auto found = std::ranges::find(pathLists, list);
  // An unknown list counts as the first, so ListBeside steps from there.
  return found == pathLists.end() ? 0 : static_cast<int>(found - pathLists.begin());
}

PathListPtr PathNode::ListBeside(const PathListPtr& list, int step) const {
  const int count = getPathListCount();
  // Adding count lets a step of -1 wrap: from 0 of 4 it gives 3.
  return count == 0 ? nullptr : pathLists[(getIndexForPathList(list) + step + count) % count];
}

bool PathNode::isOpenToPlayer() const {
  if (!blockedForPlayerComponent) return true;
  // Asking has an effect: each call on a blocked node runs playerWalkedInto.
  blockedForPlayerComponent->playerWalkedInto();
  return false;
}

}  // namespace Vantu
