#pragma once

#include <functional>
#include <stdexcept>
#include <typeinfo>

#include "Engine/Core/Signal.h"

namespace Tandwick {

/// Carries events between parts of the game that do not know each other. An event is a small struct, defined by the
/// feature that posts it, and reaches only the handlers of exactly its type.
class IEventBus {
public:
    virtual ~IEventBus() = default;

    template <class Event>
    Subscription Subscribe(std::function<void(const Event&)> subscriptionHandler) {
        if (!subscriptionHandler) {
            throw std::invalid_argument("subscriptionHandler");
        }
        return Connect(typeid(Event), [handler = std::move(subscriptionHandler)](const void* event) {
            handler(*static_cast<const Event*>(event));
        });
    }

    /// Calls the handlers at once, in the order they subscribed. They may post, subscribe and unsubscribe in turn.
    template <class Event>
    void Post(const Event& someEvent) {
        Deliver(typeid(Event), &someEvent);
    }

private:
    virtual Subscription Connect(const std::type_info& eventType, std::function<void(const void*)> handler) = 0;
    virtual void Deliver(const std::type_info& eventType, const void* event) = 0;
};

}  // namespace Tandwick
