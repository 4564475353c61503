/*
 * Fades a popup in and out against the interface behind it, and pauses the level for as long as
 * the popup counts as shown. Appear and Hide both go through SetVisible. After Hide, the
 * FinishHiding task lowers the doodles and switches the object off.
 */
#include "Game/Scenes/Gameplay/Visuals/Popups/PausingPopup.h"

#include "Game/Scenes/Gameplay/Logic/LevelPause.h"
#include "Game/Scenes/Gameplay/Visuals/BulkAlphaChanger.h"
#include "Game/Scenes/Shared/Notepad/DoodleDecor.h"
#include "Modules/ObjectTracker/ObjectTracker.h"

namespace Tandwick {
namespace {

/// Before and after the end of the fade.
constexpr float kDoodlesReturnSeconds = 0.2f;
constexpr float kDeactivationSeconds = 0.1f;

void DrawDoodlesOnTop(bool onTop) {
    for (DoodleDecor& decor : ObjectTracker::Get<DoodleDecor>()) {
        decor.SetDrawOnTop(onTop);
    }
}

}  // namespace

void PausingPopup::OnCreate() {
    BulkAlphaChanger().Add(Object()).SetEnabledAndVisible(false);
}

void PausingPopup::Appear() {
    // A FinishHiding still waiting from the last Hide would otherwise lower the doodles and switch
    // the reopened popup off.
    StopTasks();
    Object().SetActive(true);
    SetVisible(true);
    DrawDoodlesOnTop(true);
}

void PausingPopup::Hide() {
    if (m_visible) {
        StopTasks();
        SetVisible(false);
        Run(FinishHiding());
    }
}

void PausingPopup::SetVisible(bool visible) {
    m_visible = visible;
    SetLevelPaused(visible);
    BulkAlphaChanger().Add(Object()).PerformFadeToState(visible, m_fadeDuration, Ease::InOutQuad);
    BulkAlphaChanger(m_uiToFade).PerformFadeToState(!visible, m_fadeDuration, Ease::OutQuad);
}

Task<> PausingPopup::FinishHiding() {
    // With a fade of 0.3 s the doodles drop at 0.1 s and the object goes inactive at 0.4 s.
    co_await Seconds(m_fadeDuration - kDoodlesReturnSeconds);
    DrawDoodlesOnTop(false);
    co_await Seconds(kDoodlesReturnSeconds + kDeactivationSeconds);
    Object().SetActive(false);
}

}  // namespace Tandwick
