#pragma once

#include <cstdint>
#include <vector>

namespace Tandwick {

/// Names one engine object for ever: a place in the table of objects, and which of its tenants is meant.
struct ObjectId {
    std::uint32_t slot = 0;
    /// Zero names nothing.
    std::uint32_t generation = 0;

    auto operator<=>(const ObjectId&) const = default;
};

/// The base of everything that a Ref can point to. Main thread only.
class EngineObject {
public:
    EngineObject();
    EngineObject(const EngineObject&) = delete;
    EngineObject& operator=(const EngineObject&) = delete;
    virtual ~EngineObject();

    ObjectId Id() const { return m_id; }
    /// True from the request to destroy it until it is freed at the end of the frame.
    bool IsDestroyed() const { return m_destroyed; }

    /// The object, or null once it has been freed.
    static EngineObject* Lookup(ObjectId id) {
        return id.generation != 0 && s_slots[id.slot].generation == id.generation ? s_slots[id.slot].object : nullptr;
    }
    /// Whether the object of an id that names one has not been freed yet: Lookup without fetching the object.
    static bool Holds(ObjectId id) { return s_slots[id.slot].generation == id.generation; }

protected:
    void MarkDestroyed() { m_destroyed = true; }

private:
    struct Slot {
        EngineObject* object = nullptr;
        std::uint32_t generation = 1;
    };

    static inline constinit std::vector<Slot> s_slots;
    static inline constinit std::vector<std::uint32_t> s_freeSlots;

    ObjectId m_id;
    bool m_destroyed = false;
};

}  // namespace Tandwick
