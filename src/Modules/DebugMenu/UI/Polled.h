#pragma once

#include <concepts>
#include <functional>
#include <string>
#include <type_traits>

namespace Tandwick {

/// What a widget shows: a value of its own, or a getter that it asks in every frame and takes as the truth.
template <class T>
class Polled {
public:
    Polled() = default;

    template <class Source>
    requires std::is_invocable_r_v<T, Source> || std::convertible_to<Source, T> Polled(Source source) {
        if constexpr (std::is_invocable_r_v<T, Source>) {
            m_getter = std::move(source);
        } else {
            m_value = std::move(source);
        }
    }

    bool IsBound() const { return m_getter != nullptr; }
    T Get() const { return m_getter ? m_getter() : m_value; }
    /// Means nothing to one that is bound.
    void Store(T value) { m_value = std::move(value); }

private:
    T m_value{};
    std::function<T()> m_getter;
};

template <class Source>
struct PolledTypeOf {
    using Type = std::conditional_t<std::convertible_to<Source, const char*>, std::string, Source>;
};

template <std::invocable Source>
struct PolledTypeOf<Source> {
    using Type = std::decay_t<std::invoke_result_t<Source>>;
};

/// The type of a value, or of what a getter gives.
template <class Source>
using PolledType = typename PolledTypeOf<Source>::Type;

}  // namespace Tandwick
