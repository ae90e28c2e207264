/*
 * Makes copies between two events, picks random parking points and tells whether a copy still sits
 * on its own.
 */
#include "core/pooling/instantiation.h"

#include "platform/random/random.h"
#include "platform/scene/scene_object.h"

Node Modules::Instantiation::DefaultPlatformInstantiator::Instantiate(const Template& source,
                                                                      const Placement& placement) {
  Pre(source);
  const Node copy = source.Instantiate(placement);
  // Listeners get the finished copy before the caller does.
  Post(copy);
  return copy;
}

Vec3 DefaultInstantiationData::RandomInstantiationPoint() {
  Vec3 point;
  for (int axis = 0; axis < Vec3::length(); ++axis) {
    point[axis] = Random::Range(MinInstantiationPoint[axis], MaxInstantiationPoint[axis]);
  }
  return point;
}

// An exact comparison: even a tiny move makes the copy unstaged.
bool InstantiationData::IsStaged() const { return Object()->Position() == InstantiationPoint; }
