/*
 * Holds at most one reason for offering reminders and decides whether it may be acted on now.
 * SetPending records the reason and its time in a runtime system, ShouldShow tests it without
 * changing anything, and MarkShown writes the time and the count to storage and then drops the
 * reason. The mark and the stored counts are separate, so Clear forgets the reason but not how
 * often the player was asked.
 */
#include "Game/Notifications/PendingNotificationsPrompt.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Data/EnumNames.h"
#include "Modules/LocalNotifications/ILocalNotificationsManager.h"
#include "Modules/ServiceLocator/Services.h"
#include "Modules/Storage/IStorage.h"

namespace Tandwick::PendingNotificationsPrompt {
namespace {

constexpr int kMaxStreakPrompts = 3;
constexpr TimeSpan kFreshFor = std::chrono::minutes(10);
constexpr TimeSpan kCooldown = std::chrono::hours(24);

struct Mark final : System {
    std::optional<NotificationsPromptType> pending;
    DateTime scheduleTime;
};

// Nothing is left to ask once notifications are on or the user's request has any result other than
// None.
bool IsSettled() {
    const auto& notifications = Services::Get<ILocalNotificationsManager>();
    return notifications.AreNotificationsEnabled() || notifications.userRequestResult() != UserRequestResult::None;
}

}  // namespace

void SetPending(NotificationsPromptType newType, DateTime now) {
    Mark& mark = Runtime::Get<Mark>();
    // A pending reason of lower value stays, and keeps its time. An equal one is replaced, which
    // starts its ten minutes again.
    if (mark.pending && *mark.pending < newType) {
        return;
    }
    Log::Info("Setting pending notifications prompt: {}.", EnumName(newType));
    mark.scheduleTime = now;
    mark.pending = newType;
}

std::optional<NotificationsPromptType> ShouldShow(DateTime now) {
    const Mark& mark = Runtime::Get<Mark>();
    if (!mark.pending || IsSettled()) {
        return std::nullopt;
    }
    if (now - mark.scheduleTime > kFreshFor) {
        Log::Info("Won't show notifications prompt - too late, user is out of context.");
        return std::nullopt;
    }
    const auto& data = Services::Get<IStorage>().GetRef<NotificationsPromptData>();
    // A stored 0 gives the epoch, as does a timestamp that can't be converted, so neither holds
    // the prompt back.
    const DateTime lastPrompt = DateTime::TryFromUnixSeconds(data.lastPromptTimestamp).value_or(DateTime::UnixEpoch());
    // Shown 20 hours ago leaves 4 hours and refuses; at exactly 24 hours nothing is left and the
    // prompt may show.
    if (const TimeSpan left = kCooldown - (now - lastPrompt); left > TimeSpan::Zero()) {
        Log::Info("Won't show notifications prompt - cooldown ({} left).", left);
        return std::nullopt;
    }
    if (mark.pending == NotificationsPromptType::StreakIncrease && data.streakPromptShowTimes >= kMaxStreakPrompts) {
        Log::Info("Won't show notifications prompt - show too many times ({}).", data.streakPromptShowTimes);
        return std::nullopt;
    }
    return mark.pending;
}

void MarkShown(NotificationsPromptType type, DateTime now) {
    auto& storage = Services::Get<IStorage>();
    auto& data = storage.GetRef<NotificationsPromptData>();
    data.lastPromptTimestamp = now.ToUnixSeconds();
    if (type == NotificationsPromptType::StreakIncrease) {
        ++data.streakPromptShowTimes;
    }
    // The fields were changed in place through the reference; the commit comes after both, so time
    // and count are stored together.
    storage.Commit<NotificationsPromptData>();
    Clear();
}

void Clear() {
    Runtime::Get<Mark>().pending.reset();
}

}  // namespace Tandwick::PendingNotificationsPrompt
