#pragma once

#include <vector>
#include "Engine/Animation/Ease.h"
#include "Engine/Scene/BoundEvent.h"
#include "Engine/Scene/Component.h"

namespace Tandwick {

class SpriteRenderer;

/// How a trigger zone's targets look while they are locked, and how they come to life.
struct TriggerActivationVisualSettings {
    float activationTime = 0.3f;
    float alphaWhenDisabled = 0.25f;
    Ease fadeEasing = Ease::Linear;
    Ease scaleEasing = Ease::Linear;

    RECORD(TriggerActivationVisualSettings, (activationTime, alphaWhenDisabled, fadeEasing, scaleEasing))
};

/// An element that is faded and switched off until a trigger zone fires.
class TriggerZoneTarget final : public Component {
public:
    void MakeDisabled(const TriggerActivationVisualSettings& settings);
    void TriggerActivation(const TriggerActivationVisualSettings& settings) { Run(Unlock(settings)); }

private:
    void OnCreate() override;

    Task<> Unlock(TriggerActivationVisualSettings settings);

    std::vector<Ref<SpriteRenderer>> m_visualsToHide;
    std::vector<Ref<SceneObject>> m_containersToScale;
    /// Those that are off to begin with are left alone.
    std::vector<Ref<Component>> m_componentsToDisable;
    /// When it is locked, and when the unlocking starts and ends.
    BoundEvent<> m_performDisable;
    BoundEvent<> m_performPreEnable;
    BoundEvent<> m_performEnable;

    COMPONENT(TriggerZoneTarget, Component,
              (m_visualsToHide, m_containersToScale, m_componentsToDisable, m_performDisable, m_performPreEnable,
               m_performEnable))
};

}  // namespace Tandwick
