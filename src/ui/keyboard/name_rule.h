// What a typed name may look like.
#pragma once

#include <string>
#include <string_view>

namespace Orvia {

// Capitalised words of letters, with single spaces and one apostrophe at most: "mary  ann2" is "Mary Ann".
std::string CleanName(std::string_view typed);

}  // namespace Orvia
