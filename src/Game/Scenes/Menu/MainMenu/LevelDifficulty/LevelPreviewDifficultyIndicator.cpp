#include "Game/Scenes/Menu/MainMenu/LevelDifficulty/LevelPreviewDifficultyIndicator.h"

#include "Game/GameProgress/PlayerProgress.h"
#include "Game/Scenes/Menu/MainMenu/LevelDifficulty/DifficultyIndicatorAnimations.h"
#include "Game/Services/LevelStats/DifficultyConfig.h"
#include "Game/Services/LevelStats/LevelStats.h"
#include "Modules/ServiceLocator/Services.h"

namespace Tandwick {
namespace {

struct DifficultyCheat final : System {
    std::optional<LevelDifficulty> difficulty;
};

}  // namespace

REGISTER_COMPONENT(LevelPreviewDifficultyIndicator);

void LevelPreviewDifficultyIndicator::SetCheatedDifficulty(LevelDifficulty difficulty) {
    Runtime::Get<DifficultyCheat>().difficulty = difficulty;
}

void LevelPreviewDifficultyIndicator::Initialize(const LevelDescription& level) {
    m_levelDescription = level;
    if (!level.isValid()) {
        Log::Warning("[DifficultyIndicator] Invalid level description, skipping leaderboard load.");
        return;
    }
    m_loading = RunUntilDestroyed(LoadDifficulty());
}

void LevelPreviewDifficultyIndicator::SetDifficulty(LevelDifficulty difficulty) {
    LevelStats::RecordDifficulty(Services::Get<PlayerProgress>(), m_levelDescription, difficulty);
    m_easyState->SetActive(difficulty == LevelDifficulty::Easy);
    m_mediumState->SetActive(difficulty == LevelDifficulty::Medium);
    m_hardState->SetActive(difficulty == LevelDifficulty::Hard);
    m_extremeState->SetActive(difficulty == LevelDifficulty::Extreme);
}

void LevelPreviewDifficultyIndicator::DisableAll() {
    m_loading.Cancel();
    SetDifficulty(LevelDifficulty::Unknown);
}

Task<> LevelPreviewDifficultyIndicator::LoadDifficulty() {
    const LevelStats::PlayerCounts counts = co_await LevelStats::LoadTodayCounts();
    const LevelDifficulty rating = DifficultyConfig::instance().GetDifficulty(counts.launched, counts.allStars);
    SetDifficulty(Runtime::Get<DifficultyCheat>().difficulty.value_or(rating));
    m_animations->PlayAnimation();
}

}  // namespace Tandwick
