/*
 * Walks the object tree under a canvas to draw it or to find what lies under a point. Drawing goes
 * from parent to children in sibling order; raycasting goes the opposite way, so that it meets the
 * topmost graphic first. Both gather an object's components in a Node and stop at an inner canvas
 * that is disabled or sorts alone. Mode, camera and resolution come from the outermost canvas. An
 * enabled canvas is listed with the event system, and its fit to the screen is renewed before
 * drawing.
 */
#include "Engine/Ui/Canvas.h"

#include "Engine/Core/Screen.h"
#include "Engine/Graphics/DrawList.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Ui/CanvasGroup.h"
#include "Engine/Ui/EventSystem.h"
#include "Engine/Ui/Graphic.h"
#include "Engine/Ui/Mask.h"
#include "Engine/Ui/ScreenSpace.h"

namespace Tandwick {

REGISTER_COMPONENT(Canvas);

namespace {

/// What a canvas needs to know of one object, gathered in one look at its components.
struct Node {
    const Canvas* canvas = nullptr;
    const CanvasGroup* group = nullptr;
    Mask* mask = nullptr;
    Graphic* graphic = nullptr;
    /// One that is not part of the interface, such as particles.
    Renderer* renderer = nullptr;

    explicit Node(const SceneObject& object) {
        for (const auto& component : object.OwnedComponents()) {
            if (component.get() != object.FindRect() && !component->IsDestroyed()) {
                Note(*component);
            }
        }
    }

    // A disabled canvas is still noted, because it hides its tree; other disabled components count
    // as absent. The plain renderer is tried last, since a canvas is a renderer too and would
    // otherwise land in that slot.
    void Note(Component& component) {
        if (!component.IsEnabled()) {
            Take(component, canvas);
        } else if (!Take(component, graphic) && !Take(component, group) && !Take(component, mask) &&
                   !Take(component, canvas)) {
            Take(component, renderer);
        }
    }

    template <class T>
    static bool Take(Component& component, T*& slot) {
        T* cast = ComponentCast<T>(component);
        // A failed cast leaves the slot as it was; of several components of one kind the last
        // stays.
        slot = cast ? cast : slot;
        return cast != nullptr;
    }

