#pragma once

#include "Engine/Scene/Template.h"
#include "Game/Scenes/Menu/MainMenu/GameElementsPreviews/MiniatureBuilder.h"

namespace Tandwick {

/// The notepad area of a card. It shows a level in miniature: the one that is stored with the level, or else one that
/// it draws from the level's elements.
class LevelPreviewElements final : public Component {
public:
    /// Today's card leaves the mascot out.
    void Init(const Template<LevelInfo>& levelTemplate, bool isTodayPreview);
    /// Draws the level of the last Init afresh.
    void Generate(PreviewGenerationParameters parameters);
    void Clear();

    bool IsLevelSelected() const { return m_levelTemplate && m_generatedPreview; }
    const Template<LevelInfo>& levelTemplate() const { return m_levelTemplate; }
    Ref<GeneratedLevelPreview> currentPreview() const { return m_generatedPreview; }
    /// While a level is selected.
    const PreviewGenerationParameters& generationParameters() const { return m_generatedPreview->parameters; }
    /// Of the last generation; a stored miniature has none.
    const MiniatureParts& parts() const { return m_parts; }
    /// What generated miniatures start from.
    const std::string& emptyPreviewTemplateName() const { return m_emptyPreviewTemplate.Name(); }
    /// Where these buttons are now, from the level's origin; zero without one.
    Vec2 gravitySwitchPosition() const { return FromLevelOrigin(m_parts.gravitySwitchButton); }
    Vec2 attractorSwitchPosition() const { return FromLevelOrigin(m_parts.attractorSwitchButton); }

private:
    void ShowStored(const Template<>& miniature);
    void FrameGlumph(const LevelInfo& level, float scale, Vec2 area);
    Vec2 FromLevelOrigin(Ref<SceneObject> picture) const;

    Template<GeneratedLevelPreview> m_emptyPreviewTemplate;
    Asset<PreviewPictures> m_pictures;
    /// At 1 the level is as wide as the area.
    float m_levelScale = 1.0f;
    float m_optimalGlumphPositionY = 0.0f;
    /// How much empty space may be left around the level, to bring the mascot to his place.
    float m_maxSideOffset = 50.0f;
    float m_maxTopOffset = 300.0f;
    float m_maxBottomOffset = 50.0f;
    /// Elements nearer than this to an edge are left out.
    float m_minSideElementDistance = 50.0f;
    float m_minBottomElementDistance = 100.0f;
    float m_minTopElementDistance = 250.0f;
    /// The foot of today's card holds its badges: a level drawn there is drawn smaller, above them.
    float m_todayBadgesHeight = 0.0f;

    Template<LevelInfo> m_levelTemplate;
    Ref<GeneratedLevelPreview> m_generatedPreview;
    MiniatureParts m_parts;
    Vec2 m_offset{};
    bool m_isTodayPreview = false;

    COMPONENT(LevelPreviewElements, Component,
              (m_emptyPreviewTemplate, m_pictures, m_levelScale, m_optimalGlumphPositionY, m_maxSideOffset,
               m_maxTopOffset, m_maxBottomOffset, m_minSideElementDistance, m_minBottomElementDistance,
               m_minTopElementDistance, m_todayBadgesHeight))
};

}  // namespace Tandwick
