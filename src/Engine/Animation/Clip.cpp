/*
 * Turns a clip's JSON into tracks of keys and a list of events, and answers what a track's value
 * or text is at a given time. ReadJson gives each member of tracks to ReadTrack, for which ReadKey
 * and ReadValue check each key against those before it. Every track ends up with at least one key
 * and its keys in order of time, which the lookups and LastTime depend on.
 */
#include "Engine/Animation/Clip.h"

namespace Tandwick {
namespace {

constexpr std::string_view kMembers[] = {"length", "wrap", "ease", "mix", "tracks", "events"};

template <class T>
T ReadOr(const JsonReader& json, std::string_view key, T fallback) {
    const auto member = json.Find(key);
    return member ? member->As<T>() : fallback;
}

float ReadTime(const JsonReader& json) {
    const float time = json.As<float>();
    if (time < 0) {
        json.Fail("a time cannot be negative");
    }
    return time;
}

/// Reads a key's value, and notes in the track what kind of value it is.
void ReadValue(const JsonReader& json, Clip::Key& key, Clip::Track& track) {
    const bool isText = json.IsNull() || (json.IsString() && !json.String().starts_with('#'));
    if (!track.keys.empty() && isText != track.isText) {
        json.Fail("the keys of a track must be of one kind");
    }
    track.isText = isText;
    if (isText) {
        key.text = json.As<std::string>();
        return;
    }
    const auto [value, laneCount] = json.As<Amount>();
    key.value = value.lanes;
    // A bool cannot be half-way, so its key steps even if it was written with another ease.
    if (json.IsBool()) {
        key.ease = Ease::Step;
    }
    // The narrowest key decides: keys of 3 and 2 lanes leave 2, and a single number leaves the
    // count alone.
    if (laneCount) {
        track.laneCount = std::min(track.laneCount.value_or(*laneCount), *laneCount);
    }
}

void ReadKey(const JsonReader& json, Ease ease, Clip::Track& track) {
    if (json.Size() != 2 && json.Size() != 3) {
        json.Fail("a key is [time, value] or [time, value, ease]");
    }
    Clip::Key key{.time = ReadTime(json[0]), .ease = json.Size() == 3 ? json[2].As<Ease>() : ease};
    // Equal times pass and make a jump: from that time on the later key counts, as the lookups
    // search past both.
    if (!track.keys.empty() && key.time < track.keys.back().time) {
        json.Fail("keys must be in order of time");
    }
    ReadValue(json[1], key, track);
    track.keys.push_back(std::move(key));
}

Clip::Track ReadTrack(std::string_view label, const JsonReader& json, Ease ease) {
    Clip::Track track{.label = std::string(label), .path = PropertyPath::Parse(label)};
    if (track.path.name == "shift") {
        track.path.name = "position";
        track.isShift = true;
    }
    // Anything but a list of lists, such as 5 or [1, 2], is a constant: one key at time 0, which
    // holds at all times.
    if (json.IsArray() && json[0].IsArray()) {
        for (const JsonReader& key : json.Items()) {
            ReadKey(key, ease, track);
        }
    } else {
        Clip::Key constant;
        ReadValue(json, constant, track);
        track.keys.push_back(std::move(constant));
    }
    return track;
}

}  // namespace

REGISTER_ASSET(Clip);

Vec4 Clip::Track::ValueAt(float time) const {
    // The first key later than time ends the span, so the span has a length even where keys share
    // a time. Keys at 1 and 3 with a time of 1.5 give a progress of 0.25, shaped by the ease of
    // the key at 3.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin() || next == keys.end()) {
        return (next == keys.begin() ? keys.front() : keys.back()).value;
    }
    const Key& previous = *(next - 1);
    return Blend(previous.value, next->value, Eased(next->ease, InverseLerp(previous.time, next->time, time)));
}

const std::string& Clip::Track::TextAt(float time) const {
    // Searching from the second key on makes the step back land on the first for times before it.
    return (std::ranges::upper_bound(keys.begin() + 1, keys.end(), time, {}, &Key::time) - 1)->text;
}

void Clip::ReadJson(const JsonReader& json) {
    for (const auto& [key, value] : json.Members()) {
        if (std::ranges::find(kMembers, key) == std::end(kMembers)) {
            value.Fail(fmt::format("no such field; a clip has: {}", fmt::join(kMembers, " ")));
        }
    }
    if (const auto tracks = json.Find("tracks")) {
        const Ease ease = ReadOr(json, "ease", Ease::InOutSine);
        for (const auto& [label, keys] : tracks->Members()) {
            m_tracks.push_back(ReadTrack(label, keys, ease));
        }
    }
    if (const auto events = json.Find("events")) {
        ReadEvents(*events);
    }
    m_wrap = ReadOr(json, "wrap", WrapMode::Once);
    m_mixSeconds = ReadOr(json, "mix", std::optional<float>());
    // Comes after the tracks and events, since LastTime reads both.
    m_length = ReadOr(json, "length", LastTime());
    if (m_length < LastTime()) {
        json.Fail("a key or an event lies beyond the length");
    }
}

void Clip::ReadEvents(const JsonReader& json) {
    for (const JsonReader& event : json.Items()) {
        if (event.Size() != 2) {
            event.Fail("an event is [time, call]");
        }
        m_events.push_back({ReadTime(event[0]), event[1].As<std::string>()});
    }
    // Events may be written in any order; those at the same time keep the order in which they were
    // written.
    std::ranges::stable_sort(m_events, {}, &Event::time);
}

float Clip::LastTime() const {
    float last = m_events.empty() ? 0 : m_events.back().time;
    for (const Track& track : m_tracks) {
        last = std::max(last, track.keys.back().time);
    }
    return last;
}

}  // namespace Tandwick
