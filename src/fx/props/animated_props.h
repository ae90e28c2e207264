// Things in a scene that keep themselves moving, or set something up, with no code of their own.
#pragma once

#include "core/observables/properties.h"
#include "platform/scene/component.h"
#include "ui/layout/alignment_system.h"

class Surface;

class AutoRotary final : public Component {
 public:
  explicit AutoRotary(Vec3 degreesPerSecond = {}) : vector(degreesPerSecond) {}

  // About its own axes.
  Vec3 vector;

 private:
  void OnUpdate() override;
};

// Keeps looking along an axis of the world, however its parents turn.
class AxisAlignRotation final : public Component, public IRealignable {
 public:
  Framework::Vector3Property Axis{::Axis::Forward};

  void Realign() override;

 private:
  void OnEnable() override { AlignmentSystem::Register(this); }
  void OnDisable() override { AlignmentSystem::Unregister(this); }
};

// Goes to and fro, to the right of where it started and above it.
class Rulemovement final : public Component {
 public:
  float x_length = 1, x_speed = 1;
  float y_length = 1, y_speed = 1;

 private:
  void OnStart() override;
  void OnUpdate() override;

  Vec3 oldPostion;
};

// Tells the ground's shaders how wide the terrain is.
class TerrainFableStyle final : public Component {
 public:
  float terrainWidthHack = 160;

 private:
  void OnStart() override;
};

// Marks a tree that has a flat stand-in for the distance.
class TreeWithBillboard final : public Component {
 public:
  Ref<Surface> meshRenderer;
  Node billboard;

 private:
  void OnStart() override;
};
