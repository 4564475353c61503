#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Engine/Animation/Ease.h"
#include "Engine/Animation/Property.h"

namespace Tandwick {

BOOST_DEFINE_ENUM_CLASS(WrapMode, Once, Loop, PingPong)

/// Keyframes and events, addressed by name so that any fitting tree of objects can play them. The format is in
/// docs/architecture.md.
class Clip {
public:
    static constexpr std::string_view kAssetFolder = "clips";
    static constexpr bool kMayBeInline = true;
    /// For events that give a duration in frames.
    static constexpr float kFrameRate = 60;

    struct Key {
        float time = 0;
        Vec4 value{0};
        /// Of a track of sprites, enums or texts.
        std::string text;
        /// Shapes the way here from the key before.
        Ease ease = Ease::Linear;
    };

    /// The keys of one property. It holds its first value before them and its last after them.
    struct Track {
        std::string label;
        PropertyPath path;
        /// Its values are added to the position at rest.
        bool isShift = false;
        /// Whether its values are texts, which are never blended.
        bool isText = false;
        /// How many lanes the keys give; none when all are single numbers, which suit any number of lanes.
        std::optional<int> laneCount;
        std::vector<Key> keys;

        Vec4 ValueAt(float time) const;
        const std::string& TextAt(float time) const;
    };

    struct Event {
        float time = 0;
        std::string call;
    };

    /// In seconds.
    float Length() const { return m_length; }
    WrapMode Wrap() const { return m_wrap; }
    /// How long a skeleton takes to mix into it, if the clip has a wish.
    std::optional<float> MixSeconds() const { return m_mixSeconds; }
    const std::vector<Track>& Tracks() const { return m_tracks; }
    /// In order of time.
    const std::vector<Event>& Events() const { return m_events; }

    void ReadJson(const JsonReader& json);

private:
    void ReadEvents(const JsonReader& json);
    float LastTime() const;

    float m_length = 0;
    WrapMode m_wrap = WrapMode::Once;
    std::optional<float> m_mixSeconds;
    std::vector<Track> m_tracks;
    std::vector<Event> m_events;
};

}  // namespace Tandwick
