// What an area of a wood looks like: its air, its floor, and all that stands on it.
#pragma once

#include "content/kit/layers.h"
#include "content/woods/wood_plan.h"
#include "platform/scene/component.h"
#include "platform/scene/layers.h"

// Nothing on these layers moves, so the camera may draw them once while it stands still.
inline constexpr LayerMask kSceneryLayers = Layers::Mask(Layer::Ground, Layer::Terrain);

// How far short of a wave the party stops. A pair of enemies then just fills a phone's view.
inline constexpr float kFightingDistance = 4.5f;

void AddAir(Node area, const WoodPlan& wood, const AreaPlan& plan);
void AddFloor(Node area, const WoodPlan& wood, const AreaPlan& plan);
void AddPlants(Node area, const WoodPlan& wood, const AreaPlan& plan);

// A soft-edged patch of colour lying on the ground.
struct Mesh;
void AddPatch(Mesh& mesh, Vec3 centre, Vec2 radii, Color colour);
