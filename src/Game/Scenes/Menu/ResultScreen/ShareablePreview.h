#pragma once

#include <memory>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Template.h"

namespace Tandwick {

class Camera;
class LevelDescription;
class LocalizedDateComponent;
class RectTransform;
class ResultScreenController;
class ResultScreenScoreInfo;
class ScoreDetailsTooltipController;
class SeasonalDoodlesVisuals;
class ShareableOverlayElements;
class SpriteRenderer;
struct ShareableInfo;

/// The result screen's notepad: the level's picture with the replay over it. For today's level a tap turns between
/// that and the score card.
class ShareablePreview final : public Component {
public:
    static constexpr std::string_view kFileName = "Shareable.png";

    /// A daily try shows its score card.
    void Init(std::shared_ptr<const ShareableInfo> info, const LevelDescription& level, bool isDaily);
    /// A bare page with the device's date, for want of a recording.
    void Init();

    /// For today's level the score card comes first.
    void StartReplay();
    void OnNotepadClicked();
    void ShowCandyPath(bool shown);

    /// Exports the page with its finished replay.
    void MakeShareable(bool withCandyPath);

private:
    void OnStart() override;

    void ShowTitle(const LevelDescription& level);
    void ShowPicture(const ShareableInfo& info);
    void ShowDoodles(const ShareableInfo& info, const LevelDescription& level);

    /// The part of the page that the level is fitted into, below the top offset.
    Ref<RectTransform> m_positionMarker;
    float m_previewTopOffset = 150.0f;
    float m_extraTopOffsetTenStars = 50.0f;
    /// A child of the overlay.
    Ref<SpriteRenderer> m_levelScreenshot;
    Ref<ShareableOverlayElements> m_overlayElements;
    Ref<SeasonalDoodlesVisuals> m_doodles;
    /// Stands for a star of an earlier try.
    Template<> m_doodleStarTemplate;
    Ref<LocalizedDateComponent> m_date;
    /// Says that the page can be tapped.
    Ref<SceneObject> m_tapHint;
    Ref<ResultScreenScoreInfo> m_scoreVisuals;
    Ref<ResultScreenController> m_controller;
    Ref<ScoreDetailsTooltipController> m_scoreDetailsTooltipController;

    Ref<Camera> m_camera;
    int m_shareableWidth = 500;
    /// The margins of the export, as shares of the page's size.
    float m_shareableOffsetTop = 0.05f;
    float m_shareableOffsetBottom = 0.1f;
    float m_shareableOffsetLeft = 0.1f;
    float m_shareableOffsetRight = 0.1f;
    std::vector<Ref<SceneObject>> m_leftOutOfShareable;

    bool m_isDaily = false;
    bool m_scoreVisible = false;

    COMPONENT(ShareablePreview, Component,
              (m_positionMarker, m_previewTopOffset, m_extraTopOffsetTenStars, m_levelScreenshot, m_overlayElements,
               m_doodles, m_doodleStarTemplate, m_date, m_tapHint, m_scoreVisuals, m_controller,
               m_scoreDetailsTooltipController, m_camera, m_shareableWidth, m_shareableOffsetTop,
               m_shareableOffsetBottom, m_shareableOffsetLeft, m_shareableOffsetRight, m_leftOutOfShareable),
              (OnNotepadClicked, ShowCandyPath))
};

}  // namespace Tandwick
