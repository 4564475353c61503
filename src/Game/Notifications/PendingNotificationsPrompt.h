#pragma once

#include <cstdint>
#include <optional>

#include "Engine/Calendar/DateTime.h"
#include "Modules/Storage/IStorageData.h"

namespace Tandwick {

/// Why the player might want reminders just now. A lower value is the better reason.
enum class NotificationsPromptType { StreakIncrease };
BOOST_DESCRIBE_ENUM(NotificationsPromptType, StreakIncrease)

/// How often the player has been asked.
struct NotificationsPromptData final : IStorageData {
    /// Unix seconds; 0 when never.
    std::int64_t lastPromptTimestamp = 0;
    int streakPromptShowTimes = 0;

    RECORD(NotificationsPromptData, (lastPromptTimestamp, streakPromptShowTimes))
};

/// Keeps the offer of reminders polite: only while its reason is fresh, once a day, and a few times in all.
namespace PendingNotificationsPrompt {

/// At the trusted time `now`, from which the reason stays fresh for a while.
void SetPending(NotificationsPromptType newType, DateTime now);
/// The prompt to show at the trusted time `now`, if any. A refusal leaves it pending.
std::optional<NotificationsPromptType> ShouldShow(DateTime now);
/// Counts the prompt as shown at the trusted time `now`, and clears it.
void MarkShown(NotificationsPromptType type, DateTime now);
void Clear();

}  // namespace PendingNotificationsPrompt
}  // namespace Tandwick
