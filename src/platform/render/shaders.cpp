#include "platform/render/shaders.h"

#include <regex>

namespace Shaders {
namespace {

struct Registered {
  ShaderSource source;
  bool movesVertices = false;
};

std::map<std::string, Registered>& Sources() {
  static std::map<std::string, Registered> sources;
  return sources;
}

// An assignment to `position` or to some of its components, in the vertex statements or in a helper
// that they may call.
bool AssignsPosition(const ShaderSource& source) {
  static const std::regex kAssignment(R"((^|[^.\w])position\s*(\.\s*\w+\s*|\[[^\]]*\]\s*)?[-+*/]?=(?!=))");
  return std::regex_search(source.vertex, kAssignment) || std::regex_search(source.declarations, kAssignment);
}

}  // namespace

void Register(std::string name, ShaderSource source) {
  const bool moves = AssignsPosition(source);
  Sources().insert_or_assign(std::move(name), Registered{std::move(source), moves});
}

const ShaderSource* Find(const std::string& name) {
  const auto found = Sources().find(name);
  return found == Sources().end() ? nullptr : &found->second.source;
}

bool MovesVertices(const std::string& name) {
  const auto found = Sources().find(name);
  return found != Sources().end() && found->second.movesVertices;
}

ShaderValues& Globals() {
  static ShaderValues globals;
  return globals;
}

}  // namespace Shaders
