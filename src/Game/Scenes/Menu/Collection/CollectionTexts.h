#pragma once

#include <string>

namespace Tandwick {

class LevelPackDescription;
class ProtectedTime;
class GameProgress;
struct LevelPackRegistry;

/// What the collection says under its pages, in the current language.
namespace CollectionTexts {

/// The stars to the month's next item. A page of no month, a month to come or one long gone gets the overall text:
/// the items unlocked, out of those that can be had by now.
std::string ForMonth(const LevelPackDescription& pack, const GameProgress& progress, const LevelPackRegistry& registry,
                     const ProtectedTime& clock);

}  // namespace CollectionTexts
}  // namespace Tandwick
