#pragma once

#include <typeindex>
#include <unordered_map>

#include "Modules/EventBus/IEventBus.h"

namespace Tandwick {

/// The event bus: one signal for each type of event. Posting allocates nothing.
class DefaultEventBus final : public IEventBus {
public:
    /// A handler's exception is logged and delivery goes on, unless it is to be thrown at the poster.
    explicit DefaultEventBus(bool throwSubscriberExceptions = false)
        : m_throwSubscriberExceptions(throwSubscriberExceptions) {}

private:
    Subscription Connect(const std::type_info& eventType, std::function<void(const void*)> handler) override;
    void Deliver(const std::type_info& eventType, const void* event) override;

    bool m_throwSubscriberExceptions;
    std::unordered_map<std::type_index, Signal<const void*>> m_subscriptions;
};

}  // namespace Tandwick
