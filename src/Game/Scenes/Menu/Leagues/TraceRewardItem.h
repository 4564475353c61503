#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Engine/Scene/BoundEvent.h"
#include "Game/Services/Leagues/LeagueRewardsService.h"

namespace Tandwick {

class Image;
class LeagueRewardsService;
class LocalizedText;

/// A row of the rewards panel that shows one trace skin: locked, owned, or the one in use, and its equip button.
class TraceRewardItem final : public Component {
public:
    using State = TraceRewardState;

    BoundEvent<> OnEquippedItem;

    /// Hides the row for a skin that the catalogue does not know.
    void Initialize(std::string traceId, LeagueRewardsService& rewards);
    /// Animates to the state that the skin has now.
    void Refresh();
    void OnEquipPressed();

    std::optional<State> state() const { return m_currentState; }

private:
    void SetState(State state, bool immediately);
    void Animate(SceneObject& element, bool shown, bool immediately) const;
    const std::vector<Ref<SceneObject>>& GroupOf(State state) const;

    std::vector<Ref<Image>> m_icons;
    Ref<LocalizedText> m_title;
    Ref<SceneObject> m_equipButton;
    std::vector<Ref<SceneObject>> m_equippedVisuals;
    std::vector<Ref<SceneObject>> m_notEquippedVisuals;
    std::vector<Ref<SceneObject>> m_lockedVisuals;
    float m_animationDuration = 0.25f;

    std::optional<State> m_currentState;
    std::string m_traceId;
    LeagueRewardsService* m_rewards = nullptr;

    COMPONENT(TraceRewardItem, Component,
              (m_icons, m_title, m_equipButton, m_equippedVisuals, m_notEquippedVisuals, m_lockedVisuals,
               m_animationDuration, OnEquippedItem),
              (OnEquipPressed))
};

}  // namespace Tandwick
