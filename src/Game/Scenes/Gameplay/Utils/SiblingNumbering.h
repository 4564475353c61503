#pragma once

#include <algorithm>
#include <vector>

#include "Modules/ObjectTracker/ObjectTracker.h"

namespace Tandwick {

/// Numbers the tracked elements of a type that `needsId` picks, in the order of their objects' places among their
/// siblings, from `firstId` on, and returns the id after the last. Elements of different parents at the same place
/// keep the tracker's order. A template thus numbers its stars and ropes alike on every play, which lets the ids kept
/// in the progress and in a recorded hint find their element again.
template <class Element, class Filter>
int NumberInSiblingOrder(int Element::*id, int firstId, Filter needsId) {
    std::vector<Element*> elements;
    for (Element& element : ObjectTracker::Get<Element>()) {
        if (needsId(element)) {
            elements.push_back(&element);
        }
    }
    std::ranges::stable_sort(elements, {}, [](const Element* element) { return element->Object().SiblingIndex(); });
    for (Element* element : elements) {
        element->*id = firstId++;
    }
    return firstId;
}

/// Every tracked element of the type, from 0 on; returns how many there are.
template <class Element>
int NumberInSiblingOrder(int Element::*id) {
    return NumberInSiblingOrder(id, 0, [](const Element&) { return true; });
}

}  // namespace Tandwick
