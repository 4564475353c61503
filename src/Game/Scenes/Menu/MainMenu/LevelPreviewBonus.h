#pragma once

#include "Engine/Scene/Component.h"

namespace Tandwick {

class Text;
struct DailyBonusValue;

/// A tag with an icon and a number: so many shields, or so many hints.
class LevelPreviewBonus final : public Component {
public:
    /// Zero hides it.
    void UpdateView(int value);

private:
    Ref<Text> m_text;
    /// Its name among the sprites that texts can show.
    std::string m_iconSprite;
    Color m_iconColor;

    COMPONENT(LevelPreviewBonus, Component, (m_text, m_iconSprite, m_iconColor))
};

/// Shows a day's bonus on its card: the star multiplier, or else its shields, or else its hints.
class LevelPreviewBonusContainer final : public Component {
public:
    /// Null shows none.
    void Initialize(const DailyBonusValue* bonus);

private:
    Ref<SceneObject> m_bonusStarsContainer;
    Ref<Text> m_bonusStarsText;
    Ref<LevelPreviewBonus> m_shieldsBonus;
    Ref<LevelPreviewBonus> m_hintsBonus;

    COMPONENT(LevelPreviewBonusContainer, Component,
              (m_bonusStarsContainer, m_bonusStarsText, m_shieldsBonus, m_hintsBonus))
};

}  // namespace Tandwick
