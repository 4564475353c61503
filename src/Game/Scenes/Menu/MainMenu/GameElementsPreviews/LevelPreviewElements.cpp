#include "Game/Scenes/Menu/MainMenu/GameElementsPreviews/LevelPreviewElements.h"

#include "Engine/Scene/RectTransform.h"
#include "Game/Levels/LevelInfo.h"
#include "Game/Scenes/Gameplay/GameplayElements/Attractor/ObjectsAttractor.h"
#include "Game/Scenes/Gameplay/GameplayElements/GravitySwitcher/GravitySwitcher.h"
#include "Game/Scenes/Gameplay/GameplayElements/Mascot/Glumph.h"
#include "Game/Scenes/Gameplay/Utils/LevelSpace.h"
#include "Game/Scenes/Menu/MainMenu/GameElementsPreviews/PreviewPictures.h"

namespace Tandwick {

REGISTER_COMPONENT(LevelPreviewElements);

namespace {

/// Where the level's first element of a kind is; the origin if it has none. A switcher's button has no place of its
/// own in the level, as the screen shows it in the interface; on a card it is drawn where the level puts its switcher.
/// Drawn at the level's origin, as the stored parameters' zero would have it, the button would cover whatever the
/// level has in its middle, and no author could move it, since run-time miniatures are never edited by hand.
template <class Element>
Vec2 PlaceOf(const LevelInfo& level) {
    const auto element = level.objectsContainer->GetInChildren<Element>();
    return element ? LevelSpace::PositionOf(element->Object()) : Vec2();
}

}  // namespace

void LevelPreviewElements::Init(const Template<LevelInfo>& levelTemplate, bool isTodayPreview) {
    const Template<LevelInfo> level = levelTemplate;  // it may be the one that Clear forgets
    Clear();
    m_levelTemplate = level;
    m_isTodayPreview = isTodayPreview;
    if (level->metadata.levelPreviewTemplate) {
        ShowStored(level->metadata.levelPreviewTemplate);
        return;
    }
    m_generatedPreview = m_emptyPreviewTemplate.Instantiate(Object());
    const float badges = isTodayPreview ? m_todayBadgesHeight : 0.0f;
    const Vec2 area = UiRect().Size() - Vec2(0.0f, badges);
    const float levelScale = m_levelScale * area.y / UiRect().Size().y;
    const float scale = area.x / level->size.x * levelScale;
    FrameGlumph(*level, scale, area);
    m_offset.y += badges / 2;
    Generate({.scale = levelScale,
              .offset = m_offset,
              .cullingLeft = m_minSideElementDistance,
              .cullingRight = m_minSideElementDistance,
              .cullingTop = m_minTopElementDistance,
              .cullingBottom = m_minBottomElementDistance + badges,
              .gravitySwitchPosition = PlaceOf<GravitySwitcher>(*level) * scale,
              .attractorPosition = PlaceOf<ObjectsAttractor>(*level) * scale});
}

void LevelPreviewElements::ShowStored(const Template<>& miniature) {
    m_generatedPreview = PartOf<GeneratedLevelPreview>(miniature.Instantiate(Object()));
    if (const auto glumph = m_generatedPreview->Object().GetInChildren<GlumphPreview>()) {
        glumph->Object().SetActive(!m_isTodayPreview);
    }
}

void LevelPreviewElements::FrameGlumph(const LevelInfo& level, float scale, Vec2 area) {
    const auto glumph = level.objectsContainer->GetInChildren<Glumph>();
    if (!glumph) {
        return;
    }
    const Vec2 overhang = glm::max(level.size * scale - area, 0.0f) * 0.5f;
    const Vec2 wanted = Vec2(0.0f, m_optimalGlumphPositionY) - LevelSpace::PositionOf(glumph->Object()) * scale;
    m_offset = glm::clamp(wanted, -overhang - Vec2(m_maxSideOffset, m_maxTopOffset),
                          overhang + Vec2(m_maxSideOffset, m_maxBottomOffset));
}

void LevelPreviewElements::Generate(PreviewGenerationParameters parameters) {
    m_generatedPreview->Object().DestroyChildren();
    m_generatedPreview->parameters = parameters;
    m_offset = parameters.offset;
    m_parts =
        BuildMiniature(*m_levelTemplate, *m_generatedPreview, *m_pictures, UiRect().Size(), parameters.showGlumph);
}

void LevelPreviewElements::Clear() {
    Object().DestroyChildren();
    m_levelTemplate = {};
    m_parts = {};
}

Vec2 LevelPreviewElements::FromLevelOrigin(Ref<SceneObject> picture) const {
    return picture ? picture->LocalPosition2D() - m_offset : Vec2();
}

}  // namespace Tandwick
