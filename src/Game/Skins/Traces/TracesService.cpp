#include "Game/Skins/Traces/TracesService.h"

#include "Game/Orvane/OrvaneController.h"
#include "Game/Skins/Traces/FingerTraceBase.h"
#include "Game/Skins/Traces/TraceSkinsConfig.h"
#include "Modules/ServiceLocator/PersistentServices.h"
#include "Modules/Utility/Sequences.h"

namespace Tandwick {
namespace {

OrvaneController& Controller() {
    return Services::Get<OrvaneController>();
}

}  // namespace

void TracesService::Register() {
    Services::LoadConfig<TraceSkinsConfig>();
    Services::Emplace<ITracesService, TracesService>();
}

std::string TracesService::GetCurrentTraceId() const {
    const std::string& id = Controller().GetProgress().traceSkinId;
    return id.empty() ? std::string(kDefaultTraceId) : id;
}

void TracesService::SetCurrentTraceId(std::string_view traceId) {
    Controller().GetProgress().traceSkinId =
        Services::Get<TraceSkinsConfig>().HasId(traceId) ? traceId : kDefaultTraceId;
    Controller().CommitProgress();
}

bool TracesService::IsUnlocked(std::string_view traceId) const {
    return traceId == kDefaultTraceId || Contains(Controller().GetProgress().unlockedTraceSkins, std::string(traceId));
}

bool TracesService::UnlockTrace(std::string_view traceId) {
    if (!AddUnique(Controller().GetProgress().unlockedTraceSkins, std::string(traceId))) {
        return false;
    }
    Controller().CommitProgress();
    return true;
}

}  // namespace Tandwick
