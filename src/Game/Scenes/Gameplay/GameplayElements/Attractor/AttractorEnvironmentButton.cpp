/*
 * Passes a press on to every tracked attractor and picks one of two icons from an attractor's own
 * state. No on or off flag is kept here; only the merging of candy pieces is remembered.
 */
#include "Game/Scenes/Gameplay/GameplayElements/Attractor/AttractorEnvironmentButton.h"

#include "Game/Scenes/Gameplay/GameplayElements/Attractor/ObjectsAttractor.h"
#include "Game/Scenes/Gameplay/GameplayElements/Candy/CandyPiece.h"
#include "Modules/EventBus/EventBus.h"

namespace Tandwick {

REGISTER_COMPONENT(AttractorEnvironmentButton);

void AttractorEnvironmentButton::OnCreate() {
    ObjectTracker::Track(*this);
}

void AttractorEnvironmentButton::OnEnable() {
    EventBus::Listen<OnHintAttractorActivated>(*this, [this] { ShowReplayedPress(); });
}

void AttractorEnvironmentButton::OnStart() {
    EnvironmentButton::OnStart();
    for (CandyPiece& piece : ObjectTracker::Get<CandyPiece>()) {
        // One merge is enough, and nothing here clears the flag again.
        piece.onMerged.Connect(*this, [this] { m_isCandyPiecesMerged = true; });
    }
}

void AttractorEnvironmentButton::OnPressed() {
    for (ObjectsAttractor& attractor : ObjectTracker::Get<ObjectsAttractor>()) {
        attractor.ToggleAttraction();
    }
}

void AttractorEnvironmentButton::ShowState() {
    const Ref<ObjectsAttractor> attractor = ObjectTracker::GetAny<ObjectsAttractor>();
    // After a merge the inactive icon shows even while the attractor is enabled, as it does when
    // there is none.
    const bool isOn = attractor && attractor->attractorEnabled() && !m_isCandyPiecesMerged;
    m_activatedIcon->SetActive(isOn);
    m_inactiveIcon->SetActive(!isOn);
}

}  // namespace Tandwick
