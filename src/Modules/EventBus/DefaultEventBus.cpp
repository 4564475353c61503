/*
 * Keeps a signal for each event type, made at its first subscription, and emits posted events
 * through it.
 */
#include "Modules/EventBus/DefaultEventBus.h"

#include "Engine/Core/Log.h"

namespace Tandwick {

Subscription DefaultEventBus::Connect(const std::type_info& eventType, std::function<void(const void*)> handler) {
    Signal<const void*>& signal = m_subscriptions[eventType];
    if (m_throwSubscriberExceptions) {
        return signal.Connect(std::move(handler));
    }
    // Each handler is wrapped by itself, so that one that throws does not keep the event from the
    // rest.
    return signal.Connect([handler = std::move(handler)](const void* event) {
        LogExceptions("an event handler", [&] { handler(event); });
    });
}

void DefaultEventBus::Deliver(const std::type_info& eventType, const void* event) {
    // Looks up without inserting, so posting an event that nobody subscribed to adds no signal.
    if (const auto found = m_subscriptions.find(eventType); found != m_subscriptions.end()) {
        found->second.Emit(event);
    }
}

}  // namespace Tandwick
