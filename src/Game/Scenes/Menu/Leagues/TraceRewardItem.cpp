/*
 * Shows one trace skin and keeps its visuals in step with the state that LeagueRewardsService
 * gives. Initialize sets the row up and must come before an equip press; Refresh and
 * OnEquipPressed then move it to a new state through SetState. Each state has a group of elements,
 * shown or hidden by scale.
 */
#include "Game/Scenes/Menu/Leagues/TraceRewardItem.h"

#include <algorithm>

#include "Engine/Animation/Tweens.h"
#include "Engine/Ui/Image.h"
#include "Game/Skins/Traces/TraceSkinsConfig.h"
#include "Modules/Localization/LocalizedText.h"
#include "Modules/ServiceLocator/Services.h"

namespace Tandwick {

REGISTER_COMPONENT(TraceRewardItem);

namespace {

bool Contains(const std::vector<Ref<SceneObject>>& group, const SceneObject& element) {
    return std::ranges::any_of(group, [&](const Ref<SceneObject>& member) { return member.Get() == &element; });
}

}  // namespace

void TraceRewardItem::Initialize(std::string traceId, LeagueRewardsService& rewards) {
    m_traceId = std::move(traceId);
    m_rewards = &rewards;
    const TraceInfo* skin = Services::Get<TraceSkinsConfig>().GetById(m_traceId);
    Object().SetActive(skin != nullptr);
    if (!skin) {
        return;
    }
    for (const Ref<Image>& icon : m_icons) {
        icon->sprite = skin->icon;
    }
    m_title->SetIdentifier(skin->titleIdentifier);
    m_title->Object().SetActive(!skin->titleIdentifier.IsEmpty());
    SetState(m_rewards->StateOf(m_traceId), true);
}

void TraceRewardItem::Refresh() {
    // Before Initialize the id is empty and m_rewards is null, so there is nothing to ask.
    if (!m_traceId.empty()) {
        SetState(m_rewards->StateOf(m_traceId), false);
    }
}

void TraceRewardItem::OnEquipPressed() {
    m_rewards->Equip(m_traceId);
    SetState(State::Equipped, false);
    OnEquippedItem.Emit();
}

void TraceRewardItem::SetState(State state, bool immediately) {
    if (m_currentState == state) {
        return;
    }
    // The first change of a row is never animated.
    immediately |= !m_currentState.has_value();
    m_currentState = state;
    for (const State group : {State::Locked, State::NotEquipped, State::Equipped}) {
        for (const Ref<SceneObject>& element : GroupOf(group)) {
            // An element may belong to several groups. Its target depends on the new state's group
            // alone, so it gets the same answer on each visit and stays up when both the old and
            // the new state use it.
            Animate(*element, Contains(GroupOf(state), *element), immediately);
        }
    }
}

void TraceRewardItem::Animate(SceneObject& element, bool shown, bool immediately) const {
    const float target = shown ? 1.0f : 0.0f;
    // A tween left from an earlier change would go on pulling the element to its old target, even
    // after the scale is set directly.
    Tweens::Kill(element);
    if (immediately) {
        element.SetLocalScale(target);
        return;
    }
    if (element.LocalScale().x == target) {
        return;
    }
    // The old state shrinks first, then the new one grows.
    Tweens::Scale(element, target, m_animationDuration)
        .SetEase(Ease::InQuad)
        .SetDelay(shown ? m_animationDuration : 0.0f);
}

const std::vector<Ref<SceneObject>>& TraceRewardItem::GroupOf(State state) const {
    switch (state) {
        case State::Locked:
            return m_lockedVisuals;
        case State::NotEquipped:
            return m_notEquippedVisuals;
        case State::Equipped:
            return m_equippedVisuals;
    }
    return m_lockedVisuals;
}

}  // namespace Tandwick
