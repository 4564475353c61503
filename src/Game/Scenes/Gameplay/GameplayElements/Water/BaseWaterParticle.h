#pragma once

#include <optional>
#include <vector>

#include "Engine/Graphics/Unshown.h"
#include "Engine/Scene/Component.h"

namespace Tandwick {

/// A bubble that rises, wobbling, and dwindles to nothing at the surface. Positions are in its parent's space.
/// Where frames are not drawn, it moves its object only for a picture.
class BaseWaterParticle : public Component {
public:
    /// The ranges from which one sideways wobble is drawn: its reach, and its radians a second.
    struct FluctuationRandom {
        Vec2 horizontalRandom{1.0f, 2.0f};
        Vec2 speedRandom{1.0f, 2.0f};

        RECORD(FluctuationRandom, (horizontalRandom, speedRandom))
    };

    bool paused = false;

    void Init(Vec3 initialPosition);

protected:
    /// In seconds.
    float age() const { return m_time; }

    virtual void SetPosition(Vec3 position) = 0;
    virtual float DistanceToSurface(Vec2 position) const = 0;

private:
    struct Fluctuation {
        float horizontal = 0.0f;
        float speed = 0.0f;
    };

    void OnUpdate() override;
    void OnPrepareDraw() override;
    void Place();

    Vec2 m_flowSpeedRandom{2.0f, 4.0f};
    std::vector<FluctuationRandom> m_fluctuationRandom;

    Vec3 m_position{};
    Vec3 m_initialPosition{};
    float m_time = 0.0f;
    float m_flowSpeed = 0.0f;
    std::vector<Fluctuation> m_fluctuation;
    /// Near the surface, how far it has dwindled.
    std::optional<float> m_scale;
    Unshown m_placing;

    COMPONENT(BaseWaterParticle, Component, (m_flowSpeedRandom, m_fluctuationRandom))
};

}  // namespace Tandwick
