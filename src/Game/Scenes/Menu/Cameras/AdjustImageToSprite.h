#pragma once

#include "Engine/Data/Asset.h"
#include "Engine/Scene/Component.h"

namespace Tandwick {

class Image;
struct Sprite;

/// Keeps an image at the size, and on the pivot, of whichever sprite it shows.
class AdjustImageToSprite final : public Component {
private:
    void OnStart() override { Adjust(); }
    void OnLateUpdate() override { Adjust(); }
    void OnDisable() override { m_lastAdjustedSprite = {}; }

    void Adjust();

    /// Its own object's when empty.
    Ref<Image> m_image;
    bool m_applyPivot = true;
    Asset<Sprite> m_lastAdjustedSprite;

    COMPONENT(AdjustImageToSprite, Component, (m_image, m_applyPivot))
};

}  // namespace Tandwick
