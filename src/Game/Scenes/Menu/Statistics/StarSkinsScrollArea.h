#pragma once

#include "Engine/Animation/Tween.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Template.h"

namespace Tandwick {

class Analytics;
class PlayerProgress;
class ScrollView;
class StarSkinItem;

/// The strip of star skins, from the plain star to the one of the longest streak.
class StarSkinsScrollArea final : public Component {
public:
    void Init(int longestMedalStreak, PlayerProgress& player, Analytics& analytics);
    /// Glides to the last skin that is unlocked, unless the player takes hold of the strip.
    void PlayIntroScrollAnimation();

private:
    void OnUpdate() override;

    Ref<ScrollView> m_scrollRect;
    Template<StarSkinItem> m_starSkinItemTemplate;
    float m_horizontalDistance = 250.0f;
    float m_introScrollDuration = 1.0f;

    float m_rightmostUnlockedPosition = 0.0f;
    Tween m_introScroll;

    COMPONENT(StarSkinsScrollArea, Component,
              (m_scrollRect, m_starSkinItemTemplate, m_horizontalDistance, m_introScrollDuration))
};

}  // namespace Tandwick
