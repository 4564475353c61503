/*
 * Reads the player's option on creation and switches objects by it, so a later change does not
 * reach those already created.
 */
#include "Game/Scenes/Shared/Notepad/ReduceVisuals.h"

#include "Game/Orvane/OrvaneController.h"
#include "Modules/ServiceLocator/Services.h"

namespace Tandwick {

REGISTER_COMPONENT(ReduceVisualsContainer);
REGISTER_COMPONENT(ReduceVisualsSelf);

namespace {

/// The level tools run without a player.
bool AreVisualsReduced() {
    OrvaneController* const controller = Services::TryGet<OrvaneController>();
    // No controller counts as full visuals.
    return controller && controller->GetOptions().reduceVisualsEnabled;
}

}  // namespace

void ReduceVisualsContainer::OnCreate() {
    const bool reduced = AreVisualsReduced();
    for (const Ref<SceneObject>& element : m_fullModeElements) {
        element->SetActive(!reduced);
    }
    // Both lists are set outright, whatever state their elements had. An element in both follows
    // this one.
    for (const Ref<SceneObject>& element : m_reducedModeElements) {
        element->SetActive(reduced);
    }
}

void ReduceVisualsSelf::OnCreate() {
    if (AreVisualsReduced()) {
        Object().SetActive(false);
    }
}

}  // namespace Tandwick
