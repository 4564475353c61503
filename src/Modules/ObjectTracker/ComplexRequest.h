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
requires(sizeof...(Required) >= 1 && sizeof...(Required) <= 4) class ComplexRequest {
    static constexpr std::size_t kRequired = sizeof...(Required);
    static constexpr std::size_t kExcluded = 2;

public:
    /// The component of one scene object, or its components in the order of the types.
    using Match = std::conditional_t<kRequired == 1, Ref<std::tuple_element_t<0, std::tuple<Required...>>>,
                                     std::tuple<Ref<Required>...>>;

    /// Locks every pool of the request. It walks the smallest required one and looks its objects up in the others.
    class Iterator {
    public:
        explicit Iterator(const ComplexRequest& request) : m_request(request) {
            for (std::size_t i = 0; i < m_locks.size(); ++i) {
                m_locks[i] =
                    ObjectsPool::Lock(i < kRequired ? request.m_required[i] : request.m_excluded[i - kRequired]);
            }
            m_driver = request.DrivingPool();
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

    /// Excludes one type, in place of the first exclusion, or two. A type that no component of was ever tracked
    /// takes no place, since nothing can carry it. Changes this request and returns it.
    template <class... Excluded>
    requires(sizeof...(Excluded) >= 1 && sizeof...(Excluded) <= kExcluded) ComplexRequest Not() {
        const std::array pools{ObjectTracker::FindPoolOf<Excluded>()...};
        if (pools[0]) {
            m_excluded[0] = pools[0];
        }
        if constexpr (sizeof...(Excluded) == 2) {
            if (pools[1]) {
                m_excluded[m_excluded[0] ? 1 : 0] = pools[1];
            }
        }
        return *this;
    }

    Iterator begin() const { return Iterator(*this); }
    std::default_sentinel_t end() const { return {}; }

    bool Exists() const { return begin() != end(); }

    /// The first match, or empty handles.
    Match GetAny() const {
        const Iterator first = begin();
        return first == end() ? Match() : *first;
    }

    /// Whether there is a match, given in `value`; empty handles otherwise.
    bool TryGetAny(Match& value) const {
        const Iterator first = begin();
        value = first == end() ? Match() : *first;
        return first != end();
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
        list.reserve(DrivingPool()->objects().size());
        for (const Match& match : *this) {
            list.push_back(match);
        }
        return list;
    }

private:
    /// The smallest required pool; on a tie the earlier type's.
    const ObjectsPool* DrivingPool() const {
        return std::ranges::min(m_required, {}, [](const ObjectsPool* pool) { return pool->objects().size(); });
    }

    static ObjectsPool* PoolOrEmpty(ObjectsPool* pool) { return pool ? pool : &ObjectTracker::EmptyPool(); }

    std::array<ObjectsPool*, kRequired> m_required{PoolOrEmpty(ObjectTracker::FindPoolOf<Required>())...};
    std::array<ObjectsPool*, kExcluded> m_excluded{};
};

namespace ObjectTracker {

/// The objects that carry one to four types.
template <class First, class... Others>
requires(sizeof...(Others) < 4) ComplexRequest<First, Others...> With() {
    return {};
}

}  // namespace ObjectTracker
}  // namespace Tandwick
