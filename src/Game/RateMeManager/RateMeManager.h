#pragma once

#include <memory>
#include <vector>

#include "Engine/Data/Fields.h"
#include "Engine/Tasks/Task.h"

namespace Tandwick {

/// When to ask for a review.
struct RateMeConfig {
    /// For each time that the game may ask, how many levels must have been finished in all.
    std::vector<int> levelsToFinishBeforeRateMe;

    RECORD(RateMeConfig, (levelsToFinishBeforeRateMe))
};

/// Decides when the review prompt is due. Its counters belong to the device, not to a player.
class RateMeManager {
public:
    explicit RateMeManager(RateMeConfig config) : m_config(std::move(config)) {}

    bool ShouldShowRateMe() const;
    void OnPrePromptShown();
    /// For a calendar level's first completion.
    void OnLevelFinished();
    /// Once the store's dialog has been shown, the game never asks again.
    Task<> OpenSystemPopupAsync();

    bool systemPopupShown() const;
    int timesShown() const;
    int levelsFinished() const;
    void ResetCounters();

private:
    RateMeConfig m_config;
};

}  // namespace Tandwick
