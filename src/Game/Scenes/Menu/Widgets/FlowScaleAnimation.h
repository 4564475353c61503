#pragma once

#include <vector>

#include "Engine/Animation/Tween.h"
#include "Engine/Scene/BoundEvent.h"

namespace Tandwick {

/// Pops the elements of a popup in or out, row after row, and blocks touches while they move.
class FlowScaleAnimation final : public Component {
public:
    /// Elements that move together.
    struct ObjectsLayer {
        std::vector<Ref<SceneObject>> objects;

        RECORD(ObjectsLayer, (objects))
    };

    BoundEvent<> onAppeared;
    BoundEvent<> onDisappeared;

    /// Either cancels the animation that is running.
    void PlayAppearance();
    void PlayDisappearance();

private:
    void Cancel();
    void SetScales(float scale);
    /// Takes every element by way of the overshoot, which comes after `overshootAt` of its time, to `endScale`.
    void Animate(float overshootAt, float endScale, const Tween::Callback& finish);
    void SetBlocking(bool isBlocking);

    float m_singleElementDuration = 5.0f / 24;
    float m_delayBetweenElements = 1.0f / 24;
    Ref<SceneObject> m_touchBlocker;
    bool m_permanentlyBlockTouchesOnDisappearance = false;
    std::vector<ObjectsLayer> m_rows;

    std::vector<Tween> m_sequences;

    COMPONENT(FlowScaleAnimation, Component,
              (m_singleElementDuration, m_delayBetweenElements, m_touchBlocker,
               m_permanentlyBlockTouchesOnDisappearance, m_rows, onAppeared, onDisappeared),
              (PlayAppearance, PlayDisappearance))
};

}  // namespace Tandwick
