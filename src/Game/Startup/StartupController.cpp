/*
 * Drives the start-up screen while the services come up behind it. Starting to fill the logo
 * enables the initialisation runner, and a separate coroutine logs in once the early routine has
 * ended. The main menu is queued when the runner completes, but its activation is held back. Each
 * late update polls IsReady, which lets the menu in after initialisation, login, cloud save,
 * analytics and animation are all done. If initialisation fails, the runner stays registered, so
 * the menu stays out and the damaged files panel shows.
 */
#include "Game/Startup/StartupController.h"

#include <regex>

#include "Engine/Core/Application.h"
#include "Engine/Data/Resources.h"
#include "Game/Analytics/Analytics.h"
#include "Game/Levels/LevelPackRegistry.h"
#include "Game/Levels/MonthlyContext/IMonthlyContext.h"
#include "Game/Scenes/Menu/MainMenu/MainMenuController.h"
#include "Game/Startup/InitializationBehaviour.h"
#include "Game/Startup/StoredDataNotices.h"
#include "Game/Tutorial/TutorialLevels.h"
#include "Modules/EventBus/EventBus.h"
#include "Modules/ProtectedTime/ProtectedTime.h"

namespace Tandwick {
namespace {

/// The first frames are long ones, which would swallow the start of the animation.
constexpr int kFramesBeforeIntro = 3;
constexpr int kMenuLevels = 4;
constexpr float kLoadingIndicatorSeconds = 3.0f;
constexpr float kCloudSavePatienceSeconds = 3.0f;
/// A login that failed, say for want of a connection, is asked for again this often, or the screen would wait for ever.
constexpr float kLoginRetrySeconds = 5.0f;

bool IsEarlyInitialized() {
    // A missing runner means that initialisation has already completed, as when ScreensRestart
    // comes back to this screen later in the run.
    const auto* runner = Services::TryGet<InitializationBehaviour>();
    return !runner || runner->isEarlyInitialized();
}

void PreloadMenuLevels(const OnProtectedTimeChanged& event) {
    const auto& registry = Services::Get<LevelPackRegistry>();
    for (const LevelDescription& level :
         registry.GetMainMenuLevels(*event.protectedTime, DateTime::MinValue(), kMenuLevels)) {
        // The loads are only started here; the late routine waits for the loader to fall idle
        // before it finishes.
        Services::Get<LevelLoader>().LoadAsync(level.levelTemplateName());
    }
    Services::Get<TutorialLevels>().PreloadLevel(0);
}

/// The packaged file that a failure names, as its path under data/, or nothing when it names none.
std::string FileNamedIn(const std::string& failure) {
    // Takes the first run of characters without spaces, colons or quotes that ends in .json. From
    // "cannot read 'data/levels/a.json'" it gets data/levels/a.json.
    static const std::regex kFile(R"([^\s:'"]+\.json)");
    std::smatch match;
    if (!std::regex_search(failure, match, kFile)) {
        return {};
    }
    const std::filesystem::path file(match.str());
    for (const std::filesystem::path& folder : Resources::Folders()) {
        // For data/levels/a.json, the folder data gives levels/a.json, which is accepted. The
        // folder data/fonts gives ../levels/a.json, which lies outside it and is passed over. The
        // result is empty when one path is absolute and the other is not.
        if (const std::filesystem::path inside = file.lexically_relative(folder);
            !inside.empty() && *inside.begin() != "..") {
            return inside.string();
        }
    }
    return file.string();
}

void RepeatLogin() {
    // Runs on each change of the player's state until the login is acknowledged, so it has to do
    // nothing for a player who is already logged in.
    if (auto* controller = Services::TryGet<OrvaneController>(); controller && !controller->IsLoggedIn()) {
        Log::Info("[AccessRequests] StartupController::LoginIfNecessary 2");
        controller->LoginIfNecessary();
    }
}

}  // namespace

REGISTER_COMPONENT(StartupController);

void StartupController::StartFillingLogo() {
    // The handle is kept so that ShowDamagedFiles can stop the filling.
    m_filling = Run(FillLogoRoutine());
    if (auto* runner = Services::TryGet<InitializationBehaviour>()) {
        runner->SetEnabled(true);
    }
}

void StartupController::OnPlayBubbleFeedback() {
    m_bubbleFeedback->Play();
}

void StartupController::OnEnable() {
    EventBus::Listen<OnProtectedTimeChanged>(*this, PreloadMenuLevels);
}

void StartupController::OnStart() {
    m_loadingIndicatorFeedback->Object().SetActive(!settings().showLogoIntro);
    Run(settings().showLogoIntro ? PlayIntro() : ShowLoadingIndicator());
    Run(LogIn());
    LoadMainMenu();
}

// Late, after the animations, so that the frame in which the logo disappears is the one that lets the menu in.
void StartupController::OnLateUpdate() {
    // This goes on being called until the menu replaces the scene, so what follows must bear
    // repeating.
    if (IsReady()) {
        m_animationHelper->FadeOverTheNextScreen();
        Scenes::SetAllowSceneActivation(true);
        if (auto* notices = Services::TryGet<StoredDataNotices>()) {
            notices->OnStartupFinished();
        }
    }
}

Task<> StartupController::PlayIntro() {
    co_await Frames(kFramesBeforeIntro);
    m_logoAnimator->SetBool("CanStartAnimation", true);
}

