#pragma once

#include "Game/Scenes/Menu/Collection/CollectionPage.h"

namespace Tandwick {

class LocalizedTextWithArguments;

/// The page of the three presents that a player gets on the game's birthday.
class CollectionAnniversary final : public CollectionPage {
public:
    void ShowAnniversaryBackground() const;
    /// Either way, the anniversary counts as presented.
    void OnElementFocused(bool isFocused);

private:
    void OnCreate() override;
    void OnDestroy() override;

    Asset<LevelSeasonalVisuals> m_anniversaryVisuals;
    Ref<LocalizedTextWithArguments> m_yearsText;

    COMPONENT(CollectionAnniversary, CollectionPage, (m_anniversaryVisuals, m_yearsText), (OnElementFocused))
};

}  // namespace Tandwick
