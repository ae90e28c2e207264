// How pools make their copies, and where they park them.
#pragma once

#include "platform/base/event.h"
#include "platform/scene/template.h"

class IInstantiator {
 public:
  virtual ~IInstantiator() = default;

  virtual Node Instantiate(const Template& source, const Placement& placement) = 0;
};

namespace Modules::Instantiation {

class DefaultPlatformInstantiator : public IInstantiator {
 public:
  Event<const Template&> Pre;
  Event<Node> Post;

  Node Instantiate(const Template& source, const Placement& placement) override;
};

}  // namespace Modules::Instantiation

// A box far from anything that is played or seen.
namespace DefaultInstantiationData {

inline Vec3 MinInstantiationPoint(-9999);
inline Vec3 MaxInstantiationPoint(-99999);

Vec3 RandomInstantiationPoint();

}  // namespace DefaultInstantiationData

// A pooled copy's own parking point.
class InstantiationData : public Component {
 public:
  Vec3 InstantiationPoint;

  bool IsStaged() const;
};
