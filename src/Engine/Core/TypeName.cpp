/*
 * Turns a type's mangled name into a readable one, cutting the namespace prefixes wherever they
 * occur, also within template arguments.
 */
#include "Engine/Core/TypeName.h"

#include <boost/core/demangle.hpp>
#include <string_view>

namespace Tandwick {

std::string TypeName(const std::type_info& type) {
    std::string name = boost::core::demangle(type.name());
    for (const std::string_view noise : {"Tandwick::", "(anonymous namespace)::"}) {
        for (auto at = name.find(noise); at != std::string::npos; at = name.find(noise, at)) {
            name.erase(at, noise.size());
        }
    }
    return name;
}

}  // namespace Tandwick
