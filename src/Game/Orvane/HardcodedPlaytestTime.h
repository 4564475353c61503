#pragma once

#include "Modules/ProtectedTime/ProtectedTime.h"

namespace Tandwick {

/// A clock on which it is always the same day, so that every playtester gets the same level.
class HardcodedPlaytestTime final : public ProtectedTime {
public:
    /// True in a debug build that was started with TANDWICK_PLAYTEST in its environment.
    static bool IsRequested();

    DateTime UtcNow() const override;
    bool isProtected() const override { return m_isProtected; }
    void InvalidateProtection() override;
    void SynchroniseTime() override;

private:
    bool m_isProtected = false;

    COMPONENT(HardcodedPlaytestTime, ProtectedTime, ())
};

}  // namespace Tandwick
