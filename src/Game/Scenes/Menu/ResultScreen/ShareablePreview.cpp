/*
 * Fits a level's picture and its replay into the notepad page, swaps them with the score card on a
 * tap, and exports the page as an image. The full Init fills the page and sets m_isDaily, which
 * decides whether StartReplay opens with the card and whether taps do anything. The card's signals
 * drive the rest: onHidden starts the replay, and onShown brings up the tap hint and the buttons.
 * m_scoreVisible records which side the next tap turns away from.
 */
#include "Game/Scenes/Menu/ResultScreen/ShareablePreview.h"

#include "Engine/Graphics/Bitmap.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/SpriteRenderer.h"
#include "Engine/Graphics/Texture.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Text/Text.h"
#include "Game/MoreLocalization/LocalizedDateComponent.h"
#include "Game/Scenes/Menu/ResultScreen/ResultScreenController.h"
#include "Game/Scenes/Menu/ResultScreen/ResultScreenScoreInfo.h"
#include "Game/Scenes/Menu/ResultScreen/ScoreDetailsTooltipController.h"
#include "Game/Scenes/Shared/Notepad/SeasonalDoodlesVisuals.h"
#include "Game/Shareables/Photograph.h"
#include "Game/Shareables/Replay/ShareableOverlayElements.h"
#include "Game/Shareables/ShareableInfo.h"
#include "Modules/Localization/Localization.h"
#include "Modules/ServiceLocator/Services.h"

namespace Tandwick {

REGISTER_COMPONENT(ShareablePreview);

void ShareablePreview::OnStart() {
    m_scoreVisuals->onHidden.Connect(*this, [this] { m_overlayElements->StartReplayAnimation(); });
    m_scoreVisuals->onShown.Connect(*this, [this] {
        m_tapHint->SetActive(true);
        m_controller->ShowButtonsIfHidden();
    });
}

void ShareablePreview::Init(std::shared_ptr<const ShareableInfo> info, const LevelDescription& level, bool isDaily) {
    m_isDaily = isDaily;
    ShowTitle(level);
    ShowPicture(*info);
    ShowDoodles(*info, level);
    // Moved only here, since the calls above still read the info.
    m_overlayElements->ShowOverlayElements(std::move(info));
}

// m_isDaily is left alone, so on a fresh page it stays false and taps are ignored.
void ShareablePreview::Init() {
    m_date->SetDate(DateTime::UtcNow().ToLocalTime());
    m_positionMarker->Object().SetActive(false);
}

void ShareablePreview::ShowTitle(const LevelDescription& level) {
    if (level.isValid() && !level.isPractice()) {
        m_date->SetDate(level.levelDate());
        return;
    }
    // The date component shares its object with the Text that is written directly here, so it is
    // switched off first. A practice level with index 0 reads as number 1, and an invalid level
    // gets an empty title.
    m_date->SetEnabled(false);
    m_date->Object().Get<Text>()->text =
        level.isPractice() ? Localization::Format("PRACTICE_LEVEL_NUMBER_ALT", level.levelIndex() + 1) : "";
}

// The page lives in the screen's canvas, so it needs no placing in the world; the overlay is in level units, and the
// level itself, rather than the picture with its spare paper around it, is fitted below the top offset, so that the
// play fills the page. The picture is scaled to the overlay's units, so that it lies under the replay's figures.
void ShareablePreview::ShowPicture(const ShareableInfo& info) {
    const float top = m_previewTopOffset + (info.allStarsCollected() ? m_extraTopOffsetTenStars : 0.0f);
    // The smaller ratio keeps the whole level in view. A marker of 1000 by 1350 with a top offset
    // of 150 leaves 1000 by 1200; a level of 10 by 16 gives ratios of 100 and 75, so the scale is
    // 75 and the overlay moves down by 75, half the offset.
    const Vec2 fit = (m_positionMarker->Size() - Vec2(0.0f, top)) / info.levelSize;
    m_overlayElements->Object().SetLocalScale(std::min(fit.x, fit.y));
    m_overlayElements->Object().SetLocalPosition(Vec2(0.0f, -top / 2));
    if (info.renderedTexturePNG.empty()) {
        return;
    }
    m_levelScreenshot->sprite =
        Sprite::FromTexture(std::make_shared<Texture>(Bitmap::DecodePng(info.renderedTexturePNG)));
    // Twice the camera size is the picture's height in level units: a camera size of 10 and a
    // sprite 5 units high give a scale of 4. The sprite must be set first, as the bounds come from
    // it.
    m_levelScreenshot->Object().SetLocalScale(2 * info.cameraSize / m_levelScreenshot->LocalBounds().Height());
}

void ShareablePreview::ShowDoodles(const ShareableInfo& info, const LevelDescription& level) {
    for (const StarInfo& star : info.starsInfo) {
        if (star.collectedBeforeAndDisabled) {
            SceneObject& doodle = m_doodleStarTemplate.Instantiate(m_overlayElements->Object());
            // The star's level position can be used as it is, because the doodle is a child of the
            // overlay, which is in level units.
            doodle.SetLocalPosition(star.position);
            for (const Ref<SpriteRenderer>& sprite : doodle.GetAllInChildren<SpriteRenderer>()) {
                m_doodles->RecolorAlso(sprite);
            }
        }
    }
    if (level.isValid() && !level.isPractice()) {
        m_doodles->Init(level);
    } else {
        m_doodles->InitWithCurrentContext();
    }
}

void ShareablePreview::StartReplay() {
    if (m_isDaily) {
        m_scoreVisible = true;
        m_scoreVisuals->Show();
    } else {
        m_overlayElements->StartReplayAnimation();
    }
}

void ShareablePreview::OnNotepadClicked() {
    // The card also counts as animating while it waits for the standing, so taps do nothing until
    // that has settled.
    if (!m_isDaily || m_scoreVisuals->isAnimating()) {
        return;
    }
    // An open tooltip uses up the tap: it closes, and the page stays on the same side.
    if (m_scoreDetailsTooltipController->isTooltipShown()) {
        m_scoreDetailsTooltipController->HideTooltip();
        return;
    }
    if (m_scoreVisible) {
        m_scoreVisuals->Hide();
        // The replay only goes back to its start here; it begins to play when onHidden arrives.
        m_overlayElements->ResetAnimation();
    } else {
        m_overlayElements->FinishAnimation();
        m_scoreVisuals->Show();
    }
    m_scoreVisible = !m_scoreVisible;
    m_tapHint->SetActive(false);
    m_controller->ShowButtonsIfHidden();
}

void ShareablePreview::ShowCandyPath(bool shown) {
    m_overlayElements->pathsContainer().SetActive(shown);
}

void ShareablePreview::MakeShareable(bool withCandyPath) {
    m_overlayElements->FinishAnimation();
    ShowCandyPath(withCandyPath);
    const Rect page = Object().RequireRect().LocalRect();
    // The offsets widen the page on each side: a page 1000 wide with 0.1 on the left and right is
    // exported from -100 to 1100, which is 1200 across.
    const Rect area{page.PointAt({-m_shareableOffsetLeft, -m_shareableOffsetBottom}),
                    page.PointAt({1.0f + m_shareableOffsetRight, 1.0f + m_shareableOffsetTop})};
    // It is not passed to Export, so it has to be filled before that call and stay in scope until
    // the call is over.
    Photograph::LeftOut leftOut;
    for (const Ref<SceneObject>& object : m_leftOutOfShareable) {
        leftOut.Add(*object);
    }
    Photograph::Export(*m_camera, Object(), area, m_shareableWidth, kFileName);
}

}  // namespace Tandwick
