#pragma once

#include <vector>

#include "Engine/Scene/Component.h"

namespace Tandwick {

class Graphic;
class LockedSkinsAccessor;
class SeasonalDoodlesVisuals;
struct LevelSeasonalVisuals;

/// A notepad page that shows one set of skins, with a slot to equip each.
class CollectionPage : public Component {
protected:
    /// Puts the skins on every picture of the page and on its slots. Without visuals they are the default looks.
    void ShowSkins(const LevelSeasonalVisuals* visuals, const LockedSkinsAccessor& skins);

    Ref<SeasonalDoodlesVisuals> m_doodlesVisuals;

private:
    /// These take the set's colour, and the pale colour of its panels.
    std::vector<Ref<Graphic>> m_graphicsToRecolor;
    std::vector<Ref<Graphic>> m_panelsToRecolor;

    COMPONENT(CollectionPage, Component, (m_doodlesVisuals, m_graphicsToRecolor, m_panelsToRecolor))
};

}  // namespace Tandwick
