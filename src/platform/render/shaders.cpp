#include "platform/render/shaders.h"

namespace Shaders {
namespace {

std::map<std::string, ShaderSource>& Sources() {
  static std::map<std::string, ShaderSource> sources;
  return sources;
}

}  // namespace

void Register(std::string name, ShaderSource source) {
  Sources().insert_or_assign(std::move(name), std::move(source));
}

const ShaderSource* Find(const std::string& name) {
  const auto found = Sources().find(name);
  return found == Sources().end() ? nullptr : &found->second;
}

ShaderValues& Globals() {
  static ShaderValues globals;
  return globals;
}

}  // namespace Shaders