    /// Whether the walk of `owner` ends here, because the object's tree is hidden or is walked by its own canvas.
    bool IsOutside(const Canvas& owner) const {
        // The owner itself is let through, or a canvas with overrideSorting would end its own walk
        // at once.
        return canvas && canvas != &owner && (canvas->overrideSorting || !canvas->IsEnabled());
    }
};

void DrawTree(const Canvas& owner, const SceneObject& object, float alpha, DrawList& list) {
    const Node node(object);
    if (node.group) {
        // Under an alpha of 0.5, a group of 0.8 gives 0.4, or 0.8 if it ignores its parents.
        alpha = Clamp01(node.group->alpha) * (node.group->ignoreParentGroups ? 1 : alpha);
    }
    // An alpha of zero ends the walk for the whole subtree, even for groups below that ignore
    // their parents.
    if (node.IsOutside(owner) || alpha <= 0) {
        return;
    }

    // Set anew for each object, since the list still holds the values of the one drawn before.
    list.SetTransform(object.LocalToWorld());
    list.SetTint(Color::White().WithAlpha(alpha));
    if (node.graphic && (!node.mask || node.mask->ShowsGraphic())) {
        node.graphic->Draw(list);
    }
    if (node.renderer) {
        node.renderer->Submit(list);
        // Leaves before the mask is pushed, so Push and Pop stay paired.
        if (node.renderer->DrawsItsTree()) {
            return;
        }
    }
    // The object's own graphic is already drawn, so the mask applies to its children.
    if (node.mask) {
        node.mask->Push(list);
    }
    for (const auto& child : object.OwnedChildren()) {
        if (child->IsActiveInHierarchy()) {
            DrawTree(owner, *child, alpha, list);
        }
    }
    if (node.mask) {
        node.mask->Pop(list);
    }
}

Ref<SceneObject> RaycastTree(const Canvas& owner, SceneObject& object, Vec2 screenPoint) {
    const Node node(object);
    if (node.IsOutside(owner) || (node.mask && !ContainsScreenPoint(object, screenPoint))) {
        return nullptr;
    }
    // Later siblings are drawn over earlier ones, and children over their parent, so they are
    // asked first.
    for (const auto& child : object.OwnedChildren() | std::views::reverse) {
        if (const Ref<SceneObject> hit =
                child->IsActiveInHierarchy() ? RaycastTree(owner, *child, screenPoint) : nullptr) {
            return hit;
        }
    }
    // If the groups let raycasts through, the search goes on with what lies behind.
    const bool isHit =
        node.graphic && node.graphic->IsHitAt(screenPoint) && CanvasGroup::StateOf(object).blocksRaycasts;
    return isHit ? &object : nullptr;
}

Vec2 SizeOf(const Camera* viewer) {
    return viewer ? viewer->PixelSize() : Screen::Size();
}

// The smaller ratio lets the whole resolution fit: 1080 by 1920 pixels for 1080 by 2340 units give
// 1 and 0.82, so 0.82. Pixels count as at least 1, which keeps the scale above zero when the
// screen has no size.
float ScaleOf(Vec2 pixels, Vec2 resolution) {
    const Vec2 scale = glm::max(pixels, Vec2(1)) / resolution;
    return std::min(scale.x, scale.y);
}

}  // namespace

float Canvas::ScaleToFit(Vec2 resolution) {
    return ScaleOf(Screen::Size(), resolution);
}

Ref<Canvas> Canvas::OuterCanvas() const {
    const Ref<SceneObject> parent = Object().Parent();
    // The search starts at the parent, so a canvas does not find itself.
    return parent ? parent->GetInParents<Canvas>() : nullptr;
}

const Canvas& Canvas::RootCanvas() const {
    const Ref<Canvas> outer = OuterCanvas();
    return outer ? outer->RootCanvas() : *this;
}

float Canvas::ScaleFactor() const {
    const Canvas& root = RootCanvas();
    return root.mode == CanvasMode::World ? 1 : ScaleOf(SizeOf(EventCamera().Get()), root.referenceResolution);
}

Ref<Camera> Canvas::EventCamera() const {
    const Canvas& root = RootCanvas();
    if (root.mode == CanvasMode::Overlay) {
        return nullptr;
    }
    return root.camera ? root.camera : Camera::Main();
}

Ref<SceneObject> Canvas::Raycast(Vec2 screenPoint) const {
    const Ref<Camera> viewer = EventCamera();
    // A camera with a target does not show its canvas on the screen, where the point is.
    const bool isOnScreen = IsOverlay() || (viewer && !viewer->target);
    return takesRaycasts && isOnScreen ? RaycastTree(*this, Object(), screenPoint) : nullptr;
}

void Canvas::Draw(DrawList& list) {
    const Ref<SceneObject> parent = Object().Parent();
    // The walk starts at this object, so the alpha of the groups above it has to be brought in
    // here.
    DrawTree(*this, Object(), parent ? CanvasGroup::StateOf(*parent).alpha : 1, list);
}

bool Canvas::IsSeenBy(const Camera& viewer) const {
    const Canvas& root = RootCanvas();
    return root.mode == CanvasMode::Camera ? EventCamera().Get() == &viewer : root.Renderer::IsSeenBy(viewer);
}

void Canvas::PrepareToDraw(const Camera*) {
    FitToScreen();
}

void Canvas::OnEnable() {
    EventSystem::Get().m_canvases.emplace_back(this);
    FitToScreen();
}

void Canvas::OnDisable() {
    std::erase(EventSystem::Get().m_canvases, Ref(this));
}

// The place is the path of sibling indices from the root down. Vectors compare item by item, so
// {0, 2} comes before its child {0, 2, 1}, and both before {0, 3}. The summed z is negated, so
// that a smaller one ranks greater and is drawn later.
Canvas::DrawRank Canvas::Rank() const {
    std::vector<int> place;
    float depth = 0;
    Ref<SceneObject> object = Object();
    for (; object->Parent(); object = object->Parent()) {
        place.push_back(object->SiblingIndex());
        depth += object->Offset().z;
    }
    const std::vector<Ref<SceneObject>> roots = SceneManager::Get().AllRoots();
    place.push_back(static_cast<int>(std::ranges::find(roots, object) - roots.begin()));
    std::ranges::reverse(place);
    return {IsOverlay(), Layers::SortingIndexOf(sortingLayer), sortingOrder, -depth - object->Offset().z, place};
}

void Canvas::FitToScreen() {
    RectTransform& rect = UiRect();
    // World canvases keep the place they were given, and inner ones are laid out within their
    // outer canvas.
    if (mode == CanvasMode::World || OuterCanvas()) {
        return;
    }
    const Ref<Camera> viewer = EventCamera();
    const Vec2 pixels = SizeOf(viewer.Get());
    rect.SetPivot(Vec2(0.5f));
    // One side matches the reference and the other may exceed it: 1080 by 1920 pixels at 0.82 make
    // about 1316 by 2340 units. This must come before FitToCamera, which divides by the height.
    rect.SetSize(pixels / ScaleFactor());
    if (viewer) {
        FitToCamera(*viewer);
    } else {
        Object().SetPosition({pixels * 0.5f, 0});
        Object().SetLocalScale(ScaleFactor());
    }
}

void Canvas::FitToCamera(const Camera& viewer) {
    const SceneObject& eye = viewer.Object();
    const float parentScale = Object().Parent() ? Object().Parent()->WorldScale().y : 1;
    Object().SetPosition(eye.Position() + eye.Forward() * planeDistance);
    Object().SetRotation(eye.Rotation());
    // Makes the canvas as high as the view at its distance. A view 10 high and a canvas of 2000
    // units give 0.005; under a parent scaled by 2 the local scale is 0.0025.
    Object().SetLocalScale(viewer.ViewSizeAt(planeDistance).y / UiRect().Size().y / parentScale);
}

}  // namespace Tandwick
