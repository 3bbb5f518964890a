// Readable class names (without namespaces) for objects the engine names after their type.
#pragma once

#include <string>
#include <typeinfo>

namespace engine {

std::string DemangledTypeName(const std::type_info& type);

template <typename T>
std::string TypeName() {
    return DemangledTypeName(typeid(T));
}

}  // namespace engine
