#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Tandwick {

/// Keeps a handler connected for as long as it lives. It may outlive what it is connected to.
class [[nodiscard]] Subscription {
public:
    /// What a subscription shares with the source that calls the handler.
    struct Link {
        bool connected = true;
    };

    Subscription() = default;
    explicit Subscription(std::weak_ptr<Link> link) : m_link(std::move(link)) {}
    Subscription(Subscription&&) = default;
    ~Subscription() { Unsubscribe(); }

    Subscription& operator=(Subscription&& other) noexcept {
        Unsubscribe();
        m_link = std::move(other.m_link);
        return *this;
    }

    /// Takes effect at once, also within a delivery. Says whether the handler was still connected.
    bool Unsubscribe() {
        const auto link = std::exchange(m_link, {}).lock();
        return link && std::exchange(link->connected, false);
    }

    bool IsConnected() const {
        const auto link = m_link.lock();
        return link && link->connected;
    }

private:
    std::weak_ptr<Link> m_link;
};

/// Calls its handlers in the order they were connected. One connected during a call waits for the next call.
/// Handlers belong to one signal: a copy starts with none.
template <class... Args>
class Signal {
public:
    using Handler = std::function<void(Args...)>;

    Signal() = default;
    Signal(const Signal&) {}
    Signal& operator=(const Signal&) { return *this; }

    Subscription Connect(Handler handler) {
        auto slots = m_slots ? std::make_shared<Slots>(*m_slots) : std::make_shared<Slots>();
        std::erase_if(*slots, [](const auto& slot) { return !slot->connected; });
        slots->push_back(std::make_shared<Slot>(Slot{{}, std::move(handler)}));
        m_slots = slots;
        return Subscription(slots->back());
    }

    /// Connects a function, or a method of `owner`, for as long as `owner` (a component or a Scope) lives.
    template <class Owner, class Function>
    void Connect(Owner& owner, Function function) {
        if constexpr (std::is_member_function_pointer_v<Function>) {
            owner.Keep(Connect(std::bind_front(function, &owner)));
        } else {
            owner.Keep(Connect(std::move(function)));
        }
    }

    /// A handler may destroy the signal.
    void Emit(Args... args) const {
        if (const auto slots = m_slots) {
            for (const auto& slot : *slots) {
                if (slot->connected) {
                    slot->handler(args...);
                }
            }
        }
    }

    void DisconnectAll() {
        if (const auto slots = std::exchange(m_slots, nullptr)) {
            for (const auto& slot : *slots) {
                slot->connected = false;
            }
        }
    }

private:
    struct Slot : Subscription::Link {
        Handler handler;
    };
    using Slots = std::vector<std::shared_ptr<Slot>>;

    /// Replaced, never changed, so that a call in progress keeps its own list without copying it.
    std::shared_ptr<const Slots> m_slots;
};

}  // namespace Tandwick
