#pragma once

#include <algorithm>
#include <functional>
#include <iterator>
#include <memory>
#include <ranges>
#include <vector>

#include "Engine/Core/Random.h"

/// What the game needs of lists beyond <algorithm>. Random picks draw from a shared stream, gameplay unless named.
namespace Tandwick {

namespace Detail {

/// The first element whose key beats every earlier one's. Each key is taken once, in order, so a key that counts or
/// draws sees each element once.
template <class Range, class Key, class Beats>
std::ranges::range_value_t<Range> BestBy(Range&& range, Key& key, Beats beats) {
    using Value = std::ranges::range_value_t<Range>;
    auto element = std::ranges::begin(range);
    const auto end = std::ranges::end(range);
    if (element == end) {
        return Value{};
    }
    Value best = *element;
    auto bestKey = std::invoke(key, best);
    for (++element; element != end; ++element) {
        auto candidateKey = std::invoke(key, *element);
        if (beats(candidateKey, bestKey)) {
            best = *element;
            bestKey = std::move(candidateKey);
        }
    }
    return best;
}

}  // namespace Detail

/// The first element with the greatest key, or a default value when there is none.
template <std::ranges::input_range Range, class Key>
std::ranges::range_value_t<Range> MaxBy(Range&& range, Key key) {
    return Detail::BestBy(range, key, std::ranges::greater{});
}

/// The first element with the smallest key, or a default value when there is none. False is smaller than true.
template <std::ranges::input_range Range, class Key>
std::ranges::range_value_t<Range> MinBy(Range&& range, Key key) {
    return Detail::BestBy(range, key, std::ranges::less{});
}

/// -1 when no element matches.
template <std::ranges::random_access_range List, class Predicate>
int FindIndex(const List& list, Predicate matches) {
    const auto found = std::ranges::find_if(list, matches);
    return found == std::ranges::end(list) ? -1 : static_cast<int>(found - std::ranges::begin(list));
}

/// -1 when no element matches.
template <std::ranges::random_access_range List, class Predicate>
int FindLastIndex(const List& list, Predicate matches) {
    const auto found = std::ranges::find_if(std::rbegin(list), std::rend(list), matches);
    return static_cast<int>(std::rend(list) - found) - 1;
}

template <std::ranges::input_range Range, class T>
bool Contains(const Range& range, const T& item) {
    return std::find(std::ranges::begin(range), std::ranges::end(range), item) != std::ranges::end(range);
}

/// Appends an item unless the list has it, and says whether it did.
template <class T>
bool AddUnique(std::vector<T>& list, std::type_identity_t<T> item) {
    if (Contains(list, item)) {
        return false;
    }
    list.push_back(std::move(item));
    return true;
}

/// The element at an index, or the first or last for an index outside the list, which must not be empty.
template <std::ranges::random_access_range List>
decltype(auto) ClampedAt(List& list, int index) {
    return list[std::clamp(index, 0, static_cast<int>(std::ssize(list)) - 1)];
}

template <std::ranges::sized_range List>
int GetRandomIndex(const List& list, RandomStream stream = RandomStream::Gameplay) {
    return Random::Range(0, static_cast<int>(std::ssize(list)), stream);
}

/// A random element, or a default value when there is none.
template <std::ranges::random_access_range List>
std::ranges::range_value_t<List> TakeRandom(const List& list, RandomStream stream = RandomStream::Gameplay) {
    return std::empty(list) ? std::ranges::range_value_t<List>{} : list[GetRandomIndex(list, stream)];
}

/// Removes a random element and returns it, or a default value when there is none.
template <class T>
T CutRandom(std::vector<T>& list, RandomStream stream = RandomStream::Gameplay) {
    if (list.empty()) {
        return T{};
    }
    const auto chosen = list.begin() + GetRandomIndex(list, stream);
    T item = std::move(*chosen);
    list.erase(chosen);
    return item;
}

/// Unlike std::shuffle, gives the same order for the same seed with every standard library.
template <std::ranges::random_access_range List>
void ShuffleInPlace(List& list, RandomStream stream = RandomStream::Gameplay) {
    for (int i = static_cast<int>(std::ssize(list)) - 1; i > 0; --i) {
        std::ranges::swap(list[i], list[Random::Range(0, i + 1, stream)]);
    }
}

/// A list in random order, drawn as it is walked: ShuffleInPlace's draws, one for each element taken, with each
/// element handed out as soon as its place is drawn. So a walk that stops early leaves the later draws of the stream
/// to whoever comes next. A walk to the end leaves the list in the reverse of the order walked; every walk shuffles
/// anew.
template <class T>
class LazyShuffle {
public:
    class Iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = T*;
        using reference = T&;

        Iterator() = default;
        Iterator(std::vector<T>& list, RandomStream stream)
            : m_list(&list), m_stream(stream), m_last(std::ssize(list) - 1) {
            Draw();
        }

        T& operator*() const { return (*m_list)[m_drawn]; }
        T* operator->() const { return &**this; }
        bool operator==(const Iterator& other) const { return m_last == other.m_last; }

        Iterator& operator++() {
            // The place of the element just handed out is taken for good: it moves past the ones still to draw.
            std::swap((*m_list)[m_last], (*m_list)[m_drawn]);
            --m_last;
            Draw();
            return *this;
        }
        void operator++(int) { ++*this; }

    private:
        void Draw() { m_drawn = m_last > 0 ? Random::Range(0, static_cast<int>(m_last) + 1, m_stream) : 0; }

        std::vector<T>* m_list = nullptr;
        RandomStream m_stream = RandomStream::Gameplay;
        std::ptrdiff_t m_last = -1;  // the last index still to draw from; -1 once all are out
        std::ptrdiff_t m_drawn = 0;
    };

    LazyShuffle(std::shared_ptr<std::vector<T>> list, RandomStream stream)
        : m_list(std::move(list)), m_stream(stream) {}

    Iterator begin() const { return Iterator(*m_list, m_stream); }
    Iterator end() const { return {}; }

    /// Walks it to the end.
    operator std::vector<T>() const { return std::vector<T>(begin(), end()); }

private:
    std::shared_ptr<std::vector<T>> m_list;
    RandomStream m_stream;
};

/// A copy of the source in random order, drawn as it is walked. The source stays as it is.
template <std::ranges::input_range Range>
LazyShuffle<std::ranges::range_value_t<Range>> Shuffle(Range&& source, RandomStream stream = RandomStream::Gameplay) {
    auto copy = std::make_shared<std::vector<std::ranges::range_value_t<Range>>>();
    std::ranges::copy(source, std::back_inserter(*copy));
    return {std::move(copy), stream};
}

/// A copy of the source in random order, with every draw made at once, in ShuffleInPlace's order. Whatever part of
/// it a caller walks, the stream is left in the same place, as a simulation that replays recorded plays needs.
template <std::ranges::input_range Range>
std::vector<std::ranges::range_value_t<Range>> ShuffledCopy(Range&& source,
                                                            RandomStream stream = RandomStream::Gameplay) {
    std::vector<std::ranges::range_value_t<Range>> copy;
    std::ranges::copy(source, std::back_inserter(copy));
    ShuffleInPlace(copy, stream);
    return copy;
}

/// The list itself in random order, drawn as it is walked, which reorders the list; it must outlive the walk.
template <class T>
LazyShuffle<T> ShuffleModifying(std::vector<T>& list, RandomStream stream = RandomStream::Gameplay) {
    return {std::shared_ptr<std::vector<T>>(std::shared_ptr<void>(), &list), stream};
}

}  // namespace Tandwick
