/*
 * Assembles GLSL for both stages from fixed text and a shader's own pieces, links it into a
 * program, and feeds that program's uniforms at each use. Programs::Get builds a Program on first
 * request and keeps it. The constructor finds the source, Build wraps and links it, and
 * ListUniforms notes what the linked program still reads, which Use then fills from the viewpoint,
 * the material or the globals. Building and use both need a current GL context.
 */
#include "platform/render/gl/programs.h"

#include <GLES3/gl3.h>

#include "platform/base/log.h"
#include "platform/render/gl/texture_store.h"
#include "platform/render/painter.h"
#include "platform/render/shaders.h"

namespace {

// Both stages, around the three pieces of a ShaderSource.
constexpr std::string_view kPreamble = R"(
precision highp float;
uniform mat4 worldToClip;
uniform vec3 cameraPosition, cameraRight, cameraUp, cameraForward;
BETWEEN_STAGES vec2 uv;
BETWEEN_STAGES vec4 multiply;
BETWEEN_STAGES vec3 add;
flat BETWEEN_STAGES vec3 sampling;
#if NAMED
BETWEEN_STAGES vec4 color;
BETWEEN_STAGES vec2 uv2;
BETWEEN_STAGES vec3 position;
BETWEEN_STAGES vec3 clipXyw;
#endif
)";

// Displace() holds the shader's vertex piece and works by changing these outputs, so they are
// filled before the call and gl_Position is worked out after it. clipXyw keeps w so that screenUv
// can divide for each pixel.
constexpr std::string_view kVertexMain = R"(
layout(location = 0) in vec3 inPosition;
layout(location = 1) in vec2 inUv;
layout(location = 2) in vec4 inMultiply;
layout(location = 3) in vec3 inAdd;
layout(location = 4) in vec3 inSampling;
layout(location = 5) in vec4 inColor;
layout(location = 6) in vec2 inUv2;
invariant gl_Position;

void main() {
  uv = inUv;
  multiply = inMultiply;
  add = inAdd;
  sampling = inSampling;
#if NAMED
  position = inPosition;
  color = inColor;
  uv2 = inUv2;
  Displace();
  gl_Position = worldToClip * vec4(position, 1.0);
  clipXyw = gl_Position.xyw;
#else
  gl_Position = worldToClip * vec4(inPosition, 1.0);
#endif
}
)";

constexpr std::string_view kTexel = R"(
uniform sampler2D slot0, slot1, slot2, slot3;
#define screenUv (clipXyw.xy / clipXyw.z * 0.5 + 0.5)

// Leans to the sharper mip level, so that a reduced picture is never magnified again.
const float kSharpen = -0.5;

vec4 Texel(vec2 at) {
  vec4 texel = vec4(1.0);
#if TEXTURES > 3
  if (sampling.z > 2.5) texel = texture(slot3, at, kSharpen); else
#endif
#if TEXTURES > 2
  if (sampling.z > 1.5) texel = texture(slot2, at, kSharpen); else
#endif
#if TEXTURES > 1
  if (sampling.z > 0.5) texel = texture(slot1, at, kSharpen); else
#endif
#if TEXTURES > 0
  texel = texture(slot0, at, kSharpen);
#endif
#if REMAP
  texel = clamp(texel * sampling.x + sampling.y, 0.0, 1.0);
#endif
  return texel;
}
)";

// Scaling add by the shade's alpha keeps clear texels from glowing. The cut comes after the tint:
// alpha 0.8 under a multiply of 0.5 gives 0.4 and is dropped.
constexpr std::string_view kFragmentMain = R"(
out vec4 pixel;

void main() {
  vec4 shade = Shade();
  pixel = shade * multiply;
#if ADD
  pixel.rgb += add * shade.a;
#endif
#if CUT_OUT
  if (pixel.a < 0.5) discard;
#endif
}
)";

// Must open the source of either stage, since #version has to come first. The direction, "out" or
// "in", lets one preamble declare matching variables for both.
std::string Header(bool named, const ProgramFeatures& features, std::string_view direction) {
  return fmt::format(
      "#version 300 es\n#define NAMED {:d}\n#define TEXTURES {}\n#define REMAP {:d}\n#define ADD {:d}\n"
      "#define CUT_OUT {:d}\n#define BETWEEN_STAGES {}\n{}",
      named, features.textures, features.remap, features.add, features.cutOut, direction, kPreamble);
}

// Returns the compiler's complaint, if it has one.
std::string Attach(GLuint program, GLenum stage, const std::string& source) {
  const GLuint shader = glCreateShader(stage);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  // Zeroed so that an empty log reads as an empty string; a longer one is cut to fit.
  std::array<char, 1024> complaint{};
  glGetShaderInfoLog(shader, complaint.size(), nullptr, complaint.data());
  glAttachShader(program, shader);
  // Only marks the shader for deletion: it lives on while attached, and goes with the program.
  glDeleteShader(shader);
  return complaint.data();
}

