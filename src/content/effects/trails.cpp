// The ribbons that carry attacks, health and pages across the screen, each behind a token of what it brings.

#include "content/effects/pieces.h"
#include "content/kit/kit.h"
#include "core/extensions/text.h"
#include "fx/trails/particle_vortex_wonder.h"
#include "platform/render/shaders.h"
#include "platform/scene/resources.h"
#include "platform/scene/template.h"
#include "team/card.h"

namespace {

// A band of colour with a pale thread weaving down it.
const ShaderRegistration kRibbonShader("Ribbon",
                                       {.declarations = "uniform vec4 _RibbonColor;", .fragment = R"(
  float across = uv.x * 2.0 - 1.0;
  float band = 1.0 - smoothstep(0.6, 1.0, abs(across));
  float thread = 1.0 - smoothstep(0.12, 0.4, abs(across - 0.25 * sin(uv2.y * 14.0)));
  return vec4(mix(_RibbonColor.rgb, vec3(1.0, 0.98, 0.9), thread), 1.0) * band * uv.y * 2.0;
)"});

// What sets one ribbon apart from another. The registered builder keeps a copy and uses it for
// each trail it makes.
struct TrailLook {
  Color color;
  std::string token;
  // A bare pointer that the builder holds on to, so it must point at text that outlives it, such
  // as a literal.
  const char* sound;
  // The point of its canvas that its flight is measured from.
  Vec2 anchor = Anchor::Centre;
};

// The root carries the ribbon and the sound, while the child "Head" carries the sparks and the
// token. The ribbon is told of that child through trail->head.
void BuildTrail(Node root, const TrailLook& look) {
  root->SetAnchors(look.anchor);
  root->SetSize({1, 1});
  const auto trail = root->Add<Vantu::ParticleVortexWonder>();
  trail->material = Material("Ribbon");
  // This name must match the uniform declared in the Ribbon shader above.
  trail->material.SetColor("_RibbonColor", look.color);

  trail->head = root->AddChild("Head");
  // At 45 sparks a second, each living 0.3 seconds, about 13 are alive at a time.
  Effects::SprayInCanvas(trail->head, "mote_spark",
                         {.palette = {Palette::Snow, Palette::Candlelight},
                          .size = {12, 26},
                          .sizeOverLife = Effects::PopAndShrink(),
                          .loop = true,
                          .rate = 45,
                          .lifetime = 0.3f,
                          .radius = {6, 20},
                          .speed = {20, 60},
                          .leaveBehind = true});
  Kit::Picture(trail->head, "Token", look.token, {.size = {44, 44}});
  Effects::Sound(root, look.sound);
}

void Register(std::string name, TrailLook look) {
  Template::Register(std::move(name), [look](Node root) { BuildTrail(root, look); });
}

const ContentRegistration kTrails([] {
  for (const Vantu::Suits suit : Vantu::Card::suits) {
    const std::string name(EnumName(suit));
    // The enum's value is used as an index into Palette::Suits, so the two must keep the same
    // order.
    const auto number = static_cast<std::size_t>(suit);
    const Color color = Palette::Suits[number];
    // Attack ribbons are named by the suit's name and measured from the bottom of the canvas. The
    // others keep the default centre, and the power-up ones are named by the suit's number.
    Register("AttackParticles_" + name,
             {color, "suit_" + Extensions::ToLower(name), "trail_attack", Anchor::Bottom});
    Register(fmt::format("WonderParticles_PowerUp_{}", number), {color, "star", "trail_gift"});
  }
  Register("WonderParticlesHealth", {Palette::Rose, "heart", "trail_gift"});
  Register("WonderParticlesPage", {Palette::Gold, "page", "trail_attack"});
});

}  // namespace
