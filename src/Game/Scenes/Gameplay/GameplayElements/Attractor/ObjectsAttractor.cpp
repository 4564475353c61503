/*
 * Keeps one on/off state for the whole level and, while it is on, moves every tracked
 * AttractedObject towards their average position on each simulation step. The player's toggle and
 * the hint's toggle differ only in how they are reported; both end in Toggle, which changes the
 * state, the effects, the signals and the objects together. SimulationStep can also end the
 * attraction by itself.
 */
#include "Game/Scenes/Gameplay/GameplayElements/Attractor/ObjectsAttractor.h"

#include "Engine/Animation/FeedbackPlayer.h"
#include "Game/Scenes/Gameplay/GameplayElements/Attractor/AttractedObject.h"
#include "Game/Scenes/Gameplay/Logic/SimulationController.h"
#include "Modules/EventBus/EventBus.h"

namespace Tandwick {

REGISTER_COMPONENT(ObjectsAttractor);
REGISTER_STEP(ObjectsAttractor);
REGISTER_PAUSE(ObjectsAttractor);

void ObjectsAttractor::OnCreate() {
    ObjectTracker::Track(*this);
}

void ObjectsAttractor::ToggleAttraction() {
    if (m_isReplayed) {
        Log::Error("[Hints] Shouldn't be possible to click on attractor button during replay!");
        return;
    }
    // Noted here and not in Toggle, so that toggles replayed by a hint do not enter the journal.
    SimulationController::Note(PlayJournal::AttractorToggled{});
    Toggle();
}

void ObjectsAttractor::ToggleAttractionHint() {
    EventBus::Post(OnHintAttractorActivated{});
    Toggle();
}

void ObjectsAttractor::Toggle() {
    m_attractorEnabled = !m_attractorEnabled;
    (m_attractorEnabled ? m_attractedOnEffect : m_attractedOffEffect)->Play();
    SetHumming(m_attractorEnabled);
    (m_attractorEnabled ? onActivated : onDeactivated).Emit();
    for (AttractedObject& object : ObjectTracker::Get<AttractedObject>()) {
        object.SetAttractorState(m_attractorEnabled);
    }
}

void ObjectsAttractor::SimulationStep(float delta) {
    if (!m_attractorEnabled) {
        return;
    }
    Vec2 sum{};
    int count = 0;
    for (const AttractedObject& object : ObjectTracker::Get<AttractedObject>()) {
        sum += object.point().position;
        ++count;
    }
    // A single object is its own centre, and with none the division below would be by zero.
    if (count <= 1) {
        m_attractorEnabled = false;
        SetHumming(false);
        return;
    }
    // Fixed before anything moves, so that all objects head for the same point: two at x 0 and x 4
    // both aim at 2.
    const Vec2 center = sum / static_cast<float>(count);
    for (const AttractedObject& object : ObjectTracker::Get<AttractedObject>()) {
        object.point().position += Normalized(center - object.point().position) * (m_attractionForce * delta);
    }
}

// An attractor that is off ignores this, so that resuming the game does not start its loop.
void ObjectsAttractor::SetPaused(bool pause) {
    if (m_attractorEnabled) {
        SetHumming(!pause);
    }
}

void ObjectsAttractor::SetHumming(bool humming) {
    if (humming) {
        m_loopEffects->Play();
    } else {
        m_loopEffects->Stop();
    }
}

}  // namespace Tandwick