Task<> StartupController::ShowLoadingIndicator() {
    m_menuBackground->SetActive(true);
    m_logoAnimator->Object().SetActive(false);
    m_loadingIndicatorFeedback->Play();
    co_await Seconds(kLoadingIndicatorSeconds);
    // The logo is inactive on this path, so its clips cannot report that it has gone; the handler
    // is called directly instead.
    OnLogoDisappeared();
}

Task<> StartupController::FillLogoRoutine() {
    for (float fill = 0.0f; fill < 1.0f;) {
        m_animationHelper->SetFillProgress(fill);
        co_await NextFrame();
        // Before the login the fill creeps up to m_fillStayAt and waits there. If that were 0.8
        // and the fast duration half a second, the remaining 0.2 would take 0.1 seconds after the
        // login.
        fill = m_isLoggedIn ? fill + Time::Delta() / m_fillDurationFast
                            : std::min(fill + Time::Delta() / m_fillDurationSlow, m_fillStayAt);
    }
    // The loop leaves without showing its last value, which may also exceed 1, so the full logo is
    // set here.
    m_animationHelper->SetFillProgress(1.0f);
    m_logoAnimator->SetBool("UserLoggedIn", true);
}

Task<> StartupController::LogIn() {
    co_await Until(IsEarlyInitialized);
    m_controller = &Services::Get<OrvaneController>();
    m_onPlayerStateChanged = EventBus::Subscribe<OnPlayerStateChanged>(RepeatLogin);
    Log::Info("[AccessRequests] StartupController::LoginIfNecessary 1");
    m_controller->LoginIfNecessary();
    m_controller->SetOrvaneUIButtonVisible(false);
    while (!m_isLoggedIn) {
        co_await RealSeconds(kLoginRetrySeconds);
        // No retry is made while the Orvane UI is open. The loop itself ends only when IsLoggingIn
        // has set the flag, which can be well after the controller is logged in; the first test
        // stops needless requests until then.
        if (!m_controller->IsLoggedIn() && !m_controller->orvaneUIVisible()) {
            Log::Info("[AccessRequests] StartupController::LoginIfNecessary 3");
            m_controller->LoginIfNecessary();
        }
    }
}

void StartupController::LoadMainMenu() {
    // Activation is held before anything is queued, so the menu can load but cannot appear until
    // OnLateUpdate allows it.
    Scenes::SetAllowSceneActivation(false);
    const auto queueMainMenu = [] { Scenes::SwitchTo<MainMenuController>(); };
    if (auto* runner = Services::TryGet<InitializationBehaviour>()) {
        runner->onInitComplete.Connect(*this, queueMainMenu);
        runner->onInitFailed.Connect(*this, &StartupController::ShowDamagedFiles);
    } else {
        queueMainMenu();
    }
}

void StartupController::ShowDamagedFiles() {
    // Set straight away, so that quitting from this panel reports a failure.
    Application::SetExitCode(EXIT_FAILURE);
    m_filling.Cancel();
    m_logoAnimator->Object().SetActive(false);
    m_loadingIndicatorFeedback->Object().SetActive(false);
    m_damagedFiles->SetActive(true);
    if (const auto* runner = Services::TryGet<InitializationBehaviour>(); runner && m_damagedFileName) {
        m_damagedFileName->text = FileNamedIn(runner->failure());
    }
}

void StartupController::OnQuitPressed() {
    Application::Quit();
}

// The order matters: each test has side effects that must wait for those before it.
bool StartupController::IsReady() {
    // Evaluation stops at the first unmet condition. A login is therefore not acknowledged until
    // the runner has gone, and the cloud save timer does not start until the login is
    // acknowledged.
    return !Services::Has<InitializationBehaviour>() && !IsLoggingIn() && !IsWaitingForCloudSave() &&
           !Services::Get<Analytics>().isInitializingSdk() && m_animationFinished;
}

bool StartupController::IsLoggingIn() {
    // The flag makes this block run once, in the first poll that finds the player logged in with
    // the Orvane UI closed.
    if (!m_isLoggedIn && m_controller->IsLoggedIn() && !m_controller->orvaneUIVisible()) {
        m_isLoggedIn = true;
        if (!m_controller->TutorialIsPassed()) {
            const LevelPack& tutorial = Services::Get<LevelPackRegistry>().levelPackTutorial;
            Services::Get<IMonthlyContext>().SetActiveVisuals(tutorial.seasonalVisuals);
        }
        m_onPlayerStateChanged.Unsubscribe();
        m_menuBackground->SetActive(true);
        m_controller->SetOrvaneUIButtonVisible(true);
    }
    return !m_isLoggedIn;
}

bool StartupController::IsWaitingForCloudSave() {
    // The controller is asked again in each poll until it gives an answer other than Unknown,
    // which is then kept.
    if (m_shouldWaitForCloudSave == ShouldWaitForCloudSave::Unknown) {
        m_shouldWaitForCloudSave = m_controller->IsImportantToLoadCloudSaves();
    }
    if (m_shouldWaitForCloudSave == ShouldWaitForCloudSave::No) {
        return false;
    }
    // Counts a frame's time per call, so IsReady must be polled just once a frame or the patience
    // runs out early. An Unknown answer uses up the time too. After three seconds the wait ends
    // even if a restoration is still pending.
    m_cloudSaveWaitingTimer += Time::Delta();
    return m_cloudSaveWaitingTimer <= kCloudSavePatienceSeconds && m_controller->CloudSaveRestorationPending();
}

}  // namespace Tandwick
