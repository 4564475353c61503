#pragma once

#include <algorithm>
#include <vector>

#include "Modules/Utility/Sequences.h"

/// The steps that the rules and merges of the saved records are made of.
namespace Tandwick::Merging {

inline void RaiseTo(int& value, int least) {
    value = std::max(value, least);
}

/// Appends the items that the list lacks, in their order.
template <class T, class Items>
void Unite(std::vector<T>& list, const Items& items) {
    for (const T& item : items) {
        AddUnique(list, item);
    }
}

}  // namespace Tandwick::Merging
