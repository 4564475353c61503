#pragma once

#include <algorithm>
#include <iterator>
#include <ranges>
#include <vector>

#include "Engine/Core/Random.h"

/// What the game needs of lists beyond <algorithm>. Random picks draw from a shared stream, gameplay unless named.
namespace Tandwick {

/// The first element with the greatest key, or a default value when there is none.
template <std::ranges::forward_range Range, class Key>
std::ranges::range_value_t<Range> MaxBy(Range&& range, Key key) {
    const auto best = std::ranges::max_element(range, {}, key);
    return best == std::ranges::end(range) ? std::ranges::range_value_t<Range>{} : *best;
}

/// The first element with the smallest key, or a default value when there is none.
template <std::ranges::forward_range Range, class Key>
std::ranges::range_value_t<Range> MinBy(Range&& range, Key key) {
    const auto best = std::ranges::min_element(range, {}, key);
    return best == std::ranges::end(range) ? std::ranges::range_value_t<Range>{} : *best;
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

/// A shuffled copy.
template <std::ranges::input_range Range>
std::vector<std::ranges::range_value_t<Range>> Shuffle(Range&& source, RandomStream stream = RandomStream::Gameplay) {
    std::vector<std::ranges::range_value_t<Range>> copy;
    std::ranges::copy(source, std::back_inserter(copy));
    ShuffleInPlace(copy, stream);
    return copy;
}

}  // namespace Tandwick
