/*
 * Turns, aligns or sways objects by a few settings, and passes set-up values on at start.
 */
#include "fx/props/animated_props.h"

#include "platform/math/scalars.h"
#include "platform/render/shaders.h"
#include "platform/render/surface.h"
#include "platform/scene/scene_object.h"
#include "platform/time/time.h"

void AutoRotary::OnUpdate() {
  // Multiplying on the right turns about the object's own axes; normalising keeps rounding errors
  // from building up over many frames.
  Object()->SetLocalRotation(glm::normalize(Object()->LocalRotation() * Math::Euler(vector * Time::Delta())));
}

void AxisAlignRotation::Realign() { Object()->SetRotation(Math::LookRotation(Axis.Value())); }

void Rulemovement::OnStart() { oldPostion = Object()->Position(); }

void Rulemovement::OnUpdate() {
  // With length 1 and speed 1, each way takes a second: at 1.5 seconds the offset is 0.5.
  const Vec3 sway{Math::PingPong(Time::Now() * x_speed, x_length),
                  Math::PingPong(Time::Now() * y_speed, y_length), 0};
  Object()->SetPosition(oldPostion + sway);
}

void TerrainFableStyle::OnStart() { Shaders::Globals().SetFloat("_TerrainWidthHack", terrainWidthHack); }

void TreeWithBillboard::OnStart() { meshRenderer = Object()->Get<Surface>(); }
