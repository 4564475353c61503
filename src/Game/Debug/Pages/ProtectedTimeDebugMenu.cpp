/*
 * Builds the Protected Time page, which compares the device's clock with the trusted one and can
 * swap the latter for a clock that is moved by hand. The trusted clock lives in Services, and a
 * swap puts another object there, so the code looks it up anew and keeps no reference between
 * callbacks. Turning Time Traveller on installs a TimeTravelerTime, which makes Traveler()
 * non-empty and brings up the block of steppers; turning it off installs an OrvaneProtectedTime.
 */
#include "Game/Debug/PageParts.h"
#include "Game/Orvane/OrvaneProtectedTime.h"
#include "Modules/ProtectedTime/DebugClocks.h"
#include "Modules/ProtectedTime/ProtectedTimeHelpers.h"

namespace Tandwick {
namespace {

/// Empty unless the trusted clock is one.
Ref<TimeTravelerTime> Traveler() {
    return Ref(Services::Get<ProtectedTime>()).As<TimeTravelerTime>();
}

std::string Beautify(DateTime time) {
    return time.ToString("dd/MM/y HH:mm:ss");
}

/// Shows the trusted clock beside the device's, and replaces it or moves it.
class ProtectedTimeDebugMenu final : public ADebugMenu {
    std::string Name() const override { return "Protected Time"; }

    /// The page replaces the trusted clock, so each of its rows finds the clock of the moment.
    void Construct(IContainer& page) override {
        page.Label("UTC time:");
        page.LabelValue("System", [] { return Beautify(DateTime::UtcNow()); });
        ClockLabel(page, "Protected", [](const ProtectedTime& clock) { return Beautify(clock.UtcNow()); });
        page.Separator();
        ClockLabel(page, "Is time protected",
                   [](const ProtectedTime& clock) { return GeneralText(clock.isProtected()); });
        ClockLabel(page, "Is time skip detected",
                   [](const ProtectedTime& clock) { return GeneralText(clock.IsTimeSkipDetected()); });
        ClockLabel(page, "Time skip", [](const ProtectedTime& clock) { return GeneralText(clock.TimeSkip()); });
        page.Separator();
        ClockButton(page, "Sync Protected Time", [](ProtectedTime& clock) { clock.SynchroniseTime(); });
        ClockButton(page, "Reset Protected Time", [](ProtectedTime& clock) { clock.InvalidateProtection(); });
        page.Separator();
        page.Button("Disable Protected Time").OnClick(ProtectedTimeHelpers::Disable);
        page.Separator();
        page.Button("Set Time Unprotected").OnClick(ProtectedTimeHelpers::Unprotected);
        page.Separator();
        // One test drives both the toggle and the block below it, so the steppers appear just
        // while the trusted clock is a traveller. The cast makes the lambda return a bool and not
        // the Ref itself.
        const auto isTravelling = [] { return static_cast<bool>(Traveler()); };
        page.ToggleButton("Time Traveller", isTravelling).OnValueChanged(SetTravelling);
        page.ShowIf(isTravelling, ConstructTraveler);
    }

    static void SetTravelling(bool travelling) {
        // The time set on the traveller is not carried over: a new clock takes its place, whatever
        // clock was in use before travelling began.
        if (!travelling) {
            ProtectedTimeHelpers::SetNewProtectedTime<OrvaneProtectedTime>();
            return;
        }
        // Read before the swap, since afterwards Services holds the traveller. This lets
        // travelling begin at the time the old clock showed.
        const DateTime now = Services::Get<ProtectedTime>().UtcNow();
        auto& traveler = ProtectedTimeHelpers::SetNewProtectedTime<TimeTravelerTime>();
        traveler.SetCurrentTime(now);
        traveler.Toggle();
    }

    // The click and change handlers here dereference Traveler() directly, so the block must stay
    // under the isTravelling condition.
    static void ConstructTraveler(IContainer& block) {
        block.CheckBox("Is Running", [] { return Traveler() && Traveler()->isRunning(); })
            .OnValueChanged([](bool running) {
                // Toggle only flips the state, so it is called just when the wanted state differs;
                // otherwise a repeated "on" would stop the clock.
                if (running != Traveler()->isRunning()) {
                    Traveler()->Toggle();
                }
            });
        IntStepper(block, "Day", 5, "d", TimeSpan::FromDays(1));
        IntStepper(block, "Hour", 5, "HH", TimeSpan::FromHours(1));
        IntStepper(block, "Minute", 10, "mm", TimeSpan::FromMinutes(1));
    }

    // Adds a label with one part of the time and four buttons that move it. The whole time shifts,
    // so a step carries over: 23:30 plus one hour is 00:30 on the next day.
    static void IntStepper(IContainer& block, const char* name, int largeStep, const char* pattern, TimeSpan unit) {
        ClockLabel(block, name, [pattern](const ProtectedTime& clock) { return clock.UtcNow().ToString(pattern); });
        // This lambda captures the parameters by reference, so Horizontal has to run it before
        // IntStepper returns.
        block.Horizontal([&](IContainer& row) {
            const std::pair<const char*, int> steps[] = {{"--", -largeStep}, {"-", -1}, {"+", 1}, {"++", largeStep}};
            for (const auto& [title, count] : steps) {
                // The step is computed now and captured by value, because the click comes after
                // these locals are gone. For "Hour" and "--" it is 3600 * -5 = -18000 seconds.
                row.Button(title).OnClick([step = TimeSpan::FromSeconds(unit.TotalSeconds() * count)] {
                    Traveler()->SetCurrentTime(Traveler()->UtcNow() + step);
                });
            }
        });
    }
};

REGISTER_DEBUG_MENU(ProtectedTimeDebugMenu);

}  // namespace
}  // namespace Tandwick
