#pragma once

#include <vector>

#include "Game/Scenes/Gameplay/GameplayElements/ElementTarget.h"

namespace Tandwick {

class SpriteRenderer;

/// Marks a body that chutes swallow. It shrinks out of sight, with whatever it carries, and grows back.
class BambooChuteTarget final : public ElementTarget<BambooChuteTarget> {
public:
    /// The seconds it has left inside.
    float invisibilityTimer = 0.0f;
    /// It will leave along the chute's up axis, and not the right one.
    bool throwUp = false;

    bool isHidden() const { return m_isHidden; }
    void Hide();
    void Show();

private:
    struct HiddenSprite {
        Ref<SpriteRenderer> sprite;
        int drawOrder = 0;
    };

    struct HiddenTransform {
        Ref<SceneObject> transform;
        Vec3 scale{};
    };

    void Shrink(SceneObject& element, int drawOrder);
    Task<> RestoreLater();
    void Restore();

    std::vector<HiddenSprite> m_hiddenSprites;
    std::vector<HiddenTransform> m_hiddenTransforms;
    bool m_isHidden = false;
    TaskHandle m_restoring;

    COMPONENT(BambooChuteTarget, Component, ())
};

}  // namespace Tandwick
