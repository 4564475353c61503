/*
 * Fills the service registry in three stages. BeforeSceneLoad registers the foundation at once and
 * hands the early and late routines to a runner that is still disabled; the start-up screen
 * enables it later. Steps fetch what earlier steps registered, so before moving one, check what it
 * gets from Services and who gets what it registers. An exception in a routine ends the sequence
 * through the runner.
 */
#include "Game/Startup/Preloading.h"

#include "Engine/Core/Application.h"
#include "Engine/Graphics/Graphics.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Scene/Template.h"
#include "Engine/Storage/Preferences.h"
#include "Engine/Ui/Canvas.h"
#include "Game/API/ApiFactory.h"
#include "Game/Analytics/Analytics.h"
#include "Game/Analytics/Telemetry.h"
#include "Game/Audio/AmbientController.h"
#include "Game/Audio/IAudioManager.h"
#include "Game/Audio/MusicController.h"
#include "Game/Events/LiveEventsManager.h"
#include "Game/GameProgress/PlayerProgress.h"
#include "Game/GameProgress/ProgressMigration.h"
#include "Game/GameProgress/WinStreakRewards.h"
#include "Game/Haptic/IHapticManager.h"
#include "Game/Levels/DailyBonuses/DailyBonuses.h"
#include "Game/Levels/LevelFilesCheck.h"
#include "Game/Levels/LevelPackRegistry.h"
#include "Game/Levels/MonthlyContext/MonthlyContextDefault.h"
#include "Game/Levels/MonthlyContext/VisualsContextConfig.h"
#include "Game/Levels/ShuffledLevels.h"
#include "Game/MoreLocalization/FallbackFontsReorderer.h"
#include "Game/MoreLocalization/OrvaneLocalizationBridge.h"
#include "Game/Notifications/CalendarNotificationsScheduler.h"
#include "Game/Orvane/HardcodedPlaytestTime.h"
#include "Game/Orvane/OrvaneController.h"
#include "Game/Orvane/OrvaneProtectedTime.h"
#include "Game/RateMeManager/RateMeManager.h"
#include "Game/Scenes/Gameplay/Hints/FreeHintsLogic.h"
#include "Game/Scenes/Menu/BackButton/BackButtonListener.h"
#include "Game/Scenes/Menu/Background/MenuBackgroundLogic.h"
#include "Game/Scenes/Menu/Background/MenuBackgroundParallax.h"
#include "Game/Scenes/Shared/AnimationSpeedUpConfig.h"
#include "Game/Scenes/Shared/Effects/DustParticlesEffect.h"
#include "Game/Scenes/Shared/Effects/ScreenShadowEffect.h"
#include "Game/Scenes/Shared/MenuContext.h"
#include "Game/Scenes/Shared/Notices/Notices.h"
#include "Game/Services/CompetitionServices.h"
#include "Game/Skins/Traces/TracesService.h"
#include "Game/Startup/InitializationBehaviour.h"
#include "Game/Startup/StoredDataNotices.h"
#include "Game/Tutorial/TutorialLevels.h"
#include "Modules/EventBus/DefaultEventBus.h"
#include "Modules/LocalNotifications/LocalNotificationsManager.h"
#include "Modules/ProtectedTime/ProtectedTimeHelpers.h"
#include "Modules/ServiceLocator/PersistentServices.h"
#include "Modules/SessionTracker/SessionTracker.h"
#include "Modules/Storage/DefaultJsonStorage.h"
#include "Platform/Analytics/AnalyticsLog.h"
#include "Platform/Orvane/Embedded/EmbeddedPlatform.h"

