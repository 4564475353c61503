#include "Game/Scenes/Gameplay/Logic/StepOrder.h"

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "Modules/ObjectTracker/PoolChanges.h"

namespace Tandwick::StepOrder {
namespace {

struct StepWalk {
    void (*walk)(float) = nullptr;
    ObjectsPool* const* pool = nullptr;
};

constinit std::array<StepWalk, static_cast<std::size_t>(StepSlot::Count)> stepWalks{};
constinit std::array<void (*)(bool), static_cast<std::size_t>(PauseSlot::Count)> pauseWalks{};

/// The slots that a step walks, in order, and the count of pool changes that they were found at. Most slots of a level
/// have empty pools that lie each on a line of its own: finding them empty again every step was most of its cost.
struct DueWalks {
    std::vector<const StepWalk*> walks;
    std::optional<std::uint64_t> foundAt;
};

constinit DueWalks dueWalks;

bool IsDue(const StepWalk& slot) {
    // A pool that is not cached yet may still have entries: the walk finds it.
    return slot.walk && !(*slot.pool && (*slot.pool)->objects().empty());
}

}  // namespace

void StepAll(float delta) {
    const std::uint64_t& changes = ObjectTracker::Detail::poolChanges;
    if (dueWalks.foundAt != changes) {
        dueWalks.walks.clear();
        for (const StepWalk& slot : stepWalks) {
            if (IsDue(slot)) {
                dueWalks.walks.push_back(&slot);
            }
        }
        dueWalks.foundAt = changes;
    }
    for (const StepWalk* slot : dueWalks.walks) {
        slot->walk(delta);
        if (changes != *dueWalks.foundAt) [[unlikely]] {
            // This walk filled or emptied a pool: each slot after it is looked at as it comes, and the list is found
            // again at the next step.
            for (const StepWalk& later : std::span(slot + 1, stepWalks.data() + stepWalks.size())) {
                if (IsDue(later)) {
                    later.walk(delta);
                }
            }
            dueWalks.foundAt.reset();
            return;
        }
    }
}

void SetAllPaused(bool paused) {
    for (const auto walk : pauseWalks) {
        if (walk) {
            walk(paused);
        }
    }
}

bool Register(StepSlot slot, void (*walk)(float), ObjectsPool* const& pool) {
    stepWalks.at(static_cast<std::size_t>(slot)) = {walk, &pool};
    return true;
}

bool Register(PauseSlot slot, void (*walk)(bool)) {
    pauseWalks.at(static_cast<std::size_t>(slot)) = walk;
    return true;
}

}  // namespace Tandwick::StepOrder
