#include "Game/GameProgress/ProgressMigration.h"

#include "Engine/Core/Log.h"
#include "Engine/Storage/Preferences.h"
#include "Game/GameProgress/GameOptions.h"
#include "Modules/ServiceLocator/Services.h"
#include "Modules/Storage/IStorage.h"

namespace Tandwick {
namespace {

constexpr std::string_view kVersionKey = "twkd_migration_after_initialization";

}  // namespace

void ProgressMigration::OnInitializationFinished(bool isFirstLaunch) {
    const int version = Preferences::GetInt(kVersionKey);
    if (version == currentProgressVersion) {
        return;
    }
    if (version != 0 || !isFirstLaunch) {
        Log::Info("Performing migration {} -> {}", version, currentProgressVersion);
        PerformMigration(version);
    }
    Preferences::SetInt(kVersionKey, currentProgressVersion);
}

void ProgressMigration::PerformMigration(int previousVersion) {
    auto& storage = Services::Get<IStorage>();
    if (previousVersion < kVersion160LanguageSelectionFix) {
        Log::Info("[LanguageSelection] Perform options migration {} -> {}", previousVersion, currentProgressVersion);
        auto& options = storage.GetRef<AllGameOptions>();
        options.SetLanguageAsManuallySelected();
        storage.Commit(options);
    }
}

}  // namespace Tandwick
