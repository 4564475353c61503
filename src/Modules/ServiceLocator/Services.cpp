/*
 * Keeps one table of services by registered type, behind templates that cast its untyped pointers
 * back. Setting, replacing and removing all go through Register, and lookups through Find, which
 * gives null once a registered component is destroyed. Shutdown empties the table.
 */
#include "Modules/ServiceLocator/Services.h"

#include <fmt/format.h>

#include <algorithm>
#include <typeindex>
#include <unordered_map>

#include "Engine/Core/Runtime.h"
#include "Engine/Core/TypeName.h"

namespace Tandwick::Services::Detail {
namespace {

struct Entry {
    bool IsAlive() const {
        const EngineObject* object = EngineObject::Lookup(engineObject);
        // A default id marks a service that is no engine object, so it counts as alive while
        // registered.
        return engineObject == ObjectId{} || (object && !object->IsDestroyed());
    }

    void* service = nullptr;
    std::shared_ptr<const void> owner;
    ObjectId engineObject;
    int order = 0;
};

struct Registry final : System {
    /// Last first, so that a dying service still finds those it was built on.
    void OnShutdown() override {
        // Each node leaves the map before its service is destroyed, so lookups from that
        // destructor meet an intact map.
        while (!entries.empty()) {
            const auto last = std::ranges::max_element(entries, {}, [](const auto& item) { return item.second.order; });
            const auto dying = entries.extract(last);
        }
    }

    std::unordered_map<std::type_index, Entry> entries;
    int registered = 0;
};

}  // namespace

void Register(const std::type_info& key, void* service, std::shared_ptr<const void> owner, ObjectId engineObject) {
    Registry& registry = Runtime::Get<Registry>();
    // The old node lives until the return, so its service dies after the new one is in place.
    const auto replaced = registry.entries.extract(key);
    if (service) {
        registry.entries.emplace(key, Entry{service, std::move(owner), engineObject, registry.registered++});
    }
}

void* Find(const std::type_info& key) {
    const Registry* registry = Runtime::Find<Registry>();
    if (!registry) {
        return nullptr;
    }
    const auto found = registry->entries.find(key);
    return found != registry->entries.end() && found->second.IsAlive() ? found->second.service : nullptr;
}

void ThrowMissing(const std::type_info& key) {
    throw std::logic_error(fmt::format("No service is registered as {}", TypeName(key)));
}

}  // namespace Tandwick::Services::Detail
