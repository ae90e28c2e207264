/*
 * Demangles type names and shortens them.
 */
#include "platform/base/type_name.h"

#include <boost/core/demangle.hpp>

std::string TypeName(const std::type_info& type) {
  auto name = boost::core::demangle(type.name());
  for (auto at = name.find("::"); at != std::string::npos; at = name.find("::", at)) name.replace(at, 2, ".");
  return name;
}

std::string ShortTypeName(const std::type_info& type) {
  const auto name = TypeName(type);
  // Looks only before the first '<', so "Data.Box<Game.Item>" gives "Box<Game.Item>" and not
  // "Item>".
  const auto lastDot = name.rfind('.', name.find('<'));
  return lastDot == std::string::npos ? name : name.substr(lastDot + 1);
}
