// Doing many things at once, and saying where one of them went wrong.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

#include <fmt/format.h>

namespace Bake {

template <class... Arguments>
[[noreturn]] void Fail(fmt::format_string<Arguments...> reason, Arguments&&... arguments) {
  throw std::runtime_error(fmt::format(reason, std::forward<Arguments>(arguments)...));
}

// Throws the error again with `place` before each of its lines.
[[noreturn]] void FailWithin(std::string_view place, const std::exception& error);

// Nested calls give errors of the form "file: name: reason".
template <class Work>
auto Within(std::string_view place, Work work) {
  try {
    return work();
  } catch (const std::exception& error) {
    FailWithin(place, error);
  }
}

// Does every item even if some fail, then throws all their errors as one, a line to each.
void InParallel(std::size_t count, const std::function<void(std::size_t)>& work);

// Parallel loops nest, so heavy work holds one of these to keep to the number of processors.
class ProcessorTurn {
 public:
  ProcessorTurn();
  ~ProcessorTurn();
  ProcessorTurn(const ProcessorTurn&) = delete;
  ProcessorTurn& operator=(const ProcessorTurn&) = delete;
};

}  // namespace Bake
