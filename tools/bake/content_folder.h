// Brings a content folder up to date.
#pragma once

#include <vector>

#include "jobs.h"

namespace Bake {

// Does the jobs whose sources changed, removes what no job makes any more, and returns how many it did.
// A job that fails does not stop the others: all the errors are thrown together at the end.
int UpdateContentFolder(const Path& content, const std::vector<Job>& jobs);

}  // namespace Bake
