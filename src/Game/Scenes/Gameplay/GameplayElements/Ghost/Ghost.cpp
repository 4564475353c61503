/*
 * Swaps one spawned element for another as taps or simulation steps change the option. Changes go
 * through SetOption, which signals while the old element is still current, replaces it, signals
 * again and plays the effect.
 */
#include "Game/Scenes/Gameplay/GameplayElements/Ghost/Ghost.h"

#include "Engine/Animation/FeedbackPlayer.h"
#include "Game/Scenes/Gameplay/GameplayElements/Bubble/Bubble.h"
#include "Game/Scenes/Gameplay/GameplayElements/Hook/GrabbingHook.h"
#include "Game/Scenes/Gameplay/Logic/InputManager.h"

namespace Tandwick {
namespace {

REGISTER_COMPONENT(GhostElement);
REGISTER_COMPONENT(Ghost);
REGISTER_STEP(Ghost);

/// A body's object lags behind its point in a frame of several steps.
Vec2 PlaceOf(const SceneObject& object) {
    const Ref<MaterialPointAttached> body = object.Get<MaterialPointAttached>();
    return body ? body->Point().position : object.LocalPosition2D();
}

}  // namespace

void GhostElement::Validate() const {
    // GhostVisual scales the visual root up from zero; were it the element itself, the whole
    // element would be scaled.
    if (m_visualRoot.Get() == &Object()) {
        throw DataError("Visual root can't be the same as the element transform");
    }
}

void GhostElement::OnCreate() {
    ObjectTracker::Track(*this);
}

void GhostElement::OnStart() {
    if (!m_visualRoot) {
        Log::Info("Visual root is not set for ghost element");
    }
}

void Ghost::OnCreate() {
    ObjectTracker::Track(*this);
}

void Ghost::OnEnable() {
    InputManager::Listen(*this);
}

Vec2 Ghost::GetCenterPosition() const {
    return PlaceOf(m_currentElement ? m_currentElement->Object() : Object());
}

void Ghost::SetOption(int option) {
    // The count itself is valid, as option 0 has no template: three templates allow 0 to 3.
    if (option < 0 || option > std::ssize(m_elementsOptions) || option == m_currentOption) {
        return;
    }
    onBeforeOptionChanged.Emit(m_currentOption, option);
    // Stored before the replacement, so a failure there keeps the new option; it is logged and the
    // effect still plays.
    const int previous = std::exchange(m_currentOption, option);
    try {
        ReplaceElement();
        onOptionChanged.Emit(previous, option);
    } catch (const std::exception& error) {
        Log::Exception(error);
        Log::Error("Error setting option {0}: {1}", option, error.what());
    }
    m_effects->Play();
}

void Ghost::ReplaceElement() {
    if (m_currentElement) {
        m_currentElement->Object().Destroy();
    }
    if (m_currentOption == 0) {
        return;
    }
    const auto place = [this](GhostElement& element) {
        // The new element starts at the ghost's own place, not where the old one had moved to.
        element.Object().SetLocalPosition(PlaceOf(Object()));
        element.Object().SetActive(true);
    };
    m_currentElement = m_elementsOptions[m_currentOption - 1].Instantiate(Object().Parent(), place);
}

void Ghost::CycleThroughOptions() {
    // With two templates this goes 0, 1, 2, 0. With none it stays at 0, which SetOption ignores.
    SetOption((m_currentOption + 1) % static_cast<int>(m_elementsOptions.size() + 1));
}

bool Ghost::OnTouchDown(int touchId, Vec2 position) {
    // An activated bubble answers the touch itself, at any distance, and the ghost does not cycle.
    if (const Ref<Bubble> bubble = ElementAs<Bubble>(); bubble && bubble->IsActivated()) {
        return bubble->OnTouchDown(touchId, position);
    }
    const Ref<GrabbingHook> hook = ElementAs<GrabbingHook>();
    if (Distance(position, GetCenterPosition()) >= m_touchDistance || (hook && hook->grabbing())) {
        return false;
    }
    CycleThroughOptions();
    return true;
}

void Ghost::SimulationStep(float) {
    // At option 0 there is no element either, but SetOption then returns at once, so this may run
    // in every step.
    if (const Ref<GrabbingHook> hook = ElementAs<GrabbingHook>(); !m_currentElement || (hook && hook->used())) {
        SetOption(0);
    }
}

}  // namespace Tandwick
