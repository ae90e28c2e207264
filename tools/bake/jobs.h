// The bake as a list of jobs, each of which makes some files from some sources.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "support/files.h"

namespace Bake {

struct Job {
  std::string name;
  std::string hash;  // Of everything that the result depends on.
  std::function<std::vector<File>()> make;
};

std::vector<Job> ListJobs(const Path& assets);

}  // namespace Bake
