#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <tuple>

#include "Modules/ObjectTracker/ObjectTracker.h"

namespace Tandwick {

/// The scene objects that carry a tracked component of every `Required` type and none of an excluded one. It is a
/// range: `for (auto [hook, rope] : ObjectTracker::With<Hook, Rope>().Not<Ghost>())`. Components that are switched
/// off match too.
template <class... Required>
class ComplexRequest {
    static constexpr std::size_t kRequired = sizeof...(Required);
    static constexpr std::size_t kExcluded = 2;

public:
    /// The components of one scene object, in the order of the types.
    using Match = std::tuple<Ref<Required>...>;

    /// Locks every pool of the request. It walks the smallest required one and looks its objects up in the others.
    class Iterator {
    public:
        explicit Iterator(const ComplexRequest& request) : m_request(request) {
            for (std::size_t i = 0; i < m_locks.size(); ++i) {
                m_locks[i] =
                    ObjectsPool::Lock(i < kRequired ? request.m_required[i] : request.m_excluded[i - kRequired]);
            }
            m_driver = std::ranges::min(request.m_required, {}, [](auto* pool) { return pool->objects().size(); });
            ++*this;
        }

        const Match& operator*() const { return *m_match; }
        bool operator==(std::default_sentinel_t) const { return !m_match; }

        Iterator& operator++() {
            m_match.reset();
            while (!m_match && m_next < m_driver->objects().size()) {
                if (Component* candidate = m_driver->objects()[m_next++].Get()) {
                    m_match = Test(*candidate, std::index_sequence_for<Required...>());
                }
            }
            return *this;
        }

    private:
        template <std::size_t... Index>
        std::optional<Match> Test(Component& candidate, std::index_sequence<Index...>) const {
            const auto findIn = [&](const ObjectsPool* pool) {
                return pool ? pool->FindOn(candidate.Object()) : nullptr;
            };
            const std::array found{m_request.m_required[Index] == m_driver ? &candidate
                                                                           : findIn(m_request.m_required[Index])...};
            if (!(found[Index] && ...) || std::ranges::any_of(m_request.m_excluded, findIn)) {
                return std::nullopt;
            }
            return Match(static_cast<Required*>(found[Index])...);
        }

        ComplexRequest m_request;
        std::array<ObjectsPool::Lock, kRequired + kExcluded> m_locks;
        const ObjectsPool* m_driver = nullptr;
        std::size_t m_next = 0;
        std::optional<Match> m_match;
    };

    /// The same request with one or two exclusions, which replace earlier ones in the same places.
    template <class... Excluded>
    requires(sizeof...(Excluded) <= kExcluded) ComplexRequest Not()
    const {
        ComplexRequest request = *this;
        std::ranges::copy(std::array{&ObjectTracker::PoolOf<Excluded>()...}, request.m_excluded.begin());
        return request;
    }

    Iterator begin() const { return Iterator(*this); }
    std::default_sentinel_t end() const { return {}; }

    bool Exists() const { return begin() != end(); }

    /// The first match, or empty handles.
    Match GetAny() const {
        const Iterator first = begin();
        return first == end() ? Match() : *first;
    }

    int Count() const {
        int count = 0;
        for (Iterator match = begin(); match != end(); ++match) {
            ++count;
        }
        return count;
    }

    std::vector<Match> ToList() const {
        std::vector<Match> list;
        for (const Match& match : *this) {
            list.push_back(match);
        }
        return list;
    }

private:
    std::array<ObjectsPool*, kRequired> m_required{&ObjectTracker::PoolOf<Required>()...};
    std::array<ObjectsPool*, kExcluded> m_excluded{};
};

namespace ObjectTracker {

template <class First, class... Others>
ComplexRequest<First, Others...> With() {
    return {};
}

}  // namespace ObjectTracker
}  // namespace Tandwick
