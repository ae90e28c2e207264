// How a playing card is painted. Its vertex colour is no tint: see DragDropCard::vertexColorHack.

#include "platform/render/shaders.h"

namespace {

// Lengths are in the card's own units, from its middle. The mesh reaches 26 units beyond it on every side.
const ShaderRegistration kCardFace("CardFace", {.declarations = R"(
uniform float _Time;
const vec2 kHalfCard = vec2(66.0, 94.0);

float DistanceOutside(vec2 point) {
  vec2 corner = abs(point) - (kHalfCard - 14.0);
  return length(max(corner, 0.0)) + min(max(corner.x, corner.y), 0.0) - 13.5;
}

// A solid edge with a soft light round it.
vec4 Halo(vec3 tint, float outside, float edge, float reach) {
  float light = 1.0 - smoothstep(0.0, reach, outside);
  return vec4(tint, 1.0) * max(1.0 - smoothstep(edge - 1.0, edge + 0.5, outside), 0.75 * light * light);
}

vec4 Over(vec4 top, vec4 bottom) { return top + bottom * (1.0 - top.a); }
)",
                                                .fragment = R"(
float time = _Time;
float selected = clamp(color.g * 2.0 - 1.0, 0.0, 1.0);
float melded = clamp(1.0 - color.g * 2.0, 0.0, 1.0);
float hinted = color.b;
float strong = color.a;

vec2 point = (uv2 - 0.5) * (kHalfCard + 26.0) * 2.0;
float outside = DistanceOutside(point);
float pulse = 0.5 + 0.5 * sin(time * 5.0);

vec4 ring = vec4(0.09, 0.05, 0.15, 1.0) * 0.5 * (1.0 - smoothstep(-4.0, 11.0, outside));
ring = Over(Halo(vec3(1.0, 0.5, 0.1), outside, 2.5, 16.0) * strong, ring);
ring = Over(Halo(vec3(1.0, 0.62, 0.95), outside, 3.0 + 3.0 * pulse, 12.0 + 14.0 * pulse) * hinted, ring);
ring = Over(Halo(vec3(0.6, 0.93, 1.0), outside, 5.0, 20.0) * selected, ring);
ring = Over(Halo(vec3(0.58, 1.0, 0.32), outside, 6.0, 23.0 + 3.0 * pulse) * melded, ring);

vec4 face = Texel(uv) * (1.0 - smoothstep(-0.9, 0.3, outside));
float paper = smoothstep(0.55, 0.75, min(face.r, min(face.g, face.b)));

// A strengthened card is gilded, and chevrons climb it.
float chevron = smoothstep(0.2, 0.28, abs(fract((point.y + abs(point.x + 36.0)) / 34.0 - time * 0.9) - 0.5));
vec3 gilt = mix(vec3(1.0, 0.88, 0.42), vec3(1.0, 0.62, 0.14), chevron * smoothstep(20.0, -30.0, point.y));
face.rgb *= mix(vec3(1.0), gilt, strong * paper);

// A gleam crosses a hinted card.
float gleam = 1.0 - smoothstep(8.0, 30.0, abs(point.y * 0.8 + point.x * 0.6 + 190.0 - fract(time * 0.7) * 380.0));
face.rgb *= mix(vec3(1.0), vec3(1.0, 0.86, 1.0), hinted * pulse * paper);
face.rgb = mix(face.rgb, vec3(face.a), hinted * gleam * 0.75);

face.rgb *= mix(vec3(1.0), vec3(0.95, 1.0, 0.92), melded * paper);
face.rgb *= mix(vec3(1.0, 0.42, 0.2), vec3(1.0), clamp(color.r, 0.0, 1.0));
return Over(face, ring);
)"});

}  // namespace
