// How the tools print JSON: indented by two, and text that is not UTF-8 (a damaged preference,
// a data directory's path) shown with replacement characters instead of stopping the tool.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace brimvale {

inline std::string ToolJsonText(const nlohmann::ordered_json& value) {
    return value.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace brimvale
