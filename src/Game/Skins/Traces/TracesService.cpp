#include "Game/Skins/Traces/TracesService.h"

#include "Game/GameProgress/PlayerProgress.h"
#include "Game/Skins/Traces/FingerTraceBase.h"
#include "Game/Skins/Traces/TraceSkinsConfig.h"
#include "Modules/ServiceLocator/PersistentServices.h"
#include "Modules/Utility/Sequences.h"

namespace Tandwick {
void TracesService::Register() {
    Services::LoadConfig<TraceSkinsConfig>();
    Services::Emplace<ITracesService, TracesService>();
}

std::string TracesService::GetCurrentTraceId() const {
    const std::string& id = Services::Get<PlayerProgress>().GetProgress().traceSkinId;
    return id.empty() ? std::string(kDefaultTraceId) : id;
}

void TracesService::SetCurrentTraceId(std::string_view traceId) {
    auto& player = Services::Get<PlayerProgress>();
    player.GetProgress().traceSkinId = Services::Get<TraceSkinsConfig>().HasId(traceId) ? traceId : kDefaultTraceId;
    player.CommitProgress();
}

bool TracesService::IsUnlocked(std::string_view traceId) const {
    return traceId == kDefaultTraceId ||
           Contains(Services::Get<PlayerProgress>().GetProgress().unlockedTraceSkins, std::string(traceId));
}

bool TracesService::UnlockTrace(std::string_view traceId) {
    auto& player = Services::Get<PlayerProgress>();
    if (!AddUnique(player.GetProgress().unlockedTraceSkins, std::string(traceId))) {
        return false;
    }
    player.CommitProgress();
    return true;
}

}  // namespace Tandwick
