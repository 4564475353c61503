/*
 * Simulates a damped pendulum in every late update: the carousel's speed becomes a smoothed push,
 * push and gravity change the spin, and the spin turns the card within its largest angle. Link has
 * to come first, since a card without a scroll doesn't move.
 */
#include "Game/Scenes/Menu/Carousel/MenuNotepadSwinging.h"

#include "Engine/Ui/Controls/ScrollView.h"
#include "Game/Scenes/Menu/Carousel/SnapScroll.h"

namespace Tandwick {

REGISTER_COMPONENT(MenuNotepadSwinging);

void MenuNotepadSwinging::Link(const std::vector<Ref<MenuNotepadSwinging>>& cards, SnapScroll& scroll) {
    for (std::size_t i = 0; i < cards.size(); ++i) {
        cards[i]->m_scroll = scroll;
        cards[i]->m_previous = i > 0 ? cards[i - 1] : nullptr;
        cards[i]->m_next = i + 1 < cards.size() ? cards[i + 1] : nullptr;
    }
}

void MenuNotepadSwinging::OnEnable() {
    // The whole state is copied, push and spin included, so the two cards go on in step. The next
    // card is asked before the previous one.
    for (const Ref<MenuNotepadSwinging>& neighbour : {m_next, m_previous}) {
        if (neighbour && neighbour->IsActiveAndEnabled()) {
            m_state = neighbour->m_state;
            return;
        }
    }
}

void MenuNotepadSwinging::OnLateUpdate() {
    if (!m_scroll) {
        return;
    }
    const float delta = Time::Delta();
    auto& [push, spin, angle] = m_state;

    const float dragged = m_scroll->scrollRect().velocity.x;
    const float speed = m_scroll->snappingSpeed() > std::abs(dragged) ? m_scroll->snappingSpeed() : dragged;
    // With the default settings 1000 units a second aim for a push of 10, and 2500 or more for the
    // full 25.
    const float target = Clamp(m_scrollVelocityScaling * speed, -m_scrollVelocityMax, m_scrollVelocityMax);
    const float rate = std::abs(target) > std::abs(push) ? m_scrollVelocitySpeedUp : m_scrollVelocitySpeedDown;
    push = MoveTowards(push, target, rate * delta);

    // The floor of 0 keeps a very long frame from turning the spin round: at a drag of 0.5 that
    // would happen beyond 2 seconds.
    spin =
        MoveTowards(spin * std::max(1.0f - m_angleVelocityDrag * delta, 0.0f), 0.0f, m_angleVelocityDragFixed * delta);
    // The pull back grows with the angle: by default, 12.5 of 25 degrees gives 6.5, halfway
    // between 3 and 10.
    const float gravity = -Sign(angle) * Lerp(m_gravityForceMin, m_gravityForceMax, std::abs(angle) / m_angleMax);
    spin += delta * (gravity - push);
    angle = Clamp(angle + delta * spin, -m_angleMax, m_angleMax);
    m_rotationTransform->SetLocalAngle(angle);
}

}  // namespace Tandwick
