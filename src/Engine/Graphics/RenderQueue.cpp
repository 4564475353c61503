/*
 * Walks scene trees depth first, keeps the renderers that belong in one picture, sorts them and
 * plays them into a draw list. Both factories run Collect and then Sort; ForView prepares its
 * entries as well. Masks are kept apart from the sorted entries and are drawn again each time
 * Submit needs a different kind of masking. A renderer that draws its tree is a single entry here,
 * and a nested queue from ForTreeOf can hold what is below it. The lists are borrowed from
 * SpareLists on construction and go back on destruction.
 */
#include "Engine/Graphics/RenderQueue.h"

#include "Engine/Core/Runtime.h"
#include "Engine/Graphics/DrawList.h"
#include "Engine/Scene/Layers.h"
#include "Engine/Scene/SceneManager.h"

namespace Tandwick {
namespace {

/// The lists of queues that are over, with their memory.
template <class T>
struct SpareLists final : System {
    std::vector<std::vector<T>> lists;

    static std::vector<T> Take() {
        std::vector<std::vector<T>>& spares = Runtime::Get<SpareLists>().lists;
        if (spares.empty()) {
            return {};
        }
        std::vector<T> list = std::move(spares.back());
        spares.pop_back();
        return list;
    }

    static void Give(std::vector<T>&& list) {
        SpareLists* spares = Runtime::Find<SpareLists>();
        // A queue that was moved from has no memory left to give, so its empty lists are not
        // stored.
        if (spares && list.capacity() > 0) {
            // Clearing drops the elements but keeps the capacity, which is what Take hands on.
            list.clear();
            spares->lists.push_back(std::move(list));
        }
    }
};

}  // namespace

RenderQueue::RenderQueue() : m_entries(SpareLists<Entry>::Take()), m_masks(SpareLists<Renderer*>::Take()) {}

RenderQueue::~RenderQueue() {
    SpareLists<Entry>::Give(std::move(m_entries));
    SpareLists<Renderer*>::Give(std::move(m_masks));
}

RenderQueue RenderQueue::ForView(const Camera* camera) {
    RenderQueue queue;
    queue.m_camera = camera;
    SceneManager& scenes = SceneManager::Get();
    for (const auto& scene : scenes.OpenScenes()) {
        for (const auto& root : scene->Roots()) {
            queue.Collect(*root, 0, false);
        }
    }
    for (const auto& root : scenes.PersistentScene().Roots()) {
        queue.Collect(*root, 0, false);
    }
    queue.Sort();
    // Runs after sorting, so a depth or sorting order changed in here does not move anything
    // within this queue. Masks are not among the entries.
    for (const Entry& entry : queue.m_entries) {
        LogExceptions("Preparing to draw", [&] { entry.renderer->PrepareToDraw(camera); });
    }
    return queue;
}

RenderQueue RenderQueue::ForTreeOf(const Renderer& owner) {
    RenderQueue queue;
    queue.m_owner = &owner;
    queue.Collect(owner.Object(), 0, false);
    queue.Sort();
    return queue;
}

void RenderQueue::Submit(DrawList& list) const {
    Masking inForce = Masking::None;
    // Neighbours with the same masking share one mask. None, InsideMasks, InsideMasks,
    // OutsideMasks applies masks twice and pops twice, the second time in the closing call.
    const auto switchTo = [&](Masking masking) {
        if (masking == inForce) {
            return;
        }
        if (std::exchange(inForce, masking) != Masking::None) {
            list.PopMask();
        }
        if (masking != Masking::None) {
            ApplyMasks(list, masking);
        }
    };
    for (const Entry& entry : m_entries) {
        const Masking masking = entry.renderer->masking;
        // Without masks there is nothing to stay outside of, so the mask is spared. InsideMasks
        // still applies one, made of nothing.
        switchTo(masking == Masking::OutsideMasks && m_masks.empty() ? Masking::None : masking);
        entry.renderer->Submit(list);
    }
    switchTo(Masking::None);
}

// An inactive object ends the walk for its whole subtree. Depth is passed by value, so an offset
// reaches descendants but not siblings.
void RenderQueue::Collect(const SceneObject& object, float depth, bool hasOtherOwner) {
    if (!object.IsActiveInHierarchy()) {
        return;
    }
    depth += object.Offset().z;

    // Leaving out m_owner keeps a tree's owner from submitting itself again without end.
    const auto rendererOf = [this](const std::unique_ptr<Component>& component) {
        Renderer* renderer = ComponentCast<Renderer>(*component);
        return renderer && renderer != m_owner && !renderer->IsDestroyed() ? renderer : nullptr;
    };
    const Renderer* owner = nullptr;
    const bool isOwnersObject = m_owner && &m_owner->Object() == &object;
    // The first renderer that draws its tree claims the object, even when disabled, which is why
    // its members then stay undrawn. The queue's own owner has already claimed its object, so no
    // other is sought there.
    for (const auto& component : object.OwnedComponents()) {
        const Renderer* renderer = rendererOf(component);
        if (!owner && renderer && !isOwnersObject && renderer->DrawsItsTree()) {
            owner = renderer;
        }
    }
    for (const auto& component : object.OwnedComponents()) {
        Renderer* renderer = rendererOf(component);
        if (!renderer) {
            continue;
        }
        // On an object with a sorting group and a sprite, the group alone is free; the sprite
        // waits for the group's own queue.
        const bool isFree = !hasOtherOwner && (owner ? renderer == owner : !renderer->DrawsItsTree());
        // One that sorts alone skips the ownership test but is taken just by queues without an
        // owner, so it is not drawn twice.
        if (!renderer->IsEnabled() || !(renderer->SortsAlone() ? !m_owner : isFree) || !Accepts(*renderer)) {
            continue;
        }
        if (renderer->masking == Masking::IsMask) {
            m_masks.push_back(renderer);
        } else {
            LogExceptions("Sorting renderers", [&] {
                // Counts entries in walk order, parents before children, and so is unique within
                // the queue.
                const auto order = static_cast<std::uint32_t>(m_entries.size());
                m_entries.push_back({renderer, Layers::SortingIndexOf(renderer->sortingLayer), depth, order});
            });
        }
    }
    for (const auto& child : object.OwnedChildren()) {
        Collect(*child, depth, hasOtherOwner || owner);
    }
}

// In a tree's queue the owner's own acceptance stands for all its members, so neither camera nor
// overlay is asked about.
bool RenderQueue::Accepts(const Renderer& renderer) const {
    if (m_owner) {
        return true;
    }
    return m_camera ? !renderer.IsOverlay() && renderer.IsSeenBy(*m_camera) : renderer.IsOverlay();
}

void RenderQueue::Sort() {
    // A plain sort with the hierarchy as the last key is a stable sort that needs no buffer.
    std::ranges::sort(m_entries, {}, [](const Entry& entry) {
        // Negating the depth puts the far ones first: depths 2 and 5 become -2 and -5, so 5 is
        // drawn before 2.
        return std::tuple(entry.layer, entry.renderer->sortingOrder, -entry.depth, entry.order);
    });
}

void RenderQueue::ApplyMasks(DrawList& list, Masking masking) const {
    list.BeginMask();
    for (Renderer* mask : m_masks) {
        mask->Submit(list);
    }
    list.EndMask(masking == Masking::OutsideMasks);
}

}  // namespace Tandwick
