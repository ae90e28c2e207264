// Chance as a service, for decisions that a test wants to make itself.
#pragma once

#include "core/services/service.h"
#include "platform/random/random.h"
#include "platform/scene/component.h"

class IRandomService {
 public:
  virtual ~IRandomService() = default;

  // True with that probability, from 0 to 1.
  virtual bool Evaluate(float percentage) = 0;
};

class RandomServiceProvider : public Component, public IRandomService {
 public:
  using Provides = Framework::ServiceProvider<RandomServiceProvider, IRandomService>;

  bool Evaluate(float percentage) override { return Random::Value() <= percentage; }
};
