#pragma once

#include <vector>

#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Ui/Image.h"

namespace Tandwick {

/// A picture with lettering, for one language.
struct LocalizedSpriteInfo {
    std::string languageId;
    Asset<Sprite> sprite;

    RECORD(LocalizedSpriteInfo, (languageId, sprite))
};

/// Swaps the picture of an image or a sprite renderer with the language.
class LocalizedSprite final : public Component {
public:
    const std::vector<LocalizedSpriteInfo>& localizedSprites() const { return m_localizedSprites; }
    void SetSprite(const Asset<Sprite>& sprite);
    /// Drops the entries of unsupported languages, and adds an empty one for each language that has none.
    void FillMissingLanguages();

private:
    void OnCreate() override;
    void OnEnable() override;

    void ChooseSprite();

    Ref<Image> m_image;
    Ref<SpriteRenderer> m_spriteRenderer;
    std::vector<LocalizedSpriteInfo> m_localizedSprites;
    Asset<Sprite> m_defaultSprite;

    COMPONENT(LocalizedSprite, Component, (m_image, m_spriteRenderer, m_localizedSprites, m_defaultSprite))
};

}  // namespace Tandwick
