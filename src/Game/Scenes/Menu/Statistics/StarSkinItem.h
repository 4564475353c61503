#pragma once

#include "Engine/Data/Asset.h"
#include "Engine/Scene/Component.h"

namespace Tandwick {

class Analytics;
class Image;
class PlayerProgress;
class StarSkinApplier;
class Text;
struct Sprite;
struct WinStreakRewards;

/// One star skin on the strip: its price in medals, and once that is reached, a button that equips it.
class StarSkinItem final : public Component {
public:
    /// The item shows whether the player wears its skin, and puts it on.
    void Init(int starSkinId, int streakCost, bool isUnlocked, const WinStreakRewards& rewards, PlayerProgress& player,
              Analytics& analytics);
    void MarkAsLeftmost() { m_leftLine->SetActive(false); }
    void MarkAsRightmost() { m_rightLine->SetActive(false); }
    void OnEquip();

private:
    void OnEnable() override;
    void ShowEquippedState();

    std::vector<Ref<SceneObject>> m_lockedVisuals;
    std::vector<Ref<SceneObject>> m_unlockedVisuals;
    std::vector<Ref<SceneObject>> m_equippedVisuals;
    std::vector<Ref<SceneObject>> m_unequippedVisuals;
    /// The halves of the thread that joins it to its neighbours.
    Ref<SceneObject> m_leftLine;
    Ref<SceneObject> m_rightLine;
    Ref<Text> m_streakValueText;
    Ref<StarSkinApplier> m_starSkinApplier;
    /// The outline that stands for it while it is locked.
    Ref<Image> m_starShapeImage;
    Asset<Sprite> m_starShapeSpriteDefault;

    int m_starSkinId = 0;
    const WinStreakRewards* m_rewards = nullptr;
    PlayerProgress* m_player = nullptr;
    Analytics* m_analytics = nullptr;

    COMPONENT(StarSkinItem, Component,
              (m_lockedVisuals, m_unlockedVisuals, m_equippedVisuals, m_unequippedVisuals, m_leftLine, m_rightLine,
               m_streakValueText, m_starSkinApplier, m_starShapeImage, m_starShapeSpriteDefault),
              (OnEquip))
};

}  // namespace Tandwick
