#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include "Engine/Core/EngineObject.h"

namespace Tandwick {

/// Sees a component as one of its bases or interfaces without asking the run-time type information, which compares
/// class names, on every lookup. Each class of component gets a number when it is registered (or first attached), and
/// each type that a lookup names gets one when it is first named. The answer for a pair is learnt once, as the distance
/// from the component's engine object to its T, and read from a table from then on. Main thread only.
class ComponentCasts {
public:
    /// The object, of the class numbered `classIndex`, as a T; null when it is none.
    template <class T>
    static T* As(EngineObject& object, std::uint32_t classIndex) {
        const std::uint32_t query = QueryIndex<T>();
        std::int32_t offset = kUnlearnt;
        if (classIndex < s_offsets[query].size()) [[likely]] {
            offset = s_offsets[query][classIndex];
        }
        if (offset == kUnlearnt) [[unlikely]] {
            offset = LearnOffset(query, classIndex, &Learn<T>, object);
        }
        return offset == kNotA ? nullptr : reinterpret_cast<T*>(reinterpret_cast<char*>(&object) + offset);
    }

    /// A lookup that code outside a template can run: As<T> for a T chosen elsewhere, given as a void pointer.
    using Caster = void* (*)(EngineObject& object, std::uint32_t classIndex);

    template <class T>
    static void* Cast(EngineObject& object, std::uint32_t classIndex) {
        return As<T>(object, classIndex);
    }

private:
    static constexpr std::int32_t kNotA = std::numeric_limits<std::int32_t>::min();
    static constexpr std::int32_t kUnlearnt = kNotA + 1;

    using Learner = std::int32_t (*)(EngineObject& object);

    static std::uint32_t NewQueryIndex();
    /// Asks `learn` about the object and keeps the answer for its class.
    static std::int32_t LearnOffset(std::uint32_t query, std::uint32_t classIndex, Learner learn, EngineObject& object);

    template <class T>
    static std::uint32_t QueryIndex() {
        static const std::uint32_t index = NewQueryIndex();
        return index;
    }

    template <class T>
    static std::int32_t Learn(EngineObject& object) {
        T* cast = dynamic_cast<T*>(&object);
        if (!cast) {
            return kNotA;
        }
        return static_cast<std::int32_t>(reinterpret_cast<const char*>(cast) - reinterpret_cast<const char*>(&object));
    }

    /// By type asked for, then by class.
    static inline constinit std::vector<std::vector<std::int32_t>> s_offsets;
};

}  // namespace Tandwick
