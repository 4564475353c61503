#include "Game/Events/EventProgress.h"

#include "Game/Orvane/OrvaneController.h"
#include "Modules/ProtectedTime/ProtectedTime.h"
#include "Modules/ServiceLocator/Services.h"

namespace Tandwick::EventProgress {

LiveEventData& Get() {
    return Services::Get<OrvaneController>().GetProgress().eventData;
}

void Commit() {
    Services::Get<OrvaneController>().CommitProgress();
}

DateTime Now() {
    return Services::Get<ProtectedTime>().UtcNow();
}

bool IsClockTrusted() {
    return Services::Get<ProtectedTime>().isProtected();
}

bool RaiseBadge(std::optional<LiveEventData::Badges>& badges, int eventId, EventRankTypeId rank) {
    if (!badges) {
        badges.emplace();
    }
    const auto [entry, isNew] = badges->try_emplace(eventId);
    EventBadgeData& badge = entry->second;
    badge.receivedAt = Now();
    if (!isNew && badge.typeId >= rank) {
        return false;
    }
    badge.typeId = rank;
    badge.isSeen = false;
    return true;
}

}  // namespace Tandwick::EventProgress
