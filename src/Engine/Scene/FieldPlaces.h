#pragma once

#include <cstddef>
#include <span>
#include <string_view>

namespace Tandwick {

class Component;
class ComponentType;
struct ValueType;

/// A field that a component class lists, as the distance of its value from the component. A class lists its own
/// members, the same ones for each of its components, so one listing serves them all.
struct FieldPlace {
    std::string_view name;
    std::ptrdiff_t offset;
    const ValueType* type;

    void* In(Component& component) const { return reinterpret_cast<std::byte*>(&component) + offset; }
    const void* In(const Component& component) const { return reinterpret_cast<const std::byte*>(&component) + offset; }
};

/// The fields of `component`'s class, which is `type`, learnt from the first of its components that is asked about.
std::span<const FieldPlace> FieldPlacesOf(const ComponentType& type, Component& component);

}  // namespace Tandwick
