/*
 * Lays small rows of path nodes and checks how they join into lists and how a finder routes over
 * them. The build is handed no nodes, so they and their exclusions must be in place before it
 * runs. The finder then needs two steps in order: it takes the build's result as its nodes and
 * makes its mesh from them.
 */
#include <gmock/gmock.h>

#include "map/paths/path_finder.h"
#include "map/paths/path_node.h"
#include "platform/scene/scene_object.h"

using namespace Vantu;

namespace {

std::vector<Ref<PathNode>> LayNodes(std::initializer_list<Vec3> points) {
  std::vector<Ref<PathNode>> nodes;
  for (const Vec3 point : points) {
    const Node object = SceneObject::Create("Node");
    object->SetPosition(point);
    nodes.push_back(object->Add<PathNode>());
  }
  return nodes;
}

TEST(PathNetwork, AStraightRowIsOneListEachWay) {
  const auto nodes = LayNodes({{0, 0, 0}, {0, 0, 8}, {0, 0, 16}});
  PathNode::BuildNetwork();

  EXPECT_FALSE(nodes[1]->isInteresting);
  ASSERT_EQ(nodes[0]->getPathListCount(), 1);
  const PathListPtr list = nodes[0]->getPathListAtIndex(0);
  // The middle node is not interesting, so one list runs through it: 8 + 8 = 16.
  EXPECT_EQ(list->getPathLength(), 16);
  EXPECT_EQ(list->getReversePath(), nodes[2]->getPathListAtIndex(0));
  EXPECT_EQ(list->getNextIdealPath(), nullptr);
  // Distances beyond either end clamp: -1 gives the first node's position and 99 the last one's.
  EXPECT_EQ(list->getPathPosition(-1, false), Vec3(0, 0, 0));
  EXPECT_EQ(list->getPathPosition(8, false), Vec3(0, 0, 8));
  EXPECT_EQ(list->getPathPosition(99, true), Vec3(0, 0, 16));
}

TEST(PathNetwork, ASharpBendStopsTheWalkAndGetsSideNodes) {
  const auto nodes = LayNodes({{0, 0, 0}, {0, 0, 8}, {8, 0, 8}});
  PathNode::BuildNetwork();

  const auto bend = nodes[1];
  // Two of the four neighbours are real; the other two are the dummies added beside the bend.
  EXPECT_EQ(bend->neighbourCount(), 4);
  EXPECT_EQ(bend->neighbourCountExcludingDummies(), 2);
  const PathListPtr approach = nodes[0]->getPathListAtIndex(0);
  EXPECT_EQ(approach->getPathLength(), 8);
  EXPECT_TRUE(approach->getNextIdealPath()->getIsDummyPath());
  // The lists round a node form a ring, so the one after index 3 is index 0.
  EXPECT_EQ(bend->getNextPathList(bend->getPathListAtIndex(3)), bend->getPathListAtIndex(0));
  EXPECT_EQ(bend->getPreviousPathList(bend->getPathListAtIndex(0)), bend->getPathListAtIndex(3));
}

TEST(PathNetwork, EitherNodeCanRefuseALink) {
  const auto nodes = LayNodes({{0, 0, 0}, {0, 0, 4}, {0, 0, 8}});
  // Only the first node refuses, yet the link must be missing from the third node too.
  nodes[0]->excludeNodes = {nodes[2]};
  PathNode::BuildNetwork();
  EXPECT_THAT(nodes[2]->neighbourNodes, testing::ElementsAre(nodes[1]));
}

TEST(PathFinder, CutsStraightWhereItCanAndKeepsToTheCorridorRoundABend) {
  LayNodes({{0, 0, 0}, {0, 0, 8}, {0, 0, 16}, {6, 0, 22}, {14, 0, 22}, {22, 0, 22}, {60, 0, 0}, {60, 0, 8}});
  const auto finder = SceneObject::Create("Finder")->Add<PathFinder>();
  EXPECT_FALSE(finder->generatePath({}, {0, 0, 9}));

  finder->allNodes = PathNode::BuildNetwork();
  finder->createNavMesh();
  EXPECT_EQ(finder->generatePath({0, 0, 1}, {0, 0, 14}).value().size(), 2u);
  // The last two nodes lie far off at x = 60 with nothing joining them to the rest.
  EXPECT_FALSE(finder->generatePath({0, 0, 1}, {60, 0, 4}));

  const auto route = finder->generatePath({0, 0, 1}, {21, 0, 22}).value();
  ASSERT_GT(route.size(), 2u);
  EXPECT_LT(glm::distance(route.back(), Vec3(21, 0, 22)), 2);
  for (const Vec3 corner : route)
    EXPECT_TRUE(corner.x < 2.5f || corner.z > 19) << corner.x << ' ' << corner.z;
}

TEST(PathFinder, SubdividingEndsEvenWhenItsStepsPassBesideAPoint) {
  EXPECT_EQ(PathFinder::subdivideGeneratedPath({{0, 0, 0}, {0, 0, 5}}, 2),
            (PathFinder::Path{{0, 0, 0}, {0, 0, 2}, {0, 0, 4}, {0, 0, 5}}));

  // The first leg leaves the steps 1.9 short, so the second leg's steps pass its end 2.1 away.
  const PathFinder::Path zigzag{{0, 0, 0}, {0, 0, 1.9f}, {5, 0, 1.9f}, {5, 0, 9}, {20, 0, 9}, {20, 0, 20}};
  const auto steps = PathFinder::subdivideGeneratedPath(zigzag, 2);
  EXPECT_THAT(steps, testing::IsSupersetOf(zigzag));
  // The legs add up to 40, so about 20 steps of 2 and the six given points stay under 30.
  EXPECT_LT(steps.size(), 30u);
}

}  // namespace