// Zero when it does not build.
GLuint Build(const std::string& name, const ShaderSource& source, const ProgramFeatures& features) {
  const bool named = !name.empty();
  const GLuint program = glCreateProgram();
  std::string complaints =
      Attach(program, GL_VERTEX_SHADER,
             fmt::format("{}{}\nvoid Displace() {{\n{}\n}}{}", Header(named, features, "out"),
                         source.declarations, source.vertex, kVertexMain));
  // Texel and screenUv come before the shader's declarations here but are absent from the vertex
  // stage. Declarations go into both, so they must compile without them.
  complaints += Attach(program, GL_FRAGMENT_SHADER,
                       fmt::format("{}{}{}\nvec4 Shade() {{\n{}\n}}{}", Header(named, features, "in"), kTexel,
                                   source.declarations, source.fragment, kFragmentMain));
  glLinkProgram(program);

  // The link status alone decides, because a log may hold mere warnings; a stage that failed to
  // compile makes the link fail too.
  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (linked) return program;
  Log::Error("The shader \"{}\" does not compile: {}", name, complaints);
  glDeleteProgram(program);
  return 0;
}

std::optional<Vec3> ViewValue(const std::string& name, const Viewpoint& view) {
  if (name == "cameraPosition") return view.position;
  if (name == "cameraRight") return view.right;
  if (name == "cameraUp") return view.up;
  if (name == "cameraForward") return view.forward;
  return std::nullopt;
}

// GL rejects a call whose size differs from the uniform's, so the type picks it. Other types are
// passed over and keep their value.
void SetNumbers(GLint location, GLenum type, const Vec4& value) {
  switch (type) {
    case GL_FLOAT: return glUniform1f(location, value.x);
    case GL_FLOAT_VEC2: return glUniform2f(location, value.x, value.y);
    case GL_FLOAT_VEC3: return glUniform3f(location, value.x, value.y, value.z);
    case GL_FLOAT_VEC4: return glUniform4f(location, value.x, value.y, value.z, value.w);
    default: return;
  }
}

void SetSampler(GLint location, int unit, const Texture* texture) {
  glUniform1i(location, unit);
  // Without a texture the unit is emptied below, or the shader would sample whatever an earlier
  // draw left there.
  if (texture) return TextureStore::Bind(*texture, unit);
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, 0);
}

}  // namespace

Program::Program(const std::string& shaderName, const ProgramFeatures& features) {
  static const ShaderSource kDefault{.fragment = "return Texel(uv);"};
  const ShaderSource* source = shaderName.empty() ? &kDefault : Shaders::Find(shaderName);
  if (!source) {
    Log::Error("There is no shader named \"{}\"", shaderName);
    return;
  }
  _name = Build(shaderName, *source, features);
  if (IsValid()) ListUniforms();
}

// After a failed build the name is 0, which GL ignores here.
Program::~Program() { glDeleteProgram(_name); }

void Program::ListUniforms() {
  // glUniform1i below writes to the program in use.
  glUseProgram(_name);
  GLint count = 0;
  glGetProgramiv(_name, GL_ACTIVE_UNIFORMS, &count);
  for (GLint index = 0; index < count; ++index) {
    std::array<char, 128> text{};
    GLint size = 0;
    GLenum type = 0;
    glGetActiveUniform(_name, index, text.size(), nullptr, &size, &type, text.data());
    const std::string name = text.data();
    const GLint location = glGetUniformLocation(_name, name.c_str());

    if (name == "worldToClip") {
      _worldToClip = location;
    } else if (name.size() == 5 && name.starts_with("slot")) {
      // slot2 reads unit 2 for good, as a program keeps its uniform values. A shader's own
      // uniforms must therefore avoid five-letter names that begin with "slot".
      glUniform1i(location, name.back() - '0');
    } else {
      _uniforms.push_back({name, location, type});
    }
  }
}

void Program::Use(const Viewpoint& view, const Material& material) const {
  glUseProgram(_name);
  glUniformMatrix4fv(_worldToClip, 1, GL_FALSE, &view.worldToClip[0][0]);

  // Units 0 to 3 belong to the batch's slots, so a shader's own samplers start at 4.
  int freeUnit = ProgramFeatures::kMaxTextures;
  for (const auto& [name, location, type] : _uniforms) {
    // A value set on the material wins over the global of that name.
    const ShaderValues& values = material.Find(name) ? material : std::as_const(Shaders::Globals());
    if (type == GL_SAMPLER_2D) {
      SetSampler(location, freeUnit++, values.GetTexture(name).get());
    } else if (const auto ofView = ViewValue(name, view)) {
      SetNumbers(location, type, Vec4(*ofView, 0));
    } else {
      SetNumbers(location, type, type == GL_FLOAT ? Vec4(values.GetFloat(name)) : values.GetVector(name));
    }
  }
}

const Program& Programs::Get(const std::string& shaderName, const ProgramFeatures& features) {
  // Constructs in place only when the key is new. Map entries never move, so references stay good
  // as others are added. A failed build is kept as well, so its error is logged once for each set
  // of features.
  return _programs[shaderName].try_emplace(features, shaderName, features).first->second;
}
