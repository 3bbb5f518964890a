// A stored preference: an integer, a float or a text, as the preference API writes it.
#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace engine {

using PrefValue = std::variant<std::int32_t, float, std::string>;

}  // namespace engine
