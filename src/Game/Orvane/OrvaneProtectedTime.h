#pragma once

#include "Modules/ProtectedTime/ServerProtectedTime.h"

namespace Tandwick {

/// The game's clock: the server's time once it is known, and until then the last trusted time, standing still.
class OrvaneProtectedTime final : public ProtectedTime {
public:
    /// False until this installation has seen a trusted time.
    static bool HasFallbackTimeInPreferences();

    DateTime UtcNow() const override;
    bool isProtected() const override { return m_serverTime && m_serverTime->isProtected(); }
    void InvalidateProtection() override { m_serverTime->InvalidateProtection(); }
    void SynchroniseTime() override { m_serverTime->SynchroniseTime(); }
    bool isSynchronising() const override { return m_serverTime && m_serverTime->isRequesting(); }

private:
    void OnCreate() override;
    void OnApplicationPause(bool paused) override;

    Ref<ServerProtectedTime> m_serverTime;
    mutable DateTime m_fallbackDateTime;

    COMPONENT(OrvaneProtectedTime, ProtectedTime, ())
};

}  // namespace Tandwick
