#pragma once

#include <vector>

#include "Engine/Core/Color.h"
#include "Engine/Data/Asset.h"
#include "Engine/Scene/Component.h"

namespace Tandwick {

class Graphic;
class Image;
class LevelDescription;
class LevelPackDescription;
class SpriteRenderer;
class SpriteSequenceAnimation;
class SpriteSequenceAnimationUi;
struct SeasonalDoodlesConfig;
struct Sprite;

/// Whatever shows one doodle; any of them may be absent.
struct DoodleLinks {
    Ref<SpriteSequenceAnimation> animatedSprite;
    Ref<SpriteSequenceAnimationUi> animatedImage;
    Ref<SpriteRenderer> staticSprite;
    Ref<Image> staticImage;

    void Update(const std::vector<Asset<Sprite>>& sprites, Color color) const;

    RECORD(DoodleLinks, (animatedSprite, animatedImage, staticSprite, staticImage))
};

/// Puts a month's doodles, in its ink, on the notepad of a level, a menu or the result screen.
class SeasonalDoodlesVisuals final : public Component {
public:
    /// The ink that was last applied.
    Color color;

    void Init(const SeasonalDoodlesConfig& config);
    void Init(const LevelDescription& level);
    void Init(const LevelPackDescription& pack);
    void InitWithCurrentContext();
    /// Takes effect with the next Init.
    void RecolorAlso(Ref<SpriteRenderer> spriteRenderer) { m_extraSpritesToRecolor.push_back(spriteRenderer); }

private:
    void RecolorExtras() const;

    DoodleLinks m_top;
    DoodleLinks m_bottom;
    std::vector<DoodleLinks> m_side;
    std::vector<Ref<Image>> m_extraImagesToRecolor;
    std::vector<Ref<SpriteRenderer>> m_extraSpritesToRecolor;
    std::vector<Ref<Graphic>> m_extraTextToRecolor;
    /// Neither means a menu.
    bool m_isGameplay = false;
    bool m_isResultScreen = false;
    /// Also recolours every tracked AdditionalDoodle.
    bool m_affectAllDoodles = false;

    COMPONENT(SeasonalDoodlesVisuals, Component,
              (m_top, m_bottom, m_side, m_extraImagesToRecolor, m_extraSpritesToRecolor, m_extraTextToRecolor,
               m_isGameplay, m_isResultScreen, m_affectAllDoodles),
              (InitWithCurrentContext))
};

}  // namespace Tandwick
