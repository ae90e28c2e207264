// Gives what must stay upright the last word in each frame.
#pragma once

#include <vector>

#include "platform/scene/component.h"

class IRealignable {
 public:
  virtual ~IRealignable() = default;
  virtual void Realign() = 0;
};

// Made on first use, and kept across scenes.
class AlignmentSystem : public Component {
 public:
  static void Register(Ref<IRealignable> element);
  static void Unregister(Ref<IRealignable> element);

 private:
  void OnLateUpdate() override;

  static inline Ref<AlignmentSystem> _instance;
  std::vector<Ref<IRealignable>> _registry;
};
