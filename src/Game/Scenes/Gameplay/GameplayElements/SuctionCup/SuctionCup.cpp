/*
 * Switches a cup between pinned and free in answer to taps. A free cup sticks as soon as a touch
 * lands near it, while a stuck one lets go when the finger lifts, provided both press and lift
 * were close. Stick changes the flag, the pin and the effects together.
 */
#include "Game/Scenes/Gameplay/GameplayElements/SuctionCup/SuctionCup.h"

#include "Engine/Animation/FeedbackPlayer.h"
#include "Game/Scenes/Gameplay/GameplayElements/Bubble/BubbleTarget.h"
#include "Game/Scenes/Gameplay/GameplayElements/HasActiveVisual.h"
#include "Game/Scenes/Gameplay/Logic/InputManager.h"

namespace Tandwick {
namespace {

REGISTER_COMPONENT(SuctionCup);

bool IsAnythingInABubble() {
    return std::ranges::any_of(ObjectTracker::Get<BubbleTarget>(), &BubbleTarget::insideBubble);
}

}  // namespace

void SuctionCup::OnCreate() {
    m_point = Object().Get<MaterialPointAttached>();
}

void SuctionCup::OnEnable() {
    InputManager::Listen(*this);
}

void SuctionCup::OnStart() {
    m_point->Point().SetPinned(m_isSticky);
}

void SuctionCup::OnLateUpdate() {
    m_visuals->SetActive(m_isSticky);
}

bool SuctionCup::OnTouchDown(int, Vec2 position) {
    const float distance = DistanceTo(position);
    if (m_isSticky) {
        const bool isHit = distance < m_touchDistanceAttached;
        m_pressed = m_pressed || isHit;
        return isHit;
    }
    // With a falling reach of 3 and a bubble reach of 1, a tap at 2 sticks the cup only while no
    // target is inside a bubble.
    if (distance >= m_touchDistanceFalling || (distance > m_touchDistanceBubble && IsAnythingInABubble())) {
        return false;
    }
    // m_pressed is not set here, so lifting this same finger does not free the cup again.
    Stick(true);
    return true;
}

void SuctionCup::OnTouchUp(int, Vec2 position) {
    if (std::exchange(m_pressed, false) && m_isSticky && DistanceTo(position) < m_touchDistanceAttached) {
        Stick(false);
    }
}

void SuctionCup::Stick(bool sticky) {
    m_isSticky = sticky;
    m_point->Point().SetPinned(sticky);
    (sticky ? m_becameStickyEffects : m_noLongerStickyEffects)->Play();
}

}  // namespace Tandwick
