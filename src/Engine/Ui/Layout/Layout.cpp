/*
 * Runs the layout controllers in a fixed order and merges what an object's components ask for.
 * Controllers join the system's list when enabled and leave it when disabled. ArrangeAll works
 * through that list in the Layout phase, or through a single tree when Rebuild is called. Measure
 * may be called from within an Arrange, and then builds on the sizes that earlier controllers have
 * set.
 */
#include "Engine/Ui/Layout/Layout.h"

#include "Engine/Core/Runtime.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Ui/EventSystem.h"

namespace Tandwick {
namespace {

int DepthOf(const SceneObject& object) {
    return object.Parent() ? DepthOf(*object.Parent()) + 1 : 0;
}

void ArrangeAll(const std::vector<Ref<LayoutController>>& controllers) {
    std::vector<std::pair<int, LayoutController*>> ranked;
    for (const Ref<LayoutController>& controller : controllers) {
        if (controller->IsActiveAndEnabled()) {
            // Doubling the depth leaves a place between levels: at depth 2, sizing the object
            // ranks 4 and placing its children 5, while its children start at 6. Equal ranks keep
            // the order of the list.
            ranked.emplace_back(2 * DepthOf(controller->Object()) + controller->PlacesChildren(), &*controller);
        }
    }
    std::ranges::stable_sort(ranked, {}, [](const auto& entry) { return entry.first; });
    // Heights can follow from widths, as the rows of a grid do, so the whole tree gets its widths
    // first.
    for (const LayoutAxis axis : {kHorizontal, kVertical}) {
        for (LayoutController* controller : std::views::values(ranked)) {
            controller->Arrange(axis);
        }
    }
}

class LayoutSystem final : public System {
public:
    /// The event system fits the canvases to the screen, which has to come first.
    LayoutSystem() { EventSystem::Get(); }

    std::vector<Ref<LayoutController>> controllers;

    void OnPhase(FramePhase phase) override {
        if (phase == FramePhase::Layout) {
            ArrangeAll(controllers);
        } else {
            System::OnPhase(phase);
        }
    }
};

}  // namespace

void LayoutController::OnEnable() {
    Runtime::Get<LayoutSystem>().controllers.emplace_back(this);
}

void LayoutController::OnDisable() {
    std::erase(Runtime::Get<LayoutSystem>().controllers, Ref(this));
}

void Layout::Rebuild(const SceneObject& root) {
    ArrangeAll(root.GetAllInChildren<LayoutController>());
}

LayoutRequest Layout::Measure(const SceneObject& object, LayoutAxis axis) {
    LayoutRequest request;
    const LayoutElement* overrides = nullptr;
    for (const auto& component : object.OwnedComponents()) {
        // Asks for IsEnabled and not IsActiveAndEnabled, so that an inactive template can be
        // measured too.
        if (component.get() == object.FindRect() || !component->IsEnabled() || component->IsDestroyed()) {
            continue;
        }
        if (const auto* element = ComponentCast<const ILayoutElement>(*component)) {
            const LayoutRequest own = element->Measure(axis);
            // An empty optional compares less than any value, so a component that leaves a part
            // unsaid never beats one that answers.
            request.min = std::max(request.min, own.min);
            request.preferred = std::max(request.preferred, own.preferred);
            request.flexible = std::max(request.flexible, own.flexible);
        } else if (!overrides) {
            overrides = ComponentCast<const LayoutElement>(*component);
        }
    }
    // Applied after the loop, so it can also lower a merged value, whatever the order of the
    // components. Only the first enabled LayoutElement counts.
    if (overrides) {
        overrides->Override(request, axis);
    }
    // Comes after the cap of the override, so the minimum wins: a minimum of 50 with a cap of 30
    // prefers 50.
    request.preferred = std::max(request.preferred, request.min);
    return request;
}

float Layout::CalculateLayoutHeight(const RectTransform& rect) {
    const LayoutRequest asked = Measure(rect.Object(), kVertical);
    const float height = std::max(asked.min.value_or(0.0f), asked.preferred.value_or(0.0f));
    // An answer of zero counts as no answer.
    return height > 0.0f ? height : rect.SizeDelta().y;
}

Vec2 Layout::PreferredSize(SceneObject& object) {
    const Vec2 size = object.RequireRect().Size();
    return {Measure(object, kHorizontal).preferred.value_or(size.x),
            Measure(object, kVertical).preferred.value_or(size.y)};
}

}  // namespace Tandwick
