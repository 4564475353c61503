#include "Engine/Scene/ComponentType.h"

#include <array>
#include <map>
#include <optional>
#include <typeindex>
#include <unordered_map>

#include "Engine/Core/TypeName.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/FieldPlaces.h"

namespace Tandwick {
namespace {

using ListFunction = void (*)(Component&, FieldList&);

/// What is known of a class of component, by its class index.
struct ClassInfo {
    /// Null for a class that was never registered.
    const ComponentType* type = nullptr;
    ListFunction listFields = nullptr;
    /// Learnt from its first component that is asked about.
    std::optional<std::vector<FieldPlace>> fields;
};

/// Class indices of recent lookups, by the address of the class's type information, which is quicker to compare than
/// the name that a type_index hashes and compares. A class may have more than one such address, and any of them finds
/// its index in the registry when its place here has been taken.
class RecentClasses {
public:
    std::optional<std::uint32_t> Find(const std::type_info& id) const {
        const Entry& entry = m_entries[PlaceOf(id)];
        return entry.id == &id ? std::optional(entry.index) : std::nullopt;
    }

    void Remember(const std::type_info& id, std::uint32_t index) { m_entries[PlaceOf(id)] = {&id, index}; }

private:
    static constexpr int kPlaceBits = 12;

    struct Entry {
        const std::type_info* id = nullptr;
        std::uint32_t index = 0;
    };

    static std::size_t PlaceOf(const std::type_info& id) {
        constexpr std::uint64_t kSpread = 0x9E3779B97F4A7C15u;
        return static_cast<std::size_t>((reinterpret_cast<std::uintptr_t>(&id) * kSpread) >> (64 - kPlaceBits));
    }

    std::array<Entry, std::size_t{1} << kPlaceBits> m_entries{};
};

struct Registry {
    std::map<std::string_view, ComponentType> byName;
    std::unordered_map<std::type_index, std::uint32_t> classIndices;
    RecentClasses recentClasses;
    std::vector<ClassInfo> classes;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

/// Null for a class that has no index yet.
ClassInfo* FindClass(const Component& component) {
    Registry& registry = TheRegistry();
    if (component.ClassIndex() != Component::kUnattached) {
        return &registry.classes[component.ClassIndex()];
    }
    const auto entry = registry.classIndices.find(typeid(component));
    return entry == registry.classIndices.end() ? nullptr : &registry.classes[entry->second];
}

}  // namespace

bool ComponentType::Add(const std::type_info& id, ComponentType type) {
    const std::string_view name = type.m_name;
    const auto [entry, isNew] = TheRegistry().byName.emplace(name, std::move(type));
    if (!isNew) {
        throw std::logic_error(fmt::format("Two components are named {}", name));
    }
    ClassInfo& info = TheRegistry().classes[ClassIndexOf(id)];
    info.type = &entry->second;
    info.listFields = entry->second.m_listFields;
    return true;
}

const ComponentType* ComponentType::Find(std::string_view name) {
    const auto entry = TheRegistry().byName.find(name);
    return entry == TheRegistry().byName.end() ? nullptr : &entry->second;
}

const ComponentType* ComponentType::Find(const Component& component) {
    const ClassInfo* info = FindClass(component);
    return info ? info->type : nullptr;
}

const ComponentType& ComponentType::Of(const Component& component) {
    if (const ComponentType* type = Find(component)) {
        return *type;
    }
    throw std::logic_error(fmt::format("{} lacks a REGISTER_COMPONENT", TypeName(typeid(component))));
}

std::vector<std::string_view> ComponentType::AllNames() {
    const auto names = std::views::keys(TheRegistry().byName);
    return {names.begin(), names.end()};
}

std::uint32_t ComponentType::ClassIndexOf(const std::type_info& id) {
    Registry& registry = TheRegistry();
    if (const std::optional<std::uint32_t> recent = registry.recentClasses.Find(id)) {
        return *recent;
    }
    const auto [entry, isNew] =
        registry.classIndices.try_emplace(id, static_cast<std::uint32_t>(registry.classes.size()));
    if (isNew) {
        registry.classes.emplace_back();
    }
    registry.recentClasses.Remember(id, entry->second);
    return entry->second;
}

std::unique_ptr<Component> ComponentType::Create() const {
    return std::unique_ptr<Component>(m_create());
}

FieldList ComponentType::FieldsOf(Component& component) const {
    const std::span<const FieldPlace> places = FieldPlacesOf(*this, component);
    FieldList fields;
    fields.reserve(places.size());
    for (const FieldPlace& place : places) {
        fields.push_back({place.name, place.In(component), place.type});
    }
    return fields;
}

const Method* ComponentType::FindMethod(std::string_view name) const {
    // From the back, so that a class's own method hides its base's.
    const auto method = std::ranges::find(m_methods.rbegin(), m_methods.rend(), name, &Method::name);
    return method == m_methods.rend() ? nullptr : &*method;
}

std::span<const FieldPlace> FieldPlacesOf(const ComponentType& type, Component& component) {
    ClassInfo* info = FindClass(component);
    if (!info || info->type != &type) {
        throw std::logic_error(fmt::format("{} is no {}", TypeName(typeid(component)), type.Name()));
    }
    if (!info->fields) {
        FieldList listed;
        info->listFields(component, listed);
        const auto* start = reinterpret_cast<const std::byte*>(&component);
        info->fields.emplace();
        for (const Field& field : listed) {
            info->fields->push_back({field.name, static_cast<const std::byte*>(field.value) - start, field.type});
        }
    }
    return *info->fields;
}

}  // namespace Tandwick
