#pragma once

#include "Game/Scenes/Menu/Collection/CollectionPage.h"

namespace Tandwick {

class LocalizedTextWithArguments;
class PlayerProgress;
class ProtectedTime;

/// The page of the three presents that a player gets on the game's birthday.
class CollectionAnniversary final : public CollectionPage {
public:
    /// The page counts the years on the clock, and records with the player that it was presented.
    void Init(const ProtectedTime& clock, PlayerProgress& player);
    void ShowAnniversaryBackground() const;
    /// Either way, the anniversary counts as presented.
    void OnElementFocused(bool isFocused);

private:
    void OnDestroy() override;

    Asset<LevelSeasonalVisuals> m_anniversaryVisuals;
    Ref<LocalizedTextWithArguments> m_yearsText;
    PlayerProgress* m_player = nullptr;

    COMPONENT(CollectionAnniversary, CollectionPage, (m_anniversaryVisuals, m_yearsText), (OnElementFocused))
};

}  // namespace Tandwick
