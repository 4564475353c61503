/*
 * Keeps the state behind the review prompt as three integers in Preferences: levels finished,
 * prompts shown and whether the store's dialog came up. Callers report finished levels and shown
 * prompts, and ShouldShowRateMe weighs the stored numbers against the configured thresholds. Each
 * call reads them afresh, so nothing here can go stale.
 */
#include "Game/RateMeManager/RateMeManager.h"

#include "Engine/Core/Log.h"
#include "Engine/Data/DataCheck.h"
#include "Engine/Storage/Preferences.h"
#include "Modules/RateMe/AndroidSystemPopup.h"

namespace Tandwick {

REGISTER_ASSET(RateMeConfig);

namespace {

constexpr std::string_view kSystemPopupShownKey = "twkd_rateme_system_popup_shown";
constexpr std::string_view kTimesShownKey = "twkd_rateme_times_shown";
constexpr std::string_view kLevelsFinishedKey = "twkd_rateme_levels_finished";

}  // namespace

// The prompt count picks the threshold: with {5, 20} and one prompt shown, the next is due from 20
// finished levels on. The size test has to come before the indexing. It also ends the asking once
// the list is used up, and covers an empty list.
bool RateMeManager::ShouldShowRateMe() const {
    const std::vector<int>& thresholds = m_config.levelsToFinishBeforeRateMe;
    const auto next = static_cast<std::size_t>(timesShown());
    return !systemPopupShown() && next < thresholds.size() && levelsFinished() >= thresholds[next];
}

void RateMeManager::OnPrePromptShown() {
    Preferences::SetInt(kTimesShownKey, timesShown() + 1);
}

void RateMeManager::OnLevelFinished() {
    Preferences::SetInt(kLevelsFinishedKey, levelsFinished() + 1);
}

Task<> RateMeManager::OpenSystemPopupAsync() {
    Log::Info("Requesting System Popup");
    AndroidSystemPopup popup;
    const bool wasShown = co_await popup.OpenAsync();
    // A popup that was not shown leaves the flag alone, so a later threshold can still lead to a
    // prompt.
    if (wasShown) {
        Log::Info("System Popup Shown Successfully");
        Preferences::SetInt(kSystemPopupShownKey, 1);
    }
}

bool RateMeManager::systemPopupShown() const {
    return Preferences::GetInt(kSystemPopupShownKey) != 0;
}

int RateMeManager::timesShown() const {
    return Preferences::GetInt(kTimesShownKey);
}

int RateMeManager::levelsFinished() const {
    return Preferences::GetInt(kLevelsFinishedKey);
}

void RateMeManager::ResetCounters() {
    for (const std::string_view key : {kSystemPopupShownKey, kTimesShownKey, kLevelsFinishedKey}) {
        Preferences::SetInt(key, 0);
    }
}

}  // namespace Tandwick
