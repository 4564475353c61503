#pragma once

namespace Tandwick {

/// Names the versions of the saved data, and brings up to date what lies outside the progress records.
class ProgressMigration {
public:
    static constexpr int kVersion120PracticeAfterTutorial = 2;
    static constexpr int kVersion120SavePassedTutorialLevel = 3;
    static constexpr int kVersion121PermanentStars = 4;
    static constexpr int kVersion150Hints = 5;
    static constexpr int kVersion160LanguageSelectionFix = 6;
    static constexpr int currentProgressVersion = kVersion160LanguageSelectionFix;

    /// Called at the end of start-up. It migrates once for each installation and version.
    void OnInitializationFinished(bool isFirstLaunch);
    void PerformMigration(int previousVersion);
};

}  // namespace Tandwick
