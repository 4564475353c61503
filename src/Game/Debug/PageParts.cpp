/*
 * Small helpers from which debug pages are put together: widgets bound to values, widgets bound to
 * the game clock, a walk over the levels and a refresh of the calendar. The bound widgets read
 * through a getter and write through a change handler, so they keep no value of their own here.
 * Clock widgets fetch the clock service at the moment of use.
 */
#include "Game/Debug/PageParts.h"

#include "Game/GameProgress/GameProgress.h"
#include "Game/Levels/LevelPackRegistry.h"
#include "Game/Scenes/Menu/Calendar/Days/CalendarDay.h"
#include "Game/Scenes/Menu/Calendar/Indicators/CalendarGlumphSkinIndicator.h"
#include "Modules/ObjectTracker/ObjectTracker.h"
#include "Modules/ProtectedTime/DebugClocks.h"
#include "Modules/ProtectedTime/ProtectedTimeHelpers.h"

namespace Tandwick {

// The field is a function that returns a reference, called anew for each read and write, so it may
// lead to a different object over time.
void FieldCheckBox(IContainer& page, std::string title, std::function<bool&()> field) {
    page.CheckBox(std::move(title), field).OnValueChanged([field](bool value) { field() = value; });
}

void FieldSlider(IContainer& page, std::string title, float min, float max, std::function<float&()> field) {
    TitledSlider(page, std::move(title), min, max, field, [field](float value) { field() = value; });
}

// The widget keeps a reference, so the value must outlive the page. It is clamped as soon as the
// slider is built: 0 with a range of 1 to 10 becomes 1, even if nobody touches the slider.
DefaultIntSlider& SliderFor(IContainer& page, int& value, int min, int max) {
    value = Clamp(value, min, max);
    return page.IntSlider([&value] { return value; }).MinMax(min, max).OnValueChanged([&value](int v) { value = v; });
}

DefaultFloatSlider& SliderFor(IContainer& page, float& value, float min, float max) {
    value = Clamp(value, min, max);
    return page.FloatSlider([&value] { return value; }).MinMax(min, max).OnValueChanged([&value](float v) {
        value = v;
    });
}

DefaultCheckBox& CheckBoxFor(IContainer& page, std::string title, bool& value) {
    return page.CheckBox(std::move(title), [&value] { return value; }).OnValueChanged([&value](bool v) { value = v; });
}

void TitledSlider(IContainer& page, std::string title, float min, float max, std::function<float()> getter,
                  std::function<void(float)> setter) {
    page.Label(std::move(title));
    page.FloatSlider(std::move(getter)).MinMax(min, max).OnValueChanged(std::move(setter));
}

// Follows the levels from the first pack's first to the last pack's last, which is included
// because the action runs before the comparison. It ends sooner if a next level is missing or
// invalid.
void ForEachConfiguredLevel(const LevelPackRegistry& registry,
                            const std::function<void(const LevelDescription&)>& action) {
    const LevelDescription last = registry.GetLastLevelPack().GetLastLevel();
    std::optional<LevelDescription> level = registry.GetFirstLevelPack().GetFirstLevel();
    for (; level && level->isValid(); level = level->TryGetNextLevel()) {
        action(*level);
        if (level->IsSame(last)) {
            return;
        }
    }
}

// Looks the clock up on each click and not when the page is built, since TravelTo can put another
// clock in place in between.
DefaultButton& ClockButton(IContainer& page, std::string title, std::function<void(ProtectedTime& clock)> action) {
    return page.Button(std::move(title)).OnClick([action = std::move(action)] {
        action(Services::Get<ProtectedTime>());
    });
}

DefaultButton& ButtonAtNow(IContainer& page, std::string title, std::function<void(DateTime now)> action) {
    return ClockButton(page, std::move(title),
                       [action = std::move(action)](const ProtectedTime& clock) { action(clock.UtcNow()); });
}

void ClockLabel(IContainer& page, std::string title, std::function<std::string(const ProtectedTime& clock)> value) {
    page.LabelValue(std::move(title), [value = std::move(value)] { return value(Services::Get<ProtectedTime>()); });
}

// Installs a new TimeTravelerTime clock, then sets its time and synchronises it. A reference to
// the earlier clock shouldn't be kept across this call.
void TravelTo(DateTime utc) {
    auto& clock = ProtectedTimeHelpers::SetNewProtectedTime<TimeTravelerTime>();
    clock.SetCurrentTime(utc);
    clock.SynchroniseTime();
}

void RefreshCalendarDaysVisuals(const GameProgress& progress, const ProtectedTime& clock) {
    for (CalendarDay& day : ObjectTracker::Get<CalendarDay>()) {
        // Days without a valid level, and those still locked at the clock's time, keep their
        // present look.
        if (day.level().isValid() && day.level().IsUnlocked(clock)) {
            day.InitFromProgress(day.level(), day.Object().SiblingIndex(), progress);
        }
    }
    for (CalendarGlumphSkinIndicator& indicator : ObjectTracker::Get<CalendarGlumphSkinIndicator>()) {
        indicator.ReInit();
    }
}

}  // namespace Tandwick
