#pragma once

#include "Engine/Calendar/DateTime.h"
#include "Modules/DebugMenu/ADebugMenu.h"
#include "Modules/ServiceLocator/Services.h"

namespace Tandwick {

class GameProgress;
class LevelDescription;
class LevelPackRegistry;
class ProtectedTime;

/// Widgets that edit a variable in place. `field` finds it afresh for each read and write.
void FieldCheckBox(IContainer& page, std::string title, std::function<bool&()> field);
void FieldSlider(IContainer& page, std::string title, float min, float max, std::function<float&()> field);

/// A slider on a variable of the page itself. Another change action replaces the plain assignment.
DefaultIntSlider& SliderFor(IContainer& page, int& value, int min, int max);
DefaultFloatSlider& SliderFor(IContainer& page, float& value, float min, float max);
/// A check box on a variable of the page itself.
DefaultCheckBox& CheckBoxFor(IContainer& page, std::string title, bool& value);

/// A label over a slider.
void TitledSlider(IContainer& page, std::string title, float min, float max, std::function<float()> getter,
                  std::function<void(float)> setter);

/// Every level of the calendar from its first day to the last day of its last configured pack. A looping calendar
/// goes on for ever, so the walk ends there.
void ForEachConfiguredLevel(const LevelPackRegistry& registry,
                            const std::function<void(const LevelDescription&)>& action);

// The pages replace the trusted clock, so these widgets find the clock of the moment each time they ask it, and
// never keep it.

/// A button whose action is handed the trusted clock of the press, good until the action replaces it.
DefaultButton& ClockButton(IContainer& page, std::string title, std::function<void(ProtectedTime& clock)> action);
/// A button whose action is handed the trusted time of the press.
DefaultButton& ButtonAtNow(IContainer& page, std::string title, std::function<void(DateTime now)> action);
/// A label of what the trusted clock says, asked in every visible frame.
void ClockLabel(IContainer& page, std::string title, std::function<std::string(const ProtectedTime& clock)> value);

/// Replaces the trusted clock by one that reads `utc` now and runs on, and announces it.
void TravelTo(DateTime utc);

/// Shows the open calendar again, so that its days follow `progress` and open as `clock` says.
void RefreshCalendarDaysVisuals(const GameProgress& progress, const ProtectedTime& clock);

}  // namespace Tandwick
