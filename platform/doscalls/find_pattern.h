#pragma once
// Wildcard patterns the way DOS matches them: against the 8 + 3 fields of a name.
#include <string_view>

namespace vx {

// `pattern` and `name` are upper case. '?' matches any character or none at the end of a
// field, '*' fills the rest of its field with '?'. A pattern without a dot that ends in '*'
// matches any extension. "." and ".." are matched only by a pattern that matches everything
// or that names them.
bool matchesDosPattern(std::string_view pattern, std::string_view name);

}  // namespace vx
