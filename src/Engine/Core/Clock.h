#pragma once

#include <chrono>

namespace Tandwick {

/// The clocks of the device, as the host supplies them.
class Clock {
public:
    using WallTime = std::chrono::system_clock::time_point;

    virtual ~Clock() = default;

    /// Seconds since the clock was made. Never jumps, and runs on while the game is paused.
    virtual double Elapsed() const = 0;
    /// The date and time that the device believes in.
    virtual WallTime Wall() const = 0;
};

/// The real clocks.
class SystemClock final : public Clock {
public:
    double Elapsed() const override { return std::chrono::duration<double>(Steady::now() - m_start).count(); }
    WallTime Wall() const override { return std::chrono::system_clock::now(); }

private:
    using Steady = std::chrono::steady_clock;

    Steady::time_point m_start = Steady::now();
};

/// Clocks that move only when told to, for the driver and tests.
class VirtualClock final : public Clock {
public:
    double Elapsed() const override { return m_elapsed; }
    WallTime Wall() const override { return m_wallAtStart + ElapsedWallTime(); }

    void Advance(double seconds) { m_elapsed += seconds; }
    void SetWall(WallTime now) { m_wallAtStart = now - ElapsedWallTime(); }

private:
    WallTime::duration ElapsedWallTime() const {
        return std::chrono::round<WallTime::duration>(std::chrono::duration<double>(m_elapsed));
    }

    double m_elapsed = 0.0;
    WallTime m_wallAtStart = std::chrono::sys_days(std::chrono::year(2026) / 12 / 26) + std::chrono::hours(12);
};

}  // namespace Tandwick
