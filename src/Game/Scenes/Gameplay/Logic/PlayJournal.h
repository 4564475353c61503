#pragma once

#include <concepts>
#include <utility>
#include <variant>
#include <vector>

#include "Game/Levels/HintLevelRecord.h"

namespace Tandwick {

/// What a recording of a play needs and the play keeps nowhere: the player's pointer events, the cuts of swipes, the
/// presses of the switches, and the side effects that a replay imposes again. The input manager and the elements write
/// it as things happen, so its lines are in step order; it keeps nothing until a recorder opens it.
class PlayJournal {
public:
    /// Before the input manager acts on it. Positions are in level space.
    struct PointerEvent {
        int pointerId = 0;
        Vec2 position{};
        /// As `InputManager::LastTouchPosition` gave it before this event.
        Vec2 previousPosition{};
        InputEventType type = InputEventType::TouchDown;
    };
    /// A rope that a swipe cut, after the link of that index.
    struct RopeCut {
        int ropeId = 0;
        int link = 0;
    };
    struct GravitySwitched {};
    struct AttractorToggled {};
    /// A water body's new target level.
    struct WaterLevelChanged {
        float level = 0.0f;
    };
    /// What a night collision gave the candy.
    struct CollisionImpulse {
        Vec2 value{};
    };
    /// Where every night light stood in its step, in tracker order.
    struct NightLightsStepped {
        std::vector<HintLevelRecord::NightLightRecord> lights;
    };

    using Entry = std::variant<PointerEvent, RopeCut, GravitySwitched, AttractorToggled, WaterLevelChanged,
                               CollisionImpulse, NightLightsStepped>;

    struct Line {
        /// The number of steps completed when it happened.
        int step = 0;
        Entry entry;
    };

    /// Starts an empty journal, and keeps what is written from now on.
    void Open() {
        m_lines.clear();
        m_isOpen = true;
    }
    /// Drops the lines, and keeps nothing more.
    void Close() {
        m_lines.clear();
        m_isOpen = false;
    }

    void Write(int step, Entry entry) {
        if (m_isOpen) {
            m_lines.push_back({step, std::move(entry)});
        }
    }
    /// For an entry that costs something to make: `make` is called only while the journal is open.
    template <std::invocable Make>
    void Write(int step, Make&& make) {
        if (m_isOpen) {
            m_lines.push_back({step, std::forward<Make>(make)()});
        }
    }

    const std::vector<Line>& lines() const { return m_lines; }

private:
    std::vector<Line> m_lines;
    bool m_isOpen = false;
};

}  // namespace Tandwick
