/*
 * Keeps a percentage within 0..1 by checking its initial value, then listening to its own changes.
 */
#include "core/observables/properties.h"

#include <stdexcept>

#include "platform/math/scalars.h"

namespace Framework {

PercentProperty::PercentProperty(float initialValue) : Observable(initialValue) {
  const bool isWithinRange = initialValue >= 0 && initialValue <= 1;
  if (!isWithinRange) throw std::out_of_range("initialValue");
  Subscribe(this, &PercentProperty::OnSet);
}

// Writing 1.5 triggers a nested write of 1, whose own clamp changes nothing, ending the recursion.
void PercentProperty::OnSet(float /*previous*/, float current) { SetValue(Math::Clamp01(current)); }

}  // namespace Framework
