/*
 * Turns a target's listed components off and later back on, with matching changes to its visuals.
 * OnCreate settles which components are involved, MakeDisabled switches them off and sets the
 * sprites' alpha at once, and Unlock starts the animations first and enables the components when
 * the activation time has passed.
 */
#include "Game/Scenes/Gameplay/GameplayElements/TriggerZone/TriggerZoneTarget.h"

#include "Engine/Animation/Tweens.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Modules/ObjectTracker/ObjectTracker.h"

namespace Tandwick {

namespace {

REGISTER_COMPONENT(TriggerZoneTarget);

constexpr float kPunchShare = 0.25f;
constexpr float kPunchElasticity = 0.9f;

}  // namespace

void TriggerZoneTarget::OnCreate() {
    // Components that were off from the start leave the list, so Unlock does not turn them on.
    std::erase_if(m_componentsToDisable,
                  [](Ref<Component> component) { return !component || !component->IsEnabled(); });
    ObjectTracker::Track(*this);
}

void TriggerZoneTarget::MakeDisabled(const TriggerActivationVisualSettings& settings) {
    for (const Ref<Component>& component : m_componentsToDisable) {
        component->SetEnabled(false);
    }
    for (const Ref<SpriteRenderer>& visual : m_visualsToHide) {
        visual->color.a = settings.alphaWhenDisabled;
    }
    m_performDisable.Emit();
}

Task<> TriggerZoneTarget::Unlock(TriggerActivationVisualSettings settings) {
    for (const Ref<SpriteRenderer>& visual : m_visualsToHide) {
        Tweens::Fade(visual, 1.0f, settings.activationTime).SetEase(settings.fadeEasing);
    }
    for (const Ref<SceneObject>& container : m_containersToScale) {
        // A container at scale 2 is punched by 0.5, in proportion to its own size.
        Tweens::PunchScale(container, container->LocalScale() * kPunchShare, settings.activationTime, 0,
                           kPunchElasticity)
            .SetEase(settings.scaleEasing);
    }
    m_performPreEnable.Emit();
    co_await Seconds(settings.activationTime);
    for (const Ref<Component>& component : m_componentsToDisable) {
        component->SetEnabled(true);
    }
    m_performEnable.Emit();
}

}  // namespace Tandwick
