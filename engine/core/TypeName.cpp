/*
 * Turns a type's mangled name into its bare class name, falling back to the raw name when
 * demangling fails.
 */
#include "engine/core/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace engine {

std::string DemangledTypeName(const std::type_info& type) {
    int status = 0;
    // The demangler allocates its result with malloc, hence free as the deleter.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    // Drop template arguments' noise and namespaces: "a::b::Name" -> "Name".
    auto templateStart = name.find('<');
    // Cut before searching for "::", so "a::Box<b::Item>" gives "Box", not "Item>".
    std::string head = name.substr(0, templateStart);
    auto lastColon = head.rfind("::");
    if (lastColon != std::string::npos) head = head.substr(lastColon + 2);
    return head;
}

}  // namespace engine
