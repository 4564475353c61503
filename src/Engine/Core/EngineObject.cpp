#include "Engine/Core/EngineObject.h"

namespace Tandwick {
namespace {

[[gnu::noinline]] void Append(std::vector<std::uint32_t>& list, std::uint32_t slot) {
    list.push_back(slot);
}

}  // namespace

EngineObject::EngineObject() {
    if (s_freeSlots.empty()) {
        s_freeSlots.push_back(static_cast<std::uint32_t>(s_slots.size()));
        s_slots.emplace_back();
    }
    const std::uint32_t slot = s_freeSlots.back();
    s_freeSlots.pop_back();
    s_slots[slot].object = this;
    m_id = {slot, s_slots[slot].generation};
}

EngineObject::~EngineObject() {
    s_slots[m_id.slot] = {nullptr, m_id.generation + 1};
    // The list nearly always has room: growing it is left to a call of its own, so that a plain free saves nothing.
    if (s_freeSlots.size() != s_freeSlots.capacity()) [[likely]] {
        s_freeSlots.push_back(m_id.slot);
    } else {
        Append(s_freeSlots, m_id.slot);
    }
}

}  // namespace Tandwick
