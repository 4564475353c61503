#pragma once

#include <map>
#include <vector>

#include "Engine/Core/Runtime.h"
#include "Engine/Ui/PointerHandlers.h"

namespace Tandwick {

class Canvas;
struct Touch;

/// An object that a tap could reach now.
struct Tappable {
    Ref<SceneObject> object;
    Rect screenRect;
    /// A point of the rectangle that nothing covers.
    Vec2 point{0};
};

/// Turns each frame's touches into pointer events for the objects under them.
class EventSystem final : public System {
public:
    static EventSystem& Get() { return Runtime::Get<EventSystem>(); }

    EventSystem();

    /// The object of the topmost graphic that takes raycasts at a screen point; else the pointer fallback, if any.
    Ref<SceneObject> Raycast(Vec2 screenPoint) const;
    std::vector<Tappable> Tappables() const;

    /// How far a finger moves before it drags, in pixels.
    static float DragThreshold();

    void OnPhase(FramePhase phase) override;

private:
    friend class Canvas;
    friend class PointerFallback;

    /// A finger that is down.
    struct Pointer {
        PointerEvent event;
        Ref<SceneObject> pressed;
        Ref<SceneObject> dragged;
        bool isOverPressed = true;
    };

    std::vector<Ref<Canvas>> CanvasesFrontToBack() const;
    Ref<SceneObject> Raycast(const std::vector<Ref<Canvas>>& canvases, Vec2 screenPoint) const;
    bool IsFallback(Ref<SceneObject> object) const;

    void Process(const Touch& touch);
    static void Press(Pointer& pointer);
    static void TrackHover(Pointer& pointer);
    static void Drag(Pointer& pointer);
    static void Release(Pointer& pointer, bool mayClick);
    void Scroll() const;

    /// The enabled ones.
    std::vector<Ref<Canvas>> m_canvases;
    std::vector<Ref<SceneObject>> m_fallbacks;
    std::map<int, Pointer> m_pointers;
};

}  // namespace Tandwick
