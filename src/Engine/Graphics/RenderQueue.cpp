#include "Engine/Graphics/RenderQueue.h"

#include "Engine/Graphics/DrawList.h"
#include "Engine/Scene/Layers.h"
#include "Engine/Scene/SceneManager.h"

namespace Tandwick {

RenderQueue RenderQueue::ForView(const Camera* camera) {
    RenderQueue queue;
    queue.m_camera = camera;
    for (const Ref<SceneObject>& root : SceneManager::Get().AllRoots()) {
        queue.Collect(*root, 0, false);
    }
    queue.Sort();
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
        switchTo(masking == Masking::OutsideMasks && m_masks.empty() ? Masking::None : masking);
        entry.renderer->Submit(list);
    }
    switchTo(Masking::None);
}

void RenderQueue::Collect(const SceneObject& object, float depth, bool hasOtherOwner) {
    if (!object.IsActiveInHierarchy()) {
        return;
    }
    depth += object.Offset().z;

    std::vector<Renderer*> renderers;
    const Renderer* owner = nullptr;
    for (const auto& component : object.OwnedComponents()) {
        auto* renderer = dynamic_cast<Renderer*>(component.get());
        if (renderer && renderer != m_owner && !renderer->IsDestroyed()) {
            renderers.push_back(renderer);
            const bool isOwnersObject = m_owner && &m_owner->Object() == &object;
            owner = !owner && !isOwnersObject && renderer->DrawsItsTree() ? renderer : owner;
        }
    }
    for (Renderer* renderer : renderers) {
        const bool isFree = !hasOtherOwner && (owner ? renderer == owner : !renderer->DrawsItsTree());
        if (!renderer->IsEnabled() || !(renderer->SortsAlone() ? !m_owner : isFree) || !Accepts(*renderer)) {
            continue;
        }
        if (renderer->masking == Masking::IsMask) {
            m_masks.push_back(renderer);
        } else {
            LogExceptions("Sorting renderers", [&] {
                m_entries.push_back({renderer, Layers::SortingIndexOf(renderer->sortingLayer), depth});
            });
        }
    }
    for (const auto& child : object.OwnedChildren()) {
        Collect(*child, depth, hasOtherOwner || owner);
    }
}

bool RenderQueue::Accepts(const Renderer& renderer) const {
    if (m_owner) {
        return true;
    }
    return m_camera ? !renderer.IsOverlay() && renderer.IsSeenBy(*m_camera) : renderer.IsOverlay();
}

void RenderQueue::Sort() {
    std::ranges::stable_sort(m_entries, {}, [](const Entry& entry) {
        return std::tuple(entry.layer, entry.renderer->sortingOrder, -entry.depth);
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
