/*
 * Builds the General page of the debug menu, whose rows act straight on the running game's
 * services. Construct looks up the audio, haptic and analytics services once and its callbacks
 * keep references to them, so those objects must outlive the page. The overlays are instead looked
 * up at each click and may be missing. The throttle slider's position passes through
 * SlowdownFrames before it reaches FramesSlowdown, and the crash buttons run functions that do not
 * return.
 */
#include <cmath>
#include <csignal>
#include <limits>

#include "Engine/Core/Application.h"
#include "Engine/Core/Time.h"
#include "Game/Analytics/Analytics.h"
#include "Game/Audio/IAudioManager.h"
#include "Game/Debug/FramesSlowdown.h"
#include "Game/Debug/InvisibleUI.h"
#include "Game/Debug/Overlays/FrameRateMonitor.h"
#include "Game/Debug/Overlays/LogConsole.h"
#include "Game/Debug/PageParts.h"
#include "Game/Haptic/IHapticManager.h"

namespace Tandwick {
namespace {

/// A quarter turn in radians, as a float, so that the top of the slider lies just past it.
constexpr float kQuarterTurn = 1.5707964f;
// Multiplies the tangent: at position 0.5 the tangent is 1, which gives about 10 million.
constexpr float kSlowdownScale = 10000000.0f;

/// The busy-loop rounds for a slider position: steeply more toward the end, and none at the very top.
int SlowdownFrames(float position) {
    const float frames = std::tan(position * kQuarterTurn) * kSlowdownScale;
    // NaN compares false with everything, so without this test it would pass both range checks and
    // reach the cast.
    if (std::isinf(frames) || std::isnan(frames)) {
        return std::numeric_limits<int>::min();
    }
    // INT_MAX as a float rounds up to 2147483648, which an int cannot hold, hence >= and not >.
    // Casting a float outside int's range is undefined behaviour. Positions just above 0.997 end
    // here.
    if (frames >= static_cast<float>(std::numeric_limits<int>::max())) {
        return std::numeric_limits<int>::max();
    }
    // At position 1 the angle is a little past the tangent's pole, so the product is hugely
    // negative and ends here.
    if (frames <= static_cast<float>(std::numeric_limits<int>::min())) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(frames);
}

void ShowLogConsole() {
    // Without a registered console the click does nothing.
    if (auto* console = Services::TryGet<LogConsole>()) {
        console->Show();
    }
}

/// Crashes on purpose, to try the crash reports.
[[noreturn]] void CrashAccessViolation() {
    std::raise(SIGSEGV);
    // raise returns if an installed handler returns, and a [[noreturn]] function must not, so
    // abort closes that path.
    std::abort();
}

[[noreturn]] void CrashFatalError() {
    std::abort();
}

[[noreturn]] void CrashPureVirtualCall() {
    // Runs the installed terminate handler, which by default aborts; no virtual call is involved.
    std::terminate();
}

/// Switches about the running game: overlays, sound, haptics, speed, crashes and analytics.
class PlayerProgressDebugMenu final : public ADebugMenu {
    std::string Name() const override { return "General"; }

    void Construct(IContainer& page) override {
        auto& audio = Services::Get<IAudioManager>();
        auto& haptics = Services::Get<IHapticManager>();
        auto& analytics = Services::Get<Analytics>();
        page.Button("Toggle UI visibility").OnClick(InvisibleUI::ToggleInvisible);
        page.Separator();
        page.Button("Toggle FPS & Memory")
            .OnClick([] {
                if (auto* monitor = Services::TryGet<FrameRateMonitor>()) {
                    monitor->Toggle();
                }
            })
            .HideMenuOnClick();
        page.Button("Show LogConsole").OnClick(ShowLogConsole).HideMenuOnClick();
        page.Separator();
        // The boxes in this group read their state from the managers through functions, so the
        // page holds no copy that could drift from the real setting.
        page.CheckBox("Music", [&audio] { return audio.musicEnabled(); }).OnValueChanged([&audio](bool on) {
            audio.SetMusicEnabled(on);
        });
        page.CheckBox("Sounds", [&audio] { return audio.soundEnabled(); }).OnValueChanged([&audio](bool on) {
            audio.SetSoundEnabled(on);
        });
        page.CheckBox("Ambient", [&audio] { return audio.ambientEnabled(); }).OnValueChanged([&audio](bool on) {
            audio.SetAmbientEnabled(on);
        });
        page.CheckBox("Haptics", [&haptics] { return haptics.hapticsEnabled(); }).OnValueChanged([&haptics](bool on) {
            haptics.SetHapticsEnabled(on);
        });
        page.Separator();
        page.Label("FPS Throttle:");
        // The top of 0.99 keeps the position clear of the pole: the tangent there is about 63.7,
        // so the largest count is about 637 million, still within int.
        page.FloatSlider(0.0f).MinMax(0.0f, 0.99f).ShowValue(false, 2).OnValueChanged([](float position) {
            FramesSlowdown::SetFrames(SlowdownFrames(position));
        });
        page.Label("Time scale:");
        // The lower end is above 0, so this slider can slow the game but not stop it.
        page.FloatSlider([] { return Time::Scale(); })
            .MinMax(0.15f, 1.0f)
            .ShowValue(false, 2)
            .OnValueChanged(Time::SetScale);
        page.Label("Crash the game");
        page.Button("CRASH: AccessViolation").OnClick(CrashAccessViolation).HideMenuOnClick();
        page.Button("CRASH: FatalError").OnClick(CrashFatalError).HideMenuOnClick();
        page.Button("CRASH: PureVirtualFunction").OnClick(CrashPureVirtualCall).HideMenuOnClick();
        page.Button("Show Log Console").OnClick(ShowLogConsole);
        page.Separator();
        page.Label("Analytics");
        // The id is read at the click, not when the page is built.
        page.Button("Copy UserID to Clipboard").OnClick([&analytics] {
            Application::SetClipboard(analytics.userId());
        });
        page.Button("Clear Analytics Data").OnClick([&analytics] { analytics.ResetData(); });
        page.CheckBox("Should Log Events", [&analytics] { return analytics.GetShouldLog(); })
            .OnValueChanged([&analytics](bool on) { analytics.SetShouldLog(on); });
        // The audio device change that needs mending happens on phones only, so the desktop has no button for it.
    }
};

REGISTER_DEBUG_MENU(PlayerProgressDebugMenu);

}  // namespace
}  // namespace Tandwick
