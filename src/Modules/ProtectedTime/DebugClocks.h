#pragma once

#include "Modules/ProtectedTime/ProtectedTime.h"

namespace Tandwick {

/// Trusts the device's clock.
class NotProtectedTime final : public ProtectedTime {
public:
    DateTime UtcNow() const override { return DateTime::UtcNow(); }
    bool isProtected() const override { return true; }
};

/// Never trusts any clock, as if the time service could not be reached.
class UnprotectedTime final : public ProtectedTime {
public:
    DateTime UtcNow() const override { return DateTime::UtcNow(); }
    bool isProtected() const override { return false; }
};

/// A trusted clock that can be set to any time, stopped and started.
class TimeTravelerTime final : public ProtectedTime {
public:
    DateTime UtcNow() const override { return m_isRunning ? DateTime::UtcNow() + m_diff : m_stopTime; }
    bool isProtected() const override { return true; }

    bool isRunning() const { return m_isRunning; }
    void SetCurrentTime(DateTime utc);
    /// Stops the clock, or lets it go on from where it stopped.
    void Toggle();

private:
    TimeSpan m_diff;
    bool m_isRunning = true;
    DateTime m_stopTime;
};

}  // namespace Tandwick
