#pragma once

#include <map>
#include <string>

#include "Engine/Graphics/Sprite.h"
#include "Engine/Scene/Component.h"

namespace Tandwick {

/// Loads the months' featured pictures for the screen it is on, and lets go of them with it or when memory is short.
class FeaturedElementsResources final : public Component {
public:
    /// A blank or missing path gives the default picture; if that is missing too, nothing.
    Task<Asset<Sprite>> GetSprite(std::string resourcePath);
    /// Pictures that are still loading stay.
    void TryUnload();

private:
    void OnCreate() override;
    void OnDestroy() override;

    Asset<Sprite> m_defaultResourcePath{"FeaturedElements/CalendarImg_wip"};

    std::map<std::string, Completion<Asset<Sprite>>> m_resourceNameToRequest;

    COMPONENT(FeaturedElementsResources, Component, (m_defaultResourcePath))
};

}  // namespace Tandwick
