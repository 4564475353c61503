#pragma once

#include <string>

namespace Tandwick {

class LevelPackDescription;

/// What the collection says under its pages, in the current language.
namespace CollectionTexts {

/// The stars to the month's next item. A page of no month, a month to come or one long gone gets the overall text.
std::string ForMonth(const LevelPackDescription& pack);
/// The items unlocked, out of those that can be had by now.
std::string Overall();

}  // namespace CollectionTexts
}  // namespace Tandwick
