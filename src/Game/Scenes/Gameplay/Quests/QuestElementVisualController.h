#pragma once

#include "Engine/Scene/Template.h"

namespace Tandwick {

/// Shows the pieces of a collectible that loses them one by one over its life. Section n - 1 is the first to be
/// lived through and 0 the last; -1 comes when its time is up.
class QuestElementVisualController : public Component {
public:
    virtual int TotalSections() const = 0;
    virtual void ProcessSection(int currentSectionIndex) = 0;
    virtual void SetVisualsActive(bool hideVisuals) = 0;
    virtual void AnimateActivation() = 0;
    /// Seconds, during which its life does not run.
    virtual float ActivationDuration() const { return 0.0f; }
    virtual void AnimateVanishing() {}

protected:
    /// Spawns an effect in the level's container of effects, at a point of an object.
    static void SpawnInLevel(const Template<>& effect, const SceneObject& at);

    COMPONENT(QuestElementVisualController, Component, ())
};

}  // namespace Tandwick
