/*
 * Fills the options screen's controls from the audio, haptic and options services, then passes
 * each change straight to the service that holds the value. OnAwake has to fetch those services
 * first, since OnStart and the handlers use them unchecked. The three ways off the screen, to the
 * language choice, the tutorial and the main menu, all ask BeginLeaving, so a second press during
 * a transition does nothing. Closing saves the audio settings, while the tutorial path commits the
 * player's progress.
 */
#include "Game/Scenes/Menu/Options/OptionsMenuController.h"

#include "Engine/Core/Application.h"
#include "Engine/Text/Text.h"
#include "Engine/Ui/Controls/Slider.h"
#include "Game/Analytics/Analytics.h"
#include "Game/Audio/IAudioManager.h"
#include "Game/GameProgress/PlayerProgress.h"
#include "Game/Haptic/IHapticManager.h"
#include "Game/Levels/LevelPackRegistry.h"
#include "Game/Levels/MonthlyContext/IMonthlyContext.h"
#include "Game/Orvane/OrvaneController.h"
#include "Game/Scenes/Gameplay/GameSceneController.h"
#include "Game/Scenes/Menu/LanguageSelection/LanguageSelectionController.h"
#include "Game/Scenes/Menu/MainMenu/MainMenuController.h"
#include "Game/Scenes/Menu/Options/OptionsToggleState.h"
#include "Game/Scenes/Menu/Widgets/FlowScaleAnimation.h"
#include "Game/Scenes/Menu/Widgets/LeaveScreen.h"
#include "Game/Scenes/Shared/Transitions/FullscreenTransitionLauncher.h"
#include "Game/Tutorial/TutorialLevels.h"
#include "Modules/Localization/Localization.h"
#include "Modules/ServiceLocator/Services.h"

namespace Tandwick {

REGISTER_COMPONENT(OptionsMenuController);

namespace {

/// Has the lessons and the practice stars start afresh, without sending the player through the practice levels again.
void ResetForTutorialReplay(GameProgress& progress, int practiceLevels) {
    progress.levelZoomPressed = false;
    progress.levelScrollUsed = false;
    progress.practiceLevelsCompleted = GameProgress::kAllLevelsCompleted;
    for (int index = 0; index < practiceLevels; ++index) {
        // A level without a record has no stars to take back and is passed over.
        if (progress.TryGetPracticeLevelProgress(index)) {
            LevelRecord& record = progress.GetPracticeLevelProgress(index);
            // Both counts and the collected ids go together, as ids left behind would disagree
            // with a count of zero.
            record.any.starsCollected = 0;
            record.daily.starsCollected = 0;
            record.starsCollectedIds.clear();
        }
    }
}

/// A packaged page in the player's language, such as pages/help.ja.html beside pages/help.html, else the page itself.
std::optional<std::filesystem::path> FindPageInLanguage(const std::string& page) {
    std::filesystem::path translated(page);
    // replace_extension adds the leading dot itself: for language ja and help.html the argument is
    // "ja.html", which gives help.ja.html.
    translated.replace_extension(Localization::language().id + translated.extension().string());
    if (auto found = Resources::Find(translated.generic_string())) {
        return found;
    }
    return Resources::Find(page);
}

}  // namespace

void OptionsMenuController::OnAwake() {
    m_audio = &Services::Get<IAudioManager>();
    m_haptics = &Services::Get<IHapticManager>();
    m_orvane = Services::Get<OrvaneController>();
}

void OptionsMenuController::OnStart() {
    // Set without notifying, so that filling the sliders does not come back through the value
    // handlers as if the player had moved them.
    m_soundSlider->SetValueWithoutNotify(m_audio->soundVolume());
    m_musicSlider->SetValueWithoutNotify(m_audio->musicVolume());
    m_ambientSlider->SetValueWithoutNotify(m_audio->ambientVolume());
    m_versionText->text = fmt::format("v. {0} ({1})", Application::Version(), Application::BuildNumber());

    const GameOptions& options = m_orvane->GetOptions();
    m_hapticState->SetValue(m_haptics->hapticsEnabled());
    m_hapticButton->SetActive(GameOptions::IsHapticSupported());
    m_motionState->SetValue(options.reduceMotionEnabled());
    m_visualsState->SetValue(options.reduceVisualsEnabled);

    m_animationHelper->PlayAppearance();
    Services::Get<Analytics>().OnScreenShown("Settings");
}

void OptionsMenuController::OnSoundValueChanged(float volume) {
    m_audio->SetSoundVolume(volume);
}

void OptionsMenuController::OnMusicValueChanged(float volume) {
    m_audio->SetMusicVolume(volume);
}

void OptionsMenuController::OnAmbientValueChanged(float volume) {
    m_audio->SetAmbientVolume(volume);
}

void OptionsMenuController::OnHapticPressed() {
    m_haptics->SetHapticsEnabled(!m_haptics->hapticsEnabled());
    // Reads the setting back instead of assuming the flip, so the switch shows what the haptic
    // manager now holds.
    m_hapticState->SetValue(m_haptics->hapticsEnabled());
}

void OptionsMenuController::OnReduceVisualsPressed() {
    // A reference into the options themselves: flipping it is the whole change, with no setter to
    // call.
    bool& isReduced = m_orvane->GetOptions().reduceVisualsEnabled;
    isReduced = !isReduced;
    m_visualsState->SetValue(isReduced);
}

void OptionsMenuController::OnLanguagePressed() {
    if (BeginLeaving()) {
        LeaveScreenFor<LanguageSelectionController>(*m_animationHelper);
    }
}

void OptionsMenuController::OnSupportPressed() {
    const auto packaged = FindPageInLanguage(m_supportPage);
    // A page found among the resources opens as a file address; a support page not found there is
    // opened just as it is written.
    Application::OpenUrl(packaged ? "file://" + packaged->string() : m_supportPage);
}

void OptionsMenuController::OnTutorialButtonPressed() {
    // Asked before anything is reset, so a press while the screen is being left cannot wipe stars
    // or launch a second transition.
    if (!BeginLeaving()) {
        return;
    }
    auto& player = Services::Get<PlayerProgress>();
    ResetForTutorialReplay(player.GetProgress(), Services::Get<PracticeLevels>().LevelsCount());
    // Committed after the reset and before the launch, so the tutorial starts from progress that
    // has been handed over for storing.
    player.CommitProgress();
    Services::Get<IMonthlyContext>().SetActiveVisuals(
        Services::Get<LevelPackRegistry>().levelPackTutorial.seasonalVisuals);
    m_fullscreenTransition->Launch<GameSceneController>(
        GameSceneSettings::ForTutorial(0, BackToMenu::Screen::MainMenu, "Settings"));
}

void OptionsMenuController::OnCloseButtonPressed() {
    if (BeginLeaving()) {
        // The sliders' handlers only set volumes as they move, so this one call stores wherever
        // all three ended up.
        m_audio->SaveSettings();
        LeaveScreenFor<MainMenuController>(*m_animationHelper);
    }
}

}  // namespace Tandwick
