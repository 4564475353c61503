#pragma once

#include "Game/Skins/Traces/ITracesService.h"

namespace Tandwick {

class PlayerProgress;
struct TraceSkinsConfig;

/// Keeps the trace skins in the player's progress.
class TracesService final : public ITracesService {
public:
    /// Registers it, and the catalogue.
    static void Register();

    TracesService(PlayerProgress& player, const TraceSkinsConfig& config) : m_player(player), m_config(config) {}

    std::string GetCurrentTraceId() const override;
    void SetCurrentTraceId(std::string_view traceId) override;
    bool IsUnlocked(std::string_view traceId) const override;
    bool UnlockTrace(std::string_view traceId) override;

private:
    PlayerProgress& m_player;
    const TraceSkinsConfig& m_config;
};

}  // namespace Tandwick
