#pragma once

#include "Game/Skins/Traces/ITracesService.h"

namespace Tandwick {

/// Keeps the trace skins in the player's progress.
class TracesService final : public ITracesService {
public:
    /// Registers it, and the catalogue.
    static void Register();

    std::string GetCurrentTraceId() const override;
    void SetCurrentTraceId(std::string_view traceId) override;
    bool IsUnlocked(std::string_view traceId) const override;
    bool UnlockTrace(std::string_view traceId) override;
};

}  // namespace Tandwick
