#pragma once

#include "Engine/Core/Curve.h"
#include "Engine/Graphics/VirtualCamera.h"

namespace Tandwick {

/// Puts its object's camera where the live virtual camera is, late in every frame, and blends when another takes
/// over. It cuts when the old view was destroyed, as it is by a scene change.
class CameraDirector final : public Component {
public:
    float blendSeconds = 1;
    Curve blendCurve = Curve::EaseInOut(0, 0, 1, 1);

    Ref<VirtualCamera> LiveView() const { return m_live; }
    bool IsBlending() const { return m_elapsed < m_duration; }
    /// Shows the view of the highest priority at once, ending any blend.
    void Cut();

private:
    struct Shot {
        Vec3 position{0};
        Quat rotation{1, 0, 0, 0};
        Lens lens;
    };

    void OnLateUpdate() override;
    /// After whatever moves the views.
    int UpdateOrder() const override { return 9000; }

    static Shot ShotOf(const VirtualCamera& view);
    static Shot Mix(const Shot& from, const Shot& to, float t);
    void Show(const Shot& shot);

    Ref<VirtualCamera> m_live;
    /// The view being left, which may still move; empty when a blend was interrupted.
    Ref<VirtualCamera> m_outgoing;
    Shot m_from;
    Shot m_shown;
    float m_elapsed = 0;
    float m_duration = 0;

    COMPONENT(CameraDirector, Component, (blendSeconds, blendCurve), (Cut))
};

}  // namespace Tandwick
