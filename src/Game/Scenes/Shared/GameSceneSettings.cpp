/*
 * Builds the settings for each kind of level and answers what the scene asks of them. A level
 * comes either from a calendar description or from a ready template, and a valid description wins
 * over the template. The factories fill in one of the two, along with the flags that the getters
 * read later.
 */
#include "Game/Scenes/Shared/GameSceneSettings.h"

#include "Engine/Data/JsonReader.h"
#include "Game/GameProgress/PlayerProgress.h"
#include "Game/Levels/LevelInfo.h"
#include "Game/Tutorial/TutorialLevels.h"
#include "Modules/ServiceLocator/Services.h"

namespace Tandwick {

namespace {

// What an event's level and its tutorial share. The template is loaded here, before the scene is
// entered, and the callers add the flag that tells the two apart.
GameSceneSettings ForEventScreen(const std::string& levelName) {
    return {.allowedHints = AllowedInGameHints::None,
            .analyticsLevelLaunchedFrom = "eventScreen",
            .backToMenuScreen = BackToMenu::Screen::EventInfo,
            .customLevelTemplate = Services::Get<LevelLoader>().LoadSync(levelName)};
}

}  // namespace

GameSceneSettings GameSceneSettings::ForCalendarLevel(LevelDescription level, BackToMenu::Screen back,
                                                      std::string launchedFrom) {
    // The template stays empty, as the level's own description leads to it.
    return {.analyticsLevelLaunchedFrom = std::move(launchedFrom), .backToMenuScreen = back, .level = level};
}

GameSceneSettings GameSceneSettings::ForTutorial(int index, BackToMenu::Screen back, std::string launchedFrom) {
    return {.analyticsLevelLaunchedFrom = std::move(launchedFrom),
            .backToMenuScreen = back,
            .customLevelTemplate = Services::Get<TutorialLevels>().GetLevel(index),
            .isTutorial = true,
            .tutorialLevelId = index};
}

GameSceneSettings GameSceneSettings::ForPractice(int index, BackToMenu::Screen back, std::string launchedFrom) {
    return {.analyticsLevelLaunchedFrom = std::move(launchedFrom),
            .backToMenuScreen = back,
            .customLevelTemplate = Services::Get<PracticeLevels>().GetLevel(index),
            .isPractice = true,
            .tutorialLevelId = index};
}

GameSceneSettings GameSceneSettings::ForEventLevel(const std::string& levelName) {
    GameSceneSettings settings = ForEventScreen(levelName);
    settings.isEvent = true;
    return settings;
}

GameSceneSettings GameSceneSettings::ForEventTutorial(const std::string& levelName) {
    GameSceneSettings settings = ForEventScreen(levelName);
    settings.isEventTutorial = true;
    return settings;
}

Template<LevelInfo> GameSceneSettings::levelTemplate() const {
    return level.isValid() ? level.levelTemplateSync() : customLevelTemplate;
}

Template<LevelInfo> GameSceneSettings::TryLoadLevelTemplate() const {
    // Only a DataError is turned into an empty template; other exceptions pass on to the caller. A
    // custom template was fetched by its factory, so nothing is loaded for it here.
    try {
        return level.isValid() ? Services::Get<LevelLoader>().LoadRequired(level.levelTemplateName())
                               : customLevelTemplate;
    } catch (const DataError& error) {
        Log::Error("{}", error.what());
        return {};
    }
}

std::string GameSceneSettings::eventLevelName() const {
    return customLevelTemplate ? LevelLoader::NameOf(customLevelTemplate) : std::string();
}

bool GameSceneSettings::IsTodaysLevel(DateTime now) const {
    // Tutorial, practice and event levels from the factories have no valid description, so they
    // are never today's.
    return level.isValid() && !isTutorialOrPractice() && level.IsToday(now);
}

LevelRecord* GameSceneSettings::GetLevelRecord() const {
    GameProgress& progress = Services::Get<PlayerProgress>().GetProgress();
    // Asked first, since a practice record is found by index and not by date: practice level 3
    // gives the record of index 3. Tutorial and event levels end in null, which callers must
    // expect.
    if (isPractice) {
        return &progress.GetPracticeLevelProgress(tutorialLevelId);
    }
    return level.isValid() ? &progress.GetLevelProgress(level.levelDate()) : nullptr;
}

}  // namespace Tandwick
