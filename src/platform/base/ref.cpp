#include "platform/base/ref.h"

#include <stdexcept>

#include <fmt/format.h>

#include "platform/base/type_name.h"

void detail::ThrowEmptyRef(const std::type_info& pointerType, bool destroyed) {
  auto name = TypeName(pointerType);
  name.pop_back();  // The '*': only a pointer type can be named while its target is incomplete.
  throw std::logic_error(destroyed ? fmt::format("Used a destroyed {}", name)
                                   : fmt::format("Used an empty reference to {}", name));
}

void detail::ThrowUntracked(const std::type_info& type) {
  throw std::logic_error(fmt::format("{} must derive from Tracked to be referred to", TypeName(type)));
}
