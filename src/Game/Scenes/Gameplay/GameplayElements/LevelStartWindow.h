#pragma once

namespace Tandwick {

/// Tells a capture with which an element starts the level from one that the player watches happen. It counts steps,
/// so that the answer does not depend on the frame rate.
class LevelStartWindow {
public:
    bool IsOpen() const { return m_steps < kSteps; }
    void CountStep() { m_steps += IsOpen() ? 1 : 0; }

private:
    static constexpr int kSteps = 3;

    int m_steps = 0;
};

}  // namespace Tandwick
