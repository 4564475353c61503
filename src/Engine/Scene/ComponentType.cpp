#include "Engine/Scene/ComponentType.h"

#include <map>
#include <typeindex>
#include <unordered_map>

#include "Engine/Core/TypeName.h"
#include "Engine/Scene/Component.h"

namespace Tandwick {
namespace {

struct Registry {
    std::map<std::string_view, ComponentType> byName;
    std::unordered_map<std::type_index, const ComponentType*> byId;
    std::unordered_map<std::type_index, std::uint32_t> classIndices;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

}  // namespace

bool ComponentType::Add(const std::type_info& id, ComponentType type) {
    const std::string_view name = type.m_name;
    const auto [entry, isNew] = TheRegistry().byName.emplace(name, std::move(type));
    if (!isNew) {
        throw std::logic_error(fmt::format("Two components are named {}", name));
    }
    TheRegistry().byId.emplace(id, &entry->second);
    ClassIndexOf(id);
    return true;
}

const ComponentType* ComponentType::Find(std::string_view name) {
    const auto entry = TheRegistry().byName.find(name);
    return entry == TheRegistry().byName.end() ? nullptr : &entry->second;
}

const ComponentType* ComponentType::Find(const Component& component) {
    const auto entry = TheRegistry().byId.find(typeid(component));
    return entry == TheRegistry().byId.end() ? nullptr : entry->second;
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
    auto& indices = TheRegistry().classIndices;
    return indices.try_emplace(id, static_cast<std::uint32_t>(indices.size())).first->second;
}

std::unique_ptr<Component> ComponentType::Create() const {
    return std::unique_ptr<Component>(m_create());
}

FieldList ComponentType::FieldsOf(Component& component) const {
    constexpr std::size_t kUsualFieldCount = 16;
    FieldList fields;
    fields.reserve(kUsualFieldCount);
    m_listFields(component, fields);
    return fields;
}

const Method* ComponentType::FindMethod(std::string_view name) const {
    // From the back, so that a class's own method hides its base's.
    const auto method = std::ranges::find(m_methods.rbegin(), m_methods.rend(), name, &Method::name);
    return method == m_methods.rend() ? nullptr : &*method;
}

}  // namespace Tandwick
