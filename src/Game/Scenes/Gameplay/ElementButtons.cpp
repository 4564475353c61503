/*
 * Decides for a level whether its gravity switcher and its attractor are worked from the interface
 * or from a key on the page, and passes the presses on to them. SetUp must run after the level has
 * been instantiated, because it asks ObjectTracker what the level holds. A press goes to every
 * tracked element of its kind, so with none there it does nothing.
 */
#include "Game/Scenes/Gameplay/ElementButtons.h"

#include "Game/Scenes/Gameplay/GameplayElements/Attractor/AttractorEnvironmentButton.h"
#include "Game/Scenes/Gameplay/GameplayElements/Attractor/ObjectsAttractor.h"
#include "Game/Scenes/Gameplay/GameplayElements/GravitySwitcher/GravitySwitcher.h"
#include "Game/Scenes/Gameplay/GameplayElements/GravitySwitcher/GravitySwitcherEnvironmentButton.h"
#include "Modules/ObjectTracker/ObjectTracker.h"

namespace Tandwick {

REGISTER_COMPONENT(ElementButtons);

namespace {

/// An element that has a key of its own on the page needs no button of the interface.
template <class Element, class Key>
void ShowKeyOrButton(SceneObject& button) {
    const bool hasElement = ObjectTracker::Exists<Element>();
    const Ref<Key> key = ObjectTracker::GetAny<Key>();
    if (key) {
        // A key whose element is missing is switched off too, and then neither the key nor the
        // button shows.
        key->Object().SetActive(hasElement);
    }
    button.SetActive(hasElement && !key);
}

}  // namespace

void ElementButtons::SetUp() {
    ShowKeyOrButton<GravitySwitcher, GravitySwitcherEnvironmentButton>(*m_gravitySwitchButton);
    ShowKeyOrButton<ObjectsAttractor, AttractorEnvironmentButton>(*m_objectsAttractorButton);
    if (const Ref<GravitySwitcher> switcher = ObjectTracker::GetAny<GravitySwitcher>()) {
        switcher->CreateFallingDoodles();
    }
}

void ElementButtons::FlipGravity() {
    for (GravitySwitcher& switcher : ObjectTracker::Get<GravitySwitcher>()) {
        switcher.FlipGravity();
    }
}

void ElementButtons::ToggleObjectsAttraction() {
    for (ObjectsAttractor& attractor : ObjectTracker::Get<ObjectsAttractor>()) {
        attractor.ToggleAttraction();
    }
}

}  // namespace Tandwick
