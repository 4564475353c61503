/*
 * Reads and writes the chosen and unlocked trace skins straight in the player's progress, and
 * commits it after writing. The catalogue serves only to check an id before it is chosen.
 */
#include "Game/Skins/Traces/TracesService.h"

#include "Game/GameProgress/PlayerProgress.h"
#include "Game/Skins/Traces/FingerTraceBase.h"
#include "Game/Skins/Traces/TraceSkinsConfig.h"
#include "Modules/ServiceLocator/PersistentServices.h"
#include "Modules/Utility/Sequences.h"

namespace Tandwick {
void TracesService::Register() {
    const auto& config = Services::LoadConfig<TraceSkinsConfig>();
    Services::Emplace<ITracesService, TracesService>(Services::Get<PlayerProgress>(), config);
}

std::string TracesService::GetCurrentTraceId() const {
    const std::string& id = m_player.GetProgress().traceSkinId;
    return id.empty() ? std::string(kDefaultTraceId) : id;
}

void TracesService::SetCurrentTraceId(std::string_view traceId) {
    // An id that the catalogue lacks is not refused: the default is stored in its place.
    m_player.GetProgress().traceSkinId = m_config.HasId(traceId) ? traceId : kDefaultTraceId;
    m_player.CommitProgress();
}

bool TracesService::IsUnlocked(std::string_view traceId) const {
    // The default needs no entry in the unlocked list.
    return traceId == kDefaultTraceId || Contains(m_player.GetProgress().unlockedTraceSkins, std::string(traceId));
}

bool TracesService::UnlockTrace(std::string_view traceId) {
    // False means that the skin was already listed, so nothing is committed.
    if (!AddUnique(m_player.GetProgress().unlockedTraceSkins, std::string(traceId))) {
        return false;
    }
    m_player.CommitProgress();
    return true;
}

}  // namespace Tandwick
