/*
 * Handles the buttons and the slow-motion slider of the platform test screen. Resets, random
 * results and level unlocking go through ProgressActions, which does its own commits; the hats are
 * earned here, by walking the month packs and completing days in each. OnAwake has to run first,
 * because it stores the player that the progress handlers use.
 */
#include "Game/Debug/Scenes/OrvaneDebugSceneController.h"

#include "Engine/Core/Time.h"
#include "Engine/Ui/Controls/Slider.h"
#include "Game/Debug/PageParts.h"
#include "Game/Debug/ProgressActions.h"
#include "Game/GameProgress/GameProgress.h"
#include "Game/GameProgress/PlayerProgress.h"
#include "Game/Levels/LevelPackRegistry.h"
#include "Game/Levels/LevelSeasonalVisuals.h"
#include "Game/Notifications/PendingNotificationsPrompt.h"
#include "Game/Orvane/OrvaneController.h"
#include "Game/RateMeManager/RateMeManager.h"
#include "Game/Scenes/Menu/MainMenu/MainMenuController.h"
#include "Game/Scenes/Menu/Options/OptionsMenuController.h"
#include "Modules/Storage/IStorage.h"

namespace Tandwick {

REGISTER_COMPONENT(OrvaneDebugSceneController);

namespace {

constexpr float kRandomChance = 0.75f;
constexpr int kAllStars = 10;

/// Completes the month's first days with all stars, ten at a time, until its outfit's stars are reached.
void CompleteForOutfit(GameProgress& progress, const LevelPackDescription& pack) {
    const auto& outfit = pack.levelPack().seasonalVisuals->glumphSkin;
    // An empty value means that the month has no outfit, so its days are left alone.
    if (outfit.value.empty()) {
        return;
    }
    const int month = pack.packDate().Month();
    std::optional<LevelDescription> level = pack.GetFirstLevel();
    // Each completed level counts for 10 stars: 25 required stars take three levels, with 25, 15
    // and 5 remaining before each.
    for (int remaining = outfit.starsRequired; remaining > 0; remaining -= kAllStars) {
        // Stops when the levels run out or the next one falls in another month, even if stars are
        // still missing.
        if (!level || !level->isValid() || level->levelDate().Month() != month) {
            return;
        }
        LevelRecord& record = progress.GetLevelProgress(level->levelDate());
        // Hands the record's own daily flag back, so that completing the day here does not change
        // whether it counts as done on its date.
        record.OnLevelCompletedDebug(kAllStars, kAllStars, record.daily.completed, 1);
        level = level->TryGetNextLevel();
    }
}

}  // namespace

void OrvaneDebugSceneController::OnAwake() {
    m_player = &Services::Get<PlayerProgress>();
    // Set without a notification, so that showing the current scale does not call the handler that
    // sets it.
    m_slowMotionSlider->SetValueWithoutNotify(Time::Scale());
}

void OrvaneDebugSceneController::OnSlowMotionSliderChanged(float value) {
    Time::SetScale(value);
}

void OrvaneDebugSceneController::OnResetProgressPressed() {
    auto& storage = Services::Get<IStorage>();
    ProgressActions::ResetProgress(*m_player, storage);
    ProgressActions::ResetTutorial(*m_player);
    auto& controller = Services::Get<OrvaneController>();
    GameOptions& options = controller.GetOptions();
    options.reduceVisualsEnabled = false;
    options.hapticsDisabled = false;
    options.SetAmbientVolume(1.0f);
    options.SetSoundVolume(1.0f);
    options.SetMusicVolume(1.0f);
    // The rating counters are reset only where that service exists; the rest of the reset does not
    // depend on it.
    if (auto* rateMe = Services::TryGet<RateMeManager>()) {
        rateMe->ResetCounters();
    }
    // ResetProgress has just put a default record in this place, so the erase must follow it, or
    // the record would be back.
    storage.Erase<NotificationsPromptData>();
    // Writes out what ResetProgress left uncommitted, the replay picker's marks, together with the
    // erase above.
    storage.CommitEverything();
    Scenes::SwitchTo<MainMenuController>();
}

void OrvaneDebugSceneController::OnSetRandomProgressPressed() {
    // The chances multiply: 0.75 for completion times 0.75 for the daily mark gives about 56 in
    // 100 levels completed on their own day.
    ProgressActions::SetRandomProgress(*m_player, kRandomChance, kRandomChance, kRandomChance);
}

void OrvaneDebugSceneController::OnResetTutorialPressed() {
    ProgressActions::ResetTutorial(*m_player);
}

void OrvaneDebugSceneController::OnUnlockAllLevelsPressed() {
    ProgressActions::UnlockAllLevels();
}

void OrvaneDebugSceneController::OnUnlockAllHatsPressed() {
    PlayerProgress& player = *m_player;
    const auto* registry = Services::TryGet<LevelPackRegistry>();
    if (!registry) {
        return;
    }
    GameProgress& progress = player.GetProgress();
    const LevelPackDescription last = registry->GetLastLevelPack();
    std::optional<LevelPackDescription> pack = registry->GetFirstLevelPack();
    for (; pack && pack->isValid(); pack = pack->TryGetNextMonthLevelPack()) {
        CompleteForOutfit(progress, *pack);
        // Compared after the pack was handled, so that the last configured month gets its outfit
        // too.
        if (pack->IsSame(last)) {
            break;
        }
    }
    // One commit for all months, after the loop.
    player.CommitProgress();
}

void OrvaneDebugSceneController::OnBackButtonPressed() {
    Scenes::SwitchTo<OptionsMenuController>();
}

}  // namespace Tandwick
