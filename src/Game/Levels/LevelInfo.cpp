/*
 * Keeps a level's size, containers and content rectangle. The rectangle is stored as margins from
 * the level's edges: AdjustContentOffsets writes them, GetLevelContentRect turns them back into a
 * rectangle, and DrawFrame outlines the result while levels are being made.
 */
#include "Game/Levels/LevelInfo.h"

#include <fmt/ranges.h>

#include <optional>

#include "Engine/Animation/FeedbackPlayer.h"
#include "Engine/Core/Application.h"
#include "Engine/Graphics/LineRenderer.h"
#include "Modules/ObjectTracker/ObjectTracker.h"

namespace Tandwick {
namespace {

REGISTER_COMPONENT(LevelInfo);

// The corners run round the rectangle from the bottom left, each once; the first is not repeated
// at the end.
void Outline(LineRenderer& line, const Rect& rect) {
    line.points = {Vec3(rect.min, 0.0f), Vec3(rect.max.x, rect.min.y, 0.0f), Vec3(rect.max, 0.0f),
                   Vec3(rect.min.x, rect.max.y, 0.0f)};
}

}  // namespace

std::string LevelInfo::Metadata::GetSuggestedTemplateName() const {
    return originalTemplateName.empty() ? fmt::to_string(fmt::join(usedLevels, "__")) : originalTemplateName;
}

void LevelInfo::OnCreate() {
    ObjectTracker::Track(*this);
}

void LevelInfo::OnStart() {
    if (Application::IsAuthoring()) {
        DrawFrame();
    }
}

void LevelInfo::DrawFrame() {
    // A child of the root, so that it slides and shrinks with the level under the camera.
    SceneObject& frame = Template<>("Gameplay/LevelFrame").Instantiate(Object());
    Outline(*frame.Find("Size")->Get<LineRenderer>(), Rect::FromCenter({}, size));
    Outline(*frame.Find("ContentBar")->Get<LineRenderer>(), GetLevelContentRect());
}

Rect LevelInfo::GetLevelContentRect() const {
    const Vec2 half = size * 0.5f;
    // For a size of 10 by 18, a top left offset of (1, 2) and a bottom right one of (0.5, 3), this
    // spans (-4, -6) to (4.5, 7).
    return {-half + Vec2(m_contentTopLeftOffset.x, m_contentBottomRightOffset.y),
            half - Vec2(m_contentBottomRightOffset.x, m_contentTopLeftOffset.y)};
}

void LevelInfo::AdjustContentOffsets(const std::optional<Rect>& elements) {
    if (m_manuallyAdjustContentRect) {
        return;
    }
    const Rect level = Rect::FromCenter({}, size);
    const Rect content = elements ? elements->Expanded(m_levelContentOffset) : level;
    // Elements that reach past the level's edge would give a negative margin; zero keeps the
    // content rectangle inside the level.
    const Vec2 bottomLeft = glm::max(content.min - level.min, 0.0f);
    const Vec2 topRight = glm::max(level.max - content.max, 0.0f);
    m_contentTopLeftOffset = {bottomLeft.x, topRight.y};
    m_contentBottomRightOffset = {topRight.x, bottomLeft.y};
}

void LevelInfo::MuteHaptics() {
    // Kept as well as applied, since the loop reaches just the effects that exist now.
    m_hapticsMuted = true;
    for (const Ref<FeedbackPlayer>& feedback : Object().GetAllInChildren<FeedbackPlayer>(true)) {
        feedback->SetHapticsActive(false);
    }
}

void LevelInfo::Repair() {
    for (const auto& [container, name] : {std::pair{&backgroundContainer, "Background"},
                                          {&objectsContainer, "Objects"},
                                          {&doodlesContainer, "Doodles"},
                                          {&hintsContainer, "Hints"}}) {
        // Containers that are already set stay as they are, so a second call changes nothing.
        if (!*container) {
            *container = SceneObject::Create(name, Object());
        }
    }
}

}  // namespace Tandwick