namespace Tandwick::Preloading {
namespace {

constexpr int kTargetFrameRate = 60;

// Constant initialisation sets this to null before any dynamic initialiser runs, so a function
// provided before main is not overwritten.
void (*g_showDebugTools)() = nullptr;

void LogDuration(std::string_view stage, double startTimestamp) {
    Log::Info("{}: {:.3f}", stage, Time::RealtimeSinceStartup() - startTimestamp);
}

// The steps of the early routine.

void RegisterProgressRules() {
    Services::Emplace<DailyBonuses>();
    Services::Emplace<ProgressMigration>();
    Services::Emplace<OrvaneLocalizationBridge>().Initialize();
}

void RegisterFonts() {
    Services::Emplace<FallbackFontsReorderer>().Initialize();
}

void RegisterLevels() {
    // The late routine fetches both the registry and the loader, so they have to be registered in
    // the early one.
    Services::LoadConfig<LevelPackRegistry>();
    Services::AddPersistent<LevelLoader>();
}

void RegisterPlatformServices() {
    // One instantiated object supplies both services, so they share its lifetime.
    Services::InstantiatePersistent<OrvaneController, Analytics>("OrvaneController");
    Services::Emplace<Telemetry>();
    Services::Set<ILeaderboardsApi>(ApiFactory::ProduceLeaderboardsApi());
    Services::Set<ISocialApi>(ApiFactory::ProduceSocialApi());

    // The argument is evaluated first, so the live events are registered before the competition
    // services that receive them.
    CompetitionServices::Register(LiveEventsManager::Register());
}

void RegisterNotices() {
    SceneObject& notices = Services::InstantiatePersistent<Notices>("Menu/Notice");
    // Added to the notices' own object, and registered as well: StartupController looks it up to
    // tell it that start-up has finished.
    Services::AddTo<StoredDataNotices>(notices);
}

/// The notices, which tell of the player's saves, come with the player's services rather than in a frame of their own,
/// so that the early steps take the four frames that the start-up sequence lays down.
void RegisterPlayerServices() {
    RegisterPlatformServices();
    RegisterNotices();
}

// The steps of the late routine.

void InstallClock() {
    // The choice of clock is made once, here. RegisterMonthlyVisuals and CheckMenuLevelFiles read
    // ProtectedTime, so this has to come before both.
    if (HardcodedPlaytestTime::IsRequested()) {
        ProtectedTimeHelpers::SetNewProtectedTime<HardcodedPlaytestTime>().SynchroniseTime();
    } else {
        ProtectedTimeHelpers::SetNewProtectedTime<OrvaneProtectedTime>().SynchroniseTime();
    }
}

void RegisterLevelLists() {
    const auto& registry = Services::Get<LevelPackRegistry>();
    auto& loader = Services::Get<LevelLoader>();
    Services::Emplace<TutorialLevels>(registry, loader);
    Services::Emplace<PracticeLevels>(registry, loader);
    Services::Emplace<ShuffledLevels>(Services::Get<IStorage>(), Services::Get<PlayerProgress>(), registry);
    Services::Emplace<FreeHintsLogic>();
    // DebugLevelPacks is registered in debug builds alone, so code that asks for it must allow for
    // its absence.
    if (IsDebugMenuEnabled()) {
        Services::Emplace<DebugLevelPacks>().debugRegistry = Asset<LevelPackRegistry>("LevelPackRegistryDebug");
    }
}

void RegisterHaptics() {
    Services::InstantiatePersistent<IHapticManager>("HapticManagerHolder");
}

void RegisterMonthlyVisuals() {
    const auto& registry = Services::Get<LevelPackRegistry>();
    // Before the tutorial is passed the tutorial's own pack sets the look; afterwards it is the
    // pack of the day by the protected clock. StartupController applies the tutorial visuals again
    // if the login shows that the tutorial is still to be passed.
    const LevelPack& pack = Services::Get<OrvaneController>().TutorialIsPassed()
                                ? registry.GetTodayLevelPack(Services::Get<ProtectedTime>()).levelPack()
                                : registry.levelPackTutorial;
    IMonthlyContext& context = MonthlyContextDefault::CreatePersistent();
    context.SetActiveVisuals(pack.seasonalVisuals);
    Services::Emplace<VisualsContextConfig>();
    Services::Emplace<MenuContext>();
    // These are loaded beside the active visuals and do not replace them.
    context.PreloadVisuals(registry.GetFirstLevelPack().levelPack().seasonalVisuals);
    context.PreloadVisuals(registry.comingSoonVisuals);
}

void PreloadEventVisuals() {
    // Without an active event there is nothing to preload. The context comes from
    // RegisterMonthlyVisuals, which must therefore be an earlier step.
    if (const EventConfig* event = Services::Get<LiveEventsManager>().GetActiveConfig()) {
        Services::Get<IMonthlyContext>().PreloadVisuals(event->levelPack().seasonalVisuals);
    }
}

void RegisterReviewAndPacing() {
    Services::Emplace<RateMeManager>(*Resources::Load<RateMeConfig>());
    Services::LoadConfig<AnimationSpeedUpConfig>();
}

void RegisterDustEffect() {
    SceneObject& dust = Services::InstantiatePersistent<DustParticlesEffect>("DustParticlesEffect");
    // The effect is created ahead of its use and stopped at once, so that it does not run during
    // start-up.
    PartOf<DustParticlesEffect>(dust).StopEffect(true);
}

void RegisterWinStreakRewards() {
    Services::LoadConfig<WinStreakRewards>();
}

void RegisterTraces() {
    TracesService::Register();
}

void RegisterScreenShadow() {
    SceneObject& shadow = Services::InstantiatePersistent<ScreenShadowEffect>("ScreenShadowEffect");
    PartOf<ScreenShadowEffect>(shadow).StopEffect(true);
}

void RegisterNotifications() {
    auto& notifications = Services::AddPersistent<ILocalNotificationsManager, LocalNotificationsManager>();
    notifications.Object().Add<CalendarNotificationsScheduler>();
    // Authorisation is requested here only if the player's recorded answer was yes; with any other
    // answer start-up asks for nothing.
    if (notifications.userRequestResult() == UserRequestResult::Allowed) {
        notifications.RequestAuth();
    }
}

void RegisterMenuServices() {
    Services::AddPersistent<BackButtonListener>();

    SceneObject& background = Services::AddPersistent<MenuBackgroundLogic>().Object();
    Services::AddTo<MenuBackgroundParallax>(background);
}

void RegisterAudio() {
    // The audio manager and the two controllers come from a single instantiated object and live as
    // long as it does.
    Services::InstantiatePersistent<IAudioManager, MusicController, AmbientController>("AudioManagerHolder");
}

/// A day that the main menu offers and cannot open would fail only when a player taps it.
void CheckMenuLevelFiles(LevelLoader& loader) {
    const auto& registry = Services::Get<LevelPackRegistry>();
    const DateTime now = Services::Get<ProtectedTime>().UtcNow();
    // If this throws, the exception passes through Finish and InitializeLate to the runner, and
    // the start-up screen shows its damaged files panel instead of opening the menu.
    LevelFilesCheck::RequireFiles(loader, LevelFilesCheck::MenuLevels(registry, now));
}

Task<> Finish(bool isFirstLaunch) {
    auto& loader = Services::Get<LevelLoader>();
    // Levels may be loading by now, since StartupController starts loads when the protected time
    // changes. Waiting for the loader to fall idle keeps the runner from reporting completion in
    // the middle of them.
    co_await While([&loader] { return loader.isLoadingSomething(); });
    CheckMenuLevelFiles(loader);
    // Reached only when the file check has not thrown, so a failed start never reports to the
    // migration that it finished.
    Services::Get<ProgressMigration>().OnInitializationFinished(isFirstLaunch);
    MaybeShowDebugMenu();
}

// The span does not own the steps, and this coroutine is suspended between them. The array must
// outlive the whole run, which is why the callers keep theirs static.
Task<> RunOneEachFrame(std::span<void (*const)()> steps) {
    for (const auto step : steps) {
        // The wait comes before the step, so even the first one does not share a frame with what
        // the caller has just done. Four steps thus take four frames.
        co_await NextFrame();
        step();
    }
}

}  // namespace

void Launch() {
    // The runner has to exist before the scene does. StartupController takes a missing runner to
    // mean that everything is initialised, and would queue the main menu at once.
    BeforeSceneLoad();
    SceneManager::Get().LoadAsync("Startup");
}

void BeforeSceneLoad() {
    const double startTimestamp = Time::RealtimeSinceStartup();
    Application::SetTargetFrameRate(kTargetFrameRate);
    // The art is drawn for the canvas, so a smaller screen leaves its largest mipmap levels on the disk.
    Graphics::GetSettings().fullDetailScreen = Canvas::kDesignResolution;
    RegisterFoundation();
    // Neither routine begins here: the runner stays disabled until StartupController starts to
    // fill the logo.
    InitializationBehaviour::Init(InitializeEarly, InitializeLate);
    LogDuration("Preloading", startTimestamp);
}

void RegisterFoundation() {
    // Opened ahead of the services, so that they can rely on the preferences from their
    // construction on.
    Preferences::Open();
    Services::Emplace<IEventBus, DefaultEventBus>();
    Services::Emplace<SessionTracker>();
    IStorage& storage = Services::Emplace<IStorage, DefaultJsonStorage>();
    // The progress is built on the storage, so the storage has to be registered first.
    Services::Emplace<PlayerProgress>(storage);
    Services::SetUnowned<Orvane::IPlatform>(Orvane::EmbeddedPlatform::Get());
    Services::Emplace<IAnalyticsService, AnalyticsLog>();
}

Task<> InitializeEarly() {
    // The player services come last, so OrvaneController exists only once this routine has ended.
    // StartupController waits for that before it logs in.
    static constexpr std::array kSteps{RegisterProgressRules, RegisterFonts, RegisterLevels, RegisterPlayerServices};
    const double startTimestamp = Time::RealtimeSinceStartup();
    co_await RunOneEachFrame(kSteps);
    LogDuration("InitializeEarly", startTimestamp);
}

Task<> InitializeLate() {
    // RegisterMonthlyVisuals must stay ahead of PreloadEventVisuals, which uses the context that
    // it creates.
    static constexpr std::array kSteps{RegisterMonthlyVisuals, PreloadEventVisuals,      RegisterReviewAndPacing,
                                       RegisterDustEffect,     RegisterWinStreakRewards, RegisterTraces,
                                       RegisterScreenShadow,   RegisterNotifications,    RegisterMenuServices,
                                       RegisterAudio};
    // Keeps the work below out of the frame of the last early step. The timestamp is taken
    // afterwards, so this wait is not in the logged duration.
    co_await NextFrame();
    const double startTimestamp = Time::RealtimeSinceStartup();
    // Asked before the clock is installed, so that the answer describes the preferences as this
    // run found them, whatever the clock may store.
    const bool isFirstLaunch = !OrvaneProtectedTime::HasFallbackTimeInPreferences();
    InstallClock();
    RegisterLevelLists();
    RegisterHaptics();
    co_await RunOneEachFrame(kSteps);
    // Gives the last step a frame to itself before the wait for the loader and the file check.
    co_await NextFrame();
    co_await Finish(isFirstLaunch);
    LogDuration("InitializeLate", startTimestamp);
}

void MaybeShowDebugMenu() {
    // The pointer stays null in an executable that does not link the debug tools, even in a debug
    // build.
    if (IsDebugMenuEnabled() && g_showDebugTools) {
        g_showDebugTools();
    }
}

bool ProvideDebugTools(void (*show)()) {
    g_showDebugTools = show;
    // Returning a value lets the call initialise a namespace-scope variable, which is how it can
    // run before main.
    return true;
}

bool IsDebugMenuEnabled() {
    return Application::IsDebugBuild();
}

}  // namespace Tandwick::Preloading
