/*
 * Rates a level from today's player counts and activates the matching one of four state objects.
 * Initialize starts LoadDifficulty as a task bound to this component's lifetime, and DisableAll
 * cancels it and hides the states.
 */
#include "Game/Scenes/Menu/MainMenu/LevelDifficulty/LevelPreviewDifficultyIndicator.h"

#include "Game/GameProgress/PlayerProgress.h"
#include "Game/Scenes/Menu/MainMenu/LevelDifficulty/DifficultyIndicatorAnimations.h"
#include "Game/Services/LevelStats/DifficultyConfig.h"
#include "Game/Services/LevelStats/LevelStats.h"

namespace Tandwick {
namespace {

// Holds the debug override for the whole runtime; while empty, the loaded rating counts.
struct DifficultyCheat final : System {
    std::optional<LevelDifficulty> difficulty;
};

}  // namespace

REGISTER_COMPONENT(LevelPreviewDifficultyIndicator);

void LevelPreviewDifficultyIndicator::SetCheatedDifficulty(LevelDifficulty difficulty) {
    Runtime::Get<DifficultyCheat>().difficulty = difficulty;
}

void LevelPreviewDifficultyIndicator::Initialize(const LevelDescription& level, PlayerProgress& player) {
    m_levelDescription = level;
    // Kept as a plain pointer and read after the await, so the player must outlive the load.
    m_player = &player;
    if (!level.isValid()) {
        Log::Warning("[DifficultyIndicator] Invalid level description, skipping leaderboard load.");
        return;
    }
    m_loading = RunUntilDestroyed(LoadDifficulty());
}

void LevelPreviewDifficultyIndicator::ShowDifficulty(LevelDifficulty difficulty) {
    m_easyState->SetActive(difficulty == LevelDifficulty::Easy);
    m_mediumState->SetActive(difficulty == LevelDifficulty::Medium);
    m_hardState->SetActive(difficulty == LevelDifficulty::Hard);
    m_extremeState->SetActive(difficulty == LevelDifficulty::Extreme);
}

void LevelPreviewDifficultyIndicator::DisableAll() {
    // Cancelled before hiding, so a late result can't switch a state back on.
    m_loading.Cancel();
    // Unknown equals none of the four ratings compared, so every state goes inactive.
    ShowDifficulty(LevelDifficulty::Unknown);
}

Task<> LevelPreviewDifficultyIndicator::LoadDifficulty() {
    const LevelStats::PlayerCounts counts = co_await LevelStats::LoadTodayCounts();
    const LevelDifficulty rating = DifficultyConfig::instance().GetDifficulty(counts.launched, counts.allStars);
    // An override replaces the rating in the player's record as well as on the card.
    const LevelDifficulty shown = Runtime::Get<DifficultyCheat>().difficulty.value_or(rating);
    LevelStats::RecordDifficulty(*m_player, m_levelDescription, shown);
    ShowDifficulty(shown);
    m_animations->PlayAnimation();
}

}  // namespace Tandwick
