/*
 * Each frame takes the fraction of the game time in eight periods, in double precision until the
 * end: 9 seconds give 0.25 for the period of 4.
 */
#include "fx/rendering/shader_effects_controller.h"

#include "platform/render/shaders.h"
#include "platform/time/time.h"

namespace Vantu {
namespace {

Vec4 SawTeeth(glm::dvec4 periods) { return Vec4(glm::fract(Time::PreciseNow() / periods)); }

}  // namespace

void ShaderEffectsController::OnUpdate() {
  Shaders::Globals().SetVector("_Vantu_Time", SawTeeth({0.5, 1, 4, 16}));
  Shaders::Globals().SetVector("_Vantu_Time_Slow", SawTeeth({64, 128, 256, 512}));
}

}  // namespace Vantu
