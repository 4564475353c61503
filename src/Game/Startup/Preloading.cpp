#include "Game/Startup/Preloading.h"

#include "Engine/Core/Application.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Storage/Preferences.h"
#include "Game/MoreLocalization/FallbackFontsReorderer.h"
#include "Game/Startup/InitializationBehaviour.h"
#include "Modules/EventBus/DefaultEventBus.h"
#include "Modules/ProtectedTime/ProtectedTimeHelpers.h"
#include "Modules/ProtectedTime/ServerProtectedTime.h"
#include "Modules/ServiceLocator/PersistentServices.h"
#include "Modules/SessionTracker/SessionTracker.h"
#include "Modules/Storage/DefaultJsonStorage.h"
#include "Platform/Analytics/AnalyticsLog.h"
#include "Platform/Orvane/Embedded/EmbeddedPlatform.h"

namespace Tandwick::Preloading {
namespace {

constexpr int kTargetFrameRate = 60;

void LogDuration(std::string_view stage, double startTimestamp) {
    Log::Info("{}: {:.3f}", stage, Time::RealtimeSinceStartup() - startTimestamp);
}

// The steps of the early routine.

void RegisterProgressRules() {
    // Daily bonuses, the progress migration, the platform's language.
}

void RegisterFonts() {
    Services::Emplace<FallbackFontsReorderer>().Initialize();
}

void RegisterLevels() {
    // The calendar's registry, the level loader.
}

void RegisterPlatformServices() {
    // The platform controller, telemetry, analytics, the service APIs.

    // Friends and leagues.

    // Live events, then the leaderboards that they name.
}

// The steps of the late routine.

void InstallClock() {
    ProtectedTimeHelpers::SetNewProtectedTime<ServerProtectedTime>().SynchroniseTime();
}

void RegisterLevelLists() {
    // Tutorial, practice, shuffled and debug levels; free hints.
}

void RegisterHaptics() {
    // The haptic manager.
}

void RegisterMonthlyVisuals() {
    // The monthly context with its first visuals, the menu context, preloads.
}

void PreloadEventVisuals() {
    // The visuals of the running event.
}

void RegisterReviewAndPacing() {
    // The store-review rules, the animation speed-up.
}

void RegisterDustEffect() {
    // The dust particles.
}

void RegisterWinStreakRewards() {
    // The star skins that streaks earn.
}

void RegisterTraces() {
    // The finger traces.
}

void RegisterScreenShadow() {
    // The screen shadow.
}

void RegisterNotifications() {
    // Local notifications and the calendar's reminders.
}

void RegisterMenuServices() {
    // The back button, the menu background.
}

void RegisterAudio() {
    // The audio manager, music and ambience.
}

Task<> Finish() {
    // Waits for the level loader; then the migration's last step and the debug tools.
    co_return;
}

Task<> RunOneEachFrame(std::span<void (*const)()> steps) {
    for (const auto step : steps) {
        co_await NextFrame();
        step();
    }
}

}  // namespace

void Launch() {
    BeforeSceneLoad();
    SceneManager::Get().LoadAsync("Startup");
}

void BeforeSceneLoad() {
    const double startTimestamp = Time::RealtimeSinceStartup();
    Application::SetTargetFrameRate(kTargetFrameRate);
    RegisterFoundation();
    InitializationBehaviour::Init(InitializeEarly, InitializeLate);
    LogDuration("Preloading", startTimestamp);
}

void RegisterFoundation() {
    Preferences::Open();
    Services::Emplace<IEventBus, DefaultEventBus>();
    Services::Emplace<SessionTracker>();
    Services::Emplace<IStorage, DefaultJsonStorage>();
    Services::SetUnowned<Orvane::IPlatform>(Orvane::EmbeddedPlatform::Get());
    Services::Emplace<IAnalyticsService, AnalyticsLog>();
}

Task<> InitializeEarly() {
    static constexpr std::array kSteps{RegisterProgressRules, RegisterFonts, RegisterLevels, RegisterPlatformServices};
    const double startTimestamp = Time::RealtimeSinceStartup();
    co_await RunOneEachFrame(kSteps);
    LogDuration("InitializeEarly", startTimestamp);
}

Task<> InitializeLate() {
    static constexpr std::array kSteps{RegisterMonthlyVisuals, PreloadEventVisuals,      RegisterReviewAndPacing,
                                       RegisterDustEffect,     RegisterWinStreakRewards, RegisterTraces,
                                       RegisterScreenShadow,   RegisterNotifications,    RegisterMenuServices,
                                       RegisterAudio};
    co_await NextFrame();
    const double startTimestamp = Time::RealtimeSinceStartup();
    InstallClock();
    RegisterLevelLists();
    RegisterHaptics();
    co_await RunOneEachFrame(kSteps);
    co_await NextFrame();
    co_await Finish();
    LogDuration("InitializeLate", startTimestamp);
}

bool IsDebugMenuEnabled() {
    return Application::IsDebugBuild();
}

}  // namespace Tandwick::Preloading
