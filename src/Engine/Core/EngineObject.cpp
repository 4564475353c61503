#include "Engine/Core/EngineObject.h"

namespace Tandwick {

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
    s_freeSlots.push_back(m_id.slot);
}

}  // namespace Tandwick
