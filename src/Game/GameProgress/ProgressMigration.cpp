/*
 * Brings the stored options and prompt data up to the current version once initialization is over.
 * The version last reached is kept in the preferences, and nothing runs while it matches. A new
 * player has nothing to migrate and only gets the number recorded.
 */
#include "Game/GameProgress/ProgressMigration.h"

#include "Engine/Core/Log.h"
#include "Engine/Storage/Preferences.h"
#include "Game/GameProgress/GameOptions.h"
#include "Game/Notifications/PendingNotificationsPrompt.h"
#include "Modules/LocalNotifications/ILocalNotificationsManager.h"
#include "Modules/ServiceLocator/Services.h"
#include "Modules/Storage/IStorage.h"

namespace Tandwick {
namespace {

constexpr std::string_view kVersionKey = "twkd_migration_after_initialization";

/// A player from before the migrations who has not answered yet is offered reminders at least once more.
void ReopenNotificationsPrompt(IStorage& storage) {
    constexpr int kMostPromptsCounted = 2;
    auto& notifications = Services::Get<ILocalNotificationsManager>();
    notifications.CheckIfPermissionWasGranted();
    if (notifications.userRequestResult() == UserRequestResult::None) {
        auto& prompts = storage.GetRef<NotificationsPromptData>();
        // Lowers the count to 2 at most: 5 becomes 2, while 1 stays 1.
        prompts.streakPromptShowTimes = std::min(prompts.streakPromptShowTimes, kMostPromptsCounted);
        storage.Commit(prompts);
    }
}

}  // namespace

void ProgressMigration::OnInitializationFinished(bool isFirstLaunch) {
    const int version = Preferences::GetInt(kVersionKey);
    if (version == currentProgressVersion) {
        return;
    }
    // Version 0 alone is ambiguous: on a first launch it means a new player, on a later one a
    // player from before the migrations.
    if (version != 0 || !isFirstLaunch) {
        Log::Info("Performing migration {} -> {}", version, currentProgressVersion);
        PerformMigration(version);
    }
    // Saved after the steps, so a run that is cut short is repeated at the next launch.
    Preferences::SetInt(kVersionKey, currentProgressVersion);
}

void ProgressMigration::PerformMigration(int previousVersion) {
    auto& storage = Services::Get<IStorage>();
    if (previousVersion == 0) {
        ReopenNotificationsPrompt(storage);
    }
    if (previousVersion < kVersion160LanguageSelectionFix) {
        Log::Info("[LanguageSelection] Perform options migration {} -> {}", previousVersion, currentProgressVersion);
        auto& options = storage.GetRef<AllGameOptions>();
        options.SetLanguageAsManuallySelected();
        storage.Commit(options);
    }
}

}  // namespace Tandwick
