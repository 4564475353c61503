#pragma once

#include <vector>

#include "Engine/Core/Ref.h"
#include "Engine/Core/Runtime.h"

namespace Tandwick {

/// The enabled components of a type, in the order they were enabled. They add and remove themselves.
template <class T>
class EnabledSet final : public System {
public:
    static const std::vector<Ref<T>>& All() { return Runtime::Get<EnabledSet>().m_members; }

    static void Add(T& member) { Runtime::Get<EnabledSet>().m_members.emplace_back(member); }

    static void Remove(T& member) {
        if (EnabledSet* set = Runtime::Find<EnabledSet>()) {
            std::erase(set->m_members, Ref<T>(member));
        }
    }

private:
    std::vector<Ref<T>> m_members;
};

}  // namespace Tandwick
