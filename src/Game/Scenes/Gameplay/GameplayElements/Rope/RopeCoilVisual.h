#pragma once

#include "Engine/Scene/Component.h"

namespace Tandwick {

class RopeWheel;
class SpriteRenderer;

/// The twine that is wound on a rope wheel: a coil that grows and gains turns.
class RopeCoilVisual final : public Component {
public:
    struct KeyData {
        float scale = 1.0f;
        /// Turns from the centre to the rim, and stripes along one turn.
        float coilsAmount = 1.0f;
        float segmentsAmount = 1.0f;
        /// How untidily it is wound.
        float randomness = 0.0f;

        RECORD(KeyData, (scale, coilsAmount, segmentsAmount, randomness))
    };

    static KeyData InterpolateKeys(const KeyData& a, const KeyData& b, float t);

    /// From 0, with the least twine wound, to 1.
    void SetValuesFromT(float t) { SetValuesFromKey(InterpolateKeys(m_minRopeData, m_maxRopeData, t)); }
    void SetValuesFromKey(const KeyData& key);

private:
    void OnUpdate() override;

    Ref<RopeWheel> m_wheel;
    Ref<SceneObject> m_scaleRoot;
    Ref<SpriteRenderer> m_renderer;
    KeyData m_minRopeData;
    KeyData m_maxRopeData;

    COMPONENT(RopeCoilVisual, Component, (m_wheel, m_scaleRoot, m_renderer, m_minRopeData, m_maxRopeData))
};

}  // namespace Tandwick
