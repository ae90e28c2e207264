// Running the frame loop from a test.
#pragma once

#include <functional>

void StepFrames(int count);
// Until that many game seconds have passed.
void StepSeconds(float seconds);
// False when the condition still does not hold after the limit, in game seconds.
[[nodiscard]] bool StepUntil(const std::function<bool()>& condition, float limit = 30);
