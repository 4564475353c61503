#pragma once

#include "Engine/Scene/Component.h"
#include "Modules/EventBus/IEventBus.h"
#include "Modules/ServiceLocator/Services.h"

/// Short ways to the registered event bus.
namespace Tandwick::EventBus {

template <class Event>
void Post(const Event& someEvent) {
    Services::Get<IEventBus>().Post(someEvent);
}

/// The handler, which may leave out the event parameter, is called for as long as the subscription is kept.
template <class Event, class Handler>
Subscription Subscribe(Handler handler) {
    if constexpr (std::invocable<Handler&, const Event&>) {
        return Services::Get<IEventBus>().Subscribe<Event>(std::move(handler));
    } else {
        return Subscribe<Event>([handler = std::move(handler)](const Event&) mutable { handler(); });
    }
}

/// Subscribes a method to the type of event that it takes.
template <class Owner, class Base, class Event>
Subscription Subscribe(Owner& owner, void (Base::*method)(const Event&)) {
    return Subscribe<Event>(std::bind_front(method, &owner));
}

/// For OnEnable: subscribes a method or a lambda until the component is disabled.
template <class Event, std::derived_from<Component> Owner, class Handler>
void Listen(Owner& owner, Handler handler) {
    if constexpr (std::is_member_function_pointer_v<Handler>) {
        Listen<Event>(owner, std::bind_front(handler, &owner));
    } else {
        owner.WhileEnabled().Keep(Subscribe<Event>(std::move(handler)));
    }
}

/// The same for a method whose parameter tells the type of event.
template <std::derived_from<Component> Owner, class Base, class Event>
void Listen(Owner& owner, void (Base::*method)(const Event&)) {
    owner.WhileEnabled().Keep(Subscribe(owner, method));
}

}  // namespace Tandwick::EventBus
