// Named truth values that say what the game is in the middle of.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/observables/properties.h"

namespace Orvia {

class NamedContext : public Framework::BoolProperty {
 public:
  using BoolProperty::operator=;

  explicit NamedContext(std::string name, bool defaultValue = false)
      : BoolProperty(defaultValue), name(std::move(name)) {}

  const std::string name;
};

class GameContextRegistry {
 public:
  // Throws when the name is taken.
  void Register(NamedContext& context);
  // Whichever context has that one's name.
  void Unregister(const NamedContext& context) { _contextsByName.erase(context.name); }

  Ref<NamedContext> Get(std::string_view id) const;
  bool Find(std::string_view id, Ref<NamedContext>& context) const;

  // Whether it is registered and on.
  bool operator[](std::string_view id) const;
  // Whether none of them is on; false for no names at all.
  bool operator[](const std::vector<std::string>& contextNames) const;

 private:
  std::map<std::string, Ref<NamedContext>, std::less<>> _contextsByName;
};

}  // namespace Orvia
