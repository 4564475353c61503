#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Engine/Scene/Template.h"
#include "Game/Levels/HintLevelRecord.h"

namespace Tandwick {

/// The root of a level. Its local space is level space: that of every physics point and every touch.
class LevelInfo final : public Component {
public:
    /// What analytics, previews and the level tools know of a level.
    struct Metadata {
        std::string originalTemplateName;
        /// The levels that an imported or merged one was built from.
        std::vector<std::string> usedLevels;
        bool isDarkenedLevel = false;
        /// A ready-made miniature for the level's card. Without one it is drawn from the level.
        Template<> levelPreviewTemplate;

        std::string GetSuggestedTemplateName() const;

        RECORD(Metadata, (originalTemplateName, usedLevels, isDarkenedLevel, levelPreviewTemplate))
    };

    /// Centred on the root.
    Vec2 size{};
    Ref<SceneObject> backgroundContainer;
    Ref<SceneObject> objectsContainer;
    Ref<SceneObject> doodlesContainer;
    Ref<SceneObject> hintsContainer;
    HintLevelRecord hint;
    Metadata metadata;

    /// The parent of effects that outlive their element.
    SceneObject& effectsContainer() const { return Object(); }
    /// What the camera shows when it is zoomed out.
    Rect GetLevelContentRect() const;

    /// For level tools: fits the content rectangle around the box of the elements (LevelImport::ElementsBounds), or
    /// spans the level when there are none, unless it was set by hand.
    void AdjustContentOffsets(const std::optional<Rect>& elements);
    /// For level tools: makes the containers that are missing.
    void Repair();

    /// Turns off the haptics of every effect in the level. A rope that is spawned into it later goes without too.
    void MuteHaptics();
    bool hapticsMuted() const { return m_hapticsMuted; }

private:
    void OnCreate() override;
    void OnStart() override;
    /// While levels are made: the level's size, and the content rectangle within it.
    void DrawFrame();

    /// The margin that AdjustContentOffsets leaves around the elements.
    Vec2 m_levelContentOffset{1.0f, 2.0f};
    bool m_manuallyAdjustContentRect = false;
    /// From the level's edges inwards.
    Vec2 m_contentTopLeftOffset{};
    Vec2 m_contentBottomRightOffset{};
    bool m_hapticsMuted = false;

    COMPONENT(LevelInfo, Component,
              (size, backgroundContainer, objectsContainer, doodlesContainer, hintsContainer, hint, metadata,
               m_levelContentOffset, m_manuallyAdjustContentRect, m_contentTopLeftOffset, m_contentBottomRightOffset))
};

}  // namespace Tandwick
